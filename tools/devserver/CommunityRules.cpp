/*
 * Runs the player communities on the server: creating, searching, joining and leaving them, roles,
 * invitations, chat and item requests between members. Membership is held twice, in the player's
 * record ("cmmnt") and in the community's "prtusers" map, and Own ties the two together, so nearly
 * every command starts there. A command checks its conditions first and returns an error answer
 * when one fails; after that it changes the shared community store and builds an answer from the
 * changed record sections and the community's public view. Chat and item requests also go out
 * through Publish on the community's channel, so that other members get the changed part without
 * asking.
 */
#include "tools/devserver/CommunityRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace devserver {

namespace {

// A smaller number is a higher rank, and the permission checks compare the numbers directly: own
// >= current means the other member ranks the same or higher. Zero is no role at all and stands
// for a non-member or a player whose request is still waiting.
constexpr int RoleLeader = 1;
constexpr int RoleColeader = 2;
constexpr int RoleElder = 3;
constexpr int RolePawn = 4;
// The three ways in: Enter works for type 1, AskToEnter for type 2, and type 3 leaves the
// invitation. Init and Change accept a type by its range from 1 to 3, so the values must stay
// consecutive.
constexpr int TypeEveryone = 1;
constexpr int TypeRequest = 2;
constexpr int TypeInvite = 3;
// Both lengths are compared with std::string::size(), which counts bytes, not letters: in UTF-8 a
// name in an alphabet of two-byte letters fits 15 of them.
constexpr std::size_t MaxNameLength = 30;
constexpr std::size_t MaxTextLength = 500;
constexpr std::int64_t FreeRequestSeconds = 8 * 3600;
constexpr std::int64_t MaxRequestCount = 50;
constexpr std::int64_t RequestWaitSeconds = 86400;
// The object under the key, made when missing or of another kind.
Json& MemberObject(Json& parent, const std::string& key)
{
    // For a missing key operator[] inserts null, which the check below turns into an object. A
    // value of another kind is replaced and its content lost, so call this only for keys that are
    // meant to hold objects.
    Json& member = parent[key];
    if (!member.is_object()) {
        member = Json::object();
    }
    return member;
}

// Kept beside a community's record, never sent.
constexpr const char* InvitedKey = "_invited";
// The role a player made from the sample takes in the community the record
// names; a scenario sets it, elder without one.
constexpr const char* SampleRoleKey = "_sample_role";

// An empty result means the record has no usable uid. Own will not enrol such a player, which
// keeps an empty key out of "prtusers".
std::string UidOf(const Json& record)
{
    const Json* info = ObjectField(record, "info");
    return info != nullptr ? TextField(*info, "uid") : std::string();
}

// A record without a level counts as level 1, so it passes a minimum of 0 or 1 and fails any
// higher one.
std::int64_t LevelOf(const Json& record)
{
    const Json* info = ObjectField(record, "info");
    return info != nullptr ? IntegerField(*info, "level").value_or(1) : 1;
}

// Copies just these five fields, since the result is stored in the community's "users" and sent to
// other players; the rest of "info" stays in the player's record. It is a snapshot from the moment
// of joining or asking, and later changes to the record do not reach it.
Json Profile(const Json& record)
{
    Json info = Json::object();
    if (const Json* own = ObjectField(record, "info")) {
        for (const char* key : {"uid", "level", "fn", "ln", "avatar"}) {
            if (own->contains(key)) {
                info[key] = (*own)[key];
            }
        }
    }
    return Json{{"info", std::move(info)}};
}

// "back:colour:icon:colour", four decimal numbers.
bool IsEmblem(const std::string& text)
{
    // The loop condition is <= so that an empty last part is still looked at. For "1:2:3:" start
    // reaches 6, the size of the text, the part there is empty and the emblem is refused. For
    // "1:2:3:4" start ends at 8, past the size of 7, with four parts counted. The end check
    // refuses parts such as "2x", where from_chars stops early.
    int parts = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t colon = std::min(text.find(':', start), text.size());
        int value = 0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + colon, value);
        if (colon == start || error != std::errc() || end != text.data() + colon) {
            return false;
        }
        ++parts;
        start = colon + 1;
    }
    return parts == 4;
}

