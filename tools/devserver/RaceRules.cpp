/*
 * Runs a community race on a player's JSON record: members join with an animal, take tasks from a
 * shared board, and finished tasks add to the community's result. Nearly all of the state sits
 * under "global", in "reces" for the race and "cmmnt" for the player's own community. Each command
 * calls Find first and works through the pointers it sets, and most finish with Answer. Join comes
 * before TakeTask, and EndTask closes the newest task. GenerateReward must precede TakeReward,
 * while threshold rewards depend on the community's result alone.
 */
#include "tools/devserver/RaceRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace devserver {

namespace {

// Highest slot number that TakeTask accepts; slots count from 1.
constexpr int BOARD_SLOTS = 12;
// Amount GenerateReward puts into the final reward, the same for everyone.
constexpr std::int64_t FINAL_REWARD_COINS = 300;
// The catalogue spells the league's cooldown with a Cyrillic first letter.
constexpr const char* COOLDOWN_KEY = "сooldown";
// A sample community's members' race tasks, which only the race's details send.
constexpr const char* RIVAL_TASKS_KEY = "_race_tasks";

// Makes the member an object if it is missing or of another type, so calls can be chained down a
// path that does not exist yet. A value of another type is lost.
Json& ObjectMember(Json& parent, const char* key)
{
    Json& member = parent[key];
    if (!member.is_object()) {
        member = Json::object();
    }
    return member;
}

// A list that is missing or not an array contains nothing, so callers can ask before creating it.
bool Contains(const Json& list, const std::string& uid)
{
    return list.is_array() && std::find(list.begin(), list.end(), Json(uid)) != list.end();
}

// Reads a number from the league's settings; one that is missing counts as 0.
std::int64_t Price(const Json& league, const char* key) { return IntegerField(league, key).value_or(0); }

// The client's choice of threshold items: one field a threshold row, joined
// by "|", each the 1-based place of the item marked in its row or empty.
std::vector<std::string> ChoiceFields(const std::string& text)
{
    // There is one field more than there are bars, so "2||1" gives "2", "" and "1", and an empty
    // text gives one empty field. Keeping the empty ones holds field and row numbers in step.
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        fields.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

// A short decimal text (at most four digits) as a number; 0 for any other text.
std::size_t SmallNumber(const std::string& text)
{
    // These tests keep std::stoul from throwing: it sees only digits, and four of them cannot
    // overflow. The lambda takes unsigned char because std::isdigit is undefined for negative
    // values.
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return 0;
    }
    return static_cast<std::size_t>(std::stoul(text));
}

// The place chosen in row i; 0 when the row has no mark.
std::size_t ChosenPlace(const std::vector<std::string>& fields, std::size_t i)
{
    // The row index counts from 0, while the place returned counts from 1. Rows beyond the end of
    // a short text count as unmarked.
    return i < fields.size() ? SmallNumber(fields[i]) : 0;
}

// The value of level `level` (1-based) of an animal's property `sport`; 0 when it has none.
std::int64_t LevelValue(const Json& animal, std::int64_t sport, std::size_t level)
{
    const Json& sports = ArrayField(animal, "upgrade");
    if (sport < 1 || static_cast<std::size_t>(sport) > sports.size() || !sports[sport - 1].is_object()) {
        return 0;
    }
    const Json& levels = ArrayField(sports[sport - 1], "levels");
    return level >= 1 && level <= levels.size() && levels[level - 1].is_object() ? IntegerField(levels[level - 1], "val").value_or(0) : 0;
}

// A task runs until it is ended, removed or out of time. One whose time is up thus no longer
// blocks taking another, though it still fills a place in the list.
bool Running(const Json& task, std::int64_t now)
{
    return IntegerField(task, "end").value_or(0) <= 0 && IntegerField(task, "rm").value_or(0) <= 0
        && IntegerField(task, "tm").value_or(0) > now;
}

} // namespace

