#include "platform/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Platform {

namespace {

// A shape scaled to (almost) nothing keeps a speck of this half size: Box2D refuses
// degenerate polygons.
constexpr float MinExtent = 0.005f;
constexpr float MinArea = 1e-4f;

std::uint64_t Pack(ObjectId id) { return (std::uint64_t{id.generation} << 32) | id.index; }
ObjectId Unpack(std::uint64_t v) { return {static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32)}; }

// Fixture user data holds the collider's id, never a pointer: a dead id resolves to null.
Collider2D* ColliderOf(std::uint64_t id) { return static_cast<Collider2D*>(ObjectTable::Resolve(Unpack(id))); }
Collider2D* ColliderOf(b2Fixture* f) { return ColliderOf(static_cast<std::uint64_t>(f->GetUserData().pointer)); }

// Where a transform puts a body: position, the angle of its x axis, and what is left of the
// 2D part of its matrix once that turn is taken out (scale, mirroring, shear), which goes
// into the shapes.
struct Placement {
    float pose[3];
    float shape[4];  // column-major 2x2
};

Placement PlacementOf(const Transform& t) {
    const Matrix4& m = t.WorldMatrix();
    const float a00 = m.m[0], a10 = m.m[1], a01 = m.m[4], a11 = m.m[5];
    // Most placements are not turned: atan2(+0, x > 0) is +0, whose cosine and sine are exact.
    const bool upright = a10 == 0 && !std::signbit(a10) && a00 > 0;
    const float angle = upright || (a00 == 0 && a10 == 0) ? 0.0f : std::atan2(a10, a00);
    const float c = upright ? 1.0f : std::cos(angle), s = upright ? 0.0f : std::sin(angle);
    return {{m.m[12], m.m[13], angle}, {c * a00 + s * a10, -s * a00 + c * a10, c * a01 + s * a11, -s * a01 + c * a11}};
}

bool Same(const float* a, const float* b, int n) { return std::equal(a, a + n, b); }

// On a dynamic or kinematic rigid body of its own object.
bool Moves(const Collider2D& c) {
    const Rigidbody2D* rb = c.attachedRigidbody();
    return rb && rb->bodyType() != RigidbodyType2D::Static;
}

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

class FixtureSink final : public ShapeSink {
public:
    FixtureSink(b2Body& body, const float* shape, const Collider2D& c, std::vector<b2Fixture*>& out)
        : _body(body), _shape(shape), _out(out) {
        _def.density = c.density();
        _def.friction = c.friction();
        _def.restitution = c.restitution();
        _def.isSensor = c.isTrigger();
        _def.userData.pointer = static_cast<std::uintptr_t>(Pack(c.Id()));
    }

    void Circle(Vector2 centre, float radius) override {
        b2CircleShape s;
        s.m_p = Map(centre);
        const float scale = std::max(std::hypot(_shape[0], _shape[1]), std::hypot(_shape[2], _shape[3]));
        s.m_radius = std::max(std::fabs(radius) * scale, MinExtent);
        Add(s);
    }

    void Convex(const Vector2* points, int count) override {
        b2Vec2 v[b2_maxPolygonVertices];
        count = std::min(count, b2_maxPolygonVertices);
        b2Vec2 centre{0, 0};
        for (int i = 0; i < count; ++i) {
            v[i] = Map(points[i]);
            centre += v[i];
        }
        if (count > 0) centre *= 1.0f / static_cast<float>(count);
        b2PolygonShape s;
        if (Usable(v, count))
            s.Set(v, count);
        else
            s.SetAsBox(MinExtent, MinExtent, centre, 0);
        Add(s);
    }

private:
    b2Vec2 Map(Vector2 p) const { return {_shape[0] * p.x + _shape[2] * p.y, _shape[1] * p.x + _shape[3] * p.y}; }

    // What b2PolygonShape::Set accepts without welding points away.
    static bool Usable(const b2Vec2* v, int n) {
        if (n < 3) return false;
        float area = 0;
        for (int i = 0; i < n; ++i) {
            const b2Vec2& p = v[i];
            const b2Vec2& q = v[(i + 1) % n];
            area += p.x * q.y - q.x * p.y;
            for (int j = i + 1; j < n; ++j)
                if (b2DistanceSquared(v[i], v[j]) < b2_linearSlop * b2_linearSlop) return false;
        }
        return std::fabs(area) * 0.5f > MinArea;
    }

