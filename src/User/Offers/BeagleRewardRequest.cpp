/*
 * Wraps one reward request in a named input lock and turns its answer into the items to show. The
 * lock is taken before the request goes out, and both handlers release it under the same key. On
 * an answer the owner's callback runs first, then the unlock, then the update of the player's
 * data.
 */
#include "User/Offers/BeagleRewardRequest.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/QueryManager.h"
#include "User/ServerDataUpdater.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

void UnlockBeagleReward(const std::string& key)
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(key);
    }
}

std::vector<ItemCount> ShownBeagleReward(const std::shared_ptr<BaseApiResponse>& answer)
{
    std::vector<ItemCount> shown;
    if (answer == nullptr) {
        return shown;
    }
    if (Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
    if (auto drop = answer->GetOnlyShowDrop(false)) {
        shown = std::move(*drop);
    }
    // Entities follow the drop and equal items are not merged: two drop entries and one entity
    // give three entries.
    if (auto entities = answer->GetEntitiesByItems()) {
        shown.insert(shown.end(), entities->begin(), entities->end());
    }
    return shown;
}

}

namespace BeagleRewardRequest {

engine::Promise<std::vector<ItemCount>> Send(QueryManager& queries,
    std::shared_ptr<OperationAnswers<BaseApiResponse>> operation, std::string_view lockKey,
    std::function<void()> onAnswer)
{
    // The handlers run later, when the text behind the caller's view may be gone, so they capture
    // an owned copy.
    std::string key(lockKey);
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(key);
    }
    return queries.RequestFirstAnswer<BaseApiResponse>(std::move(operation), true)
        .Then(
            [key, onAnswer = std::move(onAnswer)](const std::shared_ptr<BaseApiResponse>& answer) {
                if (onAnswer) {
                    onAnswer();
                }
                // Released before the answer is applied, so an exception thrown while applying it
                // cannot leave the lock held.
                UnlockBeagleReward(key);
                return ShownBeagleReward(answer);
            },
            // A lost answer must not leave the player's input locked.
            [key](const std::exception_ptr& error) -> std::vector<ItemCount> {
                UnlockBeagleReward(key);
                // Rethrowing a null exception pointer is undefined behaviour, so that case gets an
                // error of its own.
                if (error) {
                    std::rethrow_exception(error);
                }
                throw std::runtime_error("[BeagleRewardRequest] The reward request failed");
            });
}

}