// What Find gathers for one command. The pointers aim into the record passed in, so writes through
// them change it, and they must not outlive the call.
struct RaceRules::Race {
    std::string Uid;
    Json* Races = nullptr;
    Json* Community = nullptr; // the player's community in "reces"/"cmmnt"
    Json* Own = nullptr;       // the global "cmmnt" of the player
};

// The five catalogue parts must outlive this object if its members are references to them; the
// clock and the role function are moved in. The role function may be empty, which RemoveGlobalTask
// allows for.
RaceRules::RaceRules(Catalogue catalogue, Clock clock, MemberRole role)
    : _leagues(catalogue.Leagues)
    , _animals(catalogue.Animals)
    , _items(catalogue.Items)
    , _neighbours(catalogue.Neighbours)
    , _communities(catalogue.Communities)
    , _crystals(RecordLookups::ItemIdByCode(catalogue.Items, "Money2"))
    , _ticket(RecordLookups::ItemIdByCode(catalogue.Items, "ticket_race"))
    , _clock(std::move(clock))
    , _role(std::move(role))
{
}

// Needs three things: a community id in the player's own "cmmnt", a race in "reces", and that
// community's entry inside the race. The pointers are set only once all are found; on failure
// `error` says which part is lacking.
bool RaceRules::Find(Json& record, Race& race, std::string& error) const
{
    race.Uid = TextField(record.value("info", Json::object()), "uid");
    Json& global = ObjectMember(record, "global");
    Json* own = global.contains("cmmnt") && global["cmmnt"].is_object() ? &global["cmmnt"] : nullptr;
    Json* races = global.contains("reces") && global["reces"].is_object() ? &global["reces"] : nullptr;
    const std::string cid = own != nullptr ? TextField(*own, "id") : std::string();
    if (cid.empty() || races == nullptr) {
        error = "the player's community runs no race";
        return false;
    }
    Json& communities = ObjectMember(*races, "cmmnt");
    if (!communities.contains(cid) || !communities[cid].is_object()) {
        error = "the player's community is not in the race";
        return false;
    }
    race.Races = races;
    race.Community = &communities[cid];
    race.Own = own;
    return true;
}

// Null when the league id is unknown, so callers must test it. Most of them then treat the price
// or limit as 0, while BuySlot refuses.
const Json* RaceRules::League(const Race& race) const
{
    return ObjectField(_leagues, TextField(*race.Own, "lid"));
}

// Creates the path down to the player's list if needed and returns the list in the record itself,
// so a push or an edit is stored directly.
Json& RaceRules::OwnTasks(Race& race)
{
    Json& tasks = ObjectMember(ObjectMember(*race.Own, "tasks"), "data");
    Json& mine = tasks[race.Uid];
    if (!mine.is_array()) {
        mine = Json::array();
    }
    return mine;
}

// Copies from the record, so it has to come after the edits. It sends the race and the own
// community whole.
Json RaceRules::Answer(const Json& record)
{
    Json answer = RecordLookups::ChangedSections(record, {"items", "ranim"});
    const Json& global = record.value("global", Json::object());
    answer["global"] = {{"reces", global.value("reces", Json::object())}, {"cmmnt", global.value("cmmnt", Json::object())}};
    return answer;
}

