#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/tween/Tweens.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Player {
class PlayerFacade;
}

namespace Move {

class MoveSpeed;

// Drifts along world +x at a speed drawn once between the two bounds (either may be the
// larger). Its own turn does not change the direction.
class Cloud final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_maxSpeed", &Cloud::_maxSpeed);
        t.Field("_minSpeed", &Cloud::_minSpeed);
    }

    float speed() const { return _speed; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _maxSpeed = 1;
    float _minSpeed = 5;
    float _speed = 0;
};

// Whatever touches it goes back to the teleport point's x (y and z kept) and is turned half
// way round about z or not, at even odds. Right of the teleport point, clouds wrap.
class CloudTrigger final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_teleportPoint", &CloudTrigger::_teleportPoint); }

protected:
    void OnTriggerEnter2D(Platform::Collider2D& other) override;

private:
    Platform::Ref<Platform::Transform> _teleportPoint;
};

// One cell of a strip; its length is the sprite's world width when it wakes.
class TeleportableObject final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_spriteRenderer", &TeleportableObject::_spriteRenderer); }

    float Lenght() const { return _lenght; }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::SpriteRenderer> _spriteRenderer;
    float _lenght = 0;
};

// The bird touching it puts the next cell beside the current one (right for 1, left for -1,
// on top for 0), their facing edges overlapping by 0.1 so no seam shows.
class TeleportCityCellTrigger final : public Platform::Component {
public:
    static constexpr float Overlap = 0.1f;

    static void Describe(auto& t) {
        t.Field("_currentObject", &TeleportCityCellTrigger::_currentObject);
        t.Field("_nextObject", &TeleportCityCellTrigger::_nextObject);
        t.Field("_scale", &TeleportCityCellTrigger::_scale);
    }

protected:
    void Awake() override;
    void OnTriggerEnter2D(Platform::Collider2D& other) override;

private:
    Platform::Ref<TeleportableObject> _currentObject;
    Platform::Ref<TeleportableObject> _nextObject;
    int _scale = 1;
};

// Shows one sprite of the list, picked at random before the first frame.
class RandomSpriteSetter final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_sprites", &RandomSpriteSetter::_sprites); }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<const Platform::Sprite*> _sprites;
    Platform::Ref<Platform::SpriteRenderer> _spriteRenderer;
};

// Keeps above the bird: its x follows the bird's, its y and z stay.
class UpArrow final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_pleyer", &UpArrow::_pleyer); }

protected:
    void Update() override;

private:
    Platform::Ref<Player::PlayerFacade> _pleyer;
};

// Flies once to the first point of its list, turned to face it (its up axis), and switches
// itself off there for good. The points are let go of their parent first, so moving the
// flier does not carry them along.
class MoverToPoints final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_points", &MoverToPoints::_points);
        t.Field("_moveSpeed", &MoverToPoints::_moveSpeed);
        t.Field("_rotationSpeed", &MoverToPoints::_rotationSpeed);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Rotate();
    Platform::Transform* Target() const;

    std::vector<Platform::Ref<Platform::Transform>> _points;
    Platform::Ref<MoveSpeed> _moveSpeed;
    float _rotationSpeed = 0;
    int _pointNumber = 0;
    Platform::TweenHandle _turn;
};

// Tours its points without end at a steady speed, keeping its own z.
class MainMenuCameraMover final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_points", &MainMenuCameraMover::_points);
        t.Field("_speed", &MainMenuCameraMover::_speed);
    }

    int pointNumber() const { return _pointNumber; }

protected:
    void Start() override;
    void Update() override;

private:
    void Aim();

    std::vector<Platform::Ref<Platform::Transform>> _points;
    float _speed = 0;
    int _pointNumber = 0;
    Platform::Vector3 _targetPosition;
};

// A move a scene can bind: to the end point `direction` over `speed` seconds (the names say
// otherwise; they are what scenes bind to).
class Movable final : public Platform::Component {
public:
    static void Describe(auto&) {}

    void Move(Platform::Vector3 direction, float speed);
};

namespace Animation {

// Pulses its scale between `_minScale` and `_maxScale` times the scale it started with, each
// half in `_time` seconds, for as long as it lives.
class ScaleAnimation final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_maxScale", &ScaleAnimation::_maxScale);
        t.Field("_minScale", &ScaleAnimation::_minScale);
        t.Field("_time", &ScaleAnimation::_time);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Shrink();
    void Grow();

    float _maxScale = 0;
    float _minScale = 0;
    float _time = 0;
    Platform::Vector3 _startScale{1, 1, 1};
    Platform::TweenHandle _tween;
};

}  // namespace Animation

}  // namespace Move
