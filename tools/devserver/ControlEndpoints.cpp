/*
 * Dispatches a control command by name to a handler that changes the running server's shared state
 * or a stored player. Answer looks the name up in a fixed table and parses the body once, so
 * handlers start from a JSON object. The switch-like handlers pass the request on to a target that
 * checks it and fills in the error text. The player handlers follow one order: find the player by
 * "uid", check the input, change the record, then save the store. Refusals of a known command's
 * input come back as 400 with the reason.
 */
#include "tools/devserver/ControlEndpoints.h"

#include "tools/devserver/EstateOrderRules.h"
#include "tools/devserver/HeldItems.h"
#include "tools/devserver/QuestRules.h"
#include "tools/devserver/MiniGameRewardRules.h"
#include "tools/devserver/PartyTaskRules.h"
#include "tools/devserver/PlayerSettings.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace devserver {

namespace {

HttpReply JsonReply(unsigned status, const Json& body)
{
    return {status, Dump(body) + "\n"};
}

// Refusals over a request's content share status 400; the 404 and 405 answers are built in Answer
// instead.
HttpReply Refused(const std::string& error)
{
    return JsonReply(400, ErrorAnswer(error));
}

HttpReply Done()
{
    return JsonReply(200, Json{{"ok", true}});
}

using Endpoint = HttpReply (ControlEndpoints::*)(const Json&);

// A positive item id written as text, as the record's "items" keys are.
std::optional<std::int64_t> HeldItemId(const std::string& key)
{
    // from_chars takes no leading space or plus sign, and the end check refuses leftovers: "12"
    // gives 12, while "12a" stops early and gives none. A number too large for 64 bits sets the
    // error, and "0" or "-3" fail the last test.
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    return error == std::errc() && end == key.data() + key.size() && id > 0 ? std::optional(id) : std::nullopt;
}

} // namespace

HttpReply ControlEndpoints::Answer(std::string_view name, bool isPost, std::string_view body)
{
    // The table sits inside the method because the handlers are private members, whose addresses
    // can be named only within the class. Keep the array size equal to the number of entries: a
    // larger size would add entries with an empty name and a null handler.
    static constexpr std::array<std::pair<std::string_view, Endpoint>, 14> endpoints{{
        {"push", &ControlEndpoints::Push},
        {"fault", &ControlEndpoints::SetFaults},
        {"server", &ControlEndpoints::SetOverrides},
        {"requests", &ControlEndpoints::ListRequests},
        {"welcome", &ControlEndpoints::SetWelcome},
        {"estate_order_progress", &ControlEndpoints::SetEstateOrderProgress},
        {"quest_progress", &ControlEndpoints::SetQuestProgress},
        {"tutor_settings", &ControlEndpoints::SetTutorSettings},
        {"next_answer", &ControlEndpoints::SetNextAnswerKeys},
        {"player_items", &ControlEndpoints::GivePlayerItems},
        {"submarine_times", &ControlEndpoints::SetSubmarineTimes},
        {"forest_times", &ControlEndpoints::SetForestTimes},
        {"party_times", &ControlEndpoints::SetPartyTimes},
        {"player_settings", &ControlEndpoints::SetPlayerSettings},
    }};
    for (const auto& [endpointName, endpoint] : endpoints) {
        if (endpointName != name) {
            continue;
        }
        // Tested after the name matched, so an unknown name gets 404 whatever the method, and a
        // known one gets 405 without a POST.
        if (!isPost) {
            return JsonReply(405, ErrorAnswer("control endpoints take POST"));
        }
        const auto request = ParseObject(body);
        // The body is parsed only for a known name. Text that is no JSON object never reaches a
        // handler, so an endpoint without arguments still needs "{}".
        return request ? (this->*endpoint)(*request) : Refused("the body must be a JSON object");
    }
    return JsonReply(404, ErrorAnswer("no such control endpoint"));
}

HttpReply ControlEndpoints::Push(const Json& request)
{
    const std::string channel = TextField(request, "channel");
    // The presence check must come before the lookup below, since reading a missing key from a
    // constant JSON object is not allowed. A "payload" of null is present and passes.
    if (channel.empty() || !request.contains("payload")) {
        return Refused("push needs \"channel\" and \"payload\"");
    }
    const Json& payload = request["payload"];
    // A string payload is sent as its own text, without added quotes or escapes, which lets a test
    // push a message that is not JSON. Other values are sent in their dumped form: {"a":1} goes
    // out as that object's text.
    const std::string message = payload.is_string() ? payload.get<std::string>() : Dump(payload);
    return JsonReply(200, Json{{"delivered", _targets.Hub.Publish(channel, message)}});
}

