/*
 * Holds the collider's settings and describes its shape on request. Setters store a value and
 * raise the shape version; PhysicsSystem notices the change at its next sync and calls BuildShape
 * to make new fixtures. From OnEnable to OnDisable _system is set and the system maintains
 * _fixtures and _rigidbody.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <string>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ShapeRenderer.h"

namespace Platform {

void Collider2D::OnEnable() { gameObject().world().Service<PhysicsSystem>().Add(*this); }

void Collider2D::OnDisable() {
    // Null when the physics system went first: its destructor clears the pointer.
    if (_system) _system->Remove(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == _isTrigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (_system) return _rigidbody;  // kept by the system, which holds only enabled bodies
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!_system) return false;
    // Brings in moves and shape changes made since the last step, so the fixtures tested are
    // current.
    _system->Sync();
    for (const b2Fixture* f : _fixtures)
        if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
    return false;
}

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShape(ShapeSink& sink) const {
    const Vector2 h{_size.x * 0.5f, _size.y * 0.5f};
    const Vector2 o = offset();
    const Vector2 corners[4] = {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    sink.Convex(corners, 4);
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShape(ShapeSink& sink) const { sink.Circle(offset(), _radius); }

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShape(ShapeSink& sink) const {
    // Rebuilds for a new scale or offset reuse the triangles, since the offset is added
    // afterwards. The flag is needed because an empty _points would equal the initial empty
    // _triangulated.
    if (!_hasTriangles || _points != _triangulated) {
        _hasTriangles = true;
        _triangulated = _points;
        // Triangulate comes first in the condition so that it runs even after a report; the
        // message is written once per collider.
        if (!ShapeRenderer::Triangulate(_points, _triangles) && !_reportedBroken) {
            _reportedBroken = true;
            std::string text = "PolygonCollider2D on '";
            text.append(gameObject().name())
                .append("': field 'points' is not a simple polygon (")
                .append(std::to_string(_points.size()))
                .append(" points); its shape is partial");
            Log::Write(text);
        }
    }
    const Vector2 o = offset();
    // Each three entries are indices into _points making one triangle, so 6 entries give 2 convex
    // pieces.
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        Vector2 tri[3];
        for (std::size_t k = 0; k < 3; ++k) {
            const Vector2 p = _points[static_cast<std::size_t>(_triangles[i + k])];
            tri[k] = {p.x + o.x, p.y + o.y};
        }
        sink.Convex(tri, 3);
    }
}

}  // namespace Platform
