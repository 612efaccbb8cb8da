/*
 * Runs the boot scene: it resets shared state, fills the loading bar and leads into the city.
 * There are two ways there, the start button and the consent step, each with its own wait; both
 * end in LoadCityOnce, which turns down a load while another is pending. The consent step listens
 * for the SDK's answer but decides when its own timer ends.
 */
#include "startup/BootScene.h"

#include "analytics/GlobalData.h"
#include "analytics/OnQuitLevelFinishSender.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/MenuWidgets.h"

namespace {

constexpr const char* kCity = "City";

// A second press, or the consent step's fade ending while the button's load is under way,
// loads nothing more.
bool LoadCityOnce(bool async) {
    Platform::SceneManager* scenes = Platform::SceneManager::Current();
    // The caller learns from false that nothing was started, either for want of a scene manager or
    // because a load is pending.
    if (!scenes || scenes->HasPendingRequest()) return false;
    if (async)
        Platform::SceneManager::LoadSceneAsync(kCity);
    else
        Platform::SceneManager::LoadScene(kCity);
    return true;
}

}  // namespace

namespace InitScene {

void InitScene::Start() {
    // Applies to the whole application, not just to this scene.
    Platform::Application::SetMultiTouchEnabled(false);
    if (City::StartAnimationState* intro = _startAnimationState.get()) intro->SetIsPlayed(false);
    if (City::CurrentLocation* location = _currentLocation.get()) location->SetLocation(City::Locations::None);
}

void LoadingBar::Start() {
    Platform::Image* image = _loading.get();
    if (!image) return;
    // The bar is driven by time alone and does not follow real loading progress. Its object is
    // hidden once full.
    Platform::Tweens::Fill(*image, 1.0f, _time).OnComplete<&LoadingBar::Filled>(this);
}

void LoadingBar::Filled() { gameObject().SetActive(false); }

}  // namespace InitScene

namespace UI {

void StartGameButton::OnEnable() {
    if (Platform::Button* button = _button.get()) button->onClick.Subscribe<&StartGameButton::Load>(this);
}

void StartGameButton::OnDisable() {
    if (Platform::Button* button = _button.get()) button->onClick.Unsubscribe<&StartGameButton::Load>(this);
}

void StartGameButton::Load() {
    // Unsubscribed at the first press, so further presses do not start a second cover and wait.
    if (Platform::Button* button = _button.get()) button->onClick.Unsubscribe<&StartGameButton::Load>(this);
    if (ImageColorChanger* cover = _imageColorChanger.get()) cover->Show();
    StartCoroutine(WaitEndOfAnimation());
}

Platform::Routine StartGameButton::WaitEndOfAnimation() {
    // A fixed wait that is not tied to the cover; it runs the same when no cover is bound.
    co_await Platform::WaitForSeconds{2};
    LoadCityOnce(true);
}

}  // namespace UI

namespace Analytics {

// Subscribed in Awake, so it is already listening when Start begins the wait.
void GDPROnVelaInit::Awake() { Platform::AdvertisingSdk::Initialized().Subscribe<&GDPROnVelaInit::Choose>(this); }

void GDPROnVelaInit::OnDestroy() { Platform::AdvertisingSdk::Initialized().Unsubscribe<&GDPROnVelaInit::Choose>(this); }

void GDPROnVelaInit::Start() {
    StartCoroutine(VelaSdkInitializationTimeOut());
    OnQuitLevelFinishSender::StartAutoSave();
}

// Only records consent: the wait decides what is shown, whichever comes first.
void GDPROnVelaInit::Choose(const Platform::AdSdkConfiguration& configuration) {
    if (configuration.consentDialogState == Platform::AdSdkConfiguration::ConsentDialogState::DoesNotApply)
        GlobalData::AcceptGDPR();
}

Platform::Routine GDPROnVelaInit::VelaSdkInitializationTimeOut() {
    // The full 5 seconds pass even when the SDK answers early. Consent recorded by then, now or
    // before, leads to the city; otherwise the window opens. An answer that comes later is
    // recorded but does not close the window.
    co_await Platform::WaitForSeconds{5};
    if (GlobalData::IsGDPRAccepted())
        LoadCity();
    else if (Platform::Transform* window = GDPRWindow.get())
        window->gameObject().SetActive(true);
}

void GDPROnVelaInit::AcceptGDPR() {
    // Consent is recorded before the load begins, so it is in place when the city opens.
    GlobalData::AcceptGDPR();
    OnQuitLevelFinishSender::StartAutoSave();
    LoadCity();
}

void GDPROnVelaInit::LoadCity() {
    Platform::Image* screening = _screening.get();
    // Without a screening image there is no fade to wait for, so the load follows at once;
    // otherwise it waits 0.75 seconds for full cover.
    if (!screening) {
        Faded();
        return;
    }
    Platform::Tweens::Fade(*screening, 1.0f, 0.75f).OnComplete<&GDPROnVelaInit::Faded>(this);
}

// The result can be ignored: when a load is already pending, it leads to the same city.
void GDPROnVelaInit::Faded() { LoadCityOnce(false); }

}  // namespace Analytics