// Returns 0 for an unknown player and also for one who has asked to enter, whose entry exists with
// "p" 0. Callers therefore test for > 0 instead of looking for the entry.
int RoleOf(const Json& community, const std::string& uid)
{
    const Json* roles = ObjectField(community, "prtusers");
    const Json* entry = roles != nullptr ? ObjectField(*roles, uid) : nullptr;
    return entry != nullptr ? static_cast<int>(IntegerField(*entry, "p").value_or(0)) : 0;
}

// Counts the entries with a role above 0, because "prtusers" also holds waiting requests. With
// roles 1, 4 and 0 the result is 2, so waiting players take no place under the member limit.
int Members(const Json& community)
{
    const Json* roles = ObjectField(community, "prtusers");
    if (roles == nullptr) {
        return 0;
    }
    return static_cast<int>(std::count_if(roles->begin(), roles->end(),
        [](const Json& entry) { return entry.is_object() && IntegerField(entry, "p").value_or(0) > 0; }));
}

// Adds up a request's "data", a list of "uid:count" parts split by "|", as GiveItem writes it. For
// "7:1|9:1|7:1" the sum is 3. An empty text gives 0, a part without a colon is skipped, and a
// count that is not a number adds 0 because from_chars leaves the value untouched.
std::int64_t SumOfGifts(const std::string& data)
{
    std::int64_t sum = 0;
    std::size_t start = 0;
    while (start < data.size()) {
        const std::size_t bar = std::min(data.find('|', start), data.size());
        const std::string part = data.substr(start, bar - start);
        const std::size_t colon = part.find(':');
        if (colon != std::string::npos) {
            std::int64_t count = 0;
            std::from_chars(part.data() + colon + 1, part.data() + part.size(), count);
            sum += count;
        }
        start = bar + 1;
    }
    return sum;
}

// What the players see of a community: everything but the server's own notes.
// Keys that begin with "_" are the server's own (invitations, sample roles,
// sample race tasks): never sent.
Json PublicView(const Json& community)
{
    // Builds a new object instead of erasing keys, so the stored community keeps its notes. Whole
    // communities must pass through here before they go into an answer.
    Json view = Json::object();
    for (const auto& [key, value] : community.items()) {
        if (!key.starts_with('_')) {
            view[key] = value;
        }
    }
    return view;
}

} // namespace

// A store that is not an object is replaced with an empty one, so the later lookups and insertions
// by id can rely on an object.
CommunityRules::CommunityRules(Catalogue catalogue, Json communities, Clock clock)
    : _catalogue(catalogue), _communities(communities.is_object() ? std::move(communities) : Json::object()),
      _clock(std::move(clock))
{
}

int CommunityRules::MaxUsers() const
{
    return static_cast<int>(IntegerField(_catalogue.Communities, "max_users").value_or(30));
}

// Hands out a pointer into the store itself, so changes made through it are seen by the next
// command of any player. It is null for an unknown id and for an entry that is not an object;
// callers must check it.
Json* CommunityRules::Community(std::string_view id) const
{
    const auto found = _communities.find(std::string(id));
    return found != _communities.end() && found->is_object() ? &*found : nullptr;
}

// Finds the community the record names and the player's role in it. The pointer is null unless the
// role is above 0, while the role is written in both cases when asked for. Although const, it may
// change the store, as it enrols a player whom the record places in a community that does not list
// them yet.
Json* CommunityRules::Own(const Json& record, int* role) const
{
    const Json* own = ObjectField(record, "cmmnt");
    Json* community = own != nullptr ? Community(TextField(*own, "id")) : nullptr;
    const std::string uid = UidOf(record);
    // The test is for an entry, not for a role: a player waiting for an answer already has one
    // with "p" 0 and must not be raised to a member here.
    if (community != nullptr && !uid.empty() && !MemberObject(*community, "prtusers").contains(uid)) {
        // A player made from the sample, whose record names the community, is one of its members.
        MemberObject(*community, "prtusers")[uid] = Json{{"p", IntegerField(*community, SampleRoleKey).value_or(RoleElder)}};
        MemberObject(*community, "users")[uid] = Profile(record);
        (*community)["cnt"] = Members(*community);
    }
    const int held = community != nullptr ? RoleOf(*community, uid) : 0;
    if (role != nullptr) {
        *role = held;
    }
    return held > 0 ? community : nullptr;
}

