/*
 * Turns one request into answer lines. Handle sorts requests first: one that depends on a player
 * is looked up among the answers already given and, once run, stored there, while the others go
 * straight through. Execute then picks the batch path or a single command, and both end in Run,
 * which calls the command and stamps its answers with the session key. Test keys and the consent
 * flag go on last, before the answer is stored, so a repeat gets exactly what the first sending
 * got.
 */
#include "tools/devserver/ApiHandler.h"

#include "engine/core/Log.h"

#include <string>
#include <utility>

namespace devserver {

namespace {

constexpr const char* BatchAction = "requests";

Json UnknownAction(const std::string& action)
{
    return Json{{"warn", "devserver has no command \"" + action + "\""}};
}

Json UnknownCaller()
{
    return ErrorAnswer("unknown uid or wrong auth_key");
}

// A wrong key is one the player does not hold and that no answer hands out.
void MarkSession(Json& answer, const Player* player, bool startedSession, const Faults& faults)
{
    if (player != nullptr && player->SessionKey != 0) {
        if (faults.WrongSessionKey) {
            // The neighbouring number is sent, 56 for a key of 57. Key 1 gives 2, because 0 means
            // the player has no session.
            answer["ssk"] = player->SessionKey == 1 ? 2 : player->SessionKey - 1;
        } else {
            answer["ssk"] = player->SessionKey;
            // The first-session mark goes out just with the true key, so a faulted answer carries
            // a wrong "ssk" and no "fstssk".
            if (startedSession) {
                answer["fstssk"] = player->SessionKey;
            }
        }
    }
    // Outside the player check, so answers without a player or session get the version too.
    if (!faults.RequiredVersion.empty()) {
        answer["fv"] = faults.RequiredVersion;
    }
}

// The analytics events the server holds for the player ("events" in the
// record, by partner code) go once, with the answer to the player's next batch
// of commands, as the game server sends its events with whichever answer comes
// next; a start-up answer would reach the client before its analytics exist.
void HandOverEvents(Player& player, Json& batch, PlayerStore& players)
{
    const auto events = player.Record.find("events");
    if (events == player.Record.end()) {
        return;
    }
    // An empty or malformed section is not sent, but it is still erased below.
    if (events->is_object() && !events->empty()) {
        batch["events"] = *events;
    }
    // The erase comes after the copy because it invalidates the iterator. Saving at once keeps a
    // restart from sending the same events again.
    player.Record.erase(events);
    players.Save();
}

} // namespace

ApiHandler::ApiHandler(PlayerStore& players, const ApiCommands& commands, NextAnswerKeys& nextKeys, AccountLinks& accountLinks)
    : _players(players)
    , _commands(commands)
    , _nextKeys(nextKeys)
    , _accountLinks(accountLinks)
{
}

std::vector<Json> ApiHandler::Handle(const Json& request, const Faults& faults)
{
    // An unknown action also takes this path, so it neither uses up a test's keys nor is
    // remembered.
    if (!IsPlayers(request)) {
        std::vector<Json> answer = Execute(request, faults);
        AskForConsent(answer);
        return answer;
    }
    // A match skips Execute, so the command's changes to the record are not applied twice.
    if (auto answer = _answered.Find(request)) {
        engine::Log::Write(engine::LogLevel::Info, "[devserver] seq " + std::to_string(*IntegerField(request, "seq"))
                + " of " + TextField(request, "uid") + " sent again: answered from the first answer");
        return std::move(*answer);
    }
    std::vector<Json> answer = Execute(request, faults);
    // For a batch the action here is "requests"; its inner commands got their keys in HandleBatch.
    _nextKeys.ApplyToAnswerOf(TextField(request, "action"), answer);
    if (!answer.empty()) {
        _nextKeys.ApplyTo(answer.front());
    }
    AskForConsent(answer);
    _answered.Keep(request, answer);
    return answer;
}

// The flag is written as 1, as the server writes its flags; a batch's own
// answers are what the client applies, so each of them asks too.
void ApiHandler::AskForConsent(std::vector<Json>& answer) const
{
    if (!ConsentRequired || answer.empty()) {
        return;
    }
    answer.front()["gdpr"] = 1;
    // A batch is a single answer with the others nested inside, so marking the front alone would
    // miss them.
    if (answer.front().contains("responses") && answer.front()["responses"].is_array()) {
        for (Json& response : answer.front()["responses"]) {
            if (response.is_object()) {
                response["gdpr"] = 1;
            }
        }
    }
}

std::vector<Json> ApiHandler::Execute(const Json& request, const Faults& faults)
{
    const std::string action = TextField(request, "action");
    if (action == BatchAction) {
        Player* player = Caller(request);
        return player == nullptr ? std::vector<Json>{UnknownCaller()} : HandleBatch(*player, request, faults);
    }
    const ApiCommands::Command* command = _commands.Find(action);
    if (command == nullptr) {
        return {UnknownAction(action)};
    }
    // A command that needs no player runs here with a null one, and its answer then gets no
    // session key.
    Player* player = command->NeedsPlayer ? Caller(request) : nullptr;
    if (command->NeedsPlayer && player == nullptr) {
        return {UnknownCaller()};
    }
    // Needed just for Run's signature: a lone command's answers are already marked when Run
    // returns.
    bool startedSession = false;
    return Run(*command, player, request, faults, startedSession);
}

// The caller is checked once for the whole batch, and each inner command runs for that player in
// list order. A missing list is refused before the stored events are touched, so they wait for the
// next batch.
std::vector<Json> ApiHandler::HandleBatch(Player& player, const Json& request, const Faults& faults)
{
    const auto requests = request.find(BatchAction);
    if (requests == request.end() || !requests->is_array()) {
        return {ErrorAnswer("a batch needs a \"requests\" list")};
    }
    Json responses = Json::array();
    bool startedSession = false;
    for (const auto& inner : *requests) {
        const std::string action = TextField(inner, "action");
        const ApiCommands::Command* command = inner.is_object() ? _commands.Find(action) : nullptr;
        // An unknown or malformed entry gets its own warning and the rest of the batch still runs.
        if (command == nullptr) {
            Json unknown = UnknownAction(action);
            MarkSession(unknown, &player, false, faults);
            responses.push_back(std::move(unknown));
            continue;
        }
        std::vector<Json> answers = Run(*command, &player, inner, faults, startedSession);
        _nextKeys.ApplyToAnswerOf(action, answers);
        // One command may give several answers, so "responses" can be longer than "requests".
        for (auto& answer : answers) {
            responses.push_back(std::move(answer));
        }
    }
    Json batch = {{"responses", std::move(responses)}};
    HandOverEvents(player, batch, _players);
    // Marked after the loop, so the batch shows the key as the last command left it, and "fstssk"
    // if any inner command started a session.
    MarkSession(batch, &player, startedSession, faults);
    return {batch};
}

std::vector<Json> ApiHandler::Run(const ApiCommands::Command& command, Player* player, const Json& request,
    const Faults& faults, bool& startedSession)
{
    CommandCall call{player, request};
    std::vector<Json> answers = command.Run(call);
    // Adds to the flag and never clears it, so a later command in a batch cannot hide an earlier
    // session start.
    startedSession = startedSession || call.StartedSession;
    for (auto& answer : answers) {
        // Uses this call's own flag, not the batch's. The key is read after the command ran, so a
        // newly given one is what goes out.
        MarkSession(answer, player, call.StartedSession, faults);
    }
    return answers;
}

// The commands a player's state hangs on; the others ("server") may run again.
bool ApiHandler::IsPlayers(const Json& request) const
{
    const std::string action = TextField(request, "action");
    const ApiCommands::Command* command = _commands.Find(action);
    return action == BatchAction || (command != nullptr && command->NeedsPlayer);
}

Player* ApiHandler::Caller(const Json& request)
{
    const std::string authKey = TextField(request, "auth_key");
    Player* caller = _players.Authenticate(TextField(request, "uid"), authKey);
    // Credentials are remembered after they pass the check, so a wrong key is not passed on to the
    // account links.
    if (caller != nullptr) {
        _accountLinks.Remember({caller->Uid, authKey});
    }
    return caller;
}

} // namespace devserver
