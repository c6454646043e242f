/*
 * Ends timed party stages and pays out pass rows and idol rewards by editing the player's record
 * in place. Each command looks up the running offer through PartyOffer, checks the request against
 * it, and only then moves the stage, items and taken lists. PartyAnswer comes last, because it
 * builds the reply from the record as it stands at that moment. PartyOffer, PartyAnswer and
 * StartCollecting keep no state and are also used by the submarine or task rules, so a change to
 * them reaches those commands too.
 */
#include "tools/devserver/PartyRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

namespace {

// Values of the "stage" member in the offer's "progress". PartyTaskRules.cpp has its own constants
// for 0 and 1, which must stay equal to these.
constexpr std::int64_t STARS_COLLECT = 0;
constexpr std::int64_t MAIN_GUEST = 1;
constexpr std::int64_t COOL_DOWN = 2;

// The premium pass flag comes as 1 or true.
bool HasPremium(const Json& offer)
{
    return BoolField(offer, "prm") || IntegerField(offer, "prm").value_or(0) > 0;
}

// The last argument of AddAll is a factor on the counts: 1 gives the items here, while prices
// elsewhere are taken with -1.
void GiveReward(Json& record, const Json& reward)
{
    HeldItems::AddAll(record, ArrayField(reward, "items"), 1);
    HeldItems::StoreEntities(record, ArrayField(reward, "entities"));
}

// Entries that are not integers are passed over, so a malformed one does not stop the search.
bool Lists(const Json& taken, std::int64_t index)
{
    return std::any_of(taken.begin(), taken.end(),
        [index](const Json& entry) { return entry.is_number_integer() && entry.get<std::int64_t>() == index; });
}

// One track of the pass: its rewards and the list of the rows taken.
struct Track {
    const char* Rewards;
    const char* Taken;
};
constexpr Track FREE{"reward", "reward_end"};
constexpr Track PREMIUM{"premium_reward", "premium_reward_end"};

// The rows of the track that are open (their stars reached) and not taken.
std::vector<std::int64_t> OpenRows(const Json& pass, const Track& track)
{
    const Json& stars = ArrayField(pass, "stars");
    const std::int64_t progress = IntegerField(pass, "progress").value_or(0);
    const Json& taken = ArrayField(pass, track.Taken);
    std::vector<std::int64_t> rows;
    // The row number is the position in "stars". With stars [0, 10, 25], a progress of 12 and row
    // 0 already taken, row 1 is the only one returned: 10 is reached and 25 is not.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const auto index = static_cast<std::int64_t>(i);
        if (stars[i].is_number_integer() && stars[i].get<std::int64_t>() <= progress && !Lists(taken, index)) {
            rows.push_back(index);
        }
    }
    return rows;
}

// Expects rows that OpenRows has just returned, because nothing here checks the stars or the taken
// list again. An empty list of rows pays nothing but still leaves the taken list as an array.
void TakeRows(Json& record, Json& pass, const Track& track, const std::vector<std::int64_t>& rows)
{
    // The taken list first: adding a member to the pass moves its others.
    Json& taken = pass[track.Taken];
    if (!taken.is_array()) {
        taken = Json::array();
    }
    const Json& rewards = ArrayField(pass, track.Rewards);
    for (const std::int64_t row : rows) {
        // A row past the end of the rewards pays nothing, yet it is recorded as taken below and so
        // does not come up as open again.
        if (static_cast<std::size_t>(row) < rewards.size()) {
            GiveReward(record, rewards[row]);
        }
        taken.push_back(row);
    }
}

} // namespace

// The const version does the search and the other one forwards to it. The rfind from position 0
// tests the start of the type only: "party_x" matches, "my_party" does not. A request without
// "aid" finds nothing.
const Json* PartyRules::PartyOffer(const Json& record, const Json& request)
{
    // A party is a story offer: it lives among the record's "story_actions".
    const auto offerId = IntegerField(request, "aid");
    const Json* offers = offerId ? ObjectField(record, "story_actions") : nullptr;
    const Json* offer = offers != nullptr ? ObjectField(*offers, std::to_string(*offerId)) : nullptr;
    // An ended party (its "id" 0) serves nothing more.
    return offer != nullptr && offer->is_object() && TextField(*offer, "type").rfind("party", 0) == 0
            && IntegerField(*offer, "id").value_or(0) != 0
        ? offer
        : nullptr;
}

Json* PartyRules::PartyOffer(Json& record, const Json& request)
{
    // Casting the const away is allowed because the record came in as non-const; as_const only
    // selects the other overload and keeps this one from calling itself.
    return const_cast<Json*>(PartyOffer(std::as_const(record), request));
}

