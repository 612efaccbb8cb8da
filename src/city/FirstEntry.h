#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/DataAsset.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/skeleton/AnimationReference.h"

namespace Platform {
class FramingBody;
class VirtualCamera;
}  // namespace Platform

namespace Move {
class ClickHandler;
class MoverToPoints;
namespace Animation {
class SkeletonHandler;
}
}  // namespace Move

namespace UI {
class ImageColorChanger;
}

namespace City {

// Whether the City's intro has played in this run, in the preference store as the integer
// "IsPlayed". The store outlives the process, so every start clears it (Clear); the asset
// does so itself when first loaded, once per process.
class StartAnimationState final : public Platform::DataAsset {
public:
    static constexpr std::string_view Key = "IsPlayed";

    static void Describe(auto&) {}

    bool IsPlayed() const;
    void SetIsPlayed(bool value);
    // What a start of the game calls: the next visit of the City plays the intro.
    static void Clear();

protected:
    void OnLoaded() override { Clear(); }
};

// Holds the follow camera's vertical framing at an intro value, and puts back the value it
// found when it woke.
class StartCameraOffcetAnimation final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_virtualCamera", &StartCameraOffcetAnimation::_virtualCamera);
        t.Field("_offcetY", &StartCameraOffcetAnimation::_offcetY);
    }

    void SetOffcet();
    void Remove();

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::VirtualCamera> _virtualCamera;
    float _offcetY = 0;
    float _startOffcet = 0;
    Platform::Ref<Platform::FramingBody> _framingBody;
};

// Jumps the camera to the intro's size, and glides it back to the scene's own.
class StartZoomSetter final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_zoomValue", &StartZoomSetter::_zoomValue); }

    void Zoome();
    void Rezoome();

private:
    float _zoomValue = 0;
};

// The intro of the first City visit of a run: the bird waits under the intro framing until
// the first tap, plays its intro animation, then the bee sets off, the framing and zoom go
// back and tap-to-move starts. A later visit skips all of it.
class FirstInputLisener final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_startAnimationState", &FirstInputLisener::_startAnimationState);
        t.Field("_clickHandler", &FirstInputLisener::_clickHandler);
        t.Field("_skeletonHandler", &FirstInputLisener::_skeletonHandler);
        t.Field("_startCameraOffcetAnimation", &FirstInputLisener::_startCameraOffcetAnimation);
        t.Field("_startZoomSetter", &FirstInputLisener::_startZoomSetter);
        t.Field("_animationRef", &FirstInputLisener::_animationRef);
        t.Field("_flyAnimationRef", &FirstInputLisener::_flyAnimationRef);
        t.Field("_bee", &FirstInputLisener::_bee);
    }

    bool isWaitingForTap() const { return _subscribed; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClickStarted();
    void Unsubscribe();
    Platform::Routine AnimationDelay(float time);

    Platform::Ref<StartAnimationState> _startAnimationState;
    Platform::Ref<Move::ClickHandler> _clickHandler;
    Platform::Ref<Move::Animation::SkeletonHandler> _skeletonHandler;
    Platform::Ref<StartCameraOffcetAnimation> _startCameraOffcetAnimation;
    Platform::Ref<StartZoomSetter> _startZoomSetter;
    Platform::AnimationReference _animationRef;
    Platform::AnimationReference _flyAnimationRef;
    Platform::Ref<Move::MoverToPoints> _bee;
    bool _subscribed = false;
};

// Fades the City's white cover out before its first frame, on every visit.
class UiWhiteScreen final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_imageColorChanger", &UiWhiteScreen::_imageColorChanger); }

protected:
    void Start() override;

private:
    Platform::Ref<UI::ImageColorChanger> _imageColorChanger;
};

}  // namespace City
