/*
 * Turns game objects into the key/value entries of a log event. The OfWindow, OfPanel and OfData
 * factories start a builder, the Add steps write straight into its Params and return it for
 * chaining, while OfTarget and its siblings hand back plain maps. Lists are flattened to text,
 * with ":" inside an item or between ids and "|" between items. Order of calls matters where steps
 * share a key: a later write replaces an earlier one, except that AddOffer extends "pos".
 */
#include "Network/Logs/ServerLogsParams.h"

#include "Network/Logs/IServerLogsClip.h"
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Bank/UserBankItem.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferBuyTimePositions.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* POS = "pos";

// Ids 3, 7 and 12 become "3:7:12"; no ids give an empty text.
std::string Joined(const std::vector<int>& ids)
{
    std::string text;
    for (int id : ids) {
        // Every id adds at least one character, so an empty text means that no id has been written
        // yet.
        if (!text.empty()) {
            text += ':';
        }
        text += std::to_string(id);
    }
    return text;
}

std::string ItemText(const ItemCount& item) { return std::to_string(item.ItemId) + ":" + std::to_string(item.Count); }

// A missing list and an empty list both come out as empty text.
std::string ItemsText(const std::optional<std::vector<ItemCount>>& items)
{
    return items ? ServerLogsParams::ItemCountsVectorToString(*items) : std::string();
}

} // namespace

std::string ServerLogsParams::ToString() const
{
    if (Params.empty()) {
        return "Empty";
    }
    std::string text;
    for (const auto& [key, value] : Params) {
        if (!text.empty()) {
            text += ", ";
        }
        text += key + " : " + ValueText(value);
    }
    return text;
}