int CommunityRules::MemberRole(const Json& record) const
{
    int role = 0;
    Own(record, &role);
    return role;
}

// Rewrites both places in the record that name the community. An empty id clears the membership:
// "cmmnt" is then left with just the empty id, without times or channels. For a real id the
// community must already be in the store, or the times and channels are left out as well.
Json CommunityRules::Membership(Json& record, const std::string& id) const
{
    Json own = Json{{"id", id}};
    if (const Json* community = Community(id); community != nullptr && !id.empty()) {
        own["tm"] = _clock();
        own["rtm"] = _clock();
        if (community->contains("channels")) {
            own["channels"] = (*community)["channels"];
        }
    }
    record["cmmnt"] = own;
    // The race reads the player's community from the game-wide part.
    MemberObject(MemberObject(record, "global"), "cmmnt")["id"] = id;
    return own;
}

// Does the whole entry of a player and checks nothing: type, level, free places and an existing
// membership are the caller's to test first. Setting the entry anew also drops the "r" and "r_ttl"
// of an earlier request to enter.
void CommunityRules::Join(Json& record, Json& community, int role) const
{
    const std::string uid = UidOf(record);
    MemberObject(community, "prtusers")[uid] = Json{{"p", role}};
    MemberObject(community, "users")[uid] = Profile(record);
    // The stored count is derived from the roles, so it has to be refreshed after each change to
    // "prtusers" that adds or removes a member.
    community["cnt"] = Members(community);
    Membership(record, TextField(community, "id"));
}

// Passing a null Json as the community leaves the "global" part out, which Exit and a declined
// invitation use because the player is no member and needs no view of it.
Json CommunityRules::Answer(const Json& record, const Json& community, std::initializer_list<const char*> changedSections) const
{
    Json answer = RecordLookups::ChangedSections(record, changedSections);
    if (record.contains("cmmnt")) {
        RecordLookups::ChangedUser(answer, record)["cmmnt"] = record["cmmnt"];
    }
    if (community.is_object()) {
        answer["global"]["cmmnt"] = PublicView(community);
    }
    return answer;
}

// Returns false when there is no publisher or the community has no channel name, so that Chat can
// put the message into its answer instead. The message has the same "global", "cmmnt" shape as an
// answer.
bool CommunityRules::Publish(const Json& community, const Json& part) const
{
    const Json* channel = ObjectField(community, "channels");
    const std::string name = channel != nullptr ? TextField(*channel, "name") : std::string();
    if (!_publish || name.empty()) {
        return false;
    }
    _publish(name, Dump(Json{{"global", {{"cmmnt", part}}}}));
    return true;
}

// Adds the view key by key rather than assigning it whole, so other keys already under the
// answer's "cmmnt" are kept. A player without a community leaves the answer as it was.
void CommunityRules::AddToInfo(const Json& record, Json& answer) const
{
    const Json* community = Own(record, nullptr);
    if (community == nullptr) {
        return;
    }
    Json& global = answer["global"]["cmmnt"];
    const Json view = PublicView(*community);
    for (const auto& [key, value] : view.items()) {
        global[key] = value;
    }
}

Json CommunityRules::Chat(Json& record, const Json& request) const
{
    Json* community = Own(record, nullptr);
    const std::string text = TextField(request, "text");
    if (community == nullptr || TextField(*community, "id") != TextField(request, "id")) {
        return ErrorAnswer("cmmntchat: the player is no member of that community");
    }
    if (text.empty() || text.size() > MaxTextLength) {
        return ErrorAnswer("cmmntchat: the text is empty or too long");
    }
    // The time and the sender come from the server and the player's record, not from the request,
    // so a client cannot write under another uid.
    const Json message{{"tm", _clock()}, {"src", UidOf(record)}, {"txt", text}};
    if (!(*community)["chat"].is_array()) {
        (*community)["chat"] = Json::array();
    }
    (*community)["chat"].push_back(message);
    const Json part{{"id", (*community)["id"]}, {"newmsg", message}};
    Json answer = Json::object();
    // The sender is a member on the channel too: a message in the answer as well
    // would show twice, as the chat appends every new message it is given.
    if (!Publish(*community, part)) {
        answer["global"]["cmmnt"] = part;
    }
    return answer;
}