Json RaceRules::Join(Json& record, const Json& request) const
{
    Race race;
    std::string error;
    if (!Find(record, race, error)) {
        return ErrorAnswer("cmmntraceinit: " + error);
    }
    const std::int64_t now = _clock();
    // Kept in a named copy because `schedule` points into it; a temporary would be gone by the
    // next statement.
    const Json schedules = race.Races->value("time", Json::object());
    const Json* schedule = ObjectField(schedules, std::to_string(IntegerField(request, "tid").value_or(0)));
    // The start belongs to the window and the end does not: for 100 to 200, joining works at 100
    // and at 199 but not at 200.
    if (schedule == nullptr || IntegerField(*schedule, "stime").value_or(0) > now || IntegerField(*schedule, "etime").value_or(0) <= now) {
        return ErrorAnswer("cmmntraceinit: no running race schedule");
    }
    if (Contains(race.Community->value("au", Json::array()), race.Uid)) {
        return ErrorAnswer("cmmntraceinit: the player races already");
    }
    const std::string animalId = std::to_string(IntegerField(request, "aid").value_or(0));
    Json& animals = ObjectMember(record, "ranim");
    const Json* catalogue = ObjectField(_animals, animalId);
    if (catalogue == nullptr || !animals.contains(animalId) || !BoolField(animals[animalId], "b")
        || IntegerField(animals[animalId], "rtm").value_or(0) > now) {
        return ErrorAnswer("cmmntraceinit: the animal is not the player's or is busy");
    }
    // The race's "typeid" picks the sport, and the same number is the key of the animal's property
    // that counts in it.
    const std::string sport = std::to_string(IntegerField(*race.Races, "typeid").value_or(1));
    const std::int64_t level = IntegerField(animals[animalId].value("type", Json::object()).value(sport, Json::object()), "lvl").value_or(1);
    Json& community = *race.Community;
    // A member who joins races in the community's race from now on: its record names the race.
    if (TextField(*race.Own, "rid").empty()) {
        (*race.Own)["rid"] = TextField(*race.Races, "id");
    }
    // Two lists are kept. "ru" names each member once and feeds CommunityInfo; "au" is the one
    // that refuses a second Join and that TakeTask demands.
    if (!community["ru"].is_array()) {
        community["ru"] = Json::array();
    }
    if (!Contains(community["ru"], race.Uid)) {
        community["ru"].push_back(race.Uid);
    }
    if (!community["au"].is_array()) {
        community["au"] = Json::array();
    }
    community["au"].push_back(race.Uid);
    if (!community["ra"].is_array()) {
        community["ra"] = Json::array();
    }
    // The level is stored as text beside the animal id and fixes the bonus: BonusPercent reads it
    // from here, so later upgrades do not change this race.
    community["ra"].push_back(Json::array({race.Uid, animalId, std::to_string(level)}));
    // Marks the animal as busy until the race ends, which blocks another Join with it.
    animals[animalId]["rtm"] = IntegerField(*race.Races, "etm").value_or(now);
    return Answer(record);
}

Json RaceRules::TakeTask(Json& record, const Json& request) const
{
    Race race;
    std::string error;
    if (!Find(record, race, error)) {
        return ErrorAnswer("cmmnttskinit: " + error);
    }
    const std::int64_t now = _clock();
    if (!Contains(race.Community->value("au", Json::array()), race.Uid) || IntegerField(*race.Races, "etm").value_or(0) <= now) {
        return ErrorAnswer("cmmnttskinit: the player does not race");
    }
    const std::int64_t slotId = IntegerField(request, "id").value_or(0);
    Json& board = ObjectMember(*race.Community, "data");
    const std::string slotKey = std::to_string(slotId);
    if (slotId < 1 || slotId > BOARD_SLOTS || !board.contains(slotKey) || !board[slotKey].is_object()) {
        return ErrorAnswer("cmmnttskinit: no such board task");
    }
    Json& slot = board[slotKey];
    if (IntegerField(slot, "tm").value_or(0) > now) {
        return ErrorAnswer("cmmnttskinit: the board task is cooling down");
    }
    const Json* league = League(race);
    Json& mine = OwnTasks(race);
    // The list keeps ended and removed tasks, so they use up the allowance too. With 8 from the
    // league and 1 bought, the tenth task is refused.
    const std::int64_t allowed = (league != nullptr ? Price(*league, "max_user_tasks") : 0)
        + IntegerField(race.Own->value("tasks", Json::object()), "buy").value_or(0);
    if (static_cast<std::int64_t>(mine.size()) >= allowed) {
        return ErrorAnswer("cmmnttskinit: no free task slot");
    }
    if (std::any_of(mine.begin(), mine.end(), [now](const Json& task) { return Running(task, now); })) {
        return ErrorAnswer("cmmnttskinit: a task runs already");
    }
    // The task starts as a copy of the board slot, but "tm" changes its meaning: on the slot it
    // ends the cooldown, on the task it is the deadline. It must therefore be overwritten here.
    Json task = slot;
    // Numbers run from 1 in the order of taking. They stay unique because tasks are marked as
    // ended or removed and not erased.
    task["num"] = static_cast<std::int64_t>(mine.size()) + 1;
    task["prg"] = 0;
    task["tm"] = now + IntegerField(slot, "time").value_or(0);
    task.erase("relay_tm");
    mine.push_back(std::move(task));
    // Starts the cooldown of the shared slot, so no member can take it again before then. Without
    // a league the slot is free at once.
    slot["tm"] = now + (league != nullptr ? Price(*league, COOLDOWN_KEY) : 0);
    return Answer(record);
}

