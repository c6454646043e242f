#pragma once
// The game's link to its server: owns the request manager.

#include "Network/Queries/QueryManager.h"

#include <memory>

namespace engine {
class Http;
}

class GameNetwork {
public:
    // Makes the request manager on the first call; later calls do nothing.
    void Init(engine::Http& http);
    void Init(QueryManager::Transport transport);
    // False exactly when the platform reports the internet as not reachable.
    static bool NetworkReachable();
    void Dispose() {}

    std::unique_ptr<::QueryManager> QueryManager;
};