Json CommunityRules::Enter(Json& record, const Json& request) const
{
    Json* community = Community(TextField(request, "id"));
    if (Own(record, nullptr) != nullptr) {
        return ErrorAnswer("cmmntenter: the player is in a community already");
    }
    if (community == nullptr) {
        return ErrorAnswer("cmmntenter: no such community");
    }
    const int type = static_cast<int>(IntegerField(*community, "tp").value_or(TypeEveryone));
    if (type == TypeRequest) {
        return ErrorAnswer("cmmntenter: the community takes players by request only");
    }
    if (type == TypeInvite) {
        return ErrorAnswer("cmmntenter: the community takes players by invitation only");
    }
    // A community without "lvl" has a minimum of 0 and lets every level of 0 or more in.
    if (LevelOf(record) < IntegerField(*community, "lvl").value_or(0)) {
        return ErrorAnswer("cmmntenter: the player's level is below the community's minimum");
    }
    if (Members(*community) >= MaxUsers()) {
        return ErrorAnswer("cmmntenter: the community is full");
    }
    Join(record, *community, RolePawn);
    return Answer(record, *community, {});
}

Json CommunityRules::Exit(Json& record, const Json& request) const
{
    Json* community = Own(record, nullptr);
    if (community == nullptr || TextField(*community, "id") != TextField(request, "id")) {
        return ErrorAnswer("cmmntexit: the player is no member of that community");
    }
    const std::string uid = UidOf(record);
    MemberObject(*community, "prtusers").erase(uid);
    MemberObject(*community, "users").erase(uid);
    (*community)["cnt"] = Members(*community);
    // The record must stop naming the community too: Own would otherwise find the name without an
    // entry and enrol the player again at the next command.
    Membership(record, "");
    return Answer(record, Json(), {});
}

Json CommunityRules::Init(Json& record, const Json& request) const
{
    if (Own(record, nullptr) != nullptr) {
        return ErrorAnswer("cmmntinit: the player is in a community already");
    }
    const std::string name = TextField(request, "name");
    const std::string emblem = TextField(request, "img");
    const int type = static_cast<int>(IntegerField(request, "type").value_or(0));
    if (name.empty() || name.size() > MaxNameLength || TextField(request, "desc").size() > MaxTextLength) {
        return ErrorAnswer("cmmntinit: the name is empty or a text is too long");
    }
    if (!IsEmblem(emblem) || type < TypeEveryone || type > TypeInvite) {
        return ErrorAnswer("cmmntinit: the emblem or the type is not valid");
    }
    if (LevelOf(record) < IntegerField(_catalogue.Settings, "level_need_community").value_or(0)) {
        return ErrorAnswer("cmmntinit: the player's level is too low");
    }
    // Price 2 picks the second price; any other value, or none, means the first. A missing second
    // price is refused, while a missing first one gives an empty cost list, so there is nothing to
    // pay.
    const bool second = IntegerField(request, "price").value_or(1) == 2;
    const Json* price = ObjectField(_catalogue.Communities, second ? "init_price2" : "init_price");
    if (second && price == nullptr) {
        return ErrorAnswer("cmmntinit: there is no second price");
    }
    const Json cost = price != nullptr ? Json::array({*price}) : Json::array();
    if (!HeldItems::HoldsAll(record, cost)) {
        return ErrorAnswer("cmmntinit: the player cannot pay the price");
    }
    // Payment comes after the last check that can refuse, so a refused creation costs the player
    // nothing.
    HeldItems::AddAll(record, cost, -1);
    std::string id;
    // The search starts at the number of communities plus 100 and steps past ids in use. With
    // three communities it tries "103" first, and if that is taken, "104".
    for (int n = static_cast<int>(_communities.size()) + 100;; ++n) {
        id = std::to_string(n);
        if (!_communities.contains(id)) {
            break;
        }
    }
    Json community{{"id", id}, {"nm", name}, {"dsc", TextField(request, "desc")}, {"lng", TextField(request, "lang")},
        {"tp", type}, {"lvl", IntegerField(request, "level").value_or(0)}, {"prt", IntegerField(request, "prt").value_or(0)},
        {"img", emblem}, {"lid", "1"}, {"cnt", 0}, {"chat", Json::array()},
        {"channels", {{"name", "cmmnt:" + id}, {"db", "dev"}, {"pool", "main"}}}};
    // The community goes into the store before Join, because Join reaches Membership, which looks
    // it up by id to copy the channels into the record. The local object is moved from here on, so
    // the code below uses the stored one.
    _communities[id] = std::move(community);
    Join(record, _communities[id], RoleLeader);
    return Answer(record, _communities[id], {"items"});
}

