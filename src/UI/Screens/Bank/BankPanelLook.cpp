#include "UI/Screens/Bank/BankPanelLook.h"

#include "Game.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/BankPacks/UserBankPackItem.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr std::string_view PACK_KIND = "bank_pack";

std::shared_ptr<Item> BankFirstItem(const UserBankPackItem& pack)
{
    return pack.Items.empty() ? nullptr : pack.Items.front().GetItem();
}

} // namespace

void BankPanelLook::ShowIcon(engine::Image* panelIcon, const UserBankPackItem& pack)
{
    ShowPicture(panelIcon, pack.IconAddressableName(), pack.Name());
}

void BankPanelLook::ShowPicture(engine::Image* image, const std::string& path)
{
    if (image != nullptr) {
        IconPlacer::LoadFromAssets(image, path, true).Done();
    }
}

void BankPanelLook::ShowPicture(engine::Image* image, const std::string& path, const std::string& name)
{
    if (image != nullptr) {
        IconPlacer::LoadOrStandIn(image, path, IconStandIn::SpriteOf(PACK_KIND, name, path)).Done();
    }
}

void BankPanelLook::ShowSale(engine::GameObject* saleContainer, const engine::Handle<engine::Text>& salePercent,
    engine::Text* oldPriceField, const UserBankPackItem& pack)
{
    WindowLayout::SetActive(saleContainer, pack.NeedSale());
    if (pack.NeedSale()) {
        WindowLayout::SetText(salePercent, pack.SaleText());
    }
    if (oldPriceField == nullptr) {
        return;
    }
    // The old price is looked up just for packs sold for real money; for others its field is
    // hidden even when the sale badge is on.
    const auto old = pack.ForReal() ? pack.OldBankItem() : nullptr;
    oldPriceField->GetGameObject().SetActive(old != nullptr);
    if (old != nullptr) {
        oldPriceField->SetText(old->Label());
    }
}

// The key follows the first item: money gives "ad_bg_money12", an FP item or the double token
// "ad_bg_fp", and an item with ModelId "gem" gives "ad_bg_gem". A pack with no first item ends in
// the bare "ad_bg_".
std::string BankPanelLook::BackgroundPath(const UserBankPackItem& pack)
{
    const std::shared_ptr<Item> first = BankFirstItem(pack);
    std::string key;
    if (first != nullptr) {
        const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
        const auto doubleToken = items != nullptr ? items->FPDoubleToken() : nullptr;
        if (first->IsMoney()) {
            key = "money12";
        } else if (Items::IsFPItem(first.get()) || (doubleToken != nullptr && doubleToken->Id == first->Id)) {
            key = "fp";
        } else {
            key = first->ModelId;
        }
    }
    return std::string(UserBankPackItem::IMG_FOLDER) + "ad_bg_" + key;
}

// With prefix "a_" and ModelId "gem" the path ends in "a_gem"; with no first item it ends after
// the prefix.
std::string BankPanelLook::FirstItemPath(const UserBankPackItem& pack, std::string_view prefix)
{
    const std::shared_ptr<Item> first = BankFirstItem(pack);
    return std::string(UserBankPackItem::IMG_FOLDER) + std::string(prefix) + (first != nullptr ? first->ModelId : "");
}

void BankPanelLook::WireBuy(BasicButton* button, bool oneTap, std::function<void()> onBuy)
{
    if (button == nullptr) {
        return;
    }
    // The double-click path leaves onClick untouched and returns, so onBuy is moved from just
    // once.
    if (!oneTap) {
        button->SetOnDoubleClick(std::move(onBuy));
        return;
    }
    // The panel's button is its own: cleared first, its one listener needs no handle.
    button->onClick().Clear();
    button->onClick().Subscribe([onBuy = std::move(onBuy)](const engine::Unit&) { onBuy(); });
}
