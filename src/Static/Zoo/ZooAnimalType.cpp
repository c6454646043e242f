/*
 * Answers questions about one species, claims its reward from the server and maps its record to
 * JSON. The drop and price queries read the shared Game services and give null or false while
 * these are missing, whereas a claim throws without a request manager. A claim runs from the
 * request to ServerDataUpdater, which takes in the answer.
 */
#include "Static/Zoo/ZooAnimalType.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Zoo/ZooGetRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Drops/Drops.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"

#include <stdexcept>

namespace {

std::shared_ptr<Drop> CatalogueDrop(int id)
{
    return Game::Static && Game::Static->Drops ? Game::Static->Drops->Get(id) : nullptr;
}

// The claim waits for its answer: without a request manager the call is wrong.
QueryManager& RequireManager()
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        return *Game::Network->QueryManager;
    }
    throw std::logic_error("[Zoo] There is no request manager to send the command");
}

} // namespace

bool ZooAnimalType::isAnimal() const
{
    return BookmarkId == ZooAnimalTypes::ANIMALS_BOKKMARK_ID || BookmarkId == ZooAnimalTypes::NEW_ANIMALS_BOKKMARK_ID;
}

bool ZooAnimalType::canUnlock() const
{
    return Game::Checks != nullptr && Game::Checks->EnoughItems(UnlockItems, 1, 0, true);
}

std::shared_ptr<Drop> ZooAnimalType::GetRewardDrop() const
{
    return CatalogueDrop(Reward);
}

std::shared_ptr<Drop> ZooAnimalType::GetDailyRewardDrop() const
{
    return CatalogueDrop(DailyReward);
}

engine::Promise<void> ZooAnimalType::onGetReward(int animalId) const
{
    // A missing manager throws here, before there is a promise, so the caller sees an exception
    // and not a rejection.
    return RequireManager()
        .RequestPromise(std::make_shared<ZooGetRewardOperation>(animalId), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            // The handler captures nothing of the species, and a null answer still resolves the
            // promise, with no update.
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
        });
}

template <>
struct engine::json::Mapping<ZooAnimalType> {
    using T = ZooAnimalType;
    // The inherited fields come first; the strings are the record's keys, so a member can be
    // renamed without touching the data.
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(Field("entity", &T::AviaryEntityId), Field("rwrd", &T::Reward),
            Field("day_rwrd", &T::DailyReward), Field("bm_id", &T::BookmarkId),
            Field("unlock_items", &T::UnlockItems)));
};

template struct engine::json::RecordCodec<ZooAnimalType>;
