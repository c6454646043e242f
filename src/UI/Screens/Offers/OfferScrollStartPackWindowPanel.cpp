/*
 * Lays out the starter pack's rewards, with a big first wheel for a pack of three and the base
 * panel's layout for other counts. On adds the component and binds it at once, since SetupItems
 * works on the wheels that Bind has found.
 */
#include "UI/Screens/Offers/OfferScrollStartPackWindowPanel.h"

#include "Static/Items/Item.h"
#include "UI/Screens/Offers/ItemWheel.h"
#include "UI/Screens/Train/TrainLayout.h"

#include "engine/scene/GameObject.h"

#include <memory>
#include <vector>

OfferScrollStartPackWindowPanel& OfferScrollStartPackWindowPanel::On(engine::GameObject& node)
{
    if (auto* existing = node.GetComponent<OfferScrollStartPackWindowPanel>()) {
        return *existing;
    }
    auto& panel = node.AddComponent<OfferScrollStartPackWindowPanel>();
    panel.Bind(node);
    return panel;
}

void OfferScrollStartPackWindowPanel::Bind(engine::GameObject& node)
{
    OfferScrollPackWindowPanel::Bind(node);
    if (engine::GameObject* ticket = TrainLayout::Node(node, "_itemWheelBigTicket")) {
        _itemWheelBigTicket = &ItemWheel::On(*ticket);
    }
    if (engine::GameObject* regular = TrainLayout::Node(node, "_itemWheelBigRegular")) {
        _itemWheelBigRegular = &ItemWheel::On(*regular);
    }
}

void OfferScrollStartPackWindowPanel::SetupItems()
{
    // Both big wheels are hidden before the count is checked, so neither lingers from an earlier
    // layout when the base panel takes over or the other wheel is chosen.
    ShowWheel(_itemWheelBigTicket.Get(), false);
    ShowWheel(_itemWheelBigRegular.Get(), false);
    const std::vector<ItemCount> items = PositionData()->GetAllItems();
    // Only three rewards are laid out apart; a pack of one, which has no
    // starter layout, takes the ordinary one as the other counts do.
    if (items.size() != 3) {
        OfferScrollPackWindowPanel::SetupItems();
        return;
    }
    for (ItemWheel* wheel : {_itemWheel1.Get(), _itemWheelBigRight.Get()}) {
        ShowWheel(wheel, false);
    }
    ShowGroup(false);
    const std::shared_ptr<Item> first = items[0].GetItem();
    // A reward whose item is null counts as no ticket and goes to the regular wheel.
    const bool ticket = first != nullptr && first->IsBuildTicketUpgrade();
    ShowOnWheel(ticket ? _itemWheelBigTicket.Get() : _itemWheelBigRegular.Get(), items[0]);
    ShowOnWheel(_itemWheel2.Get(), items[1]);
    ShowOnWheel(_itemWheel3.Get(), items[2]);
}
