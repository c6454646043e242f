/*
 * Stores local position, rotation and scale, and derives world values by multiplying matrices down
 * the chain of parents. World setters convert to local values and go through the local setters,
 * which report to the collider index and drop the kept matrices here and below. WorldMatrix
 * computes a dropped matrix again when a value is next asked for. Rotation and LossyScale walk the
 * parents instead of using the matrix. The stamps come from one counter shared by all transforms.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/ColliderIndex.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Determinants and z scales no larger than this count as having no inverse.
constexpr float SingularLimit = 1e-12f;

std::uint64_t latestWorldStamp = 0;

} // namespace

Transform::~Transform()
{
    ReportLocalChange();
}

void Transform::ReportLocalChange() const
{
    if (_placeWatched) {
        ColliderIndex::Instance().NoteMoved(*this);
    }
}

// The left matrix is the parent's: the product applies local first and then this one, so swapping
// the operands gives a different placement.
Transform::Matrix Transform::Matrix::operator*(const Matrix& local) const
{
    Matrix result;
    result.a = a * local.a + c * local.b;
    result.b = b * local.a + d * local.b;
    result.c = a * local.c + c * local.d;
    result.d = b * local.c + d * local.d;
    result.tx = a * local.tx + c * local.ty + tx;
    result.ty = b * local.tx + d * local.ty + ty;
    result.zScale = zScale * local.zScale;
    result.tz = zScale * local.tz + tz;
    return result;
}

Vector3 Transform::Matrix::Apply(Vector3 point) const
{
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty, zScale * point.z + tz};
}

Vector3 Transform::Matrix::ApplyInverse(Vector3 point) const
{
    float x = point.x - tx;
    float y = point.y - ty;
    float determinant = a * d - b * c;
    Vector3 result;
    // The x and y scales collapse together while z is tested on its own, so a transform flat in z
    // still converts x and y. Whatever cannot be inverted stays 0.
    if (std::fabs(determinant) > SingularLimit) {
        result.x = (d * x - c * y) / determinant;
        result.y = (a * y - b * x) / determinant;
    }
    if (std::fabs(zScale) > SingularLimit) {
        result.z = (point.z - tz) / zScale;
    }
    return result;
}

Transform::Matrix Transform::LocalMatrix() const
{
    float radians = _localRotation * std::numbers::pi_v<float> / 180.0f;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    Matrix local;
    // Columns (a, b) and (c, d) are the images of the local x and y axes. At 90 degrees with scale
    // (2, 1), point (1, 0) maps to (0, 2).
    local.a = cosine * _localScale.x;
    local.b = sine * _localScale.x;
    local.c = -sine * _localScale.y;
    local.d = cosine * _localScale.y;
    local.tx = _localPosition.x;
    local.ty = _localPosition.y;
    local.zScale = _localScale.z;
    local.tz = _localPosition.z;
    return local;
}

const Transform::Matrix& Transform::WorldMatrix() const
{
    if (!_worldKept) {
        const Transform* parent = Parent();
        // The recursion keeps the parents' matrices before this one, which establishes the rule
        // that InvalidateWorld's early return rests on.
        _world = parent != nullptr ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        _worldKept = true;
    }
    return _world;
}

std::uint64_t Transform::NextWorldStamp()
{
    return ++latestWorldStamp;
}

std::uint64_t Transform::LatestWorldStamp()
{
    return latestWorldStamp;
}

std::uint64_t Transform::WorldStamp() const
{
    // Only a kept matrix is sure to get a new stamp when it changes.
    WorldMatrix();
    return _worldStamp;
}

void Transform::InvalidateWorld()
{
    if (!_worldKept) {
        return;
    }
    _worldKept = false;
    // The stamp changes when the matrix is dropped, not when it is computed again, so repeated
    // changes with no read between them use up one stamp.
    _worldStamp = NextWorldStamp();
    InvalidateChildren();
}

void Transform::InvalidateChildren()
{
    const GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        object.GetChild(i).GetTransform().InvalidateWorld();
    }
}

void Transform::SetLocalPosition(Vector3 position)
{
    _localPosition = position;
    // Reported apart from InvalidateWorld, which returns early when no matrix is kept and would
    // miss the move.
    ReportLocalChange();
    InvalidateWorld();
}

void Transform::SetLocalRotation(float degrees)
{
    _localRotation = degrees;
    ReportLocalChange();
    InvalidateWorld();
}

void Transform::SetLocalScale(Vector3 scale)
{
    _localScale = scale;
    ReportLocalChange();
    InvalidateWorld();
}

Transform* Transform::Parent() const
{
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const
{
    return WorldMatrix().Apply({});
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = Parent();
    // Under a collapsed parent the inverse yields 0 for the lost axes, so the object lands on the
    // parent's origin there.
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

float Transform::Rotation() const
{
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() + _localRotation : _localRotation;
}

void Transform::SetRotation(float degrees)
{
    const Transform* parent = Parent();
    // Angles simply add up the chain: under a parent at 30 degrees, a world rotation of 90 is
    // stored as 60. Nothing is wrapped to a full turn.
    SetLocalRotation(parent != nullptr ? degrees - parent->Rotation() : degrees);
}

Vector3 Transform::LossyScale() const
{
    const Transform* parent = Parent();
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const
{
    return WorldMatrix().Apply(localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const
{
    return WorldMatrix().ApplyInverse(worldPoint);
}

void Transform::CopyLocalValues(const Transform& other)
{
    // Only the local values are taken; the kept matrix and stamp belong to each transform's own
    // place in the hierarchy.
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    ReportLocalChange();
    InvalidateWorld();
}

} // namespace engine