std::string ServerLogsParams::ValueText(const engine::json::Value& value)
{
    // Dumping a text value would wrap it in JSON quotes, so text is taken directly; the number 5
    // becomes "5".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

ServerLogsParams ServerLogsParams::OfWindow(const IServerLogsClip* window) { return OfClip("win", window); }

ServerLogsParams ServerLogsParams::OfPanel(const IServerLogsClip* panel) { return OfClip("panel", panel); }

// Without a clip the key is left out, but the event can still carry the area.
ServerLogsParams ServerLogsParams::OfClip(const char* key, const IServerLogsClip* clip)
{
    ServerLogsParams params;
    if (clip != nullptr) {
        params.Params[key] = clip->ClassName();
    }
    params.AddAreaId();
    return params;
}

ServerLogsParams ServerLogsParams::OfData(const engine::json::Value& data)
{
    ServerLogsParams params;
    // The value is stored as text even when it is a map, so "data" never holds nested JSON.
    params.Params["data"] = ValueText(data);
    return params;
}

ServerLogsParams& ServerLogsParams::AddAreaId()
{
    // Calling an empty std::function throws, so an unset hook is treated like no loaded map.
    std::optional<int> areaId = LoadedAreaId ? LoadedAreaId() : std::nullopt;
    if (areaId) {
        Params["area"] = *areaId;
    }
    return *this;
}

ServerLogsParams& ServerLogsParams::AddBankItems(const std::vector<int>& bankItemIds)
{
    // An empty list leaves an earlier "pos" in place instead of blanking it.
    if (!bankItemIds.empty()) {
        Params[POS] = Joined(bankItemIds);
    }
    return *this;
}

ServerLogsParams& ServerLogsParams::AddBankPacks(const std::vector<std::shared_ptr<UserBankPackItem>>& packs)
{
    std::vector<int> positions;
    for (const auto& pack : packs) {
        // Null entries and packs with an id below 1 are skipped; what is logged is BankPos, not
        // the id that was tested.
        if (pack != nullptr && pack->Id >= 1) {
            positions.push_back(pack->BankPos);
        }
    }
    return AddBankItems(positions);
}

ServerLogsParams& ServerLogsParams::AddOffer(const UserOffer* offer)
{
    // The cast below yields null for a null offer as well, so that case passes both branches and
    // leaves the list empty.
    std::vector<int> ids;
    // A timed positions offer names only what it shows on sale.
    if (const auto* timed = dynamic_cast<const UserOfferBuyTimePositions*>(offer)) {
        ids = timed->GetBankItemsIdsToLog();
    } else if (offer != nullptr) {
        for (const auto& bankItem : offer->BankItemsToList()) {
            if (bankItem != nullptr) {
                ids.push_back(bankItem->Id);
            }
        }
        // Many offers sell their one position only as the main item; one that
        // is also in the map is named once.
        if (offer->BankItem != nullptr && std::find(ids.begin(), ids.end(), offer->BankItem->Id) == ids.end()) {
            ids.push_back(offer->BankItem->Id);
        }
    }
    // Returning here keeps an earlier "pos" untouched and avoids a dangling separator.
    if (ids.empty()) {
        return *this;
    }
    const auto old = Params.find(POS);
    // The old value is copied as text before the key is overwritten, which also covers a "pos" set
    // as a number through AddCustomParam.
    const std::string before = old != Params.end() ? ValueText(old->second) : std::string();
    // With "4:9" already stored and id 12 found, the result is "4:9:12". Ids already in the old
    // text are not compared with the new ones. AddBankItems called afterwards would replace the
    // whole text.
    Params[POS] = before.empty() ? Joined(ids) : before + ":" + Joined(ids);
    return *this;
}

ServerLogsParams& ServerLogsParams::AddBankTab(int tab)
{
    Params["tab"] = tab;
    return *this;
}

ServerLogsParams& ServerLogsParams::RemoveBankPoses()
{
    // Erasing a key that is absent does nothing, so this can be called at any point of the chain.
    Params.erase(POS);
    return *this;
}

ServerLogsParams& ServerLogsParams::AddCustomParam(const std::string& key, engine::json::Value value)
{
    Params[key] = std::move(value);
    return *this;
}

ServerLogsParams& ServerLogsParams::AddCustomParams(const std::optional<Map>& params)
{
    if (params) {
        for (const auto& [key, value] : *params) {
            // Entries given here win over the ones already in the builder; keys not named stay as
            // they were.
            Params[key] = value;
        }
    }
    return *this;
}

ServerLogsParams& ServerLogsParams::AddUpgrade(const std::optional<std::string>& upgrade)
{
    if (upgrade) {
        // An upgrade "gold" is logged as "upgr_gold".
        Params["val"] = "upgr_" + *upgrade;
    }
    return *this;
}

ServerLogsParams& ServerLogsParams::AddQuest(int questId)
{
    Params["qst"] = questId;
    return *this;
}

ServerLogsParams& ServerLogsParams::AddFor(const std::string& modelId)
{
    Params["for"] = modelId;
    return *this;
}

ServerLogsParams& ServerLogsParams::AddNeedLevelRef(const std::optional<std::string>& referral)
{
    if (referral) {
        Params["ref"] = *referral;
    }
    return *this;
}

ServerLogsParams& ServerLogsParams::AddNeedBuyRef(const std::optional<std::string>& referral)
{
    // Both referral steps share the key "ref", so when both are given the later one stays.
    return AddNeedLevelRef(referral);
}

ServerLogsParams& ServerLogsParams::AddUserPersOrder(const ServerPersOrder& order)
{
    // Both keys are written even when a list is missing, unlike AddReward, which then leaves
    // "reward" alone.
    Params["need"] = ItemsText(order.NeedItems);
    Params["reward"] = ItemsText(order.Reward);
    return *this;
}

ServerLogsParams& ServerLogsParams::AddReward(const std::optional<std::vector<ItemCount>>& items)
{
    if (items) {
        Params["reward"] = ItemCountsVectorToString(*items);
    }
    return *this;
}

ServerLogsParams& ServerLogsParams::AddMapObject(const UserMapObject* mapObject)
{
    if (mapObject == nullptr) {
        return *this;
    }
    // An object without an entity is still logged, by "obj_id" alone.
    if (mapObject->Entity) {
        Params["ent"] = mapObject->Entity->ModelId;
        Params["ent_id"] = mapObject->Entity->Id;
    }
    Params["obj_id"] = mapObject->Id;
    return *this;
}

ServerLogsParams& ServerLogsParams::AddBankRef(bool byUser)
{
    // False does not clear a "user" set earlier; OfUser is the form that writes an explicit 0.
    if (byUser) {
        Params["user"] = 1;
    }
    return *this;
}

ServerLogsParams& ServerLogsParams::AddByUser(bool byUser) { return AddBankRef(byUser); }

ServerLogsParams::Map ServerLogsParams::OfNeedItem(const ItemCount& itemCount)
{
    return {{"need", ItemText(itemCount)}};
}

ServerLogsParams::Map ServerLogsParams::OfNeedItems(const std::vector<ItemCount>& items)
{
    return {{"need", ItemCountsVectorToString(items)}};
}

ServerLogsParams::Map ServerLogsParams::OfContract(const Contract& contract)
{
    const std::optional<ItemCount> result = contract.Result();
    if (!result) {
        return {};
    }
    const auto item = result->GetItem();
    // When the item lookup finds nothing, "for" is empty text and "result" still names the id and
    // count.
    return {{"for", item ? item->ModelId : std::string()}, {"result", ItemText(*result)}};
}

ServerLogsParams::Map ServerLogsParams::OfFor(const std::string& modelId) { return {{"for", modelId}}; }

std::optional<ServerLogsParams::Map> ServerLogsParams::OfTarget(const IServerLogsClip* clip)
{
    if (clip == nullptr) {
        return std::nullopt;
    }
    Map map{{"target", clip->ClassName()}};
    // The local copy keeps the clip's parameters alive while the iterator below points into them.
    // Of these only "obj" is taken over.
    std::optional<ServerLogsParams> own = clip->LogParams();
    if (own) {
        auto found = own->Params.find("obj");
        if (found != own->Params.end()) {
            map["obj"] = found->second;
        }
    }
    return map;
}

ServerLogsParams::Map ServerLogsParams::OfUser(bool byUser) { return {{"user", byUser ? 1 : 0}}; }

// Item 5 with count 2 and item 8 with count 1 give "5:2|8:1".
std::string ServerLogsParams::ItemCountsVectorToString(const std::vector<ItemCount>& items)
{
    std::string text;
    for (const ItemCount& item : items) {
        if (!text.empty()) {
            text += '|';
        }
        text += ItemText(item);
    }
    return text;
}
