/*
 * Binds the price texts of a table node on the first call and returns the same component on later
 * ones. A bone follower already on the node is reused, so the table doesn't add a second.
 */
#include "UI/Screens/Offers/OfferBuyItems3Table.h"

#include "UI/Screens/Train/TrainLayout.h"

#include "engine/scene/BoneFollower.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

OfferBuyItems3Table& OfferBuyItems3Table::On(engine::GameObject& node)
{
    if (auto* existing = node.GetComponent<OfferBuyItems3Table>()) {
        return *existing;
    }
    auto& table = node.AddComponent<OfferBuyItems3Table>();
    table.Price = TrainLayout::Text(node, "Price");
    table.OldPrice = TrainLayout::Text(node, "OldPrice");
    auto* follower = node.GetComponent<engine::BoneFollower>();
    table.BoneFollower = follower != nullptr ? follower : &node.AddComponent<engine::BoneFollower>();
    return table;
}
