#pragma once
// The party spa: the kitchen window for care items, with the kitchen tutorial.

#include "UI/Screens/Party/PartyKitchenWindow.h"

#include <string>

class PartySPAWindow : public PartyKitchenWindow {
public:
    // Null when there is no window controller or the window is refused. None preselects no item.
    static PartySPAWindow* Of(const Item* item);

    std::string ClassName() const override { return "PartySPAWindow"; }
    GuestTask::TaskType TaskType() const override { return GuestTask::Spa; }
    std::vector<Dish> Items() const override { return ItemsOfType("party_care"); }
    std::string FabricName() const override { return "spa"; }
    std::string BubbleTextCanNotCook() const override;
};
