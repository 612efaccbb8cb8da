/*
 * Objects that act on a 2D trigger touch, without waiting for input. Some answer any object
 * carrying a skeleton handler, by playing folders or by falling; the animator asks for the
 * player's facade and is held busy until its folder reports the end. The remaining zones look for
 * a component on the object that came in and destroy that object or switch the bird between
 * walking and flying.
 */
#include "interactive/OneTimeInteractives.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "player/PlayerFacade.h"

namespace Interactive::SimpleInteractive {

using Move::Animation::ISkeletonHandler;
using Player::PlayerFacade;

void SimpleOneTimeInteractive::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (ISkeletonHandler* handler = other.gameObject().GetComponent<ISkeletonHandler>()) Interact(*handler);
}

void SimpleOneTimeInteractiveWithFolder::Awake() { _collider = GetComponent<Platform::Collider2D>(); }

void SimpleOneTimeInteractiveWithFolder::Interact(ISkeletonHandler& skeletonHandler) {
    // Switched off before the folders start, so a further touch cannot start them again.
    if (Platform::Collider2D* c = _collider.get()) c->SetEnabled(false);
    for (const auto& folder : _animationFolders)
        if (auto* f = folder.get()) f->Animate(skeletonHandler);
}

// A bare object id binds the first component, its Transform, which cannot be switched off:
// the scene meant a component and must name it ("object#Type").
void FallInteractive::Awake() {
    if (dynamic_cast<Platform::Transform*>(_parallax.get())) {
        Platform::Log::Write("FallInteractive on '" + gameObject().name() +
                             "': _parallax names an object, not a component; nothing is switched off at the fall");
        // With the reference empty, Interact skips the switch-off and the fall itself still goes
        // ahead.
        _parallax.Reset();
    }
}

void FallInteractive::Interact(ISkeletonHandler& /*skeletonHandler*/) {
    // A second touch during the fall would draw a new spin from the value already drawn and push
    // the body down again.
    if (_isFall) return;
    if (Platform::Component* parallax = _parallax.get()) parallax->SetEnabled(false);
    // The field is first the limit and then the result: 3 in the scene may become -1.2, which
    // Update uses from then on as the turn per second. The scene's limit is gone after this line.
    _rotateValue = Platform::Random::Range(-_rotateValue, _rotateValue);
    _interacting.Raise();
    _isFall = true;
    Platform::Rigidbody2D* body = _rigidbody.get();
    if (body) body->SetGravityScale(1);
    // Update runs only on an enabled component, so the spin begins here.
    SetEnabled(true);
    if (body) body->AddImpulse({0, -_startForcePower});
}

void FallInteractive::Update() { transform().Rotate({0, 0, _rotateValue * Platform::Time::deltaTime()}); }

void FallInteractiveDestroyer::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (auto* fall = other.gameObject().GetComponent<FallInteractive>())
        gameObject().world().Destroy(&fall->gameObject());
}

void DestroybleFallItems::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (other.gameObject().GetComponent<IInteractive>()) gameObject().world().Destroy(&other.gameObject());
}

void Floor::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (auto* movement = other.gameObject().GetComponent<Move::Animation::IBurdMovementAnimation>()) movement->Walk();
}

void Floor::OnTriggerExit2D(Platform::Collider2D& other) {
    if (auto* movement = other.gameObject().GetComponent<Move::Animation::IBurdMovementAnimation>()) movement->Fly();
}

void SimpleSkeletonAnimator::OnEnable() {
    if (auto* f = _animationFolder.get()) f->Ended.Subscribe<&SimpleSkeletonAnimator::OnAnimationEnd>(this);
}

void SimpleSkeletonAnimator::OnDisable() {
    if (auto* f = _animationFolder.get()) f->Ended.Unsubscribe<&SimpleSkeletonAnimator::OnAnimationEnd>(this);
}

void SimpleSkeletonAnimator::OnTriggerEnter2D(Platform::Collider2D& other) {
    PlayerFacade* facade = PlayerFacade::Of(other);
    if (!facade || _isPlay) return;
    ISkeletonHandler* handler = facade->GetSceletonHandler();
    // Leaving before the flag is set keeps the object ready for a later touch.
    if (!handler) return;
    BeforeAnimate(other.gameObject());
    if (auto* f = _animationFolder.get()) f->Animate(*handler);
    _interacting.Raise();
    _isPlay = true;
}

// The flag falls after the event, so a listener that asks isPlay() during the end still reads
// true.
void SimpleSkeletonAnimator::OnAnimationEnd() {
    _endInteracting.Raise();
    _isPlay = false;
}

// Only one of the two handlers is subscribed, so a single Raise in BeforeAnimate turns the object
// by the rule chosen here.
void SimpleAnimationWithRotate::Awake() {
    if (_isCurrentAnimationStartByRighteSidePlayer)
        _rotate.Subscribe<&SimpleAnimationWithRotate::StartRightSideRotation>(this);
    else
        _rotate.Subscribe<&SimpleAnimationWithRotate::StartLeftSideRotation>(this);
}

// Names both handlers, so the flag need not be consulted again.
void SimpleAnimationWithRotate::OnDestroy() {
    _rotate.Unsubscribe<&SimpleAnimationWithRotate::StartRightSideRotation>(this);
    _rotate.Unsubscribe<&SimpleAnimationWithRotate::StartLeftSideRotation>(this);
}

void SimpleAnimationWithRotate::BeforeAnimate(const Platform::GameObject& bird) {
    _rotate.Raise(bird.transform().position().xy());
}

// Mirrored when the bird is on the right: object at x 2 and bird at x 5 give dx 3 and scale -1. A
// bird at the same x leaves the scale at 1.
void SimpleAnimationWithRotate::StartRightSideRotation(Platform::Vector2 enemyPosition) {
    const float dx = enemyPosition.x - transform().position().x;
    transform().SetLocalScale({dx > 0 ? -1.0f : 1.0f, 1, 1});
}

// The opposite rule: object at x 2 and bird at x 0 give dx -2 and scale -1. Equal x again gives 1.
void SimpleAnimationWithRotate::StartLeftSideRotation(Platform::Vector2 enemyPosition) {
    const float dx = enemyPosition.x - transform().position().x;
    transform().SetLocalScale({dx < 0 ? -1.0f : 1.0f, 1, 1});
}

}  // namespace Interactive::SimpleInteractive
