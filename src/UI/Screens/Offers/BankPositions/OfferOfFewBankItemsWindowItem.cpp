/*
 * Prepares the cell template and fills each copy of it for one item of the pack. Attach stores the
 * widget handles that Fill later uses, so it has to come first.
 */
#include "UI/Screens/Offers/BankPositions/OfferOfFewBankItemsWindowItem.h"

#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserOfferOfFewBankItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr float FEW_ITEM_HINT_OFFSET_X = 1.3f;
constexpr float FEW_ITEM_HINT_OFFSET_Y = 0.9f;

} // namespace

void OfferOfFewBankItemsWindowItem::Attach(engine::GameObject& root)
{
    auto& cell = root.AddComponent<OfferOfFewBankItemsWindowItem>();
    cell.amountTMP = TrainLayout::Text(root, "amountTMP");
    cell.image = TrainLayout::Image(root, "image");
}

void OfferOfFewBankItemsWindowItem::Fill(const UserOfferOfFewBankItems& userOffer, const ItemCount& itemCount)
{
    if (amountTMP) {
        // A count of 3 is shown as "x3".
        amountTMP->SetText("x" + std::to_string(itemCount.Count));
    }
    // The item is looked up once and shared: the icon only borrows it for the call, while the hint
    // is handed the shared pointer.
    const std::shared_ptr<Item> item = itemCount.GetItem();
    userOffer.LoadIconForItem(image.Get(), item.get(), userOffer.BankItem.get());
    OfferItemHints::ItemName(GetGameObject(), item, FEW_ITEM_HINT_OFFSET_X, FEW_ITEM_HINT_OFFSET_Y);
}
