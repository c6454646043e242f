/*
 * Reuses the ordinary row's binding, filling and buying, and replaces only the drawing steps,
 * which the base Fill calls through its virtual methods. The limit text is the one extra node, and
 * its number comes from the offer under the row's key.
 */
#include "UI/Screens/Offers/BankPositions/OfferDemolitionWindowBankPos.h"

#include "Game.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserOfferDemolitionItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

// Adds the derived type itself, as the base Attach would create a plain row without these
// overrides.
void OfferDemolitionWindowBankPos::Attach(engine::GameObject& root)
{
    auto& row = root.AddComponent<OfferDemolitionWindowBankPos>();
    row.Bind();
    row._buyLimitText = TrainLayout::Text(root, "buyLimitText");
}

UserOfferDemolitionItems* OfferDemolitionWindowBankPos::userOfferDemolition() const
{
    return dynamic_cast<UserOfferDemolitionItems*>(userOffer.get());
}

void OfferDemolitionWindowBankPos::DrawButton()
{
    // The base draws the button, on sale or sold, and the limit is written in both cases. An offer
    // of another type leaves the template's text as it is.
    OfferBlueWindowBankPos::DrawButton();
    const UserOfferDemolitionItems* offer = userOfferDemolition();
    if (_buyLimitText && offer != nullptr) {
        _buyLimitText->SetText(Game::Localize("buy_left", {std::to_string(offer->GetBuyLimit(index))}));
    }
}

// Bypasses ColumnFor, so the middle and right columns are neither filled nor switched on here.
void OfferDemolitionWindowBankPos::CreateItems()
{
    if (bankItem == nullptr || !columns[Left]) {
        return;
    }
    for (const ItemCount& item : bankItem->BuyItems) {
        CreateItem(item, *columns[Left]);
    }
}

void OfferDemolitionWindowBankPos::ProcessItemImage(const ItemCount& item, engine::RectTransform& imageRect)
{
    // Unlike the base, this widens every image: money gets a height of 150, anything else 200.
    Widen(imageRect, NeedScale(item) ? scaleMoneyHeight() : ITEM_HEIGHT);
}

// No suffix, so a sale of "25" reads "25" and not "25%".
void OfferDemolitionWindowBankPos::DrawSale() { ShowSale(""); }
