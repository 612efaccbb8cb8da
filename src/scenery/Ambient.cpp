/*
 * Small scene behaviours that share no state with one another: drifting clouds and their wrap
 * trigger, a strip of city cells, a random sprite, an arrow over the bird, point movers and a
 * scale pulse. Set-up happens in Awake or Start, then per-frame updates, trigger contacts or tween
 * callbacks do the work. Steps in Update are scaled by the frame time, so speeds are per second. A
 * missing reference generally makes a step do nothing, while an unusable list or number is also
 * logged.
 */
#include "scenery/Ambient.h"

#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/MoveSpeed.h"
#include "player/PlayerFacade.h"

namespace Move {

using Platform::Transform;
using Platform::Tweens;
using Platform::Vector3;

void Cloud::Awake() { _speed = Platform::Random::Range(_minSpeed, _maxSpeed); }

void Cloud::Update() { transform().Translate({_speed * Platform::Time::deltaTime(), 0, 0}); }

void CloudTrigger::OnTriggerEnter2D(Platform::Collider2D& other) {
    const Transform* point = _teleportPoint.get();
    if (!point) return;
    Transform& t = other.transform();
    const Vector3 p = t.position();
    t.SetPosition({point->position().x, p.y, p.z});
    // Range leaves out its upper bound, so the draw is 0 or 1 and the turn 0 or 180 degrees.
    t.Rotate({0, 0, static_cast<float>(Platform::Random::Range(0, 2) * 180)});
}

void TeleportableObject::Awake() {
    // Measured once, so scaling the cell later does not change the length. Without a renderer it
    // stays 0.
    if (const Platform::SpriteRenderer* renderer = _spriteRenderer.get()) _lenght = renderer->worldBounds().size().x;
}

void TeleportCityCellTrigger::Awake() {
    // The placement multiplies by this value, so a larger one would leave a gap: 3 is read as 1
    // and -4 as -1, while 0 passes.
    if (_scale < -1 || _scale > 1) {
        Platform::Log::Write("TeleportCityCellTrigger on '" + gameObject().name() + "': _scale " + std::to_string(_scale) +
                             " is not -1, 0 or 1; read as " + (_scale < 0 ? "-1" : "1"));
        _scale = _scale < 0 ? -1 : 1;
    }
}

void TeleportCityCellTrigger::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (!Player::PlayerFacade::Of(other)) return;
    TeleportableObject* current = _currentObject.get();
    TeleportableObject* next = _nextObject.get();
    if (!current || !next) return;
    const Vector3 c = current->transform().position();
    const Vector3 n = next->transform().position();
    // The centres end up half of both lengths apart, less the overlap. With lengths 10 and 6 and
    // the current cell at x 0, that is (5.9 + 9.9) / 2 = 7.9; for cells centred on their position
    // the next one starts at 4.9, just inside the edge at 5. A _scale of -1 gives -7.9.
    const float x = c.x + ((next->Lenght() - Overlap) + (current->Lenght() - Overlap)) * 0.5f * static_cast<float>(_scale);
    // The next cell keeps its own height but takes the current one's depth.
    next->transform().SetPosition({x, n.y, c.z});
}

void RandomSpriteSetter::Awake() { _spriteRenderer = GetComponent<Platform::SpriteRenderer>(); }

void RandomSpriteSetter::Start() {
    Platform::SpriteRenderer* renderer = _spriteRenderer.get();
    if (_sprites.empty()) {
        Platform::Log::Write("RandomSpriteSetter on '" + gameObject().name() + "': _sprites is empty; the sprite stays");
        return;
    }
    if (renderer) renderer->sprite = _sprites[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(_sprites.size())))];
}

void UpArrow::Update() {
    const Player::PlayerFacade* player = _pleyer.get();
    if (!player) return;
    const Vector3 p = transform().position();
    transform().SetPosition({player->transform().position().x, p.y, p.z});
}

// Gives null both for an index outside the list and for an empty entry, so Rotate and Update need
// a single test.
Transform* MoverToPoints::Target() const {
    if (_pointNumber < 0 || static_cast<std::size_t>(_pointNumber) >= _points.size()) return nullptr;
    return _points[static_cast<std::size_t>(_pointNumber)].get();
}

