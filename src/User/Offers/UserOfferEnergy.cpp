/*
 * Merges server records for a list of energy packs into tables keyed by entry index, and serves
 * the window with pictures, opening and the prize claim. Update lets the base class read the JSON
 * first and then maps the same object to the energy record, while ApplyEntry folds a single entry
 * into the stored tables. A field that an entry leaves out keeps the value stored before.
 */
#include "User/Offers/UserOfferEnergy.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferEnergy.h"
#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/OfferEnergyWindow.h"
#include "User/Offers/OfferPrizeClaim.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <algorithm>

void UserOfferEnergy::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicBankItems::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferEnergy>(data);
    if (record.Data) {
        ApplyData(*record.Data);
    }
}

void UserOfferEnergy::ApplyEntry(int index, const ServerOfferBankItem& entry)
{
    // Keeps an index from being listed twice: entries arriving as 3, 1, 3 leave 3, 1.
    if (std::find(ItemsKeys.begin(), ItemsKeys.end(), index) == ItemsKeys.end()) {
        ItemsKeys.push_back(index);
    }
    if (entry.Items) {
        // An empty price list means the pack has no premium-currency price.
        if (entry.Items->empty()) {
            priceItem.erase(index);
        } else {
            priceItem[index] = entry.Items->front();
        }
    }
    if (entry.RewardItems) {
        rewardItems[index] = *entry.RewardItems;
    }
}

void UserOfferEnergy::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferEnergyWindow::Of(std::static_pointer_cast<UserOfferEnergy>(shared_from_this()), addLogParams);
}

void UserOfferEnergy::LoadIconForItem(engine::Image* image, const Item* item, int itemIndex) const
{
    if (item == nullptr) {
        return;
    }
    // Uses find at both levels, since operator[] would insert and cannot be called in a const
    // method.
    if (const auto byItem = icons.find(itemIndex); byItem != icons.end()) {
        if (const auto name = byItem->second.find(item->Id); name != byItem->second.end()) {
            IconPlacer::LoadFromAssets(image, ItemsIconPath() + name->second).Done();
            return;
        }
    }
    IconPlacer::LoadItemImage(image, *item).Done();
}

engine::Promise<std::vector<ItemCount>> UserOfferEnergy::GetReward() { return OfferPrizeClaim::Claim(Id); }
