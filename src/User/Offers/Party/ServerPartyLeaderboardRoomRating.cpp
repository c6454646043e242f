/*
 * Merges received records into the room board and works out from it the order of players, the
 * current player's place and the reward group of a place. Questions about the current player start
 * from the user's uid, parsed to an integer and looked up among the room's players. Nothing
 * derived is cached: each request for a place sorts a fresh list, so it reflects the last merge.
 * Listeners of OnUpdateData are called at the end of a merge.
 */
#include "User/Offers/Party/ServerPartyLeaderboardRoomRating.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Party/PartyLeaderboardGetRoomRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "User/Offers/Party/PartyBoardOrder.h"
#include "UI/OffersController.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// None when the player's uid is not an integer.
std::optional<std::int32_t> CurrentUserId()
{
    if (Game::User == nullptr) {
        return std::nullopt;
    }
    const std::string uid = Game::User->Uid();
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(uid.data(), uid.data() + uid.size(), id);
    // The whole uid must be consumed: "120" gives 120, while "12a" stops at the letter and gives
    // none, as does a number too large for 32 bits.
    return !uid.empty() && error == std::errc() && end == uid.data() + uid.size() ? std::optional(id) : std::nullopt;
}

} // namespace

void ServerPartyLeaderboardRoomRating::Update(const ServerPartyLeaderboardRoomRating* leaderboardData)
{
    if (leaderboardData == nullptr) {
        return;
    }
    if (leaderboardData->RoomPlayersByUserId.has_value()) {
        if (!RoomPlayersByUserId.has_value()) {
            RoomPlayersByUserId.emplace();
        }
        for (const auto& [userId, received] : *leaderboardData->RoomPlayersByUserId) {
            // A reference into the map, so the player made below is stored there. Players already
            // known are updated in place, and pointers handed out earlier by SortedPlayersList see
            // the new values.
            auto& held = (*RoomPlayersByUserId)[userId];
            if (held == nullptr) {
                held = std::make_shared<ServerPartyLeaderboardRoomPlayerData>();
                held->UserId = userId;
            }
            // A null entry still leaves its player in the room, with the user id set.
            if (received != nullptr) {
                held->Update(*received);
            }
        }
    }
    // The first channel received is kept and later ones are ignored, so repeated records do not
    // subscribe again.
    if (!Channel.has_value() && leaderboardData->Channel.has_value()) {
        Channel = leaderboardData->Channel;
        if (Game::User != nullptr && Game::User->Sockets != nullptr) {
            Game::User->Sockets->Subscribe(*Channel);
        }
    }
    // Rewards are replaced as a whole, unlike the players, which are merged one by one. Pointers
    // from GetRewardForPosition do not outlive this assignment.
    if (leaderboardData->RewardData.has_value()) {
        RewardData = leaderboardData->RewardData;
    }
    // Raised last, so that listeners read the merged state, and for every non-null record, even
    // one that changed nothing.
    OnUpdateData();
}

std::vector<std::shared_ptr<ServerPartyLeaderboardRoomPlayerData>> ServerPartyLeaderboardRoomRating::SortedPlayersList() const
{
    std::vector<std::shared_ptr<ServerPartyLeaderboardRoomPlayerData>> players;
    if (RoomPlayersByUserId.has_value()) {
        for (const auto& [userId, player] : *RoomPlayersByUserId) {
            players.push_back(player);
        }
    }
    // Only the local list is reordered; the map keeps its own order, which the stable sort
    // preserves among ties.
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
        return PartyBoardRanksAbove(a->Progress, a->ProgressTime, b->Progress, b->ProgressTime);
    });
    return players;
}

std::shared_ptr<const ServerPartyLeaderboardRoomPlayerData> ServerPartyLeaderboardRoomRating::CurrentPlayer() const
{
    const std::optional<std::int32_t> userId = CurrentUserId();
    if (!userId.has_value() || !RoomPlayersByUserId.has_value()) {
        return nullptr;
    }
    const auto found = RoomPlayersByUserId->find(*userId);
    return found != RoomPlayersByUserId->end() ? found->second : nullptr;
}

