#pragma once
// The older purchase window of the next land expansion or fish slot, kept
// registered beside its successor: a fixed set of price rows and a buy button
// enabled only while every price item is held.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class Text;
} // namespace engine
class BuyExpansionItem;
class ButtonText;
class MapHomeExpansion;
class WindowsController;

class BuyExpansionWindow : public AbstractWindow {
public:
    // Over the open windows, none closed, the top one minimised; null when refused.
    static BuyExpansionWindow* Of(WindowsController& windows, MapHomeExpansion& expansion);
    static BuyExpansionWindow* OfFishSlot(
        WindowsController& windows, const std::vector<ItemCount>& priceItems, std::function<bool()> onBuy);

    std::string ClassName() const override { return "BuyExpansionWindow"; }

    void Init(MapHomeExpansion& expansion);
    void InitFishSlot(const std::vector<ItemCount>& priceItems, std::function<bool()> onBuy);

    engine::Handle<MapHomeExpansion> Expansion;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<ButtonText> btnBuy;
    std::vector<BuyExpansionItem*> items;

    ~BuyExpansionWindow() override;

protected:
    void OnAwake() override;

private:
    void BindLayout();
    // Fills the first `used` rows from the price and follows their readiness.
    void FillRows(const std::vector<ItemCount>& price, std::size_t used, bool isFishSlot);
    void UpdateButton();
    void SetRowsUpdating(bool updating);
    void SetButtonAction(std::function<void()> onClick);
    void OnExpansionBuy(bool forTicket);

    std::size_t _usedRows = 0;
    engine::CompositeDisposable _rowsReady;
    engine::Disposable _buyClick;
    engine::CompositeDisposable _clicks;
};
