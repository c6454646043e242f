/*
 * Ends tasks and whole story offers, and runs the step and the gift of social group offers,
 * directly on the stored record. Each command first finds its offer as a pointer into the record,
 * makes its checks, and only then pays items, stores buildings and marks the offer or task through
 * that pointer. Story offers are looked up by their key in "story_actions", social group offers
 * through RecordLookups. Every accepted command answers with the same changed sections, built
 * after the last change so that they show the new state.
 */
#include "tools/devserver/StoryOfferRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <string>

namespace devserver {

namespace {

constexpr const char* WorkshopType = "master";
constexpr std::int64_t WorkshopStoreTask = 5;
constexpr const char* CircusType = "circus";
// The events whose task buildings the player places from the shop's store.
constexpr const char* TigerType = "tiger";
constexpr const char* ElephantType = "elephant";

// Gives a pointer into the record, so a write through it changes the stored offer. The const_cast
// only removes the const added for the lookup; the record itself is passed as mutable. Without an
// id or the "story_actions" section the result is null, which callers must check.
Json* StoryOffer(Json& record, const std::optional<std::int64_t>& offerId)
{
    const Json* offers = offerId ? ObjectField(record, "story_actions") : nullptr;
    return offers != nullptr ? const_cast<Json*>(ObjectField(*offers, std::to_string(*offerId))) : nullptr;
}

// Pays one item object, not a list. An owner without the key pays nothing, so tasks and offers may
// leave their reward out.
void GiveItem(Json& record, const Json& owner, const char* key)
{
    const Json* item = ObjectField(owner, key);
    if (item != nullptr) {
        HeldItems::Add(record, IntegerField(*item, "id").value_or(0), IntegerField(*item, "cnt").value_or(0));
    }
}

// Wraps the single building in a list, the form in which StoreEntities is given its rows here.
void StoreBuilding(Json& record, std::int64_t entityId, std::int64_t count)
{
    Json entry = Json::object();
    entry["ent_id"] = entityId;
    entry["cnt"] = count;
    HeldItems::StoreEntities(record, Json::array({entry}));
}

// A tiger task's extra reward: its items are paid, its buildings stored.
void GiveExtraReward(Json& record, const Json& task)
{
    const Json* extra = ObjectField(task, "data");
    if (extra == nullptr) {
        return;
    }
    HeldItems::AddAll(record, ArrayField(*extra, "its"), 1);
    for (const Json& building : ArrayField(*extra, "entity")) {
        const auto id = IntegerField(building, "id");
        const auto count = IntegerField(building, "cnt");
        // A row that lacks its id or its count is skipped, and the rows after it are still stored.
        if (id && count) {
            StoreBuilding(record, *id, *count);
        }
    }
}

Json ChangedOffers(const Json& record) { return RecordLookups::ChangedSections(record, {"items", "store", "story_actions", "action"}); }

} // namespace

Json StoryOfferRules::EndTask(Json& record, const Json& request) const
{
    Json* offer = StoryOffer(record, IntegerField(request, "aid"));
    const auto taskId = IntegerField(request, "task");
    Json* tasks = offer != nullptr ? const_cast<Json*>(ObjectField(*offer, "task")) : nullptr;
    Json* task = tasks != nullptr && taskId ? const_cast<Json*>(ObjectField(*tasks, std::to_string(*taskId))) : nullptr;
    if (task == nullptr) {
        return ErrorAnswer("story_action_task_end names no task of a story offer of the player");
    }
    // This check makes a task pay only once: the status turns to "end" below, so a repeated
    // command stops here.
    if (TextField(*task, "status") != "active") {
        return ErrorAnswer("story_action_task_end: the task is not active");
    }
    const std::string type = TextField(*offer, "type");
    const Json& handedIn = ArrayField(*task, "in_items");
    // Only a circus task takes items. Holding them is checked before anything is changed, since
    // the subtraction below does not check again.
    if (type == CircusType && !HeldItems::HoldsAll(record, handedIn)) {
        return ErrorAnswer("story_action_task_end: the player lacks the items the circus task takes");
    }
    if (type == CircusType) {
        HeldItems::AddAll(record, handedIn, -1);
    }
    (*task)["status"] = "end";
    GiveItem(record, *task, "its");
    const auto building = IntegerField(*task, "eid");
    // Only these tasks put their "eid" building into the store. A "master" task 5 with an "eid"
    // stores one building, while a "master" task 3 with an "eid" stores none.
    const bool storesBuilding = type == TigerType || type == ElephantType || type == CircusType
        || (type == WorkshopType && *taskId == WorkshopStoreTask);
    if (building && storesBuilding) {
        StoreBuilding(record, *building, 1);
    }
    if (type == TigerType) {
        GiveExtraReward(record, *task);
    }
    return ChangedOffers(record);
}

Json StoryOfferRules::End(Json& record, const Json& request) const
{
    Json* offer = StoryOffer(record, IntegerField(request, "id"));
    if (offer == nullptr) {
        return ErrorAnswer("story_action_end names no story offer of the player");
    }
    const Json* tasks = ObjectField(*offer, "task");
    // An offer without a "task" object counts as ended, and so does one whose "task" object is
    // empty, because all_of is true for no elements.
    const bool allEnded = tasks == nullptr
        || std::all_of(tasks->begin(), tasks->end(), [](const Json& task) { return TextField(task, "status") == "end"; });
    if (!allEnded) {
        return ErrorAnswer("story_action_end: a task of the offer is not ended");
    }
    GiveItem(record, *offer, "reward");
    (*offer)["id"] = 0;
    return ChangedOffers(record);
}

// The gift and step methods below do not look at the offer's type themselves, so a caller has to
// ask here first.
bool StoryOfferRules::ServesSocialGroup(Json& record, const Json& request)
{
    const Json* offer = RecordLookups::OfferOfRequest(record, request);
    return offer != nullptr && TextField(*offer, "type") == "sg";
}

Json StoryOfferRules::TakeSocialGroupGift(Json& record, const Json& request) const
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    // A taken gift leaves the offer with id 0, so a second request is refused here instead of
    // paying again.
    if (offer == nullptr || IntegerField(*offer, "id").value_or(0) <= 0) {
        return ErrorAnswer("actionrwrs: the social group gift is taken already");
    }
    if (IntegerField(*offer, "stp").value_or(0) < 1) {
        return ErrorAnswer("actionrwrs: the player has not joined the social group");
    }
    // An offer without a "rits" list is still ended, just without any items.
    if (offer->contains("rits") && (*offer)["rits"].is_array()) {
        HeldItems::AddAll(record, (*offer)["rits"], 1);
    }
    (*offer)["id"] = 0;
    return ChangedOffers(record);
}

Json StoryOfferRules::StepSocialGroup(Json& record, const Json& request) const
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    if (offer == nullptr || IntegerField(*offer, "id").value_or(0) <= 0) {
        return ErrorAnswer("actionstep: the social group offer is over");
    }
    const std::string link = TextField(request, "link");
    const Json& links = ArrayField(*offer, "links");
    // An empty code is refused before the search, so a request without "link" cannot match an
    // empty entry of the list.
    if (link.empty() || std::find(links.begin(), links.end(), Json(link)) == links.end()) {
        return ErrorAnswer("actionstep: the social group offer has no group on " + link);
    }
    (*offer)["stp"] = 1;
    return ChangedOffers(record);
}

} // namespace devserver
