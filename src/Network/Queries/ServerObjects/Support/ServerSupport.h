#pragma once
// The access data of the support pages ("support"). The key is the player's
// secret at the support service: it goes into the page request only, never
// into a log.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerSupport {
    std::string Url;
    // Project id at the support service.
    std::string ProjectId;
    std::string SecretKey;
    // Tells whether new answers wait.
    std::string AnswerUrl;
    // Seconds between two such checks.
    std::optional<int> CheckDelay;
};

ENGINE_JSON_RECORD(ServerSupport);