Json RaceRules::BuySlot(Json& record, const Json&) const
{
    Race race;
    std::string error;
    if (!Find(record, race, error)) {
        return ErrorAnswer("cmmnttskbuy: " + error);
    }
    const Json* league = League(race);
    const std::int64_t price = league != nullptr ? Price(*league, "task_money2") : 0;
    // The league is tested first, because without one the price would read as 0 and the slot would
    // cost nothing.
    if (league == nullptr || HeldItems::Count(record, _crystals) < price) {
        return ErrorAnswer("cmmnttskbuy: not enough crystals");
    }
    HeldItems::Add(record, _crystals, -price);
    Json& tasks = ObjectMember(*race.Own, "tasks");
    // TakeTask adds this count to the league's limit. The price does not depend on it.
    tasks["buy"] = IntegerField(tasks, "buy").value_or(0) + 1;
    return Answer(record);
}

// Ends a board slot's cooldown early, for a ticket or for crystals in proportion to the time left.
Json RaceRules::SpeedUp(Json& record, const Json& request) const
{
    Race race;
    std::string error;
    if (!Find(record, race, error)) {
        return ErrorAnswer("cmmnttskup: " + error);
    }
    Json& board = ObjectMember(*race.Community, "data");
    const std::string slotKey = std::to_string(IntegerField(request, "id").value_or(0));
    const std::int64_t now = _clock();
    if (!board.contains(slotKey) || IntegerField(board[slotKey], "tm").value_or(0) <= now) {
        return ErrorAnswer("cmmnttskup: the board task is not cooling down");
    }
    if (IntegerField(request, "ticket").value_or(0) == 1) {
        if (_ticket == 0 || HeldItems::Count(record, _ticket) < 1) {
            return ErrorAnswer("cmmnttskup: no race ticket");
        }
        HeldItems::Add(record, _ticket, -1);
    } else {
        const Json* league = League(race);
        const std::int64_t cooldown = league != nullptr ? Price(*league, COOLDOWN_KEY) : 0;
        const std::int64_t left = IntegerField(board[slotKey], "tm").value_or(0) - now;
        // Rounded up: 300 left of 1200 at a full price of 5 gives 1.25, hence 2. Reading the
        // league here needs no null test, since the cooldown is above 0 only when there is a
        // league.
        const auto share = cooldown > 0
            ? static_cast<std::int64_t>(std::ceil(static_cast<double>(left) * static_cast<double>(Price(*league, "money2")) / static_cast<double>(cooldown)))
            : 0;
        const std::int64_t paid = IntegerField(request, "c").value_or(0);
        // The share shrinks with time, so a slightly older and higher amount passes, and it is
        // charged as named.
        if (paid < share || HeldItems::Count(record, _crystals) < paid) {
            return ErrorAnswer("cmmnttskup: not paid");
        }
        HeldItems::Add(record, _crystals, -paid);
    }
    board[slotKey]["tm"] = now;
    return Answer(record);
}

