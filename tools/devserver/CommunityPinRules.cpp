// "cmmntfixmsg": the community's leader pins a chat message or, with an empty
// message, takes the pin away. The pin is kept with the community's record
// ("fixmsg") and pushed on its channel, so every member's chat shows it.

#include "tools/devserver/CommunityRules.h"

#include <array>
#include <string>

namespace devserver {

namespace {

// Only the leader may pin, as the client's right to pin says.
constexpr int PinningRole = 1;

// The keys a chat message carries; anything else the request holds is not kept.
constexpr std::array<const char*, 8> PinnedMessageKeys{"tm", "src", "txt", "type", "uid", "uid2", "role", "role2"};

} // namespace

Json CommunityRules::PinMessage(Json& record, const Json& request) const
{
    int role = 0;
    Json* community = Own(record, &role);
    if (community == nullptr) {
        return ErrorAnswer("cmmntfixmsg: the player is in no community");
    }
    if (role != PinningRole) {
        return ErrorAnswer("cmmntfixmsg: only the leader pins messages");
    }
    const auto message = request.find("msg");
    if (message == request.end() || !message->is_object()) {
        return ErrorAnswer("cmmntfixmsg: \"msg\" must be a message or empty");
    }
    Json pinned = Json::object();
    for (const char* key : PinnedMessageKeys) {
        if (const auto found = message->find(key); found != message->end() && !found->is_null()) {
            pinned[key] = *found;
        }
    }
    if (!message->empty() && TextField(pinned, "src").empty()) {
        return ErrorAnswer("cmmntfixmsg: the message names no sender");
    }
    (*community)["fixmsg"] = pinned;
    const Json part{{"id", (*community)["id"]}, {"fixmsg", pinned}};
    Publish(*community, part);
    Json answer = Json::object();
    answer["global"]["cmmnt"] = part;
    return answer;
}

} // namespace devserver
