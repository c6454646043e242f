#include "Static/GameLevels/GameLevel.h"

#include "Game.h"
#include "Static/Drops/Drops.h"
#include "Static/StaticData.h"

namespace {

std::optional<ItemCount> First(const std::vector<ItemCount>& prices)
{
    return prices.empty() ? std::nullopt : std::optional<ItemCount>(prices.front());
}

} // namespace

std::shared_ptr<Drop> GameLevel::GetDrop() const
{
    return Game::Static && Game::Static->Drops ? Game::Static->Drops->Get(dropId) : nullptr;
}

std::optional<int> GameLevel::CarOrderForceTime() const
{
    return _carOrderData ? std::optional<int>(_carOrderData->deltm) : std::nullopt;
}

std::optional<ItemCount> GameLevel::CarOrderForce() const
{
    return _carOrderData ? First(_carOrderData->delItems) : std::nullopt;
}

std::optional<int> GameLevel::CarOrderForceTimeOrderLimit() const
{
    return _carOrderData ? std::optional<int>(_carOrderData->deltmTimeLimit) : std::nullopt;
}

std::optional<int> GameLevel::CarOrderForceOrderLimit() const
{
    return _carOrderData ? std::optional<int>(_carOrderData->delItemCountTimeLimit) : std::nullopt;
}

std::optional<int> GameLevel::TrainOrderForceTime() const
{
    return _trainOrderData ? std::optional<int>(_trainOrderData->deltm) : std::nullopt;
}

std::optional<ItemCount> GameLevel::TrainOrderForde() const
{
    return _trainOrderData ? First(_trainOrderData->delItems) : std::nullopt;
}
