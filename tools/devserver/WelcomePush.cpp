/*
 * Sends one greeting to a new subscriber when the switch is on and the channel is a player's. The
 * switch is read at each subscription, so Set affects later subscribers only.
 */
#include "tools/devserver/WelcomePush.h"

namespace devserver {

std::string WelcomePush::Message(std::string_view channel)
{
    return Dump(Json{{"message", "The development server's push channel " + std::string(channel) + " is open"}});
}

void WelcomePush::OnSubscribed(std::string_view channel, PushSubscriber& subscriber) const
{
    if (_enabled && _players.IsPlayerChannel(channel)) {
        subscriber.Deliver(Message(channel));
    }
}

bool WelcomePush::Set(const Json& request, std::string& error)
{
    const auto enabled = request.find("enabled");
    // The size check refuses an object with other keys beside "enabled".
    if (request.size() != 1 || enabled == request.end() || !enabled->is_boolean()) {
        error = "welcome takes {\"enabled\": true or false}";
        return false;
    }
    _enabled = enabled->get<bool>();
    return true;
}

} // namespace devserver
