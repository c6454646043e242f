#pragma once
// A row of the demolition items offer: every item in the left column, drawn
// large, the purchases left under the button and the sale text as it comes.

#include "UI/Screens/Offers/BankPositions/OfferBlueWindowBankPos.h"

namespace engine {
class Text;
}

class UserOfferDemolitionItems;

class OfferDemolitionWindowBankPos : public OfferBlueWindowBankPos {
public:
    static constexpr float ITEM_HEIGHT = 200;

    engine::Handle<engine::Text> _buyLimitText;

    static void Attach(engine::GameObject& root);
    // The offer as a demolition offer, or null.
    UserOfferDemolitionItems* userOfferDemolition() const;

    void DrawButton() override;
    void CreateItems() override;
    void ProcessItemImage(const ItemCount& item, engine::RectTransform& imageRect) override;
    void DrawSale() override;
};
