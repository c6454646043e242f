#pragma once
// The missing-resources alert: what an action lacks, and a way to buy it. With
// one missing tool-like item sold in three or more shop packs it offers those
// packs as cards (tools mode, an advert pack first when an advert is ready);
// otherwise it lists every missing item with one price that buys them all.
// Exactly one outcome reaches the caller: a purchase runs `OnBuy` (a window
// kept open may run it once per bought card), a close without one `OnCancel`.

#include "Static/Items/ItemCount.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertWindowBase.h"
#include "User/ActionsByRules/IWasBuyWindow.h"

#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class Item;
class ResourceItem;
class ResourcesInfoWindow;
class ResourceToolWithButton;
class ShopItemItem;
class WindowsController;

class ResourcesAlertWindow : public ResourcesAlertWindowBase, public IWasBuyWindow {
public:
    // Seconds between closing the window after an advert and running OnBuy, with input locked.
    static constexpr float BUY_AFTER_CLOSE_DELAY = 0.7f;
    static constexpr const char* LOCK_KEY = "ad";

    // Opens it with all other windows closed, or else over the top one, which is
    // minimised; none when the controller refuses it.
    static ResourcesAlertWindow* Of(std::vector<ItemCount> items, Callback onBuy, Callback onCancel,
        bool closeAllOther, bool needCloseWindow);
    static ResourcesAlertWindow* Of(WindowsController* windows, std::vector<ItemCount> items, Callback onBuy,
        Callback onCancel, bool closeAllOther, bool needCloseWindow);

    void Init(std::vector<ItemCount> items, Callback onBuy, Callback onCancel, bool needCloseWindow);
    void Init(const ItemCount& item, Callback onBuy, Callback onCancel, bool needCloseWindow);

    // The buy-all price in crystals: coins at the level's rate, every other
    // item at its first priced shop entry, rounded up per item.
    static int NeedPrice(const std::vector<ItemCount>& items);
    // The packs the tools mode shows, in card order; none when it does not apply.
    static std::optional<std::vector<std::shared_ptr<ShopItemItem>>> ToolEntries(const std::vector<ItemCount>& items);

    bool WasBuyClick() const override { return _wasBuyClick; }
    // The base name and the first missing item's model id, as logs and the server's close rules see it.
    std::string ClassName() const override;
    bool IsToolsMode() const { return _toolsMode; }
    const std::vector<ItemCount>& Items() const { return _items; }
    const std::vector<ResourceItem*>& ItemsView() const { return itemsView; }

    void OnBuyAll();
    // False when nothing was bought (the purchase layer opens the bank when the price cannot be paid).
    bool BuyItems(const std::vector<ItemCount>& items);

    engine::Handle<engine::Text> resourcesHeader;
    engine::Handle<engine::GameObject> itemContent;
    engine::Handle<ButtonText> buttonNeedPrice;
    engine::Handle<engine::Text> buttonNeedPriceText;

protected:
    void OnAwake() override;

private:
    bool TrySetAsInstruments();
    void SetAsRegular();
    static void ShowPriceIcon(ButtonText& button);
    void OnToolBuy(const std::shared_ptr<ShopItemItem>& entry, const ResourceToolWithButton& card, bool fromAd);
    void OnToolFail();
    void CloseThenBuy();

    std::optional<engine::Template> _itemTemplate;
    std::vector<ResourceItem*> itemsView;
    std::vector<ItemCount> _items;
    bool _toolsMode = false;
};
