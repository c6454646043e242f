/*
 * Marks a friend's posted tree wishes as helped and returns just those wishes. HelpTrees reaches
 * the stored list through TreeWishesOf, lets IsWishToHelp choose the entries and edits them in
 * place, so the friend's record and the answer agree.
 */
#include "tools/devserver/WishRules.h"

#include <cstdint>
#include <string>

namespace devserver {

namespace {

constexpr std::int64_t WISH_POSTED = 1;
constexpr std::int64_t WISH_HELPED = 2;
// Object 0 in area 1 asks to help with every posted tree wish.
constexpr std::int64_t ALL_TREES_OBJECT = 0;
constexpr std::int64_t ALL_TREES_AREA = 1;

Json* TreeWishesOf(Json& record)
{
    const auto wish = record.find("wish");
    if (wish == record.end() || !wish->is_object()) {
        return nullptr;
    }
    const auto trees = wish->find("trees");
    if (trees == wish->end() || !trees->is_object()) {
        return nullptr;
    }
    const auto data = trees->find("data");
    return data != trees->end() && data->is_array() ? &*data : nullptr;
}

// A wish already helped fails the status test, so a repeated help doesn't overwrite its first
// helper.
bool IsWishToHelp(const Json& wish, std::int64_t objectId, std::int64_t areaId)
{
    if (!wish.is_object() || IntegerField(wish, "status").value_or(0) != WISH_POSTED) {
        return false;
    }
    if (objectId == ALL_TREES_OBJECT && areaId == ALL_TREES_AREA) {
        return true;
    }
    // A wish that lacks one of the ids doesn't match, as an empty optional never equals a number.
    return IntegerField(wish, "obj_id") == objectId && IntegerField(wish, "area_id") == areaId;
}

// What the wish's owner learns of its helper.
Json HelperInfo(const Json& helper)
{
    const Json info = helper.value("info", Json::object());
    Json shown = {{"uid", TextField(info, "uid")}};
    // Copied only when present; the rest of the helper's "info" isn't passed on.
    for (const char* key : {"fn", "ln", "avatar", "level"}) {
        if (info.contains(key)) {
            shown[key] = info[key];
        }
    }
    return Json{{"info", std::move(shown)}};
}

} // namespace

Json WishRules::HelpTrees(Json& friendRecord, const Json& helper, const Json& request) const
{
    // Missing ids become -1 and not 0, so that a request without "id" can't turn into object 0's
    // help with every tree.
    const std::int64_t objectId = IntegerField(request, "id").value_or(-1);
    const std::int64_t areaId = IntegerField(request, "areaid").value_or(-1);
    Json* wishes = TreeWishesOf(friendRecord);
    if (wishes == nullptr) {
        return ErrorAnswer("the friend has no tree wishes");
    }
    Json helped = Json::array();
    for (Json& wish : *wishes) {
        if (IsWishToHelp(wish, objectId, areaId)) {
            wish["status"] = WISH_HELPED;
            wish["user"] = HelperInfo(helper);
            // Copied after both changes, so that the answer shows the new status and the helper.
            helped.push_back(wish);
        }
    }
    // Nothing has been written when this list is empty, so the refusal has nothing to undo.
    if (helped.empty()) {
        return ErrorAnswer("no posted wish for that tree");
    }
    const std::string uid = TextField(friendRecord.value("info", Json::object()), "uid");
    Json user = {{"info", {{"uid", uid}}}};
    user["wish"]["trees"]["data"] = std::move(helped);
    Json users = Json::object();
    users[uid] = std::move(user);
    return Json{{"users", std::move(users)}};
}

} // namespace devserver
