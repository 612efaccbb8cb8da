#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/World.h"

class b2Body;
class b2World;

namespace Platform {

class Collider2D;
class Rigidbody2D;

// The world's 2D physics: one Box2D world, the bodies of the enabled colliders and rigid
// bodies, trigger contacts and point queries. Made on first use by a collider or body.
//
// Trigger contacts (a pair of colliders of two objects, at least one a trigger, at least one
// on a dynamic or kinematic Rigidbody2D of its own object) begin at a
// physics step and end at a step, or at once when either collider is switched off, its
// object deactivated or destroyed (then while both colliders still exist). Handlers run
// after Box2D has returned, never inside its callbacks.
class PhysicsSystem final : public WorldService {
public:
    // World units per second squared; the demo camera shows 10 units of height.
    static constexpr Vector2 DefaultGravity{0, -9.81f};
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    // Transforms to bodies, one Box2D step of `deltaTime` (a zero step still finds contacts),
    // dynamic and kinematic bodies back to their transforms, then the contact handlers.
    void Step(float deltaTime);

    // A collider on one of the mask's layers whose shape holds the point, triggers
    // included, or null. Sees transforms as they are now.
    Collider2D* OverlapPoint(Vector2 point, LayerMask mask);

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    // Trigger contacts reported as touching, and Box2D bodies alive (for tests).
    int touchingTriggerPairs() const;
    int bodyCount() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class Listener;

    struct Pair {
        std::uint64_t a, b;  // collider ids, a < b
        int touching;        // Box2D contacts between their fixtures that touch
        bool reported;       // the handlers were told it began
    };
    struct Pending {
        std::uint64_t a, b;
        bool enter;
    };

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    // The body takes its component's type.
    void Retype(Rigidbody2D& body);
    void Refilter(const GameObject& go);

    void Sync();
    // The system's body on the object (its colliders' fixtures go there), or null.
    Rigidbody2D* BodyOn(const GameObject& go) const;
    void RebindColliders(const GameObject& go);
    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    b2Body* HomeFor(const Collider2D& collider) const;
    void Build(Collider2D& collider, b2Body* home, const float shape[4]);
    void DestroyFixtures(Collider2D& collider);
    void WriteBack(Rigidbody2D& body);
    void WakeTouched(b2Body& body);

    void ContactChanged(std::uint64_t a, std::uint64_t b, int delta);
    void QueueChanges();
    void Dispatch();
    void Deliver(Collider2D& self, Collider2D& other, std::uint64_t otherId, bool enter);

    std::unique_ptr<b2World> _b2;
    std::unique_ptr<Listener> _listener;
    std::vector<Collider2D*> _colliders;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Pair> _pairs;
    std::vector<Pending> _pending;
    bool _dispatching = false;
    bool _findContacts = false;  // proxies were touched since the last step
    // Bumped when a body comes, goes or changes type: every collider syncs again then.
    std::uint64_t _layout = 1;
};

}  // namespace Platform