Json CommunityRules::Change(Json& record, const Json& request) const
{
    int role = 0;
    Json* community = Own(record, &role);
    if (community == nullptr || TextField(*community, "id") != TextField(request, "id")) {
        return ErrorAnswer("cmmntupd: the player is no member of that community");
    }
    if (role != RoleLeader && role != RoleColeader) {
        return ErrorAnswer("cmmntupd: only the leader and co-leaders edit the community");
    }
    const std::string name = TextField(request, "name");
    const int type = static_cast<int>(IntegerField(request, "type").value_or(0));
    // All settings are checked before the first is written, so a refused edit leaves the community
    // as it was. Each field is then overwritten from the request: an optional one that is absent
    // becomes empty or 0 and does not keep its old value.
    if (name.empty() || name.size() > MaxNameLength || !IsEmblem(TextField(request, "img")) || type < TypeEveryone
        || type > TypeInvite || TextField(request, "desc").size() > MaxTextLength) {
        return ErrorAnswer("cmmntupd: the settings are not valid");
    }
    (*community)["nm"] = name;
    (*community)["dsc"] = TextField(request, "desc");
    (*community)["lng"] = TextField(request, "lang");
    (*community)["tp"] = type;
    (*community)["lvl"] = IntegerField(request, "level").value_or(0);
    (*community)["img"] = TextField(request, "img");
    (*community)["prt"] = IntegerField(request, "prt").value_or(0);
    return Answer(record, *community, {});
}

Json CommunityRules::SetRole(Json& record, const Json& request) const
{
    int own = 0;
    Json* community = Own(record, &own);
    const std::string member = TextField(request, "fid");
    const int newRole = static_cast<int>(IntegerField(request, "role").value_or(0));
    if (community == nullptr) {
        return ErrorAnswer("cmmntrole: the player is in no community");
    }
    // A waiting player has role 0 and is refused here; requests are settled through AnswerRequest.
    // Players cannot change their own role either.
    const int current = RoleOf(*community, member);
    if (current <= 0 || member == UidOf(record)) {
        return ErrorAnswer("cmmntrole: \"fid\" names no other member");
    }
    // Role -1 is the request to exclude and has to be handled before the range check below, which
    // would refuse it. A co-leader (2) may exclude an elder (3) but not another co-leader, since 2
    // >= 2.
    if (newRole == -1) {
        // Excluding: the leader or a co-leader, over a lower rank only.
        if ((own != RoleLeader && own != RoleColeader) || own >= current) {
            return ErrorAnswer("cmmntrole: the player may not exclude that member");
        }
        MemberObject(*community, "prtusers").erase(member);
        MemberObject(*community, "users").erase(member);
        (*community)["cnt"] = Members(*community);
        return Answer(record, *community, {});
    }
    if (newRole < RoleLeader || newRole > RolePawn) {
        return ErrorAnswer("cmmntrole: no such role");
    }
    // A co-leader may move members between elder and pawn only: both the current and the new role
    // must be above 2. Changing 4 to 3 passes, 3 to 2 does not. The leader has no such limit.
    const bool allowed = own == RoleLeader || (own == RoleColeader && current > RoleColeader && newRole > RoleColeader);
    if (!allowed) {
        return ErrorAnswer("cmmntrole: the player may not change that member's role");
    }
    MemberObject(*community, "prtusers")[member]["p"] = newRole;
    return Answer(record, *community, {});
}

