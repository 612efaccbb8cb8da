/*
 * Runs the journal from its opening button down to its cells. The open button latches the input
 * gate and activates the window, and the close button reverses both. At its first start the screen
 * has the spawner copy one cell per collectible, cuts the list into pages and activates the
 * current one; the arrows swap pages by deactivating one and activating its neighbour. Cells
 * refresh their opacity, light and click subscription whenever they are enabled, so a count that
 * changed while a page was hidden shows when it returns.
 */
#include "collectibles/Journal.h"

#include <algorithm>

#include "collectibles/Collectible.h"
#include "input/InputFolder.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Collectibles {

void CollectibleViewScreenButton::OnEnable() {
    _subscribed = _button;
    if (Platform::Button* button = _subscribed.get())
        button->onClick.Subscribe<&CollectibleViewScreenButton::OpenWindow>(this);
}

void CollectibleViewScreenButton::OnDisable() {
    if (Platform::Button* button = _subscribed.get())
        button->onClick.Unsubscribe<&CollectibleViewScreenButton::OpenWindow>(this);
    _subscribed = {};
}

// The click comes only at the release, so the gate shuts at the press already. Disable also raises
// ClickEnded, which ends a gameplay press in progress.
void CollectibleViewScreenButton::OnPointerDown(const Platform::PointerEventData&) { Input::InputFolder::Disable(); }
// After a click the latch holds, so this changes nothing; a press that slid off gives
// gameplay input back.
void CollectibleViewScreenButton::OnPointerExit(const Platform::PointerEventData&) { Input::InputFolder::Enable(); }

void CollectibleViewScreenButton::OpenWindow() {
    // Latches instead of closing plainly, since the pointer leaving the button later calls Enable,
    // which would reopen the gate behind the open window.
    Input::InputFolder::DisableInfinity();
    if (Platform::Transform* window = _collectibleViewScreen.get()) window->gameObject().SetActive(true);
}

void CollectiblesCloseButton::OnEnable() {
    _subscribed = _button;
    if (Platform::Button* button = _subscribed.get())
        button->onClick.Subscribe<&CollectiblesCloseButton::CloseWindow>(this);
}

void CollectiblesCloseButton::OnDisable() {
    if (Platform::Button* button = _subscribed.get())
        button->onClick.Unsubscribe<&CollectiblesCloseButton::CloseWindow>(this);
    _subscribed = {};
}

void CollectiblesCloseButton::CloseWindow() {
    if (CollectibleViewScreen* window = _collectibleViewScreen.get()) window->gameObject().SetActive(false);
    // Runs even when the window reference is dead; otherwise the latch would stay set and plain
    // Enable calls could not open the gate.
    Input::InputFolder::EnableInfinity();
}

void CollectibleViewScreen::Awake() {
    if (_maxCountonOneScreen < 1) {
        Platform::Log::Write("CollectibleViewScreen on '" + gameObject().name() + "': field '_maxCountonOneScreen' is " +
                             std::to_string(_maxCountonOneScreen) + ", below 1; one cell per page is shown");
        _maxCountonOneScreen = 1;
    }
}

void CollectibleViewScreen::OnEnable() {
    _subscribedLeft = _leftButton;
    _subscribedRight = _rightButton;
    if (Platform::Button* left = _subscribedLeft.get()) left->onClick.Subscribe<&CollectibleViewScreen::OnLeftArrow>(this);
    if (Platform::Button* right = _subscribedRight.get())
        right->onClick.Subscribe<&CollectibleViewScreen::OnRightArroyClick>(this);
}

void CollectibleViewScreen::OnDisable() {
    if (Platform::Button* left = _subscribedLeft.get()) left->onClick.Unsubscribe<&CollectibleViewScreen::OnLeftArrow>(this);
    if (Platform::Button* right = _subscribedRight.get())
        right->onClick.Unsubscribe<&CollectibleViewScreen::OnRightArroyClick>(this);
    _subscribedLeft = {};
    _subscribedRight = {};
}

void CollectibleViewScreen::Start() {
    if (CollectibleViewSpawner* spawner = _collectibleViewSpawner.get())
        SetViewCell(spawner->Spawn());
    else
        SetViewCell({});
    ShowCurrent();
}

void CollectibleViewScreen::SetViewCell(const CellList& cells) {
    const std::size_t n = cells.size();
    // Guarded here as well as in Awake: this method is public and may run before the field is
    // corrected, and a zero would divide by zero below.
    const std::size_t m = static_cast<std::size_t>(std::max(1, _maxCountonOneScreen));
    // Rounds up: 17 cells at 8 per page give (17 + 7) / 8 = 3 pages, the last with one cell. No
    // cells still give one empty page, which keeps the upper bound of the clamp below from falling
    // under zero.
    const std::size_t pages = std::max<std::size_t>(1, (n + m - 1) / m);
    std::vector<CellList> list(pages);
    for (std::size_t i = 0; i < pages; ++i) {
        const std::size_t end = std::min((i + 1) * m, n);
        for (std::size_t j = i * m; j < end; ++j) list[i].push_back(cells[j]);
    }
    _collectibleViewList = std::move(list);
    // Stays on the same page after a rebuild if it still exists, else moves to the last: index 4
    // with 3 new pages becomes 2.
    _currentNumber = std::clamp(_currentNumber, 0, PageCount() - 1);
}