    void Add(const b2Shape& s) {
        _def.shape = &s;
        _out.push_back(_body.CreateFixture(&_def));
    }

    b2Body& _body;
    const float* _shape;
    std::vector<b2Fixture*>& _out;
    b2FixtureDef _def;
};

}  // namespace

// Box2D calls these inside its own calls (a step, DestroyFixture, DestroyBody): they only
// count, the handlers run afterwards.
class PhysicsSystem::Listener final : public b2ContactListener, public b2ContactFilter {
public:
    explicit Listener(PhysicsSystem& system) : _system(system) {}

    void BeginContact(b2Contact* contact) override { Count(contact, +1); }
    void EndContact(b2Contact* contact) override { Count(contact, -1); }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider2D* ca = ColliderOf(a);
        const Collider2D* cb = ColliderOf(b);
        if (ca && cb) {
            // Two colliders of one object never meet, whatever bodies they are on; nor do
            // two that only stand in the scene (zones, scenery).
            if (&ca->gameObject() == &cb->gameObject()) return false;
            if (!Moves(*ca) && !Moves(*cb)) return false;
        }
        return b2ContactFilter::ShouldCollide(a, b);
    }

private:
    void Count(b2Contact* contact, int delta) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!a->IsSensor() && !b->IsSensor()) return;
        _system.ContactChanged(static_cast<std::uint64_t>(a->GetUserData().pointer),
                               static_cast<std::uint64_t>(b->GetUserData().pointer), delta);
    }

    PhysicsSystem& _system;
};

PhysicsSystem::PhysicsSystem(World&)
    : _b2(std::make_unique<b2World>(b2Vec2{DefaultGravity.x, DefaultGravity.y})),
      _listener(std::make_unique<Listener>(*this)) {
    _b2->SetContactListener(_listener.get());
    _b2->SetContactFilter(_listener.get());
    _colliders.reserve(256);
    _bodies.reserve(64);
    _pairs.reserve(64);
    _pending.reserve(64);
}

PhysicsSystem::~PhysicsSystem() {
    // Every collider and body was switched off with its object before the world's services
    // go; what is left (a test's stray object) must not point into the freed world.
    for (Collider2D* c : _colliders) {
        c->_system = nullptr;
        c->_body = c->_ownBody = nullptr;
        c->_fixtures.clear();
    }
    for (Rigidbody2D* b : _bodies) {
        b->_system = nullptr;
        b->_body = nullptr;
    }
    _b2->SetContactListener(nullptr);
    _b2.reset();
}

Vector2 PhysicsSystem::gravity() const {
    b2Vec2 g = _b2->GetGravity();
    return {g.x, g.y};
}

void PhysicsSystem::SetGravity(Vector2 gravity) { _b2->SetGravity({gravity.x, gravity.y}); }

int PhysicsSystem::touchingTriggerPairs() const {
    return static_cast<int>(std::count_if(_pairs.begin(), _pairs.end(), [](const Pair& p) { return p.reported; }));
}

int PhysicsSystem::bodyCount() const { return _b2->GetBodyCount(); }

void PhysicsSystem::Step(float deltaTime) {
    Sync();
    if (_findContacts) {
        // Box2D finds the pairs of touched proxies only at the end of a step; a contact
        // lost to a body type change would come back a step late, looking like an exit.
        const_cast<b2ContactManager&>(_b2->GetContactManager()).FindNewContacts();
        _findContacts = false;
    }
    _b2->Step(std::max(deltaTime, 0.0f), VelocityIterations, PositionIterations);
    for (Rigidbody2D* b : _bodies) WriteBack(*b);
    QueueChanges();
    Dispatch();
}

