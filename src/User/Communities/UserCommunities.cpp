#include "User/Communities/UserCommunities.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Community/CommunityInviteOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"

#include <charconv>

void UserCommunities::Update(const ServerCommunity* record)
{
    if (record == nullptr || record->Id.empty()) {
        return;
    }
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(record->Id.data(), record->Id.data() + record->Id.size(), id);
    if (error != std::errc() || end != record->Id.data() + record->Id.size()) {
        return;
    }
    if (_community == nullptr || _community->Id != id) {
        _community = std::make_shared<::Community>();
        _community->Id = id;
    }
    _community->MinLevel = record->MinLevel.value_or(_community->MinLevel);
    if (!record->RacingId.empty()) {
        _community->RacingId = record->RacingId;
    }
    if (!record->Lid.empty()) {
        _community->LeagueId = record->Lid;
    }
}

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
