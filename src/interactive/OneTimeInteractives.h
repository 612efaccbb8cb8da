#pragma once

#include <vector>

#include "animation/AnimationFolder.h"
#include "contracts/IInteractive.h"
#include "contracts/ISkeletonHandler.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Interactive::SimpleInteractive {

using FolderList = std::vector<Platform::Ref<Interactive::Animation::AnimationFolder>>;

// Reacts by itself the moment the bird's skeleton handler touches its trigger: no walk, no zoom,
// the gate stays open.
class SimpleOneTimeInteractive : public Platform::Component, public IInteractive {
public:
    Platform::Event<>& Interacting() override { return _interacting; }
    Platform::Event<>& EndInteracting() override { return _endInteracting; }
    virtual void Interact(Move::Animation::ISkeletonHandler& skeletonHandler) = 0;

protected:
    void OnTriggerEnter2D(Platform::Collider2D& other) override;

    Platform::Event<> _interacting;
    Platform::Event<> _endInteracting;
};

// Plays its folders once: its own collider goes off at the touch, so it is never touched again.
// It raises neither event.
class SimpleOneTimeInteractiveWithFolder final : public SimpleOneTimeInteractive {
public:
    static void Describe(auto& t) { t.Field("_animationFolders", &SimpleOneTimeInteractiveWithFolder::_animationFolders); }

    void Interact(Move::Animation::ISkeletonHandler& skeletonHandler) override;

protected:
    void Awake() override;

private:
    FolderList _animationFolders;
    Platform::Ref<Platform::Collider2D> _collider;
};

// Hangs until touched, then drops with a push down and full gravity, spinning at a random
// speed up to `_rotateValue` either way; the component must be off in the scene until then.
// `_parallax` is whatever makes it follow the background: switched off at the fall.
class FallInteractive final : public SimpleOneTimeInteractive {
public:
    static void Describe(auto& t) {
        t.Field("_rigidbody", &FallInteractive::_rigidbody);
        t.Field("_parallax", &FallInteractive::_parallax);
        t.Field("_rotateValue", &FallInteractive::_rotateValue);
        t.Field("_startForcePower", &FallInteractive::_startForcePower);
    }

    void Interact(Move::Animation::ISkeletonHandler& skeletonHandler) override;
    bool isFall() const { return _isFall; }
    float rotateValue() const { return _rotateValue; }

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Ref<Platform::Rigidbody2D> _rigidbody;
    Platform::Ref<Platform::Component> _parallax;
    float _rotateValue = 3;
    float _startForcePower = 2;
    bool _isFall = false;
};

// Removes a falling object that reaches it.
class FallInteractiveDestroyer final : public Platform::Component {
protected:
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
};

// Removes any interactive object that reaches it.
class DestroybleFallItems final : public Platform::Component {
protected:
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
};

// Ground: the bird walks while it touches the zone and flies again when it leaves.
class Floor final : public Platform::Component {
protected:
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerExit2D(Platform::Collider2D& other) override;
};

// Plays its folder on the bird's touch; touches while it plays are ignored.
class SimpleSkeletonAnimator : public Platform::Component, public IInteractive {
public:
    static void Describe(auto& t) { t.Field("_animationFolder", &SimpleSkeletonAnimator::_animationFolder); }

    Platform::Event<>& Interacting() override { return _interacting; }
    Platform::Event<>& EndInteracting() override { return _endInteracting; }
    bool isPlay() const { return _isPlay; }
    Interactive::Animation::AnimationFolder* Folder() const { return _animationFolder.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    // Called before the folder starts, with the bird's object.
    virtual void BeforeAnimate(const Platform::GameObject& /*bird*/) {}

private:
    void OnAnimationEnd();

    Platform::Ref<Interactive::Animation::AnimationFolder> _animationFolder;
    bool _isPlay = false;
    Platform::Event<> _interacting;
    Platform::Event<> _endInteracting;
};

// As SimpleSkeletonAnimator, and it first turns to face the bird by mirroring itself (x scale
// -1 or 1; y and z are set to 1). With the flag set the scene's pose is the one for a bird
// on its left, else for one on its right.
class SimpleAnimationWithRotate final : public SimpleSkeletonAnimator {
public:
    static void Describe(auto& t) {
        SimpleSkeletonAnimator::Describe(t);
        t.Field("_isCurrentAnimationStartByRighteSidePlayer", &SimpleAnimationWithRotate::_isCurrentAnimationStartByRighteSidePlayer);
    }

    void StartRightSideRotation(Platform::Vector2 enemyPosition);
    void StartLeftSideRotation(Platform::Vector2 enemyPosition);

protected:
    void Awake() override;
    void OnDestroy() override;
    void BeforeAnimate(const Platform::GameObject& bird) override;

private:
    bool _isCurrentAnimationStartByRighteSidePlayer = false;
    Platform::Event<Platform::Vector2> _rotate;
};

}  // namespace Interactive::SimpleInteractive
