#pragma once
// One item cell of the few-positions pack window: the offer's icon for the
// item (or the item's own) and its count, with the item's name as a hint.

#include "Static/Items/ItemCount.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class UserOfferOfFewBankItems;

class OfferOfFewBankItemsWindowItem : public engine::Component {
public:
    engine::Handle<engine::Text> amountTMP;
    engine::Handle<engine::Image> image;

    // The cell on the template's root, its fields found by name.
    static void Attach(engine::GameObject& root);
    void Fill(const UserOfferOfFewBankItems& userOffer, const ItemCount& itemCount);
};
