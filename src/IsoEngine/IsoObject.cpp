/*
 * Holds an object's cell, footprint, depth, visibility and art, and keeps the container's matrix
 * and renderer in step with them. SetPosition is the central path: it leaves the matrix,
 * recomputes the footprint, moves the node, joins the matrix again and asks for a new depth. The
 * footprint walks build on the corners it stores. Container, matrix and renderer may each be
 * absent, in which case their part is skipped.
 */
#include "IsoEngine/IsoObject.h"

#include "IsoEngine/IIsoRenderer.h"
#include "IsoEngine/IsoGrid.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SortingGroup.h"

#include <algorithm>
#include <cmath>

IsoObject::IsoObject() = default;

IsoObject::~IsoObject() = default;

void IsoObject::SetIsTouchAvailable(bool value)
{
    _touchAvailable = value;
}

void IsoObject::SetMovableLogic(std::unique_ptr<IsoMovableLogic> logic)
{
    if (_movableLogic) {
        // The old logic must stop its tween before it is freed, because the tween's callbacks hold
        // a pointer to it.
        _movableLogic->Destroy();
    }
    _movableLogic = std::move(logic);
    if (_movableLogic) {
        _movableLogic->SetIsoObject(this);
    }
}

void IsoObject::SetAlpha(float alpha)
{
    if (alpha != _alpha) {
        // Listeners are called while _alpha still holds the old value, so they must use the
        // argument.
        OnAlphaChangedEvent.Invoke(alpha);
    }
    _alpha = alpha;
    if (auto* controller = AnimationController.Get()) {
        controller->SetAlpha(alpha);
    }
    UpdateActive();
}

bool IsoObject::CanPlaceOnTileType(TileBaseType tile) const
{
    // A missing list is reported and refuses every tile; an empty one refuses them too, but
    // silently.
    if (!AvailableTiles) {
        engine::Log::Write(engine::LogLevel::Warning, "Find null AvailableTiles in IsoObject");
        return false;
    }
    return std::find(AvailableTiles->begin(), AvailableTiles->end(), tile) != AvailableTiles->end();
}

void IsoObject::SetZIndex(float value)
{
    _zIndex = value;
    ReplaceZ();
}

void IsoObject::SetAdditionalZIndex(float value)
{
    _additionalZIndex = value;
    ReplaceZ();
}

void IsoObject::SetIsDynamicZIndex(bool value)
{
    _isDynamicZIndex = value;
    if (auto* container = Container(); container != nullptr && container->Renderer() != nullptr) {
        container->Renderer()->Render(*this);
    }
}

void IsoObject::Init(IsoCell size, IsoObjectContainer* container)
{
    SetSize(size);
    _container = container;
    if (container != nullptr) {
        auto* objects = container->ObjectsContainer.Get();
        if (objects != nullptr && GetGameObject().Parent() != objects) {
            GetGameObject().SetParent(objects);
        }
    }
    if (!SortingGroup) {
        SortingGroup = GetComponent<engine::SortingGroup>();
    }
}

// Moves the anchor to the given cell. The change event fires even when the cell is the same or
// there is no container.
void IsoObject::SetPosition(IsoCell value, bool changeContainerPosition, bool needRender)
{
    IsoObjectContainer* container = Container();
    IsoTileMatrixAbstract* matrix = container != nullptr ? container->TileMatrix.get() : nullptr;
    if (matrix != nullptr) {
        // Must come first, while the object still carries the footprint it was entered with.
        matrix->RemoveChild(*this);
    }
    _position = value;
    _positionMax = value;
    // The anchor is the maximum corner: a 2 by 3 object at (5, 5) reaches down to (4, 3).
    _positionMin = IsoGrid::FootprintMin(value, Size);
    // Without this flag only the cell changes and the node stays put, as a near step in
    // IsoMovableLogic needs.
    if (changeContainerPosition && matrix != nullptr) {
        SetWorldPosition(matrix->GetCellTopWorld(value));
    }
    if (matrix != nullptr && _isRepresentInMatrix) {
        matrix->AddChild(*this);
    }
    if (needRender && container != nullptr && container->Renderer() != nullptr) {
        container->Renderer()->Render(*this);
    }
    OnChangePositionEvent.Invoke();
}

