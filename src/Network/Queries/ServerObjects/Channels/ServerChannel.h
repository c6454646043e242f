#pragma once
// A push channel named by the server, which the socket layer subscribes to.

#include "engine/json/Mapper.h"

#include <string>

struct ServerChannel {
    std::string Name;
    // Id of the channel server. Obsolete: use UserSockets::GetServerId(channel),
    // which knows the transports that ignore it.
    std::string ServerId;
    // Connection pool of the channel.
    std::string Pool;
};

ENGINE_JSON_RECORD(ServerChannel);
