#pragma once
// The key/value parameters of one behaviour-log event, built step by step by
// windows, panels and the log itself. Every step sets its keys, replacing an
// earlier value, and returns the same builder.

#include "Static/Items/ItemCount.h"

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Contract;
class IServerLogsClip;
class UserBankPackItem;
class UserMapObject;
class UserOffer;
struct ServerPersOrder;

class ServerLogsParams {
public:
    using Map = engine::json::OrderedMap<std::string, engine::json::Value>;

    // The area id of the map on screen, none while no map is loaded; the map
    // side sets it.
    static inline std::function<std::optional<int>()> LoadedAreaId;

    ServerLogsParams() = default;
    explicit ServerLogsParams(Map params) : Params(std::move(params)) {}

    Map Params;

    // "Empty" for no entries, otherwise "key : value" for each entry, joined with ", ".
    std::string ToString() const;
    // A text value as it is, any other value as its JSON text.
    static std::string ValueText(const engine::json::Value& value);

    // "win" (or "panel") = the clip's class name when there is a clip, then AddAreaId.
    static ServerLogsParams OfWindow(const IServerLogsClip* window);
    static ServerLogsParams OfPanel(const IServerLogsClip* panel);
    // "data" = the text form of the value.
    static ServerLogsParams OfData(const engine::json::Value& data);

    // "area" = the loaded map's area id; nothing while no map is loaded.
    ServerLogsParams& AddAreaId();
    // "pos" = the bank item ids joined with ":"; nothing for none.
    ServerLogsParams& AddBankItems(const std::vector<int>& bankItemIds);
    // "pos" = the bank positions of the real packs (id 1 or more) joined with ":"; nothing for none.
    ServerLogsParams& AddBankPacks(const std::vector<std::shared_ptr<UserBankPackItem>>& packs);
    ServerLogsParams& AddBankTab(int tab);
    // The ids of the offer's bank positions appended to "pos"; nothing for none.
    ServerLogsParams& AddOffer(const UserOffer* offer);
    ServerLogsParams& RemoveBankPoses();
    ServerLogsParams& AddCustomParam(const std::string& key, engine::json::Value value);
    ServerLogsParams& AddCustomParams(const std::optional<Map>& params);
    // "val" = "upgr_" + upgrade, when given.
    ServerLogsParams& AddUpgrade(const std::optional<std::string>& upgrade);
    ServerLogsParams& AddQuest(int questId);
    ServerLogsParams& AddFor(const std::string& modelId);
    // "ref", when given.
    ServerLogsParams& AddNeedLevelRef(const std::optional<std::string>& referral);
    ServerLogsParams& AddNeedBuyRef(const std::optional<std::string>& referral);
    // "need" and "reward" as item lists.
    ServerLogsParams& AddUserPersOrder(const ServerPersOrder& order);
    // "reward" as an item list, when given.
    ServerLogsParams& AddReward(const std::optional<std::vector<ItemCount>>& items);
    // "ent", "ent_id" and "obj_id" of the object; nothing for none.
    ServerLogsParams& AddMapObject(const UserMapObject* mapObject);
    // "user" = 1 when true; nothing when false.
    ServerLogsParams& AddBankRef(bool byUser);
    ServerLogsParams& AddByUser(bool byUser);

    // "need" = "id:count".
    static Map OfNeedItem(const ItemCount& itemCount);
    // "need" = the item list.
    static Map OfNeedItems(const std::vector<ItemCount>& items);
    // "for" = the result item's code and "result" = "id:count"; empty without a result.
    static Map OfContract(const Contract& contract);
    static Map OfFor(const std::string& modelId);
    // None without a clip; otherwise "target" = its class name and its own "obj" when it has one.
    static std::optional<Map> OfTarget(const IServerLogsClip* clip);
    // "user" = 1 or 0.
    static Map OfUser(bool byUser);

    // "id:count" for each item, joined with "|"; empty for none.
    static std::string ItemCountsVectorToString(const std::vector<ItemCount>& items);

private:
    static ServerLogsParams OfClip(const char* key, const IServerLogsClip* clip);
};