// The request's "id" is the task's "num" in the player's own list, not a board slot.
Json RaceRules::RemoveTask(Json& record, const Json& request) const
{
    Race race;
    std::string error;
    if (!Find(record, race, error)) {
        return ErrorAnswer("cmmnttskdel: " + error);
    }
    const std::int64_t id = IntegerField(request, "id").value_or(0);
    for (Json& task : OwnTasks(race)) {
        if (IntegerField(task, "num").value_or(0) == id && IntegerField(task, "end").value_or(0) <= 0
            && IntegerField(task, "rm").value_or(0) <= 0) {
            // Marked and not erased: erasing would shift the numbering that TakeTask derives from
            // the list's size and would give the used place back.
            task["rm"] = 1;
            return Answer(record);
        }
    }
    return ErrorAnswer("cmmnttskdel: no such task of the player");
}

Json RaceRules::RemoveGlobalTask(Json& record, const Json& request) const
{
    Race race;
    std::string error;
    if (!Find(record, race, error)) {
        return ErrorAnswer("cmmnttskgldel: " + error);
    }
    Json& board = ObjectMember(*race.Community, "data");
    const std::string slotKey = std::to_string(IntegerField(request, "id").value_or(0));
    if (ObjectField(board, slotKey) == nullptr) {
        return ErrorAnswer("cmmnttskgldel: no such board task");
    }
    Json& slot = board[slotKey];
    const std::int64_t now = _clock();
    const bool flower = IntegerField(slot, "relay").value_or(0) >= 1;
    const std::int64_t relayEnd = IntegerField(slot, "relay_tm").value_or(0);
    // A "relay_tm" of 0 means no end is set. With the clock at 500, a slot whose relay ended at
    // 400 has expired, and one ending at 600 has not.
    const bool expired = flower && relayEnd >= 1 && relayEnd <= now;
    // An expired relay skips this block, so any member may clear it and no new cooldown starts. In
    // the other case the role must be 1 to 3 and the slot must not be cooling down. Without a role
    // function the role is 0 and the request is refused.
    if (!expired) {
        const int role = _role ? _role(record) : 0;
        if (role < 1 || role > 3) {
            return ErrorAnswer("cmmnttskgldel: only the leaders and elders remove board tasks");
        }
        if (IntegerField(slot, "tm").value_or(0) > now) {
            return ErrorAnswer("cmmnttskgldel: the board task is cooling down");
        }
        const Json* league = League(race);
        slot["tm"] = now + (league != nullptr ? Price(*league, COOLDOWN_KEY) : 0);
    }
    // Zeroed, not dropped: a key the answer leaves out keeps the client's old value.
    if (flower) {
        slot["relay"] = 0;
        slot["relay_tm"] = 0;
        slot.erase("id");
    }
    return Answer(record);
}

Json RaceRules::EndTask(Json& record, const Json&) const
{
    Race race;
    std::string error;
    if (!Find(record, race, error)) {
        return ErrorAnswer("cmmnttskend: " + error);
    }
    Json& mine = OwnTasks(race);
    if (mine.empty()) {
        return ErrorAnswer("cmmnttskend: the player has no task");
    }
    // The newest task is the one to end, since TakeTask adds to the back and refuses while another
    // runs.
    Json& task = mine.back();
    if (IntegerField(task, "end").value_or(0) > 0 || IntegerField(task, "rm").value_or(0) > 0
        || IntegerField(task, "prg").value_or(0) < IntegerField(task, "cnt").value_or(0)) {
        return ErrorAnswer("cmmnttskend: the task has not reached its count");
    }
    task["end"] = 1;
    Json& community = *race.Community;
    // The award and the animal's share of it, halves to even as the client shows it.
    const std::int64_t award = IntegerField(task, "rwrd").value_or(0);
    // With 5 percent, an award of 50 gives 2.5 and rounds to 2, while 150 gives 7.5 and rounds to
    // 8. This rests on the default rounding mode, which std::nearbyint follows.
    const auto bonus = static_cast<std::int64_t>(std::nearbyint(static_cast<float>(award * BonusPercent(record, race)) / 100.0f));
    // Adds to the whole community's result, which TakeThresholdRewards compares with the steps.
    community["res"] = IntegerField(community, "res").value_or(0) + award + bonus;
    return Answer(record);
}

