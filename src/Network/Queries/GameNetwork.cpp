/*
 * Creates the request manager once, over an HTTP client or a given transport; whichever Init runs
 * first decides, and later calls ignore their argument.
 */
#include "Network/Queries/GameNetwork.h"

#include "engine/io/Reachability.h"

void GameNetwork::Init(engine::Http& http)
{
    if (QueryManager == nullptr) {
        QueryManager = std::make_unique<::QueryManager>(http);
    }
}

void GameNetwork::Init(QueryManager::Transport transport)
{
    if (QueryManager == nullptr) {
        QueryManager = std::make_unique<::QueryManager>(std::move(transport));
    }
}

bool GameNetwork::NetworkReachable() { return engine::Reachability::IsReachable(); }
