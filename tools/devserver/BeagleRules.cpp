#include "tools/devserver/BeagleRules.h"

#include "tools/devserver/HeldItems.h"

#include <string>
#include <utility>

namespace devserver {

namespace {

// The island's beagle record; null when the player has none there.
Json* IslandBeagle(Json& record, const std::string& areaKey)
{
    if (!record.contains("maps") || !record["maps"].is_object() || !record["maps"].contains(areaKey)) {
        return nullptr;
    }
    Json& map = record["maps"][areaKey];
    return map.is_object() && map.contains("beagle") && map["beagle"].is_object() ? &map["beagle"] : nullptr;
}

} // namespace

Json BeagleRules::TakeReward(Json& record, const Json& request) const
{
    const auto areaId = IntegerField(request, "id");
    if (!areaId || *areaId <= 0 || *areaId > INT32_MAX) {
        return ErrorAnswer("story_beagle needs the island's positive \"id\"");
    }
    const std::string areaKey = std::to_string(*areaId);
    Json* beagle = IslandBeagle(record, areaKey);
    if (beagle == nullptr || ArrayField(*beagle, "xy").empty()) {
        return ErrorAnswer("story_beagle names an island without a chest");
    }
    const bool byItems = BoolField(request, "open_it");
    const auto advertId = IntegerField(request, "adp_id");
    Json price = Json::array();
    if (byItems) {
        if (!beagle->contains("open_it") || !(*beagle)["open_it"].is_object()) {
            return ErrorAnswer("story_beagle: the chest has no opening price");
        }
        price.push_back((*beagle)["open_it"]);
        if (!HeldItems::HoldsAll(record, price)) {
            return ErrorAnswer("story_beagle lacks the chest's opening price");
        }
    } else if (advertId) {
        if (IntegerField(*beagle, "open_adp_id") != advertId) {
            return ErrorAnswer("story_beagle names another advert point");
        }
    } else if (IntegerField(*beagle, "open_time").value_or(0) > _clock()) {
        return ErrorAnswer("story_beagle: the chest is still closed");
    }
    HeldItems::AddAll(record, price, -1);
    const Json reward = ArrayField(*beagle, "rits");
    HeldItems::AddAll(record, reward, 1);
    (*beagle)["xy"] = Json::array();

    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json user = {{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())}};
    user["maps"][areaKey]["beagle"] = {{"xy", Json::array()}};
    Json users = Json::object();
    users[uid] = std::move(user);
    Json answer{{"users", std::move(users)}};
    if (!reward.empty()) {
        answer["drop"] = Json::array({{{"action", "story_beagle"}, {"show", true}, {"drop", reward}}});
    }
    return answer;
}

} // namespace devserver