Json CommunityRules::Search(Json& /*record*/, const Json& request) const
{
    const std::string text = TextField(request, "str");
    Json found = Json::object();
    int index = 0;
    for (const auto& [id, community] : _communities.items()) {
        const std::string name = TextField(community, "nm");
        // The match is a plain substring test, so upper and lower case differ. An empty search
        // text lists every community. "ind" numbers the matches from 0 in the order of the store.
        if (text.empty() || name.find(text) != std::string::npos) {
            found[id] = Json{{"nm", name}, {"cnt", Members(community)}, {"tp", community.value("tp", TypeEveryone)},
                {"img", community.value("img", "0:0:0:0")}, {"ind", index++}, {"mLang", false}, {"mCountry", false},
                {"mLevel", false}};
        }
    }
    Json answer = Json::object();
    answer["global"]["cmmntlist"] = std::move(found);
    return answer;
}

Json CommunityRules::Info(Json& record, const Json& request) const
{
    // Looks the community up by the requested id and not through Own, so a player can view one
    // without being a member.
    const Json* community = Community(TextField(request, "id"));
    if (community == nullptr) {
        return ErrorAnswer("cmmntinfo: no such community");
    }
    return Answer(record, *community, {});
}

Json CommunityRules::AnswerRequest(Json& record, const Json& request) const
{
    int own = 0;
    Json* community = Own(record, &own);
    const std::string asking = TextField(request, "ruid");
    if (community == nullptr || own < RoleLeader || own > RoleElder) {
        return ErrorAnswer("cmmntrqst: only the leader, co-leaders and elders answer requests");
    }
    Json& roles = MemberObject(*community, "prtusers");
    const Json* entry = ObjectField(roles, asking);
    // A positive "r", the time of asking, marks a waiting request. Members written by Join have no
    // "r", so this command can neither demote nor remove them.
    if (entry == nullptr || IntegerField(*entry, "r").value_or(0) <= 0) {
        return ErrorAnswer("cmmntrqst: that player did not ask");
    }
    const bool accept = IntegerField(request, "r").value_or(0) == 1;
    Json answer;
    // A full community is reported inside a normal answer, with "error" 1 beside the community,
    // and the request stays waiting so that it can be accepted once a place is free. Declining
    // needs no free place.
    if (accept && Members(*community) >= MaxUsers()) {
        Json refused = Answer(record, *community, {});
        refused["global"]["cmmnt"]["error"] = 1;
        return refused;
    }
    if (accept) {
        // The entry is replaced whole, not just given a new "p": a leftover "r" would let the same
        // request be answered a second time.
        roles[asking] = Json{{"p", RolePawn}};
    } else {
        roles.erase(asking);
    }
    (*community)["cnt"] = Members(*community);
    return Answer(record, *community, {});
}

Json CommunityRules::AskToEnter(Json& record, const Json& request) const
{
    Json* community = Community(TextField(request, "id"));
    if (Own(record, nullptr) != nullptr) {
        return ErrorAnswer("cmmntsndrqst: the player is in a community already");
    }
    if (community == nullptr || IntegerField(*community, "tp").value_or(TypeEveryone) != TypeRequest) {
        return ErrorAnswer("cmmntsndrqst: the community takes no requests");
    }
    if (LevelOf(record) < IntegerField(*community, "lvl").value_or(0)) {
        return ErrorAnswer("cmmntsndrqst: the player's level is below the community's minimum");
    }
    const std::string uid = UidOf(record);
    // "r_ttl" is the moment until which the player may not ask again.
    MemberObject(*community, "prtusers")[uid] = Json{{"p", 0}, {"r", _clock()}, {"r_ttl", _clock() + RequestWaitSeconds}};
    // The profile is stored already now, so those who answer the request can see who asks. The
    // member count stays as it is because the role is 0.
    MemberObject(*community, "users")[uid] = Profile(record);
    return Json::object();
}