HttpReply ControlEndpoints::SetFaults(const Json& request)
{
    std::string error;
    // The target fills in the error when it returns false, so the text is read only on the
    // refusing branch.
    return _targets.Faults.Set(request, error) ? Done() : Refused(error);
}

HttpReply ControlEndpoints::SetOverrides(const Json& request)
{
    std::string error;
    return _targets.Overrides.Set(request, error) ? Done() : Refused(error);
}

HttpReply ControlEndpoints::SetTutorSettings(const Json& request)
{
    std::string error;
    return _targets.Tutorials.Set(request, error) ? Done() : Refused(error);
}

HttpReply ControlEndpoints::SetNextAnswerKeys(const Json& request)
{
    std::string error;
    return _targets.NextKeys.Set(request, error) ? Done() : Refused(error);
}

HttpReply ControlEndpoints::ListRequests(const Json& request)
{
    const auto clear = request.find("clear");
    // The body must hold "clear" and nothing else, and as a boolean; {"clear": 1} or an extra key
    // is refused, so a misspelt request cannot pass as a plain listing.
    const bool onlyClear = request.size() == 1 && clear != request.end() && clear->is_boolean();
    if (!request.empty() && !onlyClear) {
        return Refused("requests takes {} or {\"clear\": true or false}");
    }
    // The reply is dumped to text before the log is cleared. Swapping the two steps would answer
    // an empty list and lose the entries.
    HttpReply reply = JsonReply(200, Json{{"requests", _targets.Requests.Entries()}});
    if (onlyClear && clear->get<bool>()) {
        _targets.Requests.Clear();
    }
    return reply;
}

HttpReply ControlEndpoints::SetWelcome(const Json& request)
{
    std::string error;
    return _targets.Welcome.Set(request, error) ? Done() : Refused(error);
}

HttpReply ControlEndpoints::SetEstateOrderProgress(const Json& request)
{
    const auto progress = IntegerField(request, "progress");
    Player* player = _targets.Players.Find(TextField(request, "uid"));
    // Both lookups have run by now, and one message covers either failure. The test must stay
    // ahead of the dereferences of the player and the progress below.
    if (player == nullptr || !progress) {
        return Refused("estate_order_progress needs a known \"uid\" and a \"progress\" number");
    }
    std::string error;
    if (!EstateOrderRules::SetProgress(player->Record, *progress, error)) {
        return Refused(error);
    }
    // Reached only after the rule accepted the change, so a refused progress does not cause a
    // save.
    _targets.Players.Save();
    return Done();
}

HttpReply ControlEndpoints::SetQuestProgress(const Json& request)
{
    const auto quest = IntegerField(request, "quest");
    const auto task = IntegerField(request, "task");
    const auto progress = IntegerField(request, "progress");
    Player* player = _targets.Players.Find(TextField(request, "uid"));
    // Zero is a value here and not an absence: the optionals are empty only when a field gives no
    // integer, so a "progress" of 0 goes on to the quest rule.
    if (player == nullptr || !quest || !task || !progress) {
        return Refused("quest_progress needs a known \"uid\" and \"quest\", \"task\" and \"progress\" numbers");
    }
    std::string error;
    if (!QuestRules::SetProgress(player->Record, *quest, *task, *progress, error)) {
        return Refused(error);
    }
    _targets.Players.Save();
    return Done();
}

