#pragma once
// Turns touches on the forest board into moves: taps on cells, and boosts
// dragged from the boost buttons onto a cell, with a cursor that follows the
// finger and the cells the boost would hit highlighted.

#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class ForestFieldCellView;
class ForestGameController;
class ForestGameFieldView;
class Item;

namespace engine {
class GameObject;
struct PointerEventData;
} // namespace engine

class ForestGameMouseController {
public:
    explicit ForestGameMouseController(ForestGameController* controller);
    virtual ~ForestGameMouseController();
    ForestGameMouseController(const ForestGameMouseController&) = delete;
    ForestGameMouseController& operator=(const ForestGameMouseController&) = delete;

    void OnBoostStartUse(const std::shared_ptr<Item>& item, const engine::PointerEventData& touch, bool isDragging);
    void OnBoostCancelUse();
    void Free() { OnBoostCancelUse(); }
    void OnTouch(const engine::PointerEventData& touch);
    void OnEndTouch(const engine::PointerEventData& touch);
    bool CanClickOnPoint(float x, float y) const;
    ForestFieldCellView* GetCell(float x, float y, float z) const;

    virtual void ApplyBlink(ForestFieldCellView* cell);
    virtual void BlinkObject(ForestFieldCellView* cellView);
    virtual void UnblinkObject(ForestFieldCellView* cellView, bool delayed = false);

    const std::shared_ptr<Item>& CurrentBoost() const { return currentBoost; }
    bool IsDragging() const { return _isDragging; }
    engine::GameObject* Cursor() const { return cursor.Get(); }
    const std::optional<std::vector<ForestFieldCellView*>>& BlinkObjects() const { return blinkObjects; }

    // The world point of the touch's screen point (depth 0).
    static engine::Vector3 ToWorld(const engine::PointerEventData& touch);

protected:
    ForestGameController* _controller;
    ForestGameFieldView* _fieldView;

private:
    std::shared_ptr<Item> currentBoost;
    bool _isDragging = false;
    engine::Handle<engine::GameObject> cursor;
    std::optional<std::vector<ForestFieldCellView*>> blinkObjects;
    std::map<ForestFieldCellView*, engine::Tween> _tweens;

    void ShowBoostCursor(const engine::PointerEventData& touch);
    void OnBoostTouch(const engine::PointerEventData& touch, bool isTouchEnd);
    bool OnBoostSimpleTouch(const engine::PointerEventData& touch, bool isTouchEnd);
    void UnblinkAll();
};