Collider2D* PhysicsSystem::OverlapPoint(Vector2 point, LayerMask mask) {
    Sync();
    // The tree's boxes are padded, so a box that holds the point says nothing: test the shape.
    struct Query final : b2QueryCallback {
        b2Vec2 p;
        LayerMask mask;
        Collider2D* hit = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            if (!f->TestPoint(p)) return true;
            Collider2D* c = ColliderOf(f);
            if (!c || !mask.Contains(c->gameObject().layer())) return true;
            hit = c;
            return false;
        }
    } query;
    query.p = {point.x, point.y};
    query.mask = mask;
    b2AABB box;
    box.lowerBound = query.p - b2Vec2{b2_epsilon, b2_epsilon};
    box.upperBound = query.p + b2Vec2{b2_epsilon, b2_epsilon};
    _b2->QueryAABB(&query, box);
    return query.hit;
}

void PhysicsSystem::Add(Collider2D& c) {
    c._system = this;
    c._body = nullptr;
    c._rigidbody = BodyOn(c.gameObject());
    _colliders.push_back(&c);
    // At once, so a body's mass is right for an impulse given before the next step.
    SyncCollider(c);
}

void PhysicsSystem::Remove(Collider2D& c) {
    DestroyFixtures(c);
    if (c._ownBody) _b2->DestroyBody(c._ownBody);
    c._ownBody = nullptr;
    c._system = nullptr;
    c._rigidbody = nullptr;
    std::erase(_colliders, &c);
    const std::uint64_t id = Pack(c.Id());
    std::size_t w = 0;
    for (const Pair& p : _pairs) {
        if (p.a == id || p.b == id) {
            if (p.reported) _pending.push_back({p.a, p.b, false});
            continue;
        }
        _pairs[w++] = p;
    }
    _pairs.resize(w);
    Dispatch();
}

void PhysicsSystem::Add(Rigidbody2D& rb) {
    rb._system = this;
    const Placement p = PlacementOf(rb.transform());
    b2BodyDef def;
    def.type = ToBox2D(rb._bodyType);
    def.position = {p.pose[0], p.pose[1]};
    def.angle = p.pose[2];
    def.gravityScale = rb._gravityScale;
    def.linearDamping = rb._linearDamping;
    def.angularDamping = rb._angularDamping;
    def.fixedRotation = rb._fixedRotation;
    def.userData.pointer = static_cast<std::uintptr_t>(Pack(rb.Id()));
    rb._body = _b2->CreateBody(&def);
    std::copy(p.pose, p.pose + 3, rb._pose);
    std::copy(p.pose, p.pose + 3, rb._bodyPose);
    rb._syncedTransform = rb.transform().version();
    _bodies.push_back(&rb);
    ++_layout;
    RebindColliders(rb.gameObject());
    for (Collider2D* c : _colliders)
        if (&c->gameObject() == &rb.gameObject()) SyncCollider(*c);
    Refilter(rb.gameObject());
}

void PhysicsSystem::Remove(Rigidbody2D& rb) {
    // Its colliders go back to bodies of their own at the next sync; their contacts are
    // found again there, so the handlers hear nothing of the move.
    for (Collider2D* c : _colliders)
        if (c->_body == rb._body) DestroyFixtures(*c);
    if (rb._body) _b2->DestroyBody(rb._body);
    rb._body = nullptr;
    rb._system = nullptr;
    std::erase(_bodies, &rb);
    ++_layout;
    RebindColliders(rb.gameObject());
    Refilter(rb.gameObject());
}

void PhysicsSystem::Retype(Rigidbody2D& rb) {
    rb._body->SetType(ToBox2D(rb._bodyType));
    ++_layout;
    Refilter(rb.gameObject());
}

void PhysicsSystem::Refilter(const GameObject& go) {
    // Whether the object's colliders move decides which contacts they may have; Box2D
    // checks again at the next step (ending what may no longer be, finding what now may).
    for (Collider2D* c : _colliders)
        if (&c->gameObject() == &go)
            for (b2Fixture* f : c->_fixtures) f->Refilter();
    _findContacts = true;
}

void PhysicsSystem::Sync() {
    // What did not move since its last sync is skipped at the cost of a compare: a frame
    // syncs from the step and again from point queries.
    for (Rigidbody2D* b : _bodies)
        if (b->_syncedTransform != b->transform().version()) SyncBody(*b);
    for (Collider2D* c : _colliders)
        if (!c->_body || c->_syncedLayout != _layout || c->_builtVersion != c->_shapeVersion ||
            c->_syncedTransform != c->transform().version())
            SyncCollider(*c);
}