bool IsoObject::IsBorderTile(IsoCell pos) const
{
    return pos.x == _positionMin.x || pos.x == _positionMax.x || pos.y == _positionMin.y || pos.y == _positionMax.y;
}

engine::Vector3 IsoObject::WorldPosition() const
{
    return GetTransform().Position();
}

void IsoObject::SetWorldPosition(engine::Vector3 position)
{
    // The z passed in is ignored in favour of the object's own depth, so a tween over positions
    // cannot disturb the sorting.
    GetTransform().SetPosition({position.x, position.y, ZIndexWithAdditional()});
}

void IsoObject::SetIsRotated(bool rotated)
{
    _isRotated = rotated;
    auto scale = GetTransform().LocalScale();
    scale.x = std::abs(scale.x) * (rotated ? -1.0f : 1.0f);
    GetTransform().SetLocalScale(scale);
    // Derived from InitialSize, not from Size, so rotating twice does not swap twice: 2 by 3 gives
    // 3 by 2 each time. The footprint corners are not touched here; SetPosition computes them from
    // Size.
    Size = IsoGrid::RotatedSize(InitialSize, rotated);
    OnChangePositionEvent.Invoke();
}

void IsoObject::SetIsRepresentInMatrix(bool value)
{
    if (value == _isRepresentInMatrix) {
        return;
    }
    _isRepresentInMatrix = value;
    if (auto* container = Container(); container != nullptr && container->TileMatrix) {
        container->TileMatrix->ChangeRepresentObject(*this);
    }
}

void IsoObject::SetIsShowed(bool value)
{
    if (value == _isShowed) {
        return;
    }
    _isShowed = value;
    UpdateActive();
    IsShowedChanged.Invoke();
}

bool IsoObject::IsVisibleOnMainCamera() const
{
    const auto* camera = engine::Camera::Main();
    if (!IsActiveAndEnabled() || camera == nullptr) {
        return false;
    }
    const auto centre = camera->GetTransform().Position();
    const auto point = WorldPosition();
    // The orthographic size is half the view's height: 5 with an aspect of 1.6 reaches 8 to each
    // side. Only the object's own point is tested, not the extent of its art.
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = camera->Aspect() * halfHeight;
    return std::abs(point.x - centre.x) <= halfWidth && std::abs(point.y - centre.y) <= halfHeight;
}

void IsoObject::SetContent(engine::GameObject* newContent)
{
    // Setting the current content again must stop here, or the code below would destroy the very
    // node it is about to attach.
    if (Disposed || newContent == _content.Get()) {
        return;
    }
    const float alpha = _alpha;
    if (auto* old = _content.Get()) {
        old->SetParent(nullptr);
        if (auto* container = Container(); container != nullptr && container->Renderer() != nullptr) {
            // Told after the old art has left the node but before _content changes, and only when
            // there was old art to replace.
            container->Renderer()->OnObjectChangeContent(*this);
        }
        engine::Object::Destroy(old);
    }
    if (auto* controller = AnimationController.Get()) {
        engine::Object::Destroy(controller);
        AnimationController = {};
    }
    _content = newContent;
    if (newContent != nullptr) {
        newContent->SetParent(&GetGameObject(), false);
        newContent->GetTransform().SetLocalPosition({});
        newContent->GetTransform().SetLocalRotation(0.0f);
    }
    // Built from _content, so it has to follow the assignment above. The new controller is then
    // given the alpha the object already had.
    AnimationController = GetAbstractAnimationController();
    if (auto* controller = AnimationController.Get()) {
        IsAnimatorWasEnabledOnStart = controller->Enabled();
        controller->SetAlpha(alpha);
    }
    SetIsTouchAvailable(IsTouchAvailable());
}