// Adds the value of the animal's level in the race's sport to the bonus of the items held for it;
// 4 and 3 give 7 percent. A player without a well-formed "ra" entry, or with an animal the
// catalogue lacks, gets 0.
std::int64_t RaceRules::BonusPercent(const Json& record, const Race& race) const
{
    const Json& entries = ArrayField(*race.Community, "ra");
    const auto mine = std::find_if(entries.begin(), entries.end(), [&race](const Json& entry) {
        // Matches the triple Join writes: uid, animal id and level, with the last two as text. The
        // type tests keep the get calls below from throwing.
        return entry.is_array() && entry.size() == 3 && entry[0] == race.Uid && entry[1].is_string() && entry[2].is_string();
    });
    const Json* animal = mine != entries.end() ? ObjectField(_animals, (*mine)[1].get<std::string>()) : nullptr;
    if (animal == nullptr) {
        return 0;
    }
    const std::int64_t sport = IntegerField(*race.Races, "typeid").value_or(1);
    return LevelValue(*animal, sport, SmallNumber((*mine)[2].get<std::string>())) + ClothesBonus(record, *animal, sport);
}

// The animal lists item ids for each sport, and "race_bonus" holds what each is worth. A held item
// counts once, however many the player has.
std::int64_t RaceRules::ClothesBonus(const Json& record, const Json& animal, std::int64_t sport) const
{
    const Json* clothes = ObjectField(animal, "bonus");
    const Json* bonuses = ObjectField(_items, "race_bonus");
    if (clothes == nullptr || bonuses == nullptr) {
        return 0;
    }
    std::int64_t bonus = 0;
    for (const Json& itemId : ArrayField(*clothes, std::to_string(sport))) {
        const Json* item = itemId.is_number_integer() ? ObjectField(*bonuses, std::to_string(itemId.get<std::int64_t>())) : nullptr;
        if (item != nullptr && HeldItems::Count(record, itemId.get<std::int64_t>()) > 0) {
            bonus += IntegerField(*item, "bonus").value_or(0);
        }
    }
    return bonus;
}

// Describes one community of the race, the player's own or a rival. It builds its own reply and
// not Answer's, because "cmmnt" here carries the community asked for.
Json RaceRules::CommunityInfo(Json& record, const Json& request) const
{
    Race race;
    std::string error;
    if (!Find(record, race, error)) {
        return ErrorAnswer("cmmntraceinfo: " + error);
    }
    const std::string cid = TextField(request, "id");
    // A named copy, since `community` points into it until the end of the method.
    const Json communities = race.Races->value("cmmnt", Json::object());
    const Json* community = ObjectField(communities, cid);
    if (community == nullptr) {
        return ErrorAnswer("cmmntraceinfo: no such community in the race");
    }
    Json users = Json::object();
    for (const Json& uid : ArrayField(*community, "ru")) {
        if (uid.is_string()) {
            users[uid.get<std::string>()] = {{"info", MemberInfo(record, uid.get<std::string>())}};
        }
    }
    Json info = {{"id", cid}, {"users", std::move(users)}};
    const bool own = cid == TextField(*race.Own, "id");
    // The player's record holds tasks for the own community only; a rival's come from the
    // catalogue.
    info["tasks"] = own ? race.Own->value("tasks", Json::object()) : RivalTasks(cid);
    return Json{{"global", {{"cmmnt", std::move(info)}}}};
}

Json RaceRules::MemberInfo(const Json& record, const std::string& uid) const
{
    const Json own = record.value("info", Json::object());
    const Json* neighbour = ObjectField(_neighbours, uid);
    // Looks at the player first, then at the neighbours, then through the communities. A neighbour
    // without "info" ends the search there and gets the fallback below, with the uid as its name.
    const Json* known = TextField(own, "uid") == uid ? &own
        : neighbour != nullptr                     ? ObjectField(*neighbour, "info")
                                                   : CommunityMember(uid);
    if (known == nullptr) {
        return {{"uid", uid}, {"fn", uid}};
    }
    Json info = {{"uid", uid}};
    // Only these fields are passed on, and one that is absent is left out and not sent empty.
    for (const char* key : {"fn", "ln", "level", "avatar"}) {
        if (known->contains(key)) {
            info[key] = (*known)[key];
        }
    }
    return info;
}