void MoverToPoints::Start() {
    if (_points.empty()) {
        Platform::Log::Write("MoverToPoints on '" + gameObject().name() + "': _points is empty; it stays");
        // Switched off, it does not spend frames on a target it cannot have.
        SetEnabled(false);
        return;
    }
    for (const auto& point : _points)
        if (Transform* t = point.get()) t->SetParent(nullptr, true);
    Rotate();
}

// The turn whose up axis points at the target, tweened from the turn it has now.
void MoverToPoints::Rotate() {
    const Transform* target = Target();
    if (!target) return;
    const Vector3 d = target->position() - transform().position();
    // On top of the target there is no direction to face; atan2 of two zeros would give 0 and turn
    // it to -90 degrees.
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) return;
    // atan2 measures from the x axis while the up axis lies 90 degrees further on. A target
    // straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90.
    const float degrees = std::atan2(d.y, d.x) * Platform::Rad2Deg - 90.0f;
    // An earlier turn is stopped first, so that two tweens do not drive the same rotation.
    _turn.Kill();
    _turn = Tweens::Rotation(transform(), Platform::Quaternion::Euler(0, 0, degrees), _rotationSpeed);
}

void MoverToPoints::Update() {
    const Transform* target = Target();
    const MoveSpeed* speed = _moveSpeed.get();
    if (!target || !speed) return;
    const float step = speed->Speed() * Platform::Time::deltaTime();
    const Vector3 p = Vector3::MoveTowards(transform().position(), target->position(), step);
    transform().SetPosition(p);
    // Arrival means less than one step remains. With a step of 0.5 and 0.8 to go, it moves to 0.3
    // away and switches off there.
    if (Vector3::Distance(p, target->position()) < step) SetEnabled(false);
}

void MainMenuCameraMover::Aim() {
    const std::size_t i = static_cast<std::size_t>(_pointNumber);
    const Transform* point = i < _points.size() ? _points[i].get() : nullptr;
    // An empty entry leaves the former target in place.
    if (!point) return;
    const Vector3 p = point->position();
    _targetPosition = {p.x, p.y, transform().position().z};
}

void MainMenuCameraMover::Start() {
    if (_points.empty()) {
        Platform::Log::Write("MainMenuCameraMover on '" + gameObject().name() + "': _points is empty; it stays");
        SetEnabled(false);
        return;
    }
    _pointNumber = 0;
    Aim();
}

void MainMenuCameraMover::Update() {
    const float step = _speed * Platform::Time::deltaTime();
    const Vector3 p = Vector3::MoveTowards(transform().position(), _targetPosition, step);
    transform().SetPosition(p);
    // Exactly one step away counts as arrived, and so does standing on the target in a frame of
    // zero length.
    if (Vector3::Distance(p, _targetPosition) > step) return;
    // Wraps to the start: three points give 0, 1, 2, 0. Start switches the component off for an
    // empty list, which keeps a zero out of the division.
    _pointNumber = (_pointNumber + 1) % static_cast<int>(_points.size());
    Aim();
}

void Movable::Move(Vector3 direction, float speed) { Tweens::Position(transform(), direction, speed); }

namespace Animation {

void ScaleAnimation::Start() {
    // Taken before the first tween. Both halves multiply this fixed scale, so the pulse does not
    // grow or shrink over time.
    _startScale = transform().localScale();
    // A zero half would restart itself in every step for nothing.
    if (_time <= 0) {
        Platform::Log::Write("ScaleAnimation on '" + gameObject().name() + "': _time is not above 0; no pulse");
        return;
    }
    Shrink();
}

// The tween's completion calls back into this object, so it must not outlive it.
void ScaleAnimation::OnDestroy() { _tween.Kill(); }

// Shrink and Grow start each other on completion, which makes the loop. From a start scale of 2
// with factors 0.5 and 1.5, the scale runs to 1, then 3, then 1 again.
void ScaleAnimation::Shrink() {
    _tween = Tweens::LocalScale(transform(), _startScale * _minScale, _time).OnComplete<&ScaleAnimation::Grow>(this);
}

void ScaleAnimation::Grow() {
    _tween = Tweens::LocalScale(transform(), _startScale * _maxScale, _time).OnComplete<&ScaleAnimation::Shrink>(this);
}

}  // namespace Animation

}  // namespace Move
