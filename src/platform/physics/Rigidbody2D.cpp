/*
 * Forwards settings, velocities and pushes to the Box2D body that PhysicsSystem keeps in _body.
 * Enabling registers with the world's system and disabling withdraws. With no body, type and
 * gravity scale still land in their fields, other writes do nothing, and reads give the
 * transform's position, zero or false.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace Platform {

void Rigidbody2D::OnEnable() { gameObject().world().Service<PhysicsSystem>().Add(*this); }

void Rigidbody2D::OnDisable() {
    if (_system) _system->Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // Set before Retype, which takes the new type from the component.
    _bodyType = type;
    if (_system) _system->Retype(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (!_body) return;
    _body->SetGravityScale(scale);
    _body->SetAwake(true);  // a sleeping body would not start to fall
}

Vector2 Rigidbody2D::position() const {
    if (!_body) return transform().position().xy();
    b2Vec2 p = _body->GetPosition();
    return {p.x, p.y};
}

Vector2 Rigidbody2D::velocity() const {
    if (!_body) return {};
    b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (_body) _body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const { return _body ? _body->GetAngularVelocity() * Rad2Deg : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D works in radians: 180 degrees per second goes in as about 3.14.
    if (_body) _body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    // The true wakes a sleeping body, which would otherwise ignore the impulse.
    if (_body) _body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Rigidbody2D::AddForce(Vector2 force) {
    if (_body) _body->ApplyForceToCenter({force.x, force.y}, true);
}

float Rigidbody2D::mass() const { return _body ? _body->GetMass() : 0.0f; }

bool Rigidbody2D::isAwake() const { return _body && _body->IsAwake(); }

}  // namespace Platform