void CollectibleViewScreen::SetPageActive(bool active) {
    if (_collectibleViewList.empty()) return;
    for (const auto& ref : _collectibleViewList[static_cast<std::size_t>(_currentNumber)])
        if (CollectibleViewCell* cell = ref.get()) cell->gameObject().SetActive(active);
}

void CollectibleViewScreen::ShowCurrent() { SetPageActive(true); }
void CollectibleViewScreen::HideCurrent() { SetPageActive(false); }

void CollectibleViewScreen::OnRightArroyClick() {
    if (_currentNumber + 1 >= PageCount()) return;
    // Hide and show both act on _currentNumber, so the old page must be hidden before the index
    // moves, or its cells would stay active under the new ones.
    HideCurrent();
    ++_currentNumber;
    ShowCurrent();
}

void CollectibleViewScreen::OnLeftArrow() {
    if (_currentNumber - 1 < 0) return;
    HideCurrent();
    --_currentNumber;
    ShowCurrent();
}

CellList CollectibleViewSpawner::Spawn() {
    CellList cells;
    CollectibleFolder* folder = _collectibleFolder.get();
    CollectibleViewCell* cellTemplate = _collectibleViewCell.get();
    // A missing folder or template gives an empty list. Further down, dead folder entries and
    // copies without a cell component are skipped, so the result can be shorter than the folder.
    if (!folder || !cellTemplate) return cells;
    cells.reserve(folder->GetCollectibles().size());
    for (const auto& ref : folder->GetCollectibles()) {
        Collectible* collectible = ref.get();
        if (!collectible) continue;
        Platform::GameObject* copy = gameObject().world().Instantiate(cellTemplate->gameObject(), _content.get());
        CollectibleViewCell* cell = copy ? copy->GetComponent<CollectibleViewCell>() : nullptr;
        if (!cell) continue;
        // The template is inactive, so the copy is not enabled until its page is shown, and by
        // then its collectible is set.
        cell->Init(collectible, _audioSource.get());
        cells.push_back(cell);
    }
    return cells;
}

void CollectibleViewCell::Init(Collectible* collectible, Platform::AudioSource* audioSource) {
    _collectible = collectible;
    _audioSource = audioSource;
    // A null collectible clears the picture and the clip, and ApplyColour then treats the cell as
    // unearned.
    if (Platform::Image* image = _image.get()) image->sprite = collectible ? collectible->GetSprite() : nullptr;
    _audioClip = collectible ? collectible->GetAudioClip() : nullptr;
    ApplyColour();
}

void CollectibleViewCell::Listen(bool on) {
    // _listening holds the button while subscribed, so repeated calls with the same value cannot
    // subscribe twice. With no live button the state stays off, and a later call tries again.
    if (on == static_cast<bool>(_listening.get())) return;
    if (on) {
        _listening = _button;
        if (Platform::Button* button = _listening.get()) button->onClick.Subscribe<&CollectibleViewCell::Bounce>(this);
    } else {
        if (Platform::Button* button = _listening.get()) button->onClick.Unsubscribe<&CollectibleViewCell::Bounce>(this);
        _listening = {};
    }
}

void CollectibleViewCell::ApplyColour() {
    const Collectible* collectible = _collectible.get();
    const bool earned = collectible && collectible->Count() > 0;
    if (Platform::Image* image = _image.get()) image->color.a = earned ? 1.0f : UnearnedOpacity;
    // Only while shown: a cell made for a later page listens once it is activated.
    Listen(earned && _shown);
}

void CollectibleViewCell::ApplyLight() {
    Collectible* collectible = _collectible.get();
    // The collectible, not the cell, says whether the light is due, so the answer does not depend
    // on which cell displays it.
    if (!collectible || collectible->IsShowing()) return;
    if (Platform::Image* light = _lightImage.get()) light->gameObject().SetActive(true);
    collectible->Show();
}

void CollectibleViewCell::OnEnable() {
    // Must be set before ApplyColour, which subscribes to clicks only while _shown is true. The
    // light is switched off first, so one left on by an earlier showing does not linger unless
    // ApplyLight finds it due again.
    _shown = true;
    if (Platform::Image* light = _lightImage.get()) light->gameObject().SetActive(false);
    ApplyColour();
    ApplyLight();
}

void CollectibleViewCell::OnDisable() {
    _shown = false;
    Listen(false);
}

void CollectibleViewCell::Bounce() {
    // Taps during a bounce are dropped, so punches do not overlap and the sound is not restarted
    // midway.
    if (_tween.IsActive()) return;
    if (Platform::AudioSource* source = _audioSource.get()) {
        source->clip = _audioClip;
        source->Play();
    }
    _tween = Platform::Tweens::PunchScale(transform(), {0.2f, 0.2f, 0.2f}, 0.3f, 4, 1.0f)
                 .OnComplete<&CollectibleViewCell::BounceEnded>(this);
}

}  // namespace Collectibles
