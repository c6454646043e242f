#pragma once
// The forest board's controller: it starts the board, focuses the current
// column and collects the rewards left behind, takes taps on cells, plays a
// boost and then sends it, hands trolls their treats and opens the boost shop.

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"

#include <memory>

class AbstractWindow;
class ForestField;
class ForestFieldCellView;
class ForestGame;
class ForestGameMouseController;
class Item;
class UserOfferMiniGame;

namespace engine {
struct PointerEventData;
}

class ForestGameController {
public:
    explicit ForestGameController(::ForestGame* game);
    virtual ~ForestGameController();
    ForestGameController(const ForestGameController&) = delete;
    ForestGameController& operator=(const ForestGameController&) = delete;

    ::ForestGame* const ForestGame;
    std::unique_ptr<ForestGameMouseController> MouseController;

    void Init();
    virtual void CreateMouseController();
    void AddListeners();
    void RemoveListeners();
    void Free();
    void OnUserUpdated();
    void OnWindowShow(AbstractWindow* window);
    void OnBookmarkChange();
    void OnBoostStartUse(const std::shared_ptr<Item>& item, const engine::PointerEventData& touch, bool isDragging);
    void OnBoostCancelUse(const std::shared_ptr<Item>& item);
    void OnCellsUpdated(UserOfferMiniGame* offer, bool wasShift);
    void OnCellClick(ForestFieldCellView* cellView);
    void OnBoostUsed(const std::shared_ptr<Item>& boost, ForestFieldCellView* cellView);
    virtual void OnBoostBuy(const std::shared_ptr<Item>& item, bool isDragging);
    void OnTrollTreat(ForestFieldCellView* cellView);
    void CheckFocus(bool instant);
    bool IsAlreadyBoostUse() const { return _alreadyBoostUse; }
    int WasCurrentColumn() const { return _wasCurrentColumn; }

protected:
    virtual void AddOnCellsUpdatedListener();
    virtual void RemoveOnCellsUpdatedListener();

private:
    std::shared_ptr<ForestField> _field;
    int _wasCurrentColumn = 0;
    int _wasServerLastColumn = 0;
    bool _alreadyBoostUse = false;
    engine::CompositeDisposable _listeners;
    engine::Disposable _cellsListener;
    // Cleared when the controller goes, so promises still running stop there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    void CollectReward(ForestFieldCellView* cellView);
    void GiveTreat(ForestFieldCellView* cellView);
    void Lock() const;
    void Unlock() const;
};