Json RaceRules::RivalTasks(const std::string& cid) const
{
    const Json* community = _communities.is_object() ? ObjectField(_communities, cid) : nullptr;
    const Json* tasks = community != nullptr ? ObjectField(*community, RIVAL_TASKS_KEY) : nullptr;
    // The fallback still has an empty "data", so a reader finds the same shape with or without
    // tasks.
    return tasks != nullptr ? *tasks : Json{{"data", Json::object()}};
}

// Goes through the communities one by one and stops at the first that lists the uid, even if that
// member has no "info", in which case the result is null.
const Json* RaceRules::CommunityMember(const std::string& uid) const
{
    if (!_communities.is_object()) {
        return nullptr;
    }
    for (const auto& [cid, community] : _communities.items()) {
        const Json* users = community.is_object() ? ObjectField(community, "users") : nullptr;
        const Json* member = users != nullptr ? ObjectField(*users, uid) : nullptr;
        if (member != nullptr) {
            return ObjectField(*member, "info");
        }
    }
    return nullptr;
}

Json RaceRules::GenerateReward(Json& record, const Json&) const
{
    Race race;
    std::string error;
    if (!Find(record, race, error)) {
        return ErrorAnswer("cmmntgenrwrd: " + error);
    }
    Json& tasks = ObjectMember(*race.Own, "tasks");
    // "lcalc" makes this a one-time step: a second run would write a fresh reward with "end" at 0
    // and let it be taken again.
    if (IntegerField(*race.Races, "etm").value_or(0) > _clock() || IntegerField(tasks, "lcalc").value_or(0) > 0) {
        return ErrorAnswer("cmmntgenrwrd: the race runs or was counted");
    }
    tasks["lcalc"] = 1;
    // Sets only "r" inside "rwrd", so the threshold rows under "t" stay as they are.
    ObjectMember(tasks, "rwrd")["r"] = {{"end", 0}, {"its", Json::array({{{"id", 1}, {"cnt", FINAL_REWARD_COINS}}})}};
    return Answer(record);
}