Json CommunityRules::Invite(Json& record, const Json& request) const
{
    int own = 0;
    Json* community = Own(record, &own);
    const std::string invited = TextField(request, "fuid");
    if (community == nullptr || own < RoleLeader || own > RoleElder) {
        return ErrorAnswer("cmmntsndinvt: only the leader, co-leaders and elders invite");
    }
    // Only a role above 0 stops an invitation, so a player whose own request is still waiting can
    // be invited.
    if (invited.empty() || RoleOf(*community, invited) > 0) {
        return ErrorAnswer("cmmntsndinvt: \"fuid\" names no player outside the community");
    }
    Json& list = (*community)[InvitedKey];
    if (!list.is_array()) {
        list = Json::array();
    }
    Json answer = Answer(record, Json(), {});
    // A player is listed once. A repeated invitation gives "error" 2 in a normal answer and leaves
    // the list alone; a new one gives "error" 0.
    if (std::find(list.begin(), list.end(), invited) != list.end()) {
        answer["global"]["cmmnt"] = Json{{"id", (*community)["id"]}, {"error", 2}};
        return answer;
    }
    list.push_back(invited);
    answer["global"]["cmmnt"] = Json{{"id", (*community)["id"]}, {"error", 0}};
    return answer;
}

Json CommunityRules::AnswerInvite(Json& record, const Json& request) const
{
    Json* community = Community(TextField(request, "ruid"));
    const std::string uid = UidOf(record);
    // The invitation list is all that is asked for here: the community's type and minimum level do
    // not matter to an invited player.
    Json* list = community != nullptr && (*community)[InvitedKey].is_array() ? &(*community)[InvitedKey] : nullptr;
    if (list == nullptr || std::find(list->begin(), list->end(), uid) == list->end()) {
        return ErrorAnswer("cmmntinvt: the player has no invitation of that community");
    }
    const bool accept = IntegerField(request, "r").value_or(0) == 1;
    if (accept && Own(record, nullptr) != nullptr) {
        return ErrorAnswer("cmmntinvt: the player is in a community already");
    }
    if (accept && Members(*community) >= MaxUsers()) {
        return ErrorAnswer("cmmntinvt: the community is full");
    }
    // Accepting and declining both use the invitation up. The refusals above return earlier, so a
    // player who meets a full community keeps the invitation and can try again.
    list->erase(std::remove(list->begin(), list->end(), uid), list->end());
    if (accept) {
        Join(record, *community, RolePawn);
    }
    return Answer(record, accept ? *community : Json(), {});
}

Json CommunityRules::AskItems(Json& record, const Json& request) const
{
    Json* community = Own(record, nullptr);
    const std::int64_t itemId = IntegerField(request, "item_id").value_or(0);
    const std::int64_t count = IntegerField(request, "item_cnt").value_or(0);
    const bool byTicket = IntegerField(request, "token").value_or(0) == 1;
    if (community == nullptr) {
        return ErrorAnswer("cmmnt_request_send: the player is in no community");
    }
    if (itemId <= 0 || count < 1 || count > MaxRequestCount) {
        return ErrorAnswer("cmmnt_request_send: the item or the count is not valid");
    }
    const std::string uid = UidOf(record);
    Json& mine = MemberObject(MemberObject(*community, "requests"), uid);
    const std::int64_t now = _clock();
    std::string token = "0";
    if (byTicket) {
        const std::int64_t ticket = IntegerField(_catalogue.Communities, "request_token").value_or(0);
        const Json cost = Json::array({Json{{"id", ticket}, {"cnt", 1}}});
        if (ticket <= 0 || !HeldItems::HoldsAll(record, cost)) {
            return ErrorAnswer("cmmnt_request_send: the player holds no request ticket");
        }
        HeldItems::AddAll(record, cost, -1);
        // Ticket requests take the first free number from 1, as "0" belongs to the free request.
        // With "0", "1" and "2" present the token is "3". A collected request keeps its entry and
        // so its number.
        int next = 1;
        while (mine.contains(std::to_string(next))) {
            ++next;
        }
        token = std::to_string(next);
    } else if (const Json* free = ObjectField(mine, "0");
               free != nullptr && IntegerField(*free, "end").value_or(0) <= 0 && IntegerField(*free, "etm").value_or(0) > now) {
        return ErrorAnswer("cmmnt_request_send: the free request is still running");
    }
    // Requests by ticket run for the same time as the free one: sent at 1000, it ends at 1000 +
    // 28800 = 29800. Under token "0" this replaces the former free request.
    mine[token] = Json{{"stm", now}, {"etm", now + FreeRequestSeconds}, {"item", itemId}, {"cnt", count}, {"data", ""},
        {"end", 0}};
    // Carries the one request that changed, under its owner and token, instead of the whole
    // community.
    const Json part{{"id", (*community)["id"]}, {"requests", {{uid, {{token, mine[token]}}}}}};
    Publish(*community, part);
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    answer["global"]["cmmnt"] = part;
    return answer;
}

