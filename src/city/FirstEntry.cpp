/*
 * Plays the City's intro when a stored flag says it has not been played, and otherwise goes
 * straight to normal play. FirstInputLisener leads: its Start either sets up the state after the
 * intro or applies the intro's zoom and framing and waits for a click. The click starts an
 * animation, and a timed routine then undoes the camera changes, enables movement and sets the
 * flag. The camera components act on its calls, while UiWhiteScreen works on its own.
 */
#include "city/FirstEntry.h"

#include "camera/CameraZoom.h"
#include "input/InputFolder.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/followcamera/VirtualCamera.h"
#include "player/ClickHandler.h"
#include "player/SkeletonHandler.h"
#include "scenery/Ambient.h"
#include "ui/MenuWidgets.h"

namespace City {

using Input::InputFolder;

bool StartAnimationState::IsPlayed() const { return Platform::PlayerPrefs::GetInt(Key, 0) == 1; }

void StartAnimationState::SetIsPlayed(bool value) { Platform::PlayerPrefs::SetInt(Key, value ? 1 : 0); }

void StartAnimationState::Clear() { Platform::PlayerPrefs::SetInt(Key, 0); }

void StartCameraOffcetAnimation::Awake() {
    Platform::VirtualCamera* camera = _virtualCamera.get();
    _framingBody = camera ? camera->framingBody() : nullptr;
    // Recorded before SetOffcet overwrites it, as Remove has no other source for the old value.
    if (const Platform::FramingBody* body = _framingBody.get()) _startOffcet = body->screenY;
}

void StartCameraOffcetAnimation::SetOffcet() {
    Platform::Log::Write("SetOffcet");
    if (Platform::FramingBody* body = _framingBody.get()) body->screenY = _offcetY;
}

void StartCameraOffcetAnimation::Remove() {
    if (Platform::FramingBody* body = _framingBody.get()) body->screenY = _startOffcet;
}

// With a duration of 0 the zoom reaches its value in the routine's first step, without a glide.
void StartZoomSetter::Zoome() { CameraSystems::CameraZoom::Zoom(_zoomValue, 0); }

void StartZoomSetter::Rezoome() { CameraSystems::CameraZoom::Rezoome(); }

void FirstInputLisener::Start() {
    StartAnimationState* state = _startAnimationState.get();
    if (state && state->IsPlayed()) {
        // With the intro already played, the bee is hidden, the bird gets its flying animation and
        // tap-to-move is enabled at once, with no click awaited.
        if (Move::MoverToPoints* bee = _bee.get()) bee->gameObject().SetActive(false);
        if (Move::Animation::SkeletonHandler* skeleton = _skeletonHandler.get()) skeleton->SetAnimation(_flyAnimationRef, 1);
        if (Move::ClickHandler* click = _clickHandler.get()) click->SetEnabled(true);
        return;
    }
    // The first tap must reach us although tap-to-move is off; a gate shut or latched by an
    // earlier scene (a run started elsewhere) would leave the intro waiting for ever.
    InputFolder::EnableInfinity();
    InputFolder::Clicked.Subscribe<&FirstInputLisener::OnClickStarted>(this);
    _subscribed = true;
    if (StartZoomSetter* zoom = _startZoomSetter.get()) zoom->Zoome();
    if (StartCameraOffcetAnimation* offset = _startCameraOffcetAnimation.get()) offset->SetOffcet();
}

void FirstInputLisener::Unsubscribe() {
    // Lets OnDestroy call this after a skipped intro, or after a click that has already
    // unsubscribed.
    if (!_subscribed) return;
    InputFolder::Clicked.Unsubscribe<&FirstInputLisener::OnClickStarted>(this);
    _subscribed = false;
}

void FirstInputLisener::OnDestroy() { Unsubscribe(); }

void FirstInputLisener::OnClickStarted() {
    // Done first, so that one tap is enough and later ones cannot restart the animation or its
    // routine.
    Unsubscribe();
    if (isBeingDestroyed()) return;
    if (Move::Animation::SkeletonHandler* skeleton = _skeletonHandler.get()) skeleton->SetAnimation(_animationRef, 1);
    // The routine waits for the animation's own duration, so the bee and the controls start when
    // it has played through.
    StartCoroutine(AnimationDelay(_animationRef.Duration()));
}

Platform::Routine FirstInputLisener::AnimationDelay(float time) {
    co_await Platform::WaitForSeconds{time};
    if (Move::MoverToPoints* bee = _bee.get()) bee->SetEnabled(true);
    if (StartZoomSetter* zoom = _startZoomSetter.get()) zoom->Rezoome();
    if (StartCameraOffcetAnimation* offset = _startCameraOffcetAnimation.get()) offset->Remove();
    if (Move::ClickHandler* click = _clickHandler.get()) click->SetEnabled(true);
    // A visit that ends before this point leaves the flag unset, and the next one plays the intro
    // again.
    if (StartAnimationState* state = _startAnimationState.get()) state->SetIsPlayed(true);
}

void UiWhiteScreen::Start() {
    if (UI::ImageColorChanger* fade = _imageColorChanger.get()) fade->Hide();
}

}  // namespace City