Rigidbody2D* PhysicsSystem::BodyOn(const GameObject& go) const {
    for (Rigidbody2D* b : _bodies)
        if (&b->gameObject() == &go) return b;
    return nullptr;
}

void PhysicsSystem::RebindColliders(const GameObject& go) {
    Rigidbody2D* rb = BodyOn(go);
    for (Collider2D* c : _colliders)
        if (&c->gameObject() == &go) c->_rigidbody = rb;
}

void PhysicsSystem::SyncBody(Rigidbody2D& rb) {
    const Placement p = PlacementOf(rb.transform());
    rb._syncedTransform = rb.transform().version();
    if (Same(p.pose, rb._pose, 3)) return;
    // Moved by game code: the body goes there (keeping its velocity) and wakes, since a
    // sleeping body takes no part in new contacts. One without fixtures (its triggers are on
    // bodies of their own) meets nothing: it may sleep on, and the step passes it over.
    rb._body->SetTransform({p.pose[0], p.pose[1]}, p.pose[2]);
    if (rb._body->GetFixtureList()) rb._body->SetAwake(true);
    if (rb._body->GetType() == b2_staticBody) WakeTouched(*rb._body);
    std::copy(p.pose, p.pose + 3, rb._pose);
    std::copy(p.pose, p.pose + 3, rb._bodyPose);
}

b2Body* PhysicsSystem::HomeFor(const Collider2D& c) const {
    Rigidbody2D* rb = c._rigidbody;
    if (!rb || !rb->_body) return nullptr;
    // Box2D makes contacts only where a dynamic body takes part: a trigger on a kinematic or
    // static body gets a dynamic body of its own so it meets static colliders too.
    if (c._isTrigger && rb->_bodyType != RigidbodyType2D::Dynamic) return nullptr;
    return rb->_body;
}

void PhysicsSystem::SyncCollider(Collider2D& c) {
    const Placement p = PlacementOf(c.transform());
    c._syncedTransform = c.transform().version();
    c._syncedLayout = _layout;
    b2Body* home = HomeFor(c);
    bool moved = false;
    if (home) {
        if (c._ownBody) {
            DestroyFixtures(c);
            _b2->DestroyBody(c._ownBody);
            c._ownBody = nullptr;
        }
    } else {
        // Transform-driven: a trigger is a dynamic body (without gravity) so it meets static
        // colliders; a solid collider is static so it pushes nothing. Standing still, the
        // trigger's body sleeps, so the step skips it; it is woken whenever it moves.
        const b2BodyType want = c._isTrigger ? b2_dynamicBody : b2_staticBody;
        if (c._ownBody && c._ownBody->GetType() != want) {
            DestroyFixtures(c);
            _b2->DestroyBody(c._ownBody);
            c._ownBody = nullptr;
        }
        if (!c._ownBody) {
            b2BodyDef def;
            def.type = want;
            def.position = {p.pose[0], p.pose[1]};
            def.angle = p.pose[2];
            def.gravityScale = 0;
            def.fixedRotation = true;
            def.userData.pointer = static_cast<std::uintptr_t>(Pack(c.Id()));
            c._ownBody = _b2->CreateBody(&def);
            std::copy(p.pose, p.pose + 3, c._ownPose);
        } else if (!Same(p.pose, c._ownPose, 3)) {
            c._ownBody->SetTransform({p.pose[0], p.pose[1]}, p.pose[2]);
            std::copy(p.pose, p.pose + 3, c._ownPose);
            moved = true;
        }
        home = c._ownBody;
    }
    if (c._body != home || c._builtVersion != c._shapeVersion || !Same(p.shape, c._builtShape, 4)) {
        Build(c, home, p.shape);
        moved = true;
    }
    if (!moved) return;
    if (home->GetType() == b2_staticBody)
        WakeTouched(*home);
    else
        home->SetAwake(true);
}

