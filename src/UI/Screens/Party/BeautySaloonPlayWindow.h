#pragma once
// Opened by the party dressing window when the player lacks the price of the
// clothes: the missing items, their shop packs for sale (a double click; the
// price is hidden and buying locked when the shop sells no pack of them) and
// the way to the beauty salon, where they are earned.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>

class ButtonText;
class ButtonTextIcon;
class ItemCountView;
class PartyDressWindow;
class ShopItemItem;

namespace engine {
class Image;
class Text;
} // namespace engine

class BeautySaloonPlayWindow : public AbstractWindow {
public:
    // Above the dressing room, nothing minimised; null when refused.
    static BeautySaloonPlayWindow* Of(PartyDressWindow* dressWindow, const ItemCount& needItems);

    std::string ClassName() const override { return "BeautySaloonPlayWindow"; }

    void Init(PartyDressWindow* dressWindow, const ItemCount& needItems);
    void OnBuyClick();
    void OnPlayClick();

    const ItemCount& NeedItems() const { return _needItems; }
    // The price of the missing packs, rounded up; none without a pack.
    std::optional<int> PacksPrice() const;
    // The price's currency beside its number on the money button.
    void ShowPriceIcon() const;

    // Set with the layout.
    engine::Handle<engine::Image> pers;
    engine::Handle<engine::Text> descriptionTop;
    ItemCountView* needItem = nullptr;
    ButtonTextIcon* _itemByMoney = nullptr;
    ButtonText* _itemByPlay = nullptr;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    ItemCount _needItems;
    std::shared_ptr<ShopItemItem> _needShopItemPack;
    int _needShopPacks = 0;
    engine::Handle<PartyDressWindow> _dressWindow;
    engine::CompositeDisposable _clicks;
};
