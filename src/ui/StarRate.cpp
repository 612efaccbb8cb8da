/*
 * Collects a star rating and leads the player through the parental gate to a link. Awake decides
 * from stored preferences whether the screen stays. A star press passes from StarButton through
 * Selected to the listener, which keeps the star's zero-based index. The rate button reports that
 * index, picks the link, hands the gate an action and hides the screen. The moment is stored
 * inside that action, so a wrong year or a closed gate leaves the stored one as it was.
 */
#include "ui/StarRate.h"

#include "analytics/EventSender.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/Kapcha.h"
#include "ui/SettingText.h"

namespace UI::Popup::StarRate {

void StarButton::Awake() {
    // Kept before a selection replaces the sprite, as SetDefultSprite has no other source for it.
    if (Platform::Image* image = _image.get()) _defultSprite = image->sprite;
}

void StarButton::OnEnable() {
    _subscribed = _button;
    if (Platform::Button* button = _subscribed.get()) button->onClick.Subscribe<&StarButton::OnClick>(this);
}

void StarButton::OnDisable() {
    if (Platform::Button* button = _subscribed.get()) button->onClick.Unsubscribe<&StarButton::OnClick>(this);
    _subscribed = {};
}

void StarButton::SetSprite(const Platform::Sprite* sprite) {
    if (Platform::Image* image = _image.get()) image->sprite = sprite;
}

void StarButton::SetDefultSprite() { SetSprite(_defultSprite); }

void StarButtonLisener::Awake() { ShowRateScreenIfNeeded(); }

// The stored moment is the JSON text of an ISO 8601 local date-time with its offset. One that
// does not read back counts as none, so the screen stays.
void StarButtonLisener::ShowRateScreenIfNeeded() {
    // The key's presence is enough to hide the screen; its value is not read.
    if (Platform::PlayerPrefs::HasKey(IsRateKey)) {
        gameObject().SetActive(false);
        return;
    }
    if (!Platform::PlayerPrefs::HasKey(LastShowKey)) return;
    std::string text = Platform::PlayerPrefs::GetString(LastShowKey);
    // Takes off the quotes that OnRateButtonClick puts on; a text without them is parsed as it is.
    // The length test keeps a lone quote mark from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    Platform::LocalDateTime last;
    if (!Platform::LocalDateTime::ParseIso8601(text, last)) {
        Platform::Log::Write(std::string("prefs.db: ") + LastShowKey + ": not an ISO 8601 date-time; the rate-us screen shows");
        return;
    }
    // Both moments are compared in UTC seconds, so a changed time zone does not shift the result.
    // The limit is 23 * 3600 = 82800 seconds and is included: 82800 still hides the screen, 82801
    // shows it.
    const long long elapsed = Platform::Clock::Now().utcSeconds - last.utcSeconds;
    if (elapsed <= HiddenSeconds) gameObject().SetActive(false);  // also a clock set back
}

void StarButtonLisener::OnEnable() {
    for (const auto& ref : _starButtons)
        if (StarButton* star = ref.get()) star->Selected.Subscribe<&StarButtonLisener::OnStarSelected>(this);
    _subscribedRate = _rateUsButton;
    if (Platform::Button* rate = _subscribedRate.get()) rate->onClick.Subscribe<&StarButtonLisener::OnRateButtonClick>(this);
}

void StarButtonLisener::OnDisable() {
    for (const auto& ref : _starButtons)
        if (StarButton* star = ref.get()) star->Selected.Unsubscribe<&StarButtonLisener::OnStarSelected>(this);
    if (Platform::Button* rate = _subscribedRate.get()) rate->onClick.Unsubscribe<&StarButtonLisener::OnRateButtonClick>(this);
    _subscribedRate = {};
}

void StarButtonLisener::Start() {
    _value = 3;
    ShowSelectedSpriteCount(_value);
}

void StarButtonLisener::ShowSelectedSpriteCount(int number) {
    // The number is an index and is included: 3 lights stars 0 to 3, four in all. Stars above it
    // are not reset here, so OnStarSelected calls ClearStart first.
    for (int i = 0; i <= number && i < static_cast<int>(_starButtons.size()); ++i)
        if (StarButton* star = _starButtons[static_cast<std::size_t>(i)].get()) star->SetSprite(_selectedSprite);
}

void StarButtonLisener::ClearStart() {
    for (const auto& ref : _starButtons)
        if (StarButton* star = ref.get()) star->SetDefultSprite();
}

void StarButtonLisener::OnStarSelected(StarButton* star) {
    // The star's place in the list is its rating. A star that is not in the list leaves _value
    // unchanged.
    for (std::size_t i = 0; i < _starButtons.size(); ++i)
        if (_starButtons[i].get() == star) _value = static_cast<int>(i);
    ClearStart();
    ShowSelectedSpriteCount(_value);
}

void StarButtonLisener::OnRateButtonClick() {
    // Sent before the gate opens, so the rating is reported whatever year is entered. The value is
    // the index: five stars send 4, which is also the lowest value that picks the store page
    // below.
    Analytics::EventSender::SendRateUs(_value);
    const std::string who = "StarButtonLisener on '" + gameObject().name() + "'";
    const std::string url =
        _value < 4 ? SettingText("settings:store.supportMailUrl", who) : SettingText(_playMarketPageUrl, who);
    if (Kapcha::KapchaScreen* gate = _kapchaScreen.get()) {
        // The action runs after this method has returned, so it holds its own copy of the link and
        // does not capture the screen. With an empty link nothing opens, but the moment is still
        // stored.
        gate->SetFillActions(
            [url] {
                if (!url.empty()) Platform::Application::OpenURL(url);
                // A JSON string: the quotes around the text.
                std::string stored(1, '"');
                stored += Platform::Clock::Now().ToIso8601();
                stored += '"';
                Platform::PlayerPrefs::SetString(LastShowKey, stored);
            },
            {}, {});
        gate->gameObject().SetActive(true);
    }
    // The screen hides even when no gate is set; in that case no link opens and no moment is
    // stored.
    gameObject().SetActive(false);
}

}  // namespace UI::Popup::StarRate