// Like GetAllInsidePoints, but leaves out cells the matrix does not have; without a matrix the
// result is empty.
std::vector<IsoCell> IsoObject::AllInsidePoints(int border) const
{
    std::vector<IsoCell> points;
    ForAllInsideTiles(
        [this, &points](IsoCell cell) {
            if (CellExists(cell)) {
                points.push_back(cell);
            }
            return true;
        },
        border);
    return points;
}

std::vector<IsoCell> IsoObject::GetAllInsidePoints(int border) const
{
    std::vector<IsoCell> points;
    ForAllInsideTiles(
        [&points](IsoCell cell) {
            points.push_back(cell);
            return true;
        },
        border);
    return points;
}

// Visits the footprint widened by border until func returns false. A single cell with border 1
// covers 3 by 3 cells, or 5 once the corners are skipped; with border 0 corners are kept.
void IsoObject::ForAllInsideTiles(const std::function<bool(IsoCell)>& func, int border, bool needCorners) const
{
    const IsoCell low = _positionMin - IsoCell{border, border};
    const IsoCell high = _positionMax + IsoCell{border, border};
    const bool skipCorners = border >= 1 && !needCorners;
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            if (skipCorners && (x == low.x || x == high.x) && (y == low.y || y == high.y)) {
                continue;
            }
            if (!func({x, y})) {
                return;
            }
        }
    }
}

// Visits only the ring at that distance and reports whether func accepted it all. Cells absent
// from the matrix count as accepted.
bool IsoObject::ForAllBorderTiles(const std::function<bool(IsoCell)>& func, int border, bool needCorners) const
{
    // Without corners the sides stop one cell short: a single cell with border 1 has 4 neighbours.
    // With corners, rows and columns both cover them, so func sees each corner twice.
    const int reach = needCorners ? border : std::max(0, border - 1);
    const auto visit = [this, &func](IsoCell cell) { return !CellExists(cell) || func(cell); };
    for (const int y : {_positionMin.y - border, _positionMax.y + border}) {
        for (int x = _positionMin.x - reach; x <= _positionMax.x + reach; ++x) {
            if (!visit({x, y})) {
                return false;
            }
        }
    }
    for (const int x : {_positionMin.x - border, _positionMax.x + border}) {
        for (int y = _positionMin.y - reach; y <= _positionMax.y + reach; ++y) {
            if (!visit({x, y})) {
                return false;
            }
        }
    }
    return true;
}

void IsoObject::RemoveFromParent()
{
    if (auto* container = Container()) {
        container->RemoveChild(*this);
    }
}

AbstractAnimationController* IsoObject::GetAbstractAnimationController()
{
    return &AnimationControllerFactory::CreateAnimationController(GetGameObject(), true, _content.Get());
}

void IsoObject::OnDestroy()
{
    if (_movableLogic) {
        _movableLogic->Destroy();
        _movableLogic.reset();
    }
    if (auto* container = Container()) {
        container->ForgetChild(*this);
    }
    // From here on SetContent and UpdateActive do nothing.
    Disposed = true;
}

void IsoObject::UpdateActive()
{
    if (Disposed) {
        return;
    }
    // An alpha of zero deactivates the node just as hiding does; both conditions must hold for it
    // to be active again. The event fires only on a real change.
    const bool active = _isShowed && _alpha > 0.0f;
    if (GetGameObject().ActiveSelf() != active) {
        GetGameObject().SetActive(active);
        OnActiveChangedEvent.Invoke();
    }
}

void IsoObject::ReplaceZ()
{
    auto position = GetTransform().Position();
    position.z = ZIndexWithAdditional();
    GetTransform().SetPosition(position);
}

bool IsoObject::CellExists(IsoCell cell) const
{
    const auto* container = Container();
    return container != nullptr && container->TileMatrix && container->TileMatrix->IsTileExist(cell);
}
