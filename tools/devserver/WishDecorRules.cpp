/*
 * Runs the pick and the payout of a wish decor. DecorOf finds the decor inside the stored record,
 * so Select and Restart change the record through its pointer, and Answer then copies the changed
 * state out. The clock divides the two commands: Select needs both end times to lie ahead, Restart
 * needs at least one of them reached.
 */
#include "tools/devserver/WishDecorRules.h"

#include "tools/devserver/HeldItems.h"

#include <algorithm>
#include <string>

namespace devserver {

namespace {

// The key of the picked box; empty when none is picked.
std::string PickedKey(const Json& decor)
{
    const auto selected = decor.find("selected");
    return selected != decor.end() && selected->is_string() ? selected->get<std::string>() : std::string();
}

// Null for an empty key as well as for a box that isn't there, so callers needn't test for a
// missing pick first.
const Json* BoxOf(const Json& decor, const std::string& key)
{
    const auto boxes = decor.find("box");
    if (key.empty() || boxes == decor.end() || !boxes->is_object()) {
        return nullptr;
    }
    const auto box = boxes->find(key);
    return box != boxes->end() && box->is_object() ? &*box : nullptr;
}

} // namespace

Json WishDecorRules::Select(Json& record, const Json& request) const
{
    Json* decor = DecorOf(record, request);
    if (decor == nullptr) {
        return ErrorAnswer("wish_tree_select names no wish decor");
    }
    const std::int64_t now = _clock();
    // A missing end time reads as 0 and so as over; an end equal to now is over too.
    if (IntegerField(*decor, "etm").value_or(0) <= now || IntegerField(*decor, "tm").value_or(0) <= now) {
        return ErrorAnswer("wish_tree_select: the gift cycle is over");
    }
    // A request without "box" reads as box 0, which must exist in the decor like any other.
    const std::int64_t box = IntegerField(request, "box").value_or(0);
    if (box == -1) {
        if (PickedKey(*decor).empty()) {
            return ErrorAnswer("wish_tree_select: no box is picked");
        }
        (*decor)["selected"] = "";
        return Answer(record, request, *decor);
    }
    // A new pick replaces the old one: the windows swap gifts with one command.
    const std::string key = std::to_string(box);
    if (BoxOf(*decor, key) == nullptr) {
        return ErrorAnswer("wish_tree_select names no box of the decor");
    }
    (*decor)["selected"] = key;
    return Answer(record, request, *decor);
}

Json WishDecorRules::Restart(Json& record, const Json& request) const
{
    Json* decor = DecorOf(record, request);
    if (decor == nullptr) {
        return ErrorAnswer("wish_tree_restart names no wish decor");
    }
    const std::int64_t now = _clock();
    const std::int64_t end = IntegerField(*decor, "etm").value_or(0);
    if (end > now && IntegerField(*decor, "tm").value_or(0) > now) {
        return ErrorAnswer("wish_tree_restart: the gift cycle is still running");
    }
    // Without a valid pick nothing is given, but the command still goes through. The pick is
    // cleared after the payout, so a repeated restart finds none and pays nothing.
    if (const Json* box = BoxOf(*decor, PickedKey(*decor))) {
        const Json gift = box->value("it", Json::object());
        // Both the box's "ad" and the request's "adp_id" are needed: a gift of 3 then adds 6,
        // otherwise 3.
        const bool doubled = IntegerField(*box, "ad").has_value() && IntegerField(request, "adp_id").has_value();
        HeldItems::Add(record, IntegerField(gift, "id").value_or(0), IntegerField(gift, "cnt").value_or(0) * (doubled ? 2 : 1));
    }
    (*decor)["selected"] = "";
    // With now at 1000 the new cycle ends at 15400, or at 9000 if the decor itself ends then. A
    // decor that is over keeps its old "tm".
    if (end > now) {
        (*decor)["tm"] = std::min(now + CYCLE_SECONDS, end);
    }
    return Answer(record, request, *decor);
}

Json* WishDecorRules::DecorOf(Json& record, const Json& request)
{
    const auto decors = record.find("wish_tree");
    if (decors == record.end() || !decors->is_object()) {
        return nullptr;
    }
    const auto area = decors->find(std::to_string(IntegerField(request, "areaid").value_or(0)));
    if (area == decors->end() || !area->is_object()) {
        return nullptr;
    }
    const auto decor = area->find(std::to_string(IntegerField(request, "id").value_or(0)));
    return decor != area->end() && decor->is_object() ? &*decor : nullptr;
}

Json WishDecorRules::Answer(const Json& record, const Json& request, const Json& decor)
{
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json area = Json::object();
    // The same key that DecorOf looks up, so the answer mirrors the record's nesting.
    area[std::to_string(IntegerField(request, "id").value_or(0))] = decor;
    Json decors = Json::object();
    decors[std::to_string(IntegerField(request, "areaid").value_or(0))] = std::move(area);
    Json user = {{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())}, {"wish_tree", std::move(decors)}};
    Json users = Json::object();
    users[uid] = std::move(user);
    return Json{{"users", std::move(users)}};
}

} // namespace devserver
