#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"

class b2Body;
class b2Fixture;

namespace Platform {

class PhysicsSystem;
class Rigidbody2D;

// Receives a collider's shape as convex pieces in the object's local units.
class ShapeSink {
public:
    virtual void Circle(Vector2 centre, float radius) = 0;
    virtual void Convex(const Vector2* points, int count) = 0;

protected:
    ~ShapeSink() = default;
};

// A 2D shape of its object for trigger contacts, collisions and point queries, placed by
// the object's transform (world position, turn about z, scale, mirroring). A trigger only
// reports contacts; a solid collider also collides with dynamic bodies. A collider is part
// of the Rigidbody2D on its own object, if there is one; otherwise it follows its
// transform. Switching it off (or its object, or destroying it) ends its contacts at once.
class Collider2D : public Component {
public:
    static void Describe(auto& t) {
        t.Field("offset", &Collider2D::_offset);
        t.Field("isTrigger", &Collider2D::_isTrigger);
        t.Field("density", &Collider2D::_density);
        t.Field("friction", &Collider2D::_friction);
        t.Field("restitution", &Collider2D::_restitution);
    }

    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    float density() const { return _density; }
    float friction() const { return _friction; }
    float restitution() const { return _restitution; }

    // The enabled Rigidbody2D this collider is part of, or null.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies inside the shape as the physics world holds it now.
    bool OverlapPoint(Vector2 worldPoint) const;

    virtual void BuildShape(ShapeSink& sink) const = 0;

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    // A subclass calls this when a value its shape depends on changes.
    void ShapeChanged() { ++_shapeVersion; }

private:
    friend class PhysicsSystem;

    Vector2 _offset;
    bool _isTrigger = false;
    float _density = 1;
    float _friction = 0.2f;
    float _restitution = 0;

    // Kept by the physics system.
    PhysicsSystem* _system = nullptr;
    b2Body* _ownBody = nullptr;  // when it is not part of a rigid body's
    b2Body* _body = nullptr;     // where its fixtures are
    std::vector<b2Fixture*> _fixtures;
    unsigned _shapeVersion = 0;
    unsigned _builtVersion = 0;
    float _builtShape[4] = {};  // the scale/mirror part of the placement the fixtures were made with
    float _ownPose[3] = {};     // position and angle last given to the own body
    Rigidbody2D* _rigidbody = nullptr;   // the system's body on its own object, if any
    std::uint32_t _syncedTransform = 0;  // the transform's version() at the last sync
    std::uint64_t _syncedLayout = 0;     // the system's layout() at the last sync
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(auto& t) {
        Collider2D::Describe(t);
        t.Field("size", &BoxCollider2D::_size);
    }
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);
    void BuildShape(ShapeSink& sink) const override;

private:
    Vector2 _size{1, 1};
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(auto& t) {
        Collider2D::Describe(t);
        t.Field("radius", &CircleCollider2D::_radius);
    }
    float radius() const { return _radius; }
    void SetRadius(float radius);
    void BuildShape(ShapeSink& sink) const override;

private:
    float _radius = 0.5f;
};

// Any simple polygon (edges do not cross), convex or not, either winding: made of triangles.
class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(auto& t) {
        Collider2D::Describe(t);
        t.Field("points", &PolygonCollider2D::_points);
    }
    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    void BuildShape(ShapeSink& sink) const override;

private:
    std::vector<Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
    // The last triangulation and the corners it was made for.
    mutable std::vector<Vector2> _triangulated;
    mutable std::vector<int> _triangles;
    mutable bool _hasTriangles = false;
    mutable bool _reportedBroken = false;
};

}  // namespace Platform
