#pragma once
// A key contract slot of the keys tab: farm products in, keys out, then a
// cool-down that crystals can cut short.

#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyAbstractItemClip.h"

#include <cstdint>
#include <string>

class ButtonTextIcon;
class Contract;
class Item;
class UserMiniGameBarigaSlot;

class ForestKeyItemClip : public ForestKeyAbstractItemClip {
public:
    static constexpr const char* READY_ANIMATION = "idle";
    using SlotAction = std::function<engine::Promise<void>(const std::shared_ptr<UserMiniGameBarigaSlot>&)>;

    static constexpr const char* SPEED_UP_REF = "diamonds_forest_keys_speed";
    static constexpr const char* NEED_TEMPLATE_PATH = "Windows/ForestKeyNeedItemView";

    void Init(ForestMainWindow* window, std::shared_ptr<UserMiniGameBarigaSlot> slot, int index, SlotAction onStartContract,
        SlotAction onSpeedUpContract);

    std::vector<ItemCount> rewardItems() const override;
    void Draw() override;
    void OnTimer() override;
    void SetState(int state) override;
    int State() const override;
    void OnBtnClick() override;
    void OnContractUpdated() override;

    std::int64_t GetTimeLeft() const;
    const std::shared_ptr<UserMiniGameBarigaSlot>& BarigaSlot() const { return _barigaSlot; }
    void DrawInactive() { DrawNeedItems(); }
    void UpdateState() { SetState(State()); }
    int Index() const { return _index; }

    // Set with the layout.
    engine::Handle<ButtonTextIcon> btnStart;
    engine::Handle<ButtonTextIcon> btnSpeedup;
    engine::Handle<engine::GameObject> itemsPanel;
    std::string itemTemplate = NEED_TEMPLATE_PATH;

    // True while a start is being shown: the needed items keep their look.
    bool lockCheckItems = false;

    // Where the item is made, or from which level it can be made; the party forest's chests use it too.
    static void SetupNeedHint(engine::GameObject& view, const std::shared_ptr<Item>& item, const Contract& contract);

private:
    void DrawNeedItems();
    void DrawSpeedUpPrice();
    void OnSpeedupClick();
    engine::Promise<void> ShowHideItems(const std::vector<engine::GameObject*>& toHide,
        const std::vector<engine::GameObject*>& toShow, bool instant);
    std::vector<engine::GameObject*> ItemsSide() const;
    std::vector<engine::GameObject*> TimerSide() const;

    std::shared_ptr<UserMiniGameBarigaSlot> _barigaSlot;
    int _index = 0;
    SlotAction onStartContract;
    SlotAction onSpeedUpContract;
    int _wasSpeedUp = -1;
};
