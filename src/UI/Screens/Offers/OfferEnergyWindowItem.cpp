/*
 * Fills one pack row of the energy offer: amounts, icons, hints, buy button and sale badge. Bind
 * looks up the template's nodes and has to run first, since the fill methods write through those
 * handles and skip the empty ones. A fill enters through FillBankItem or FillItem, which differ in
 * where the contents come from and how the button is set up; both hand the contents to SetItems
 * and end with SetCommon. The purchase itself is left to the caller's callback.
 */
#include "UI/Screens/Offers/OfferEnergyWindowItem.h"

#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserOfferEnergy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

constexpr float ENERGY_HINT_OFFSET_X = 0.8f;
constexpr float ENERGY_HINT_OFFSET_Y = 0.6f;

} // namespace

void OfferEnergyWindowItem::Bind()
{
    const engine::GameObject& root = GetGameObject();
    energyTMP = TrainLayout::Text(root, "energyTMP");
    energyImage = TrainLayout::Image(root, "energyImage");
    packImage = TrainLayout::Image(root, "packImage");
    itemTMP = TrainLayout::Text(root, "itemTMP");
    itemImage = TrainLayout::Image(root, "itemImage");
    buyButton = TrainLayout::TextIconButton(root, "buyButton");
    // A template without this node leaves salePanel empty, and SetCommon then skips the badge.
    if (engine::GameObject* sale = TrainLayout::Node(root, "salePanel")) {
        salePanel = &engine::RectTransform::Ensure(*sale);
    }
}

// An index with no bank item, or with a null one, leaves the row as the template had it. The click
// handler holds its own shared pointer, so the bank item outlives this call.
void OfferEnergyWindowItem::FillBankItem(const UserOfferEnergy& userOffer, int index, BankBuy onBuy)
{
    const auto found = userOffer.BankItems.find(index);
    std::shared_ptr<const UserBankItem> bankItem = found != userOffer.BankItems.end() ? found->second : nullptr;
    if (bankItem == nullptr) {
        return;
    }
    SetItems(userOffer, index, bankItem->BuyItems);
    UserBank::MakeBuyButton(buyButton.Get(), bankItem.get(), [bankItem, onBuy = std::move(onBuy)] {
        if (onBuy) {
            onBuy(bankItem);
        }
    });
    SetCommon(userOffer, index);
}

// Needs both a reward list and a price under the same index; with either missing the row is left
// untouched. The handler keeps copies of the count and the items, so it does not depend on the
// offer's maps later.
void OfferEnergyWindowItem::FillItem(const UserOfferEnergy& userOffer, int index, PriceBuy onBuy)
{
    const auto rewards = userOffer.RewardItems().find(index);
    const auto price = userOffer.PriceItem().find(index);
    if (rewards == userOffer.RewardItems().end() || price == userOffer.PriceItem().end()) {
        return;
    }
    std::vector<ItemCount> items = rewards->second;
    SetItems(userOffer, index, items);
    if (ButtonTextIcon* button = buyButton.Get()) {
        button->SetText(std::to_string(price->second.Count));
        if (engine::Image* icon = button->Icon()) {
            icon->GetGameObject().SetActive(true);
            if (const std::shared_ptr<Item> priceItem = price->second.GetItem()) {
                IconPlacer::LoadItemImage(icon, *priceItem).Done();
            }
        }
        button->SetOnDoubleClick([count = price->second.Count, items, onBuy = std::move(onBuy)] {
            if (onBuy) {
                onBuy(count, items);
            }
        });
    }
    SetCommon(userOffer, index);
}

// Energy shows as a bare number and other items with an x: 50 energy gives "50", three of another
// item "x3". There is one label for each kind, so a second item of the same kind overwrites the
// first.
void OfferEnergyWindowItem::SetItems(const UserOfferEnergy& userOffer, int index, const std::vector<ItemCount>& items)
{
    for (const ItemCount& itemCount : items) {
        const std::shared_ptr<Item> item = itemCount.GetItem();
        if (item == nullptr) {
            continue;
        }
        const bool energy = item->IsStoryEnergy();
        OfferViews::SetText(energy ? energyTMP.Get() : itemTMP.Get(),
            energy ? std::to_string(itemCount.Count) : "x" + std::to_string(itemCount.Count));
        // Energy loads its icon into packImage but hangs its hint on the parent of energyImage;
        // other items use itemImage for both.
        engine::Image* icon = energy ? packImage.Get() : itemImage.Get();
        if (icon != nullptr) {
            userOffer.LoadIconForItem(icon, item.get(), index);
        }
        engine::Image* hinted = energy ? energyImage.Get() : itemImage.Get();
        engine::GameObject* holder = hinted != nullptr ? hinted->GetGameObject().Parent() : nullptr;
        if (holder != nullptr) {
            // A pack without an item of a kind keeps that part hidden.
            holder->SetActive(true);
            OfferItemHints::HeaderText(*holder, item, ENERGY_HINT_OFFSET_X, ENERGY_HINT_OFFSET_Y);
        }
    }
}

// Called after the button is set up, so that disabling it for a bought pack comes last.
void OfferEnergyWindowItem::SetCommon(const UserOfferEnergy& userOffer, int index)
{
    if (userOffer.GetWasBuy(index) && buyButton) {
        buyButton->SetButtonEnabled(false);
    }
    if (!salePanel) {
        return;
    }
    const std::optional<std::string> sale = userOffer.GetSaleForItem(index);
    if (!sale) {
        // The badge is destroyed, not hidden, so it cannot come back if the same row is filled
        // again.
        engine::Object::Destroy(&salePanel->GetGameObject());
        return;
    }
    if (auto* text = salePanel->GetGameObject().GetComponentInChildren<engine::Text>(true)) {
        text->SetText(*sale);
    }
}