Json PartyRules::PartyAnswer(const Json& record, const Json& request, const Json& offer)
{
    Json answer = RecordLookups::ChangedSections(record, {"items", "store"});
    // The key comes from the request's "aid", so callers whose request names the party under "id"
    // have to pass a small request with "aid" instead.
    Json& answered = RecordLookups::ChangedUser(answer, record)["story_actions"][std::to_string(
        IntegerField(request, "aid").value_or(0))];
    // This is a copy, so the erasures below touch the answer and leave the record's offer whole.
    answered = offer;
    // The submarine's store reaches the client as additions only, and its run mark never.
    if (answered.contains("submarine") && answered["submarine"].is_object()) {
        answered["submarine"].erase("store");
        answered["submarine"].erase("started");
    }
    return answer;
}

Json PartyRules::EndStage(Json& record, const Json& request) const
{
    Json* offer = PartyOffer(record, request);
    if (offer == nullptr || IntegerField(request, "stage") != STARS_COLLECT) {
        return ErrorAnswer("story_action_stage: no party offer, or a stage other than 0");
    }
    Json& progress = (*offer)["progress"];
    if (!progress.is_object()) {
        return ErrorAnswer("story_action_stage: the party has no progress");
    }
    const std::int64_t stage = IntegerField(progress, "stage").value_or(STARS_COLLECT);
    const std::int64_t now = _clock();
    // In a timed stage "last_calc" holds the moment the stage ends. With now at 1000, a value of
    // 1000 passes and 1001 is refused; a missing value is read as 1001 and is refused as well.
    if ((stage != MAIN_GUEST && stage != COOL_DOWN) || IntegerField(progress, "last_calc").value_or(now + 1) > now) {
        return ErrorAnswer("story_action_stage: the stage is not a timed one that has ended");
    }
    StartCollecting(progress, now);
    return PartyAnswer(record, request, *offer);
}

// Also called by the task rules when the main guest leaves early, so both ways back to collecting
// reset the same three members.
void PartyRules::StartCollecting(Json& progress, std::int64_t now)
{
    progress["stage"] = STARS_COLLECT;
    progress["stars"] = 0;
    // The star loss counts from the moment collecting starts again.
    progress["last_calc"] = now;
}

Json PartyRules::TakePassRewards(Json& record, const Json& request) const
{
    Json* offer = PartyOffer(record, request);
    Json* pass = offer != nullptr && offer->contains("battlepass") ? &(*offer)["battlepass"] : nullptr;
    if (pass == nullptr || !pass->is_object()) {
        return ErrorAnswer("story_action_battlepass: no party pass");
    }
    const bool premium = HasPremium(*offer);
    // The presence of the member picks the mode, not its value. A "tid" that holds no integer is
    // therefore refused further down instead of being read as a request for every open row.
    const bool oneFree = request.contains("tid");
    const bool onePremium = request.contains("ptid");
    if (oneFree && onePremium) {
        return ErrorAnswer("story_action_battlepass: \"tid\" and \"ptid\" together");
    }
    if (oneFree || onePremium) {
        const Track& track = oneFree ? FREE : PREMIUM;
        const auto index = IntegerField(request, oneFree ? "tid" : "ptid");
        const std::vector<std::int64_t> open = OpenRows(*pass, track);
        // The test for a missing index has to stand before the find, which reads the index.
        if ((onePremium && !premium) || !index || std::find(open.begin(), open.end(), *index) == open.end()) {
            return ErrorAnswer("story_action_battlepass: the row is not open, is taken, or needs the premium pass");
        }
        TakeRows(record, *pass, track, {*index});
        return PartyAnswer(record, request, *offer);
    }
    // Both lists are worked out before anything is paid, so the refusal for having nothing to take
    // comes before any reward is given. Without the premium pass the paid list stays empty, and
    // open premium rows do not count.
    const std::vector<std::int64_t> free = OpenRows(*pass, FREE);
    const std::vector<std::int64_t> paid = premium ? OpenRows(*pass, PREMIUM) : std::vector<std::int64_t>{};
    if (free.empty() && paid.empty()) {
        return ErrorAnswer("story_action_battlepass: no open row to take");
    }
    TakeRows(record, *pass, FREE, free);
    TakeRows(record, *pass, PREMIUM, paid);
    return PartyAnswer(record, request, *offer);
}

Json PartyRules::TakeIdolReward(Json& record, const Json& request) const
{
    Json* offer = PartyOffer(record, request);
    Json* pass = offer != nullptr && offer->contains("battlepass") ? &(*offer)["battlepass"] : nullptr;
    // Each step tests with contains before indexing, since indexing a missing key on a non-const
    // Json would insert it.
    Json* idol = pass != nullptr && pass->is_object() && pass->contains("totem") ? &(*pass)["totem"] : nullptr;
    Json* waiting = idol != nullptr && idol->is_object() && idol->contains("reward") ? &(*idol)["reward"] : nullptr;
    if (waiting == nullptr || !waiting->is_array() || waiting->empty()) {
        return ErrorAnswer("story_action_battlepass_totem: no idol reward waits");
    }
    // The reward is paid while it is still at the front; erasing it first would leave the next
    // one, or nothing, in its place. One call pays one reward.
    GiveReward(record, waiting->front());
    waiting->erase(waiting->begin());
    return PartyAnswer(record, request, *offer);
}

} // namespace devserver
