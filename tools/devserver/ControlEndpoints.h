#pragma once
// The unsigned control endpoints tests use, "/devserver/<name>", POST with a
// JSON object: "push" (push to a channel), "fault" (spoil game requests),
// "server" (put keys over the "server" answer), "requests" (the game requests
// received so far, cleared when asked), "welcome" (the greeting push on or
// off), "estate_order_progress" (the progress of a player's order in the
// helicopter: "uid", "progress") and "quest_progress" (the progress of a task
// of a player's farm quest: "uid", "quest", "task", "progress") and
// "tutor_settings" (the tutorial settings served in "sett.json") and
// "next_answer" (keys put on the next answer to a player's command:
// {"keys": {...}}, "in_response" true for a batch's first answer or a
// command's name for that command's own answer) and "player_items" (adds counts to a stored player's
// items, "uid" and "items": {id: count}, a negative count taking away, and
// answers the items held then) and "submarine_times" (moves the end of play
// "etm" and of counting "ctm" of a stored player's submarine room, "uid")
// and "forest_times" (the same for the forest room) and "party_times" (moves
// the main timer "tm" and the extra time "ctm" of a stored player's party
// offer, "uid", and tells the client on the party room's channel) and
// "player_settings" (merges "sett" into a stored player's settings as the
// player's own "flash" would, "uid").

#include "tools/devserver/FaultSwitches.h"
#include "tools/devserver/HttpReply.h"
#include "tools/devserver/NextAnswerKeys.h"
#include "tools/devserver/PlayerStore.h"
#include "tools/devserver/PushHub.h"
#include "tools/devserver/RequestLog.h"
#include "tools/devserver/ServerOverrides.h"
#include "tools/devserver/TutorSettings.h"
#include "tools/devserver/WelcomePush.h"

#include <string_view>

#include <string>

namespace devserver {

struct ControlTargets {
    FaultSwitches& Faults;
    PushHub& Hub;
    ServerOverrides& Overrides;
    NextAnswerKeys& NextKeys;
    RequestLog& Requests;
    WelcomePush& Welcome;
    PlayerStore& Players;
    TutorSettings& Tutorials;
};

class ControlEndpoints {
public:
    static constexpr std::string_view Prefix = "/devserver/";

    explicit ControlEndpoints(ControlTargets targets) : _targets(targets) {}

    HttpReply Answer(std::string_view name, bool isPost, std::string_view body);

private:
    HttpReply Push(const Json& request);
    HttpReply SetFaults(const Json& request);
    HttpReply SetOverrides(const Json& request);
    HttpReply ListRequests(const Json& request);
    HttpReply SetWelcome(const Json& request);
    HttpReply SetEstateOrderProgress(const Json& request);
    HttpReply SetQuestProgress(const Json& request);
    HttpReply SetTutorSettings(const Json& request);
    HttpReply SetNextAnswerKeys(const Json& request);
    HttpReply GivePlayerItems(const Json& request);
    HttpReply SetSubmarineTimes(const Json& request);
    HttpReply SetForestTimes(const Json& request);
    HttpReply SetPartyTimes(const Json& request);
    HttpReply SetPlayerSettings(const Json& request);
    HttpReply SetEventTimes(const Json& request, const std::string& eventType);

    ControlTargets _targets;
};

} // namespace devserver