Json CommunityRules::CollectItems(Json& record, const Json& request) const
{
    Json* community = Own(record, nullptr);
    // A request without "request_id" means token "0", the free request.
    const std::string token = std::to_string(IntegerField(request, "request_id").value_or(0));
    const std::string uid = UidOf(record);
    Json* mine = community != nullptr ? &MemberObject(MemberObject(*community, "requests"), uid) : nullptr;
    Json* held = mine != nullptr && (*mine)[token].is_object() ? &(*mine)[token] : nullptr;
    if (held == nullptr) {
        return ErrorAnswer("cmmnt_request_get_items: no such request of the player");
    }
    const std::int64_t gathered = SumOfGifts(TextField(*held, "data"));
    // Neither a full count nor the end of the time is needed: one gift is enough to collect. A
    // positive "end" marks a request as collected, which stops its gifts from being paid out
    // twice.
    if (IntegerField(*held, "end").value_or(0) > 0 || gathered <= 0) {
        return ErrorAnswer("cmmnt_request_get_items: nothing to collect");
    }
    HeldItems::Add(record, IntegerField(*held, "item").value_or(0), gathered);
    (*held)["end"] = _clock();
    const Json part{{"id", (*community)["id"]}, {"requests", {{uid, {{token, *held}}}}}};
    Publish(*community, part);
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    answer["global"]["cmmnt"] = part;
    return answer;
}

Json CommunityRules::GiveItem(Json& record, const Json& request) const
{
    Json* community = Own(record, nullptr);
    const std::string asking = TextField(request, "fid");
    const std::string token = std::to_string(IntegerField(request, "request_id").value_or(0));
    const std::string uid = UidOf(record);
    // The community is the giver's own, so the asking player must be a member of the same one.
    if (community == nullptr || asking == uid || RoleOf(*community, asking) <= 0) {
        return ErrorAnswer("cmmnt_request_add_items: \"fid\" names no other member");
    }
    if (IntegerField(request, "item_cnt").value_or(0) != 1) {
        return ErrorAnswer("cmmnt_request_add_items: one item a give");
    }
    Json& theirs = MemberObject(MemberObject(*community, "requests"), asking);
    Json* held = theirs[token].is_object() ? &theirs[token] : nullptr;
    if (held == nullptr) {
        return ErrorAnswer("cmmnt_request_add_items: no such request");
    }
    const std::string data = TextField(*held, "data");
    const std::int64_t itemId = IntegerField(*held, "item").value_or(0);
    // The limit is on the gifts' sum, not on the number of givers, and the same member may give
    // more than once. For a count of 3, "5:1|8:1" sums to 2 and takes one more gift; after that
    // the request is full.
    if (SumOfGifts(data) >= IntegerField(*held, "cnt").value_or(0)) {
        return ErrorAnswer("cmmnt_request_add_items: the request is full");
    }
    if (IntegerField(*held, "end").value_or(0) > 0 || IntegerField(*held, "etm").value_or(0) <= _clock()) {
        return ErrorAnswer("cmmnt_request_add_items: the request takes no more gifts");
    }
    if (HeldItems::Count(record, itemId) < 1) {
        return ErrorAnswer("cmmnt_request_add_items: the player holds none of the item");
    }
    // The item leaves the giver now, but the asking player's record is not touched: the gift is
    // noted in "data" and reaches them when they call CollectItems. Uid 9 giving to "5:1" makes it
    // "5:1|9:1".
    HeldItems::Add(record, itemId, -1);
    (*held)["data"] = data.empty() ? uid + ":1" : data + "|" + uid + ":1";
    const Json part{{"id", (*community)["id"]}, {"requests", {{asking, {{token, *held}}}}}};
    Publish(*community, part);
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    answer["global"]["cmmnt"] = part;
    return answer;
}

} // namespace devserver
