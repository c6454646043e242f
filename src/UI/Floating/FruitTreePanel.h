#pragma once
// The panel over a withered tree or an inactive collector's target: revive it
// with the watering item or by asking friends, or remove it for items, for an
// advert or for energy. Every action is dragged onto the tree or tapped; each
// that goes ahead closes the panel, and the tree re-checks its own conditions.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DragItemButton;
class Item;
class ItemCountView;
class MapObjectTreeBehavior;

class FruitTreePanel : public UiPanelBase {
public:
    static constexpr int AD_AVAILABLE = 1;
    static constexpr int AD_TIMER = 2;
    static constexpr int AD_NONE = 3;
    static constexpr float HINT_APPEAR_DELAY = 0.3f;
    // The advert action is brought up to date this often.
    static constexpr float AD_CHECK_SECONDS = 0.5f;

    // Set on the template.
    engine::Handle<DragItemButton> removeAd;
    engine::Handle<DragItemButton> removeItem;
    engine::Handle<DragItemButton> reviveAsk;
    engine::Handle<DragItemButton> reviveByWatering;
    engine::Handle<DragItemButton> removeEnergy;
    engine::Handle<ItemCountView> realRemoveEnergy;

    // The advert state shown; 0 before the first check.
    int LastState() const { return _lastState; }

    using UiPanelBase::Init;
    // The object must be a tree-like object.
    engine::GameObject& Init(::MapObject* obj) override;
    void OnRemoveAdTimer();
    // The press-and-hold hint of an action; a long press does not fire it.
    void SetHint(DragItemButton& dragItem, const std::string& textKey);

protected:
    void OnDestroy() override;

private:
    // What one action's hint keeps between the press and the release.
    struct HintWatch {
        bool NeedDisable = false;
        bool LeftStart = false;
        engine::Sequence TapSwitch;
        engine::Disposable Hint;
        engine::Disposable Distance;
    };

    void ReviveAsk_SuccessEvent();
    void ReviveByWater_SuccessEvent();
    void RemoveItem_SuccessEvent();
    void RemoveAd_SuccessEvent();
    void RemoveEnergy_SuccessEvent();
    void PlaySoundClick();

    // The handler and the click sound of an action; none for a plain sound.
    void Wire(DragItemButton& action, void (FruitTreePanel::*handler)());
    void InitRevive(MapObjectTreeBehavior& tree);
    void InitPrices(MapObjectTreeBehavior& tree);
    void InitEnergy(MapObjectTreeBehavior& tree);
    // The view shows the item, its count following the player's count of it.
    void FollowItem(ItemCountView& view, const std::shared_ptr<Item>& item);
    void EnterAdState(int state);
    void OnHintShown(HintWatch& watch, DragItemButton& dragItem, bool shown);
    void ClearBindings();

    engine::Handle<MapObjectTreeBehavior> _tree;
    std::shared_ptr<Item> _upgradeItem;
    int _lastState = 0;
    engine::CompositeDisposable _bindings;
    engine::Disposable _adTimer;
    std::vector<std::unique_ptr<HintWatch>> _hints;
};
