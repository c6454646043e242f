#pragma once
// The large cell of an animal house's panel: the house's gathering with its
// hint, the fill reached out of the most the house holds, and the premium
// speed-up of the rest on a confirming second tap.

#include "UI/Production/ProductionSlotViewActive.h"

#include "engine/scene/Handle.h"

#include <utility>

class ProductionViewDogs;
class UserAnimalCollectorBase;

class ProductionSlotViewActiveDogs : public ProductionSlotViewActive {
public:
    void SetSlot(UserMapObjectSlotAbstract* slot, ProductionViewBase* view) override;
    void UpdateTime() override;

protected:
    // The current fill and the most the house holds.
    virtual std::pair<int, int> Fill(UserAnimalCollectorBase& collector) const;

private:
    void ShowGathering(UserAnimalCollectorBase& collector);

    engine::Handle<ProductionViewDogs> _view;
};