int ServerPartyLeaderboardRoomRating::GetPalyerRoomRaitingPosition() const
{
    const auto player = CurrentPlayer();
    if (player == nullptr) {
        return -1;
    }
    const auto sorted = SortedPlayersList();
    // Compares pointers, not ids: the list and CurrentPlayer share the same player objects. Index
    // 0 becomes place 1.
    const auto found = std::find(sorted.begin(), sorted.end(), player);
    return found != sorted.end() ? static_cast<int>(found - sorted.begin()) + 1 : -1;
}

int ServerPartyLeaderboardRoomRating::GetGlobalRating() const
{
    const auto player = CurrentPlayer();
    return player != nullptr && player->RatingEnd.has_value() ? *player->RatingEnd : -1;
}

bool ServerPartyLeaderboardRoomRating::IsRoomRewardTaken() const
{
    const auto player = CurrentPlayer();
    // The presence of RewardEnd is the mark, whatever its value.
    return player != nullptr && player->RewardEnd.has_value();
}

bool ServerPartyLeaderboardRoomRating::IsGlobalRewardTaken() const
{
    const auto player = CurrentPlayer();
    // RatingEnd does two jobs: its value is the place GetGlobalRating returns, and its presence
    // marks the global reward as taken.
    return player != nullptr && player->RatingEnd.has_value();
}

const ServerPartyLeaderboardRoomRating::RoomRewardData* ServerPartyLeaderboardRoomRating::GetRewardForPosition(
    int posInRating) const
{
    const int group = GetUserRewardGroup(posInRating);
    // The number came from a walk over this same map, so the lookup cannot miss, and RewardData
    // has a value whenever the group is not -1.
    return group != -1 ? &RewardData->find(group)->second : nullptr;
}

int ServerPartyLeaderboardRoomRating::GetUserRewardGroup(int posInRating) const
{
    if (!RewardData.has_value()) {
        return -1;
    }
    // The last match going forward is the first one walking back from the highest group.
    int found = -1;
    for (const auto& [number, group] : *RewardData) {
        // With groups 1, 2 and 3 starting at places 1, 2 and 4, place 3 matches groups 1 and 2 and
        // ends with 2. Place 0 matches none. The walk relies on ascending first places.
        if (group.Val <= posInRating) {
            found = number;
        }
    }
    return found;
}

void ServerPartyLeaderboardRoomRating::GetRoomReward()
{
    const auto party = OffersController::GetStoryOfferParty();
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // The result is not used here and a failed request is swallowed, so callers get no signal
        // from this call.
        Game::Network->QueryManager
            ->MultiRequest(std::make_shared<PartyLeaderboardGetRoomRewardOperation>(party != nullptr ? party->Id : 0))
            .Catch([](const std::exception_ptr&) {});
    }
}

template <>
struct engine::json::Mapping<ServerPartyLeaderboardRoomRating::RoomRewardData> {
    using T = ServerPartyLeaderboardRoomRating::RoomRewardData;
    static constexpr auto Fields = std::make_tuple(Field("reward", &T::Reward), Field("val", &T::Val),
        Field("reward_box", &T::RewardBox), Field("reward_box_entity", &T::RewardBoxEntity));
};

template <>
struct engine::json::Mapping<ServerPartyLeaderboardRoomRating> {
    using T = ServerPartyLeaderboardRoomRating;
    static constexpr auto Fields = std::make_tuple(
        Field("plrs", &T::RoomPlayersByUserId), Field("ch", &T::Channel), Field("reward", &T::RewardData));
};

template struct engine::json::RecordCodec<ServerPartyLeaderboardRoomRating::RoomRewardData>;
template struct engine::json::RecordCodec<ServerPartyLeaderboardRoomRating>;
