/*
 * Draws the single position of an offer as one block: Attach binds the nodes and prepares the cell
 * template, then Fill takes the position from the offer and creates a cell per item, the buy
 * button and the badge. Unlike a row, the block gets no key and asks for its sale under a fixed
 * one. Icons and sale text come from OfferPositionQueries, and a buy click goes through the same
 * BuyAndClose as the rows.
 */
#include "UI/Screens/Offers/BankPositions/OfferBlueWindowOneBankPos.h"

#include "GameLogger.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/BankPositions/OfferBlueWindowBankPos.h"
#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"
#include "UI/Screens/Offers/BankPositions/OfferPositionQueries.h"
#include "UI/Screens/Offers/OfferBuyItems3ItemCount.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Offers/SaleItem.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr float BLOCK_CELL_SPACING = 20;
constexpr float BLOCK_HINT_OFFSET_X = 0.8f;
constexpr float BLOCK_HINT_OFFSET_Y = 0.6f;
// The key under which Fill asks for the sale of the only position.
constexpr int SINGLE_POSITION_KEY = 1;

// Passed to the template loader so that a cell carries the slot component CreateItem asks it for.
void AttachSlot(engine::GameObject& root) { OfferBuyItems3ItemCount::On(root); }

} // namespace

// Nodes that aren't found leave their handles empty; Fill and CreateItem check the panel, the
// template and the badge before using them.
void OfferBlueWindowOneBankPos::Attach(engine::GameObject& root)
{
    auto& block = root.AddComponent<OfferBlueWindowOneBankPos>();
    if (engine::GameObject* items = TrainLayout::Node(root, "itemsPanel")) {
        block.itemsPanel = &engine::RectTransform::Ensure(*items);
        OfferViews::Line(*items, false, BLOCK_CELL_SPACING);
    }
    block.buyButton = TrainLayout::TextIconButton(root, "buyButton");
    block.itemPrefab = WindowTemplates::Load(ITEM_PREFAB, AttachSlot);
    if (engine::GameObject* sale = TrainLayout::Node(root, "salePanel")) {
        block.salePanel = &SaleItem::On(*sale);
    }
}

// Without a position no cells are created and the button is hidden, but the sale badge is still
// decided below. Cells are appended, so a block is meant to be filled once.
void OfferBlueWindowOneBankPos::Fill(std::shared_ptr<UserOffer> offer, AbstractWindow* parent)
{
    userOffer = std::move(offer);
    // Reads the member, since the parameter is empty after the move above.
    bankItem = userOffer != nullptr ? userOffer->BankItem : nullptr;
    parentWindow = parent;
    if (bankItem != nullptr) {
        for (const ItemCount& item : bankItem->BuyItems) {
            CreateItem(item);
        }
        // The callback shares ownership of the position, so it stays valid for as long as the
        // button can be clicked.
        UserBank::MakeBuyButton(buyButton.Get(), bankItem.get(), [this, position = bankItem] { OnBuyClick(position); });
    } else {
        // Nothing to sell: a buy button here would charge for nothing known.
        GameLogger::warning(
            "Offer " + std::to_string(userOffer != nullptr ? userOffer->Id : 0) + " has no bank position to show");
        if (buyButton) {
            buyButton->GetGameObject().SetActive(false);
        }
    }
    if (!salePanel) {
        return;
    }
    const std::optional<std::string> sale = GetSale(SINGLE_POSITION_KEY);
    // An empty sale text is treated like a missing one, so the badge is never asked to show a
    // blank value.
    salePanel->Show(sale && !sale->empty() ? sale : std::nullopt);
}

// Needs both the template and the panel. A cell without its slot component stays as the template
// drew it, and a slot may lack its count or its icon without losing the other.
void OfferBlueWindowOneBankPos::CreateItem(const ItemCount& itemCount)
{
    if (!itemPrefab || !itemsPanel) {
        return;
    }
    engine::GameObject& cell = itemPrefab->Instantiate(&itemsPanel->GetGameObject());
    auto* slot = cell.GetComponent<OfferBuyItems3ItemCount>();
    if (slot == nullptr) {
        return;
    }
    if (slot->Count) {
        slot->Count->SetText("x" + std::to_string(itemCount.Count));
    }
    if (slot->Icon) {
        LoadIcon(slot->Icon.Get(), itemCount);
        // The hint is attached to the icon, so a slot without an icon has no hint either.
        OfferItemHints::ItemName(
            slot->Icon->GetGameObject(), itemCount.GetItem(), BLOCK_HINT_OFFSET_X, BLOCK_HINT_OFFSET_Y);
    }
}

void OfferBlueWindowOneBankPos::LoadIcon(engine::Image* image, const ItemCount& itemCount) const
{
    const std::shared_ptr<Item> item = itemCount.GetItem();
    OfferPositionQueries::LoadIcon(userOffer.get(), image, item.get(), bankItem.get());
}

std::optional<std::string> OfferBlueWindowOneBankPos::GetSale(int index) const
{
    return OfferPositionQueries::GetSale(userOffer.get(), index);
}

// Uses the rows' static helper, so both layouts report, buy and close in the same order.
void OfferBlueWindowOneBankPos::OnBuyClick(const UserOffer::BankItemPtr& position)
{
    OfferBlueWindowBankPos::BuyAndClose(userOffer.get(), position, parentWindow.Get());
}