// Charges the price once for the whole mix, however many rows change. At least one open row is
// required before anything is paid.
Json RaceRules::MixReward(Json& record, const Json& request) const
{
    Race race;
    std::string error;
    if (!Find(record, race, error)) {
        return ErrorAnswer("cmmntgenrwrd2: " + error);
    }
    Json& rows = ObjectMember(ObjectMember(*race.Own, "tasks"), "rwrd")["t"];
    const Json* league = League(race);
    const std::int64_t price = league != nullptr ? Price(*league, "gen_money2") : 0;
    const bool open = rows.is_array()
        && std::any_of(rows.begin(), rows.end(), [](const Json& row) { return IntegerField(row, "end").value_or(0) <= 0; });
    if (!open) {
        return ErrorAnswer("cmmntgenrwrd2: no threshold offers to mix");
    }
    if (HeldItems::Count(record, _crystals) < price) {
        return ErrorAnswer("cmmntgenrwrd2: not enough crystals");
    }
    HeldItems::Add(record, _crystals, -price);
    // A marked item stays; every other open row draws anew, here the next of
    // its offers first: the sample has no reward pool to draw from.
    const std::vector<std::string> marks = ChoiceFields(TextField(request, "skip"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Json& items = rows[i]["its"];
        // Any non-zero mark keeps its row: "|2" leaves the second row alone and turns the first.
        // Rows already taken, or with a single offer, do not change either.
        if (IntegerField(rows[i], "end").value_or(0) <= 0 && ChosenPlace(marks, i) == 0 && items.is_array() && items.size() > 1) {
            // Turns the offers by one, so A, B, C becomes B, C, A, and a row of three is back at
            // its start after three mixes.
            std::rotate(items.begin(), items.begin() + 1, items.end());
        }
    }
    return Answer(record);
}

Json RaceRules::TakeReward(Json& record, const Json&) const
{
    Race race;
    std::string error;
    if (!Find(record, race, error)) {
        return ErrorAnswer("cmmntrwrd: " + error);
    }
    Json& tasks = ObjectMember(*race.Own, "tasks");
    Json& rewards = ObjectMember(tasks, "rwrd");
    if (IntegerField(tasks, "lcalc").value_or(0) <= 0 || !rewards.contains("r") || IntegerField(rewards["r"], "end").value_or(0) > 0) {
        return ErrorAnswer("cmmntrwrd: no counted reward to take");
    }
    // A copy, used both for the payment and for the "drop" part of the answer.
    const Json items = rewards["r"].value("its", Json::array());
    HeldItems::AddAll(record, items, 1);
    rewards["r"]["end"] = 1;
    Json answer = Answer(record);
    answer["drop"] = Json::array({Json{{"action", "cmmntrwrd"}, {"drop", items}, {"show", true}}});
    return answer;
}

// Pays each threshold row that the community's result has reached and the player has not taken,
// with one offer from each row.
Json RaceRules::TakeThresholdRewards(Json& record, const Json& request) const
{
    Race race;
    std::string error;
    if (!Find(record, race, error)) {
        return ErrorAnswer("cmmntrwrdthr: " + error);
    }
    Json& rewards = ObjectMember(ObjectMember(*race.Own, "tasks"), "rwrd");
    const Json* league = League(race);
    // An empty list for the references below to fall back on; being static, it outlives each call.
    static const Json none = Json::array();
    const Json& thresholds = league != nullptr ? ArrayField(*league, "thresholds") : none;
    const Json& steps = thresholds.empty() || !thresholds[0].is_array() ? none : thresholds[0];
    const std::int64_t score = IntegerField(*race.Community, "res").value_or(0);
    if (!rewards["t"].is_array()) {
        return ErrorAnswer("cmmntrwrdthr: no threshold rewards");
    }
    const std::vector<std::string> choice = ChoiceFields(TextField(request, "its"));
    std::vector<std::size_t> reached;
    Json paid = Json::array();
    for (std::size_t i = 0; i < rewards["t"].size() && i < steps.size(); ++i) {
        const Json& reward = rewards["t"][i];
        // Row i belongs to step i. With a result of 500 and steps of 100, 400 and 900, the first
        // two rows pay and the third waits.
        if (IntegerField(reward, "end").value_or(0) > 0 || score < IntegerField(steps[i], "cnt").value_or(0)) {
            continue;
        }
        const Json& offers = ArrayField(reward, "its");
        // An unmarked row pays its first offer, so a choice of "2||" takes the second offer of row
        // 1 and the first of row 2.
        const std::size_t place = std::max<std::size_t>(ChosenPlace(choice, i), 1);
        if (place > offers.size()) {
            // Nothing has been marked or paid at this point, so one bad choice refuses the whole
            // request. That is why the rows reached are collected first and marked in a loop of
            // their own.
            return ErrorAnswer("cmmntrwrdthr: row " + std::to_string(i + 1) + " offers no item " + std::to_string(place));
        }
        reached.push_back(i);
        paid.push_back(offers[place - 1]);
    }
    if (paid.empty()) {
        return ErrorAnswer("cmmntrwrdthr: no threshold reached and not taken");
    }
    for (std::size_t i : reached) {
        rewards["t"][i]["end"] = 1;
    }
    HeldItems::AddAll(record, paid, 1);
    Json answer = Answer(record);
    answer["drop"] = Json::array({Json{{"action", "cmmntrwrdthr"}, {"drop", paid}, {"show", true}}});
    return answer;
}

} // namespace devserver
