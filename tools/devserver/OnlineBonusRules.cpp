/*
 * Serves "actionrwrs" for the online bonus: Claim finds the offer and goes to TakeBox when the
 * request has "task", otherwise to NewChain. Both measure time with the clock given to the
 * constructor and finish their checks before changing the offer. The box status ties them
 * together: TakeBox sets it to "end" and NewChain clears it.
 */
#include "tools/devserver/OnlineBonusRules.h"

#include "tools/devserver/AdvertPartnerRules.h"
#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

namespace {

// A chain whose record gives no length of its own lasts a day.
constexpr std::int64_t OnlineBonusDefaultChain = 86400;

// Serves and Claim share this lookup, so they agree on which requests belong here.
Json* OnlineBonusOfRequest(Json& record, const Json& request)
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    return offer != nullptr && TextField(*offer, "type") == "online" ? offer : nullptr;
}

} // namespace

bool OnlineBonusRules::Serves(Json& record, const Json& request) { return OnlineBonusOfRequest(record, request) != nullptr; }

Json OnlineBonusRules::Claim(Json& record, const Json& request) const
{
    Json* offer = OnlineBonusOfRequest(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionrwrs names no online bonus of the player");
    }
    return request.contains("task") ? TakeBox(record, request, *offer) : NewChain(record, *offer);
}

Json OnlineBonusRules::TakeBox(Json& record, const Json& request, Json& offer) const
{
    const auto taskId = IntegerField(request, "task");
    // "tasks" is tested with contains first, so a refused request does not add an empty section to
    // the offer.
    Json* tasks = offer.contains("tasks") && offer["tasks"].is_object() ? &offer["tasks"] : nullptr;
    const std::string key = taskId ? std::to_string(*taskId) : std::string();
    if (tasks == nullptr || !tasks->contains(key) || !(*tasks)[key].is_object()) {
        return ErrorAnswer("actionrwrs names no box of the online bonus");
    }
    Json& task = (*tasks)[key];
    if (TextField(task, "s") == "end") {
        return ErrorAnswer("actionrwrs: the online bonus box was already taken");
    }
    // With "stm" 1000 and "tm" 300 the box opens at 1300: a claim at 1299 is refused, one at 1300
    // is paid.
    const std::int64_t opensAt = IntegerField(offer, "stm").value_or(0) + IntegerField(task, "tm").value_or(0);
    if (_clock() < opensAt) {
        return ErrorAnswer("actionrwrs: the online bonus box is not open yet");
    }
    Json prize = task.contains("rits") && task["rits"].is_array() ? task["rits"] : Json::array();
    const bool byAdvert = request.contains("adp_id");
    if (byAdvert) {
        const auto point = IntegerField(task, "advert_id");
        // The last of the checks: no refusal can follow once the watched advert has been used.
        if (!point || !AdvertPartnerRules::UseWatchedAdvert(record, request, *point)) {
            return ErrorAnswer("actionrwrs: no watched advert of the box's point");
        }
        const Json adReward = task.value("advert_reward", Json::object());
        if (adReward.contains("items") && adReward["items"].is_array()) {
            // The advert's items replace the normal reward, they are not added to it. Without such
            // a list the normal reward stays.
            prize = adReward["items"];
        }
    }
    // Set before the answer is built, so the "action" section sent back shows the box as taken.
    task["s"] = "end";
    HeldItems::AddAll(record, prize, 1);
    Json answer = byAdvert ? RecordLookups::ChangedSections(record, {"items", "action", "adverts"})
                           : RecordLookups::ChangedSections(record, {"items", "action"});
    answer["drop"] = Json::array({Json{{"action", "actionrwrs"}, {"drop", prize}, {"show", true}}});
    return answer;
}

Json OnlineBonusRules::NewChain(Json& record, Json& offer) const
{
    const std::int64_t now = _clock();
    const std::int64_t end = IntegerField(offer, "tm").value_or(0);
    if (now < end) {
        return ErrorAnswer("actionrwrs: the online bonus chain is still running");
    }
    // Worked out before "stm" is overwritten. A chain from 1000 to 4600 is 3600 long, so one
    // restarted at 5000 ends at 8600. A missing "stm" gives 0 and so the default length.
    const std::int64_t length = end - IntegerField(offer, "stm").value_or(end);
    offer["stm"] = now;
    offer["tm"] = now + (length > 0 ? length : OnlineBonusDefaultChain);
    if (offer.contains("tasks") && offer["tasks"].is_object()) {
        for (auto& [id, task] : offer["tasks"].items()) {
            // TakeBox refuses boxes marked "end", so clearing the status lets each box be paid
            // again in the new chain.
            task["s"] = "";
        }
    }
    return RecordLookups::ChangedSections(record, {"action"});
}

} // namespace devserver
