#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"

class b2Body;

namespace Platform {

class PhysicsSystem;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::pair<std::string_view, RigidbodyType2D> values[] = {
        {"Dynamic", RigidbodyType2D::Dynamic},
        {"Kinematic", RigidbodyType2D::Kinematic},
        {"Static", RigidbodyType2D::Static},
    };
};

// A Box2D body for its object and the colliders on it. A dynamic body moves under gravity,
// forces and contacts and writes its place back to the transform after each physics step;
// a kinematic one moves by its velocity; any body follows its transform when game code
// moves the object. Velocities and impulses given while it is off are dropped.
class Rigidbody2D final : public Component {
public:
    static void Describe(auto& t) {
        t.Field("bodyType", &Rigidbody2D::_bodyType);
        t.Field("gravityScale", &Rigidbody2D::_gravityScale);
        t.Field("linearDamping", &Rigidbody2D::_linearDamping);
        t.Field("angularDamping", &Rigidbody2D::_angularDamping);
        t.Field("fixedRotation", &Rigidbody2D::_fixedRotation);
    }

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    Vector2 position() const;  // of the body, in world units
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    void AddImpulse(Vector2 impulse);  // at the centre of mass
    void AddForce(Vector2 force);      // for the next step, at the centre of mass
    float mass() const;
    bool isAwake() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    float _gravityScale = 1;
    float _linearDamping = 0;
    float _angularDamping = 0;
    bool _fixedRotation = false;

    // Kept by the physics system.
    PhysicsSystem* _system = nullptr;
    b2Body* _body = nullptr;
    float _pose[3] = {};      // the transform's place when the body and it last agreed
    float _bodyPose[3] = {};  // and the body's
    std::uint32_t _syncedTransform = 0;  // the transform's version() when they last agreed
};

}  // namespace Platform
