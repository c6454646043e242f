/*
 * Sends one prize request for an offer and turns the server's answer into a list of dropped items.
 * A missing connection rejects the promise, whereas an answer without a drop resolves with an
 * empty list, so callers can tell the two apart.
 */
#include "User/Offers/OfferPrizeClaim.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "User/ServerDataUpdater.h"

#include <memory>
#include <stdexcept>

engine::Promise<std::vector<ItemCount>> OfferPrizeClaim::Claim(int offerId)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return engine::Promise<std::vector<ItemCount>>::Rejected(
            std::make_exception_ptr(std::logic_error("No server to claim the offer's prize from")));
    }
    return queries->RequestPromise(std::make_shared<OfferGetPrizeOperation>(offerId), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            if (answer == nullptr) {
                return std::vector<ItemCount>{};
            }
            // The answer is applied before the promise resolves, so a caller that shows the drop
            // already finds the game data updated.
            if (Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            return answer->GetDrop().value_or(std::vector<ItemCount>{});
        });
}
