/*
 * Carries the farmer pass through its life in the stored player record. InitSeason writes an offer
 * with "id" and "stage", the two fields that mark a pass as running; Start, TakePrizes and
 * MakeOrder then work on that offer in place, and closing it strips both fields but keeps the
 * totals from which InitSeason later decides whether the season can go on. Each command makes all
 * its refusals before its first write, so an error answer leaves the record as it was. Pass tokens
 * are ordinary held items: they are compared with a stage's threshold and not spent.
 */
#include "tools/devserver/FarmerPassRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace devserver {

namespace {

constexpr const char* PassType = "fp";

// The "fp" offer that the request's "aid" names; null when there is none.
Json* PassOfRequest(Json& record, const Json& request)
{
    Json* pass = RecordLookups::OfferOfRequest(record, request);
    return pass != nullptr && TextField(*pass, "type") == PassType ? pass : nullptr;
}

// The running pass: the "fp" offer that still has its stages.
Json* RunningPass(Json& record)
{
    auto offers = record.find("action");
    if (offers == record.end() || !offers->is_object()) {
        return nullptr;
    }
    // The first match wins, so the callers count on one pass running at a time. A closed pass has
    // lost "id" and "stage" and is passed over.
    for (auto& offer : *offers) {
        if (offer.is_object() && TextField(offer, "type") == PassType && offer.contains("id") && offer.contains("stage")) {
            return &offer;
        }
    }
    return nullptr;
}

// The prize items of a stage: one {"id", "cnt"} entry or a list of them.
Json PrizeOf(const Json& stage)
{
    // Always gives a list, so callers can add and show prizes one way; a stage without "rits"
    // gives an empty one.
    const Json prize = stage.value("rits", Json::array());
    return prize.is_object() ? Json::array({prize}) : prize;
}

// A stage can be taken once, when the tokens reach its "t" and, for a premium one, the pass is
// bought. With 20 tokens and "s" 0, the fresh track's stage at 5 can be taken, but the premium one
// at 15 cannot.
bool CanTake(const Json& pass, const Json& stage, int tokens)
{
    const bool premium = IntegerField(stage, "prm").value_or(0) > 0;
    // The taken mark may be stored as true or as a number above 0; both forms must count, or a
    // prize could be paid twice.
    const bool taken = BoolField(stage, "end") || IntegerField(stage, "end").value_or(0) > 0;
    return stage.is_object() && !taken && IntegerField(stage, "t").value_or(0) <= tokens
        && (!premium || IntegerField(pass, "s").value_or(0) > 0);
}

// Ends the pass: only the totals the season history reads stay.
void ClosePass(Json& pass)
{
    // Built aside and moved in whole, so every field not listed is dropped, among them "id",
    // "stage" and "s". "ttl" and "res_need" must stay: InitSeason reads them to tell a played
    // season and an unfinished one.
    Json kept = {{"type", PassType}};
    for (const char* key : {"ttl", "res_need", "res_last", "season", "init_tm", "init_its"}) {
        if (pass.contains(key)) {
            kept[key] = pass[key];
        }
    }
    pass = std::move(kept);
}

// The track a fresh season gets: free and premium prizes by turns.
Json SeasonTrack()
{
    struct Stage {
        int Tokens;
        bool Premium;
        int Item;
        int Count;
    };
    // Thresholds rise along the track: free prizes at 5, 30 and 75 tokens, premium ones at 15, 50
    // and 105.
    constexpr Stage stages[] = {{5, false, 10, 5}, {15, true, 11, 5}, {30, false, 1, 300}, {50, true, 10, 10},
        {75, false, 11, 10}, {105, true, 1, 800}};
    Json track = Json::object();
    int id = 1;
    for (const Stage& stage : stages) {
        // The prize is a single object here, the form that PrizeOf wraps into a list.
        Json entry = {{"t", stage.Tokens}, {"type", "chest_" + std::to_string(id)}, {"rits", {{"id", stage.Item}, {"cnt", stage.Count}}}};
        if (stage.Premium) {
            entry["prm"] = 1;
        }
        // The id is raised only after it has served as the key, so stage "1" has type "chest_1"
        // and the last is "6". TakePrizes looks stages up by these text keys.
        track[std::to_string(id++)] = std::move(entry);
    }
    return track;
}

Json PassAnswer(const Json& record, std::initializer_list<const char*> sections)
{
    return RecordLookups::ChangedSections(record, sections);
}

} // namespace