// Checked whole before any count changes, so a refusal leaves the record as it was.
HttpReply ControlEndpoints::GivePlayerItems(const Json& request)
{
    Player* player = _targets.Players.Find(TextField(request, "uid"));
    const Json* items = ObjectField(request, "items");
    if (player == nullptr || items == nullptr) {
        return Refused("player_items needs a known \"uid\" and \"items\": {item id: count to add}");
    }
    // First pass, reading only: it looks at the keys, the count types and the resulting amounts,
    // while the second pass does the adding.
    for (const auto& [key, count] : items->items()) {
        const std::optional<std::int64_t> id = HeldItemId(key);
        if (!id || !count.is_number_integer()) {
            return Refused("player_items takes positive item ids and whole counts, not \"" + key + "\"");
        }
        const std::int64_t held = HeldItems::Count(player->Record, *id);
        const std::int64_t added = count.get<std::int64_t>();
        // A count may not fall below 0 or rise above the largest int. With 5 held, -5 leaves 0 and
        // passes, while -6 is refused. The upper test subtracts the held count from the limit
        // instead of adding, so a huge "added" cannot overflow the sum.
        if ((added < 0 && held + added < 0) || (added > 0 && added > std::numeric_limits<int>::max() - held)) {
            return Refused("player_items would leave item " + key + " out of range");
        }
    }
    for (const auto& [key, count] : items->items()) {
        // The optional is dereferenced without a test because the first pass refused any key that
        // gives no id.
        HeldItems::Add(player->Record, *HeldItemId(key), count.get<std::int64_t>());
    }
    _targets.Players.Save();
    return JsonReply(200, Json{{"items", player->Record.value("items", Json::object())}});
}

HttpReply ControlEndpoints::SetSubmarineTimes(const Json& request) { return SetEventTimes(request, "submarine"); }

HttpReply ControlEndpoints::SetForestTimes(const Json& request) { return SetEventTimes(request, "forest"); }

// Shared by the submarine and forest endpoints; the event type picks the room to move and also
// forms the command name in the error texts.
HttpReply ControlEndpoints::SetEventTimes(const Json& request, const std::string& eventType)
{
    Player* player = _targets.Players.Find(TextField(request, "uid"));
    const auto playEnd = IntegerField(request, "etm");
    const auto countEnd = IntegerField(request, "ctm");
    // Equal times are accepted, which leaves no counting period: "etm" 100 with "ctm" 100 passes,
    // "ctm" 99 is refused. Neither time is compared with the present, so a test can end an event
    // by giving past times.
    if (player == nullptr || !playEnd || !countEnd || *countEnd < *playEnd) {
        return Refused(eventType + "_times needs a known \"uid\" and whole \"etm\" <= \"ctm\"");
    }
    if (!MiniGameRewardRules::MoveTimes(player->Record, eventType, *playEnd, *countEnd)) {
        return Refused(eventType + "_times: the player is in no " + eventType + " room");
    }
    _targets.Players.Save();
    return JsonReply(200, Json{{"etm", *playEnd}, {"ctm", *countEnd}});
}

HttpReply ControlEndpoints::SetPartyTimes(const Json& request)
{
    Player* player = _targets.Players.Find(TextField(request, "uid"));
    const auto mainEnd = IntegerField(request, "tm");
    const auto extraEnd = IntegerField(request, "ctm");
    if (player == nullptr || !mainEnd || !extraEnd || *extraEnd < *mainEnd) {
        return Refused("party_times needs a known \"uid\" and whole \"tm\" <= \"ctm\"");
    }
    std::string channel;
    // MoveTimes returns the change to push and sets the channel through its last argument; no
    // value means there was no offer to move.
    const std::optional<Json> change = PartyTaskRules::MoveTimes(player->Record, *mainEnd, *extraEnd, channel);
    if (!change) {
        return Refused("party_times: the player has no party offer");
    }
    _targets.Players.Save();
    // The push comes after the save, so the new times are stored before a client hears of them. An
    // empty channel skips the push. "told" reports whether Publish returned more than 0; a false
    // there is no refusal, as the times have moved either way.
    const bool told = !channel.empty() && _targets.Hub.Publish(channel, Dump(*change)) > 0;
    return JsonReply(200, Json{{"tm", *mainEnd}, {"ctm", *extraEnd}, {"told", told}});
}

HttpReply ControlEndpoints::SetPlayerSettings(const Json& request)
{
    Player* player = _targets.Players.Find(TextField(request, "uid"));
    const Json* settings = ObjectField(request, "sett");
    if (player == nullptr || settings == nullptr) {
        return Refused("player_settings needs a known \"uid\" and \"sett\": {key: value}");
    }
    PlayerSettings::Merge(player->Record, *settings);
    _targets.Players.Save();
    // Answers the stored "flash" as it stands after the merge, so a test sees the settings it did
    // not send as well.
    return JsonReply(200, Json{{"flash", player->Record["flash"]}});
}

} // namespace devserver
