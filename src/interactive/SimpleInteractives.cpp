/*
 * Scene objects that move or turn when the bird touches them or enters an area around them. An
 * area passes entry and exit on to its listed objects as Interact and StopInteract, while some
 * objects also have a trigger of their own. Timed behaviour runs in coroutines whose handles are
 * kept, so that a new touch can restart a spin or be ignored during a book pass.
 */
#include "interactive/SimpleInteractives.h"

#include <cstddef>

#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "player/PlayerFacade.h"

namespace Interactive::SimpleInteractive {

using Player::PlayerFacade;

void AreaInteractive::Awake() { _simpleInteractive = _component; }

void AreaInteractive::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (!PlayerFacade::Of(other)) return;
    for (const auto& entry : _simpleInteractive)
        if (ISimpleInteractive* s = entry.get()) s->Interact();
}

void AreaInteractive::OnTriggerExit2D(Platform::Collider2D& other) {
    if (!PlayerFacade::Of(other)) return;
    for (const auto& entry : _simpleInteractive)
        if (ISimpleInteractive* s = entry.get()) s->StopInteract();
}

void RotateInteractuve::Update() { transform().Rotate({0, 0, _rotatePower * Platform::Time::deltaTime()}); }

void RotateInteractuve::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (!PlayerFacade::Of(other)) return;
    // The older stop would cut the new spin short: with _time 3 and touches at 0 and 2 seconds,
    // the spin must end at 5, not 3.
    if (_routine) StopCoroutine(_routine);
    _interacting.Raise();
    SetEnabled(true);
    _routine = StartCoroutine(StopAfter(_time));
}

Platform::Routine RotateInteractuve::StopAfter(float time) {
    co_await Platform::WaitForSeconds{time};
    SetEnabled(false);
    // Cleared so the next touch does not try to stop a routine that has finished.
    _routine = {};
}

void RotateInteractuve::Interact() { _interacting.Raise(); }

// A spin started by a touch keeps its stop routine: it runs out on its own.
void RotateInteractuve::StopInteract() { SetEnabled(false); }

void BookMovement::Move(float time) {
    // Also keeps the modulo below from dividing by zero.
    if (_position.empty()) return;
    // Steps before moving, as pose 0 is where the book already stands: three poses go 1, 2, 0, 1.
    _currentNumber = (_currentNumber + 1) % static_cast<int>(_position.size());
    const auto i = static_cast<std::size_t>(_currentNumber);
    Platform::Tweens::LocalPosition(transform(), _position[i], time);
    // A pose without its angles keeps the book's turn.
    if (i < _rotations.size()) Platform::Tweens::LocalRotation(transform(), _rotations[i], time);
}

void BookInteractiveFolder::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (!PlayerFacade::Of(other)) return;
    if (gameObject().world().routines().IsRunning(_routine)) return;
    Interact();
}

void BookInteractiveFolder::Interact() {
    // The side is flipped as the pass starts, not when it ends, so an Interact during a pass
    // starts the opposite one.
    _routine = StartCoroutine(_firstSide ? Forward() : Return());
    _firstSide = !_firstSide;
    _interacting.Raise();
}

Platform::Routine BookInteractiveFolder::Forward() {
    for (std::size_t i = 0; i < _bookMovements.size(); ++i) {
        if (BookMovement* book = _bookMovements[i].get()) book->Move(_timeForOneBook);
        // An empty entry still takes its turn in time: four entries at 0.5 seconds make a pass of
        // about 2 seconds.
        co_await Platform::WaitForSeconds{_timeForOneBook};
    }
    _routine = {};
}

// Only the order of the books is reversed. Move still steps to the next pose, which for a book
// with two poses is its first one again.
Platform::Routine BookInteractiveFolder::Return() {
    // The test comes before the decrement, so the unsigned index never wraps inside the loop: size
    // 3 visits 2, 1, 0 and an empty list visits nothing.
    for (std::size_t i = _bookMovements.size(); i-- > 0;) {
        if (BookMovement* book = _bookMovements[i].get()) book->Move(_timeForOneBook);
        co_await Platform::WaitForSeconds{_timeForOneBook};
    }
    _endInteracting.Raise();
    _routine = {};
}

void InfinityRotation::Update() { transform().Rotate({0, 0, _rotateSpeed * Platform::Time::deltaTime()}); }

// Both tweens aim at sizes derived from this scale, so repeated visits do not add up.
void BounceSimpleInteractivecs::Awake() { _startScale = transform().localScale(); }

// A shrink still running is not stopped: the newer tween writes last.
void BounceSimpleInteractivecs::Interact() {
    _tween = Platform::Tweens::LocalScale(transform(), _startScale * _maxScale, _duration);
}

void BounceSimpleInteractivecs::StopInteract() {
    // A swell still running would go on writing the scale against the shrink.
    _tween.Kill();
    _tween = Platform::Tweens::LocalScale(transform(), _startScale, _duration);
}

}  // namespace Interactive::SimpleInteractive