Json FarmerPassRules::TakePrizes(Json& record, const Json& request) const
{
    Json* pass = PassOfRequest(record, request);
    if (pass == nullptr || !pass->contains("stage") || !(*pass)["stage"].is_object()) {
        return ErrorAnswer("actionrwrs names no farmer pass of the player");
    }
    // Counted once, before any prize is added, so tokens won in this call do not open further
    // stages in it.
    const int tokens = HeldItems::Count(record, RecordLookups::ItemIdByCode(_catalogue.Items, "FarmerToken"));
    Json& stages = (*pass)["stage"];
    std::vector<std::string> taken;
    if (const auto stageId = IntegerField(request, "id")) {
        const auto stage = stages.find(std::to_string(*stageId));
        if (stage == stages.end() || !CanTake(*pass, *stage, tokens)) {
            return ErrorAnswer("actionrwrs names no prize the player can take");
        }
        taken.push_back(std::to_string(*stageId));
    } else {
        // Only the keys are gathered here. Finding nothing to take is no error on this path: the
        // answer then has an empty "drop", and "close" still works.
        for (auto stage = stages.begin(); stage != stages.end(); ++stage) {
            if (CanTake(*pass, stage.value(), tokens)) {
                taken.push_back(stage.key());
            }
        }
    }
    Json drop = Json::array();
    for (const std::string& stageId : taken) {
        // Marked as taken along with the payment, so CanTake refuses the stage next time.
        stages[stageId]["end"] = 1;
        const Json prize = PrizeOf(stages[stageId]);
        HeldItems::AddAll(record, prize, 1);
        // A decoration prize goes to the player's stash, whence the client flies it.
        if (const auto entity = IntegerField(stages[stageId], "eid")) {
            HeldItems::StoreEntities(record, Json::array({{{"ent_id", *entity}, {"cnt", 1}}}));
        }
        drop.push_back(Json{{"action", "actionrwrs"}, {"drop", prize}, {"add", true}});
    }
    // Comes after the payments, since closing removes the stages. With both "id" and "close", only
    // the named prize is paid and the others go with the track.
    if (IntegerField(request, "close").value_or(0) > 0) {
        ClosePass(*pass);
    }
    Json answer = PassAnswer(record, {"items", "action", "store"});
    answer["drop"] = std::move(drop);
    return answer;
}

Json FarmerPassRules::Start(Json& record, const Json& request) const
{
    Json* pass = PassOfRequest(record, request);
    if (pass == nullptr || !pass->contains("id")) {
        return ErrorAnswer("actionstep names no farmer pass of the player");
    }
    (*pass)["stp"] = 1;
    return PassAnswer(record, {"action"});
}

Json FarmerPassRules::MakeOrder(Json& record, const Json& request) const
{
    const std::string point = TextField(request, "point");
    // Both car points lead to the same ticket and the same board.
    const bool car = point == "car_order" || point == "car_order2";
    if (!car && point != "train") {
        return ErrorAnswer("actionfporder names no order point");
    }
    Json* pass = RunningPass(record);
    // An item code that gives id 0 is refused below, so no ticket is ever counted or taken under
    // that id.
    const std::int64_t ticket = RecordLookups::ItemIdByCode(_catalogue.Items, car ? "FarmerCarOrder" : "FarmerTrain");
    if (pass == nullptr || ticket == 0 || HeldItems::Count(record, ticket) < 1) {
        return ErrorAnswer("actionfporder needs a running pass and its ticket");
    }
    if (!car) {
        // Indexing creates the missing levels on the way, so a pass without train data starts from
        // 0 and gets 1.
        Json& free = (*pass)["p"]["train"]["free"];
        free = IntegerField((*pass)["p"]["train"], "free").value_or(0) + 1;
        HeldItems::Add(record, ticket, -1);
        return PassAnswer(record, {"items", "action"});
    }
    const std::int64_t token = RecordLookups::ItemIdByCode(_catalogue.Items, "FarmerToken");
    auto board = record.find("cordr2");
    if (board == record.end() || !board->is_object() || !board->contains("orders") || !(*board)["orders"].is_object()) {
        return ErrorAnswer("actionfporder finds no car order board");
    }
    // Each ticket marks one order. If the first order already pays tokens and the second does not,
    // the second gets one token and the next ticket moves on to a later order.
    for (auto& order : (*board)["orders"]) {
        Json& reward = order["rit"];
        const bool paysTokens = reward.is_array() && std::any_of(reward.begin(), reward.end(), [token](const Json& entry) {
            return IntegerField(entry, "id") == token;
        });
        if (!paysTokens) {
            // A missing or malformed reward becomes a list, since push_back needs an array or
            // null.
            if (!reward.is_array()) {
                reward = Json::array();
            }
            reward.push_back(Json{{"id", token}, {"cnt", 1}});
            HeldItems::Add(record, ticket, -1);
            return PassAnswer(record, {"items", "cordr2"});
        }
    }
    // Reached without a change, so the ticket is kept.
    return ErrorAnswer("actionfporder finds every car order paying pass tokens already");
}

