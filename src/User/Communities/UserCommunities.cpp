#include "User/Communities/UserCommunities.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Community/CommunityInviteOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"

engine::Promise<std::shared_ptr<ServerCommunity>> UserCommunities::Invite(const std::string& uid)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return engine::Promise<std::shared_ptr<ServerCommunity>>::Resolved(nullptr);
    }
    return queries->MultiRequest(std::make_shared<CommunityInviteOperation>(uid)).Then([] {
        return std::shared_ptr<ServerCommunity>();
    });
}
