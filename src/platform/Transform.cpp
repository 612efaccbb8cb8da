/*
 * Keeps the placement tree of scene objects and computes world placement lazily. Setters change
 * only local values and mark the transform and all below it dirty; WorldMatrix and WorldInverse
 * rebuild their caches at the next read. World setters convert into the parent's space and then go
 * through the local setters. SetParent relinks the tree while refusing cycles and trees that are
 * being destroyed.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace Platform {

void Transform::MarkDirty() {
    // A clean child implies a clean parent, so below a dirty transform all are dirty already.
    if (_dirty) return;
    _dirty = true;
    // Counted only on the change from clean to dirty, so ten moves without a WorldMatrix read
    // between them raise the version once.
    ++_version;
    for (Transform* c : _children) c->MarkDirty();
}

namespace {

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

// Layers and followers set their place every frame, mostly to where it already is: that
// leaves the tree below clean, and whatever caches a world placement keeps it.
void Transform::SetLocalPosition(Vector3 p) {
    if (Same(p, _localPosition)) return;
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // The stored rotation is normalised, so the new one must be too before the two can be
    // compared.
    const Quaternion n = q.Normalized();
    if (n.x == _localRotation.x && n.y == _localRotation.y && n.z == _localRotation.z && n.w == _localRotation.w) return;
    _localRotation = n;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    if (Same(s, _localScale)) return;
    _localScale = s;
    MarkDirty();
}

const Matrix4& Transform::WorldMatrix() const {
    if (_dirty) {
        Matrix4 local = Matrix4::TRS(_localPosition, _localRotation, _localScale);
        // The recursion cleans the parent before this transform, which keeps the rule that
        // MarkDirty's early return relies on.
        _world = _parent ? _parent->WorldMatrix() * local : local;
        _dirty = false;
        // The inverse is not computed here, so code that reads only the world matrix does not pay
        // for it.
        _inverseDirty = true;
    }
    return _world;
}

const Matrix4& Transform::WorldInverse() const {
    const Matrix4& world = WorldMatrix();
    if (_inverseDirty) {
        _inverse = world.InverseAffine();
        _inverseDirty = false;
    }
    return _inverse;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(_parent ? _parent->WorldInverse().MultiplyPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return _parent ? (_parent->rotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(_parent ? _parent->rotation().Inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    // Multiplies scales axis by axis up the chain and ignores rotation: 2 under 3 under 0.5 gives
    // 3.
    for (Transform* p = _parent; p; p = p->_parent) s = Vector3::Scale(s, p->_localScale);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // A tree that is being destroyed goes whole: nothing moves into or out of it.
    if (gameObject().isBeingDestroyed() || (parent && parent->gameObject().isBeingDestroyed())) return;
    // The world placement has to be read before relinking, while the old parent still defines it.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    if (worldPositionStays) {
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3One;
        // An axis where the parent's scale is nearly zero keeps the world value: 6 under 2 becomes
        // 3, but 6 under 0 stays 6.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        _localRotation = parent ? (parent->rotation().Inverse() * worldRot).Normalized() : worldRot;
        // Scale and rotation were written directly, and SetPosition marks nothing when the local
        // position comes out unchanged, so the mark is made here.
        MarkDirty();
        SetPosition(worldPos);
    } else {
        MarkDirty();
    }
    gameObject().OnParentChanged();
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* c : _children)
        if (c->gameObject().name() == name) return c;
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

}  // namespace Platform