const Json* FarmerPassRules::SeasonById(std::int64_t id) const
{
    // The catalogue is keyed by the season id as text.
    const auto found = _catalogue.Seasons.is_object() ? _catalogue.Seasons.find(std::to_string(id)) : _catalogue.Seasons.end();
    return found != _catalogue.Seasons.end() && found->is_object() ? &*found : nullptr;
}

const Json* FarmerPassRules::SeasonOfOffer(const Json& request) const
{
    const auto offerId = IntegerField(request, "aid");
    if (!offerId || !_catalogue.Seasons.is_object()) {
        return nullptr;
    }
    for (const auto& season : _catalogue.Seasons) {
        // The offer id is known to be present here, so a season without "action" cannot match by
        // both being empty.
        if (season.is_object() && IntegerField(season, "action") == offerId) {
            return &season;
        }
    }
    return nullptr;
}

// Played: the player's record of the season's offer has run ("ttl").
bool FarmerPassRules::SeasonPlayed(const Json& record, const Json* season) const
{
    // A null season or one without an offer counts as not played. The lookup wants a request, so a
    // small one with just the "aid" is made up.
    const auto offerId = season != nullptr ? IntegerField(*season, "action") : std::nullopt;
    const Json* offer = offerId ? RecordLookups::OfferOfRequest(record, Json{{"aid", *offerId}}) : nullptr;
    return offer != nullptr && IntegerField(*offer, "ttl").value_or(0) > 0;
}

Json FarmerPassRules::InitSeason(Json& record, const Json& request) const
{
    const Json* season = SeasonOfOffer(request);
    if (season == nullptr) {
        return ErrorAnswer("actioninit names no farmer pass season");
    }
    const std::int64_t offerId = IntegerField(request, "aid").value_or(0);
    const std::int64_t seasonId = IntegerField(*season, "id").value_or(0);
    const Json* offer = RecordLookups::OfferOfRequest(record, request);
    const bool played = SeasonPlayed(record, season);
    const bool running = offer != nullptr && offer->contains("id") && offer->contains("stage");
    // Seasons follow each other by id: season 3 asks for season 2 to be played, while a season
    // with no catalogue entry before it needs nothing.
    const Json* before = SeasonById(seasonId - 1);
    const bool fresh = !played && !running && (before == nullptr || SeasonPlayed(record, before));
    // "played" is true only when the offer was found, so reading through the pointer is valid
    // here.
    const bool continued = played && !running && IntegerField(*offer, "res_need").value_or(0) > 0;
    if (!fresh && !continued) {
        return ErrorAnswer("actioninit: the season can neither start nor continue");
    }
    std::int64_t seconds = SeasonSeconds;
    // A "ttl" above 0 is what SeasonPlayed looks for, and it outlives the closing of the pass.
    Json started = Json{{"type", PassType}, {"ttl", seconds}};
    if (continued) {
        const Json price = offer->value("init_its", Json::object());
        const std::int64_t itemId = IntegerField(price, "id").value_or(0);
        const std::int64_t count = IntegerField(price, "cnt").value_or(0);
        // Must precede the first write below. A price without a count is 0 and passes.
        if (count > 0 && HeldItems::Count(record, itemId) < count) {
            return ErrorAnswer("actioninit: too few items to continue the season");
        }
        HeldItems::Add(record, itemId, -count);
        seconds = IntegerField(*offer, "init_tm").value_or(SeasonSeconds);
        // A copy that keeps the totals; the fields set below replace the rest.
        started = *offer;
        // What was left is now being played again.
        started["res_need"] = 0;
    }
    started["id"] = offerId;
    started["season"] = seasonId;
    // A fresh season ends 2,592,000 seconds (30 days) from now, a continued one after its
    // "init_tm", or the same 30 days if it has none.
    started["tm"] = _clock() + seconds;
    started["stp"] = 0;
    started["res"] = RecordLookups::ItemIdByCode(_catalogue.Items, "FarmerToken");
    // A continued season gets a new track too, with no stage marked as taken.
    started["stage"] = SeasonTrack();
    started["p"] = {{"car_order", {{"free", 1}, {"tm", 0}}}, {"train", {{"free", 0}, {"tm", 0}}}};
    // Replaces the stored offer whole, so the pointer to the old one must not be used for its
    // former values after this.
    record["action"][std::to_string(offerId)] = std::move(started);
    return PassAnswer(record, {"items", "action"});
}

} // namespace devserver
