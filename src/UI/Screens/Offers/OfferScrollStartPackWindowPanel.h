#pragma once
// The starter pack's panel: the packs of three rewards put the first on a big
// wheel, one for a building-upgrade ticket and one for anything else.

#include "UI/Screens/Offers/OfferScrollPackWindowPanel.h"

class OfferScrollStartPackWindowPanel : public OfferScrollPackWindowPanel {
public:
    // The panel on `node`, its fields found below it by name; made once.
    static OfferScrollStartPackWindowPanel& On(engine::GameObject& node);

    engine::Handle<ItemWheel> _itemWheelBigTicket;
    engine::Handle<ItemWheel> _itemWheelBigRegular;

protected:
    void Bind(engine::GameObject& node) override;
    void SetupItems() override;
};
