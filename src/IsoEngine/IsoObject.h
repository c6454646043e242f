#pragma once
// Everything that stands on the iso grid: an anchor cell (the maximum corner
// of its footprint), a size in cells, a depth, a shown state and an opacity,
// the art node under it and an optional movement logic. Its container keeps it
// in the tile matrix and asks the renderer for its depth.

#include "Core/TileBaseType.h"
#include "IsoEngine/IsoCell.h"

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AbstractAnimationController;
class IsoMovableLogic;
class IsoObjectContainer;

namespace engine {
class GameObject;
class SortingGroup;
} // namespace engine

class IsoObject : public engine::Component {
public:
    IsoObject();
    ~IsoObject() override;

    engine::Event<> OnChangePositionEvent;
    engine::Event<float> OnAlphaChangedEvent;
    engine::Event<> OnActiveChangedEvent;
    engine::Event<> IsShowedChanged;

    // Walkers may pass through this object.
    bool CanMoveThroughOther = false;
    bool Disposed = false;
    // Ground kinds the object may stand on; none set means none allowed.
    std::optional<std::vector<TileBaseType>> AvailableTiles;
    IsoCell InitialSize{1, 1};
    IsoCell Size{1, 1};
    engine::Handle<engine::SortingGroup> SortingGroup;
    engine::Handle<AbstractAnimationController> AnimationController;
    bool IsAnimatorWasEnabledOnStart = false;
    // Scratch values of the topological depth order.
    bool visited = false;
    float sortedZ = 0.0f;
    // What the standing depth was last computed from: an object that has not
    // moved keeps it without a recomputation.
    struct StandingDepthInputs {
        std::uint64_t WorldStamp = 0;
        int SizeY = 0;
        float CellHeight = 0.0f;
        float Depth = 0.0f;
    };
    StandingDepthInputs standingDepth;

    virtual int SortingOrder() const { return _sortingOrder; }
    virtual void SetSortingOrder(int order) { _sortingOrder = order; }
    // The object needs existing cells under it.
    virtual bool NeedTileCheck() const { return true; }
    virtual bool CanMoveThrow() const { return _canMoveThrow; }
    virtual void SetCanMoveThrow(bool value) { _canMoveThrow = value; }
    virtual bool IsTouchAvailable() const { return _touchAvailable; }
    virtual void SetIsTouchAvailable(bool value);
    IsoMovableLogic* MovableLogic() const { return _movableLogic.get(); }
    virtual void SetMovableLogic(std::unique_ptr<IsoMovableLogic> logic);
    virtual float Alpha() const { return _alpha; }
    virtual void SetAlpha(float alpha);
    virtual bool CanPlaceOnTileType(TileBaseType tile) const;
    virtual float ZIndex() const { return _zIndex; }
    virtual void SetZIndex(float value);
    float AdditionalZIndex() const { return _additionalZIndex; }
    void SetAdditionalZIndex(float value);
    float ZIndexWithAdditional() const { return ZIndex() + _additionalZIndex; }
    bool IsDynamicZIndex() const { return _isDynamicZIndex; }
    void SetIsDynamicZIndex(bool value);

    virtual void Init(IsoCell size, IsoObjectContainer* container);
    void SetSize(IsoCell size) { InitialSize = Size = size; }
    IsoObjectContainer* Container() const { return _container.Get(); }

    virtual void SetPosition(IsoCell value, bool changeContainerPosition = true, bool needRender = true);
    IsoCell Position() const { return _position; }
    IsoCell PositionMin() const { return _positionMin; }
    IsoCell PositionMax() const { return _positionMax; }
    int Width() const { return Size.x; }
    int Height() const { return Size.y; }
    IsoCell CenterPosition() const { return {_position.x - Size.x / 2, _position.y - Size.y / 2}; }
    bool IsBorderTile(IsoCell pos) const;

    // The node's world position; setting it puts the node's z at the depth.
    engine::Vector3 WorldPosition() const;
    void SetWorldPosition(engine::Vector3 position);

    bool IsRotated() const { return _isRotated; }
    void SetIsRotated(bool rotated);
    void Rotate() { SetIsRotated(!_isRotated); }
    bool IsRepresentInMatrix() const { return _isRepresentInMatrix; }
    void SetIsRepresentInMatrix(bool value);
    bool IsShowed() const { return _isShowed; }
    void SetIsShowed(bool value);
    bool IsAnimatorNeedToBeActive() const { return _alpha == 1.0f && IsAnimatorWasEnabledOnStart; }
    bool IsVisibleOnMainCamera() const;

    engine::GameObject* Content() const { return _content.Get(); }
    virtual void SetContent(engine::GameObject* newContent);

    // The existing cells of the footprint widened by border (upper ends included).
    virtual std::vector<IsoCell> AllInsidePoints(int border = 0) const;
    std::vector<IsoCell> GetAllInsidePoints(int border = 0) const;
    void ForAllInsideTiles(const std::function<bool(IsoCell)>& func, int border = 0, bool needCorners = true) const;
    bool ForAllBorderTiles(const std::function<bool(IsoCell)>& func, int border = 1, bool needCorners = true) const;
    void RemoveFromParent();

protected:
    virtual AbstractAnimationController* GetAbstractAnimationController();
    void OnDestroy() override;

private:
    void UpdateActive();
    void ReplaceZ();
    bool CellExists(IsoCell cell) const;

    engine::Handle<IsoObjectContainer> _container;
    IsoCell _position;
    IsoCell _positionMin;
    IsoCell _positionMax;
    std::unique_ptr<IsoMovableLogic> _movableLogic;
    engine::Handle<engine::GameObject> _content;
    int _sortingOrder = 100;
    bool _canMoveThrow = false;
    bool _touchAvailable = true;
    float _alpha = 1.0f;
    bool _isRotated = false;
    bool _isRepresentInMatrix = true;
    bool _isDynamicZIndex = true;
    float _additionalZIndex = 0.0f;
    float _zIndex = 0.0f;
    bool _isShowed = true;
};
