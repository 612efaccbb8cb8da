#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

// Placement of a scene object: local position, rotation and scale under its parent.
// Every scene object has exactly one, created with it. +x is right, +y up, +z away from
// the camera; a 2D rotation is a rotation about z.
class Transform final : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const { return WorldMatrix().Translation(); }
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    // Rotates by euler degrees in local space (about z for a 2D turn).
    void Rotate(Vector3 degrees) { SetLocalRotation(_localRotation * Quaternion::Euler(degrees)); }

    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldInverse().MultiplyPoint(world); }

    Transform* parent() const { return _parent; }
    // With worldPositionStays the world placement is kept and the local one recomputed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children[static_cast<std::size_t>(index)]; }
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    Transform* Find(std::string_view name) const;  // a direct child by name
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    const Matrix4& WorldMatrix() const;
    // Its inverse, kept until the placement changes.
    const Matrix4& WorldInverse() const;
    // Changes whenever the world placement may have changed since WorldMatrix() was last
    // read, so a cache of it needs no compare of matrices.
    std::uint32_t version() const { return _version; }

private:
    friend class World;
    void MarkDirty();

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3One;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4 _world;
    mutable Matrix4 _inverse;
    mutable bool _dirty = true;
    mutable bool _inverseDirty = true;
    std::uint32_t _version = 0;
};

}  // namespace Platform
