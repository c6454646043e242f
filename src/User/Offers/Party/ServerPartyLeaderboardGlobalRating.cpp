/*
 * Fetches the party's global board and its reward, handing each result back as a promise. Both
 * requests pass through the same helpers, which find the running party and the query manager and
 * send the operation. An answer is first applied to the player's state through
 * Game::ServerDataUpdater, and the caller's promise is resolved after that. The rating is
 * therefore read from this board object, while the reward is read from the answer's own drop.
 */
#include "User/Offers/Party/ServerPartyLeaderboardGlobalRating.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Party/PartyLeaderboardGetGlobalRewardOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyLeaderboardGetRatingOperation.h"
#include "Network/Queries/QueryManager.h"
#include "UI/OffersController.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/ServerDataUpdater.h"

#include "engine/json/RecordCodec.h"

#include <exception>
#include <string>
#include <utility>

namespace {

// Gives 0 when no party runs; the requests below are still sent with that id.
int RunningPartyId()
{
    const auto party = OffersController::GetStoryOfferParty();
    return party != nullptr ? party->Id : 0;
}

// Applies an answer to the player's state; false without one.
bool ApplyPartyAnswer(const std::shared_ptr<BaseApiResponse>& answer)
{
    if (answer == nullptr) {
        return false;
    }
    if (Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
    // True means only that there was an answer, even when no updater was there to take it.
    return true;
}

QueryManager* Queries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

// Alone with the input lock; a command that cannot be sent is logged and never answered.
template <class TOperation>
engine::Promise<std::shared_ptr<BaseApiResponse>> Send(QueryManager& queries, std::shared_ptr<TOperation> operation)
{
    try {
        return queries.RequestPromise(std::move(operation), true);
    } catch (const std::exception& error) {
        GameLogger::warning(std::string("[ServerPartyLeaderboardGlobalRating] ") + error.what());
        return engine::Promise<std::shared_ptr<BaseApiResponse>>();
    }
}

} // namespace

void ServerPartyLeaderboardGlobalRating::Update(const ServerPartyLeaderboardGlobalRating* leaderboardGlobalRating)
{
    if (leaderboardGlobalRating == nullptr) {
        return;
    }
    if (leaderboardGlobalRating->Rating.has_value()) {
        Rating = leaderboardGlobalRating->Rating;
    } else {
        // An empty rating is stored, not nullopt, so HasData is true after any record, with or
        // without players.
        Rating.emplace();
    }
}

engine::Promise<ServerPartyLeaderboardGlobalRating::Players> ServerPartyLeaderboardGlobalRating::GetGlobalRating(
    std::int32_t ratingType)
{
    engine::Promise<Players> result;
    QueryManager* queries = Queries();
    if (queries == nullptr) {
        return result;
    }
    // The pending request does not keep the board alive. The board must be owned by a shared_ptr,
    // or this pointer is empty and the caller gets an empty rating.
    std::weak_ptr<ServerPartyLeaderboardGlobalRating> self = weak_from_this();
    Send(*queries, std::make_shared<PartyLeaderboardGetRatingOperation>(RunningPartyId(), ratingType))
        .Done(
            [self, result](const std::shared_ptr<BaseApiResponse>& answer) mutable {
                // Must come before the rating is read: resolving first would hand out the players
                // held before this answer.
                ApplyPartyAnswer(answer);
                const auto board = self.lock();
                result.Resolve(board != nullptr ? board->Rating.value_or(Players{}) : Players{});
            },
            // No answer: the caller is left waiting, as the board shows nothing new.
            [](const std::exception_ptr&) {});
    return result;
}

engine::Promise<std::vector<ItemCount>> ServerPartyLeaderboardGlobalRating::GetGlobalReward()
{
    engine::Promise<std::vector<ItemCount>> result;
    QueryManager* queries = Queries();
    if (queries == nullptr) {
        return result;
    }
    Send(*queries, std::make_shared<PartyLeaderboardGetGlobalRewardOperation>(RunningPartyId()))
        .Done(
            [result](const std::shared_ptr<BaseApiResponse>& answer) mutable {
                const bool applied = ApplyPartyAnswer(answer);
                // The answer is dereferenced only when applied is true, which rules out null. A
                // null answer or one without a drop resolves with an empty list.
                result.Resolve(applied ? answer->GetDrop().value_or(std::vector<ItemCount>{}) : std::vector<ItemCount>{});
            },
            [](const std::exception_ptr&) {});
    return result;
}

template <>
struct engine::json::Mapping<ServerPartyLeaderboardGlobalRating> {
    using T = ServerPartyLeaderboardGlobalRating;
    static constexpr auto Fields = std::make_tuple(Field("rating", &T::Rating));
};

template struct engine::json::RecordCodec<ServerPartyLeaderboardGlobalRating>;