void PhysicsSystem::WakeTouched(b2Body& body) {
    // Box2D updates no contact between a static body and a sleeping one: a static collider
    // moved onto or off a resting body must wake it, or neither would hear of the other.
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
        if (e->other->GetType() == b2_dynamicBody) e->other->SetAwake(true);
    struct Waker final : b2QueryCallback {
        b2Body* self;
        bool ReportFixture(b2Fixture* f) override {
            b2Body* other = f->GetBody();
            if (other != self && other->GetType() == b2_dynamicBody) other->SetAwake(true);
            return true;
        }
    } waker;
    waker.self = &body;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) _b2->QueryAABB(&waker, f->GetAABB(i));
}

void PhysicsSystem::Build(Collider2D& c, b2Body* home, const float shape[4]) {
    // Rebuilt fixtures lose their Box2D contacts; the pair counts drop to zero and come back
    // at the next step, so a collider that grows or turns over reports nothing.
    DestroyFixtures(c);
    c._body = home;
    FixtureSink sink(*home, shape, c, c._fixtures);
    c.BuildShape(sink);
    c._builtVersion = c._shapeVersion;
    std::copy(shape, shape + 4, c._builtShape);
}

void PhysicsSystem::DestroyFixtures(Collider2D& c) {
    if (c._body)
        for (b2Fixture* f : c._fixtures) c._body->DestroyFixture(f);
    c._fixtures.clear();
    c._body = nullptr;
}

void PhysicsSystem::WriteBack(Rigidbody2D& rb) {
    if (rb._bodyType == RigidbodyType2D::Static) return;
    const b2Vec2 at = rb._body->GetPosition();
    const float now[3] = {at.x, at.y, rb._body->GetAngle()};
    if (Same(now, rb._bodyPose, 3)) return;
    Transform& t = rb.transform();
    const Vector3 old = t.position();
    t.SetPosition({now[0], now[1], old.z});
    const float turned = now[2] - rb._bodyPose[2];
    if (turned != 0) t.SetRotation(Quaternion::Euler(0, 0, turned * Rad2Deg) * t.rotation());
    std::copy(now, now + 3, rb._bodyPose);
    const Placement p = PlacementOf(t);
    std::copy(p.pose, p.pose + 3, rb._pose);
    rb._syncedTransform = t.version();
}

void PhysicsSystem::ContactChanged(std::uint64_t a, std::uint64_t b, int delta) {
    if (a > b) std::swap(a, b);
    for (Pair& p : _pairs)
        if (p.a == a && p.b == b) {
            p.touching += delta;
            return;
        }
    // An end with no pair left: the pair went with a collider that was switched off.
    if (delta > 0) _pairs.push_back({a, b, delta, false});
}

void PhysicsSystem::QueueChanges() {
    std::size_t w = 0;
    for (Pair p : _pairs) {
        if (p.touching > 0 && !p.reported) {
            p.reported = true;
            _pending.push_back({p.a, p.b, true});
        } else if (p.touching <= 0) {
            if (p.reported) _pending.push_back({p.a, p.b, false});
            continue;
        }
        _pairs[w++] = p;
    }
    _pairs.resize(w);
}

void PhysicsSystem::Dispatch() {
    // A handler that switches colliders off adds to the queue; the outer loop delivers it.
    if (_dispatching) return;
    _dispatching = true;
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        const Pending e = _pending[i];
        if (Collider2D* a = ColliderOf(e.a); a && ColliderOf(e.b)) Deliver(*a, *ColliderOf(e.b), e.b, e.enter);
        if (Collider2D* b = ColliderOf(e.b); b && ColliderOf(e.a)) Deliver(*b, *ColliderOf(e.a), e.a, e.enter);
    }
    _pending.clear();
    _dispatching = false;
}

void PhysicsSystem::Deliver(Collider2D& self, Collider2D& other, std::uint64_t otherId, bool enter) {
    GameObject& go = self.gameObject();
    const ObjectId goId = go.Id();
    const auto& comps = go.components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        // A deactivated or dying object hears nothing; the other side still does.
        if (!go.activeInHierarchy() || go.isBeingDestroyed()) return;
        Component* c = comps[i].get();
        if (c == &go.transform() || c->isBeingDestroyed()) continue;
        if (enter)
            c->OnTriggerEnter2D(other);
        else
            c->OnTriggerExit2D(other);
        if (!ObjectTable::IsAlive(goId) || !ObjectTable::IsAlive(Unpack(otherId))) return;
    }
}

}  // namespace Platform
