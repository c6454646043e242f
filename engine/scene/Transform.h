#pragma once
// Where an object sits: position, rotation about z (degrees) and scale relative
// to its parent, and the world values and point conversions derived from the
// chain of parents. The hierarchy itself lives on GameObject. Derived transforms
// (the UI's rect transform) replace this one through AddComponent. The world
// matrix is kept until this transform or one above it changes.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // Product of the scales up the chain: exact without rotation, an approximation
    // under a rotated parent with uneven scale.
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 localPoint) const;
    // A point of world space in this transform's space. A collapsed transform (a
    // zero scale) has no inverse; its origin is returned so values stay finite.
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    // The parent's transform, or null for a root.
    Transform* Parent() const;

    // A value that differs from every earlier one of any transform once this
    // transform's world values may have changed: a cache keyed by it knows when
    // to recompute what it derived from them.
    std::uint64_t WorldStamp() const;
    // The last stamp given to any transform: while it stays, no kept world
    // matrix has changed and no transform has been made.
    static std::uint64_t LatestWorldStamp();

private:
    friend class ColliderIndex;
    friend class GameObject;

    // x' = a x + c y + tx, y' = b x + d y + ty, z' = zScale z + tz.
    struct Matrix {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, zScale = 1, tz = 0;

        Matrix operator*(const Matrix& local) const;
        Vector3 Apply(Vector3 point) const;
        Vector3 ApplyInverse(Vector3 point) const;
    };

    Matrix LocalMatrix() const;
    const Matrix& WorldMatrix() const;
    void CopyLocalValues(const Transform& other);
    static std::uint64_t NextWorldStamp();
    // Drops the kept world matrix here and below. A kept matrix implies kept
    // ones above, so a subtree already dropped needs no walk.
    void InvalidateWorld();
    // Drops the kept world matrices below even where this one is already dropped.
    void InvalidateChildren();
    // Tells the collider index, which files colliders under this place, that it moved.
    void ReportLocalChange() const;

    Vector3 _localPosition;
    float _localRotation = 0;
    Vector3 _localScale{1, 1, 1};
    mutable Matrix _world;
    mutable bool _worldKept = false;
    // Set by the collider index while colliders hang from this transform.
    mutable bool _placeWatched = false;
    std::uint64_t _worldStamp = NextWorldStamp();
};

} // namespace engine
