#pragma once
// Greets a player's push channel: when a connection subscribes to a channel
// that a player's record names, one server answer carrying a server message
// is pushed to that connection, so a demo run shows a push arriving. Off
// unless the command line or a test switches it on.

#include "tools/devserver/JsonFields.h"
#include "tools/devserver/PlayerStore.h"
#include "tools/devserver/PushSubscriber.h"

#include <string>
#include <string_view>

namespace devserver {

class WelcomePush {
public:
    WelcomePush(const PlayerStore& players, bool enabled) : _players(players), _enabled(enabled) {}

    // The answer pushed to a channel.
    static std::string Message(std::string_view channel);

    void OnSubscribed(std::string_view channel, PushSubscriber& subscriber) const;

    // {"enabled": bool}; false, with the reason, for anything else.
    bool Set(const Json& request, std::string& error);

private:
    const PlayerStore& _players;
    bool _enabled;
};

} // namespace devserver
