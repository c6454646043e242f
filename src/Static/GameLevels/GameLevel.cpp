#include "Static/GameLevels/GameLevel.h"

#include "engine/json/RecordCodec.h"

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

template <>
struct engine::json::Mapping<GameLevel::CarOrderData> {
    using T = GameLevel::CarOrderData;
    static constexpr auto Fields = std::make_tuple(Field("deltm", &T::deltm), Field("in_it", &T::delItems),
        Field("time_order_pause", &T::deltmTimeLimit), Field("time_order_speedup_m2", &T::delItemCountTimeLimit));
};

template <>
struct engine::json::Mapping<GameLevel::TrainOrderData> {
    using T = GameLevel::TrainOrderData;
    static constexpr auto Fields = std::make_tuple(Field("in_it", &T::delItems), Field("idle_tm", &T::deltm));
};

template <>
struct engine::json::Mapping<GameLevel> {
    using T = GameLevel;
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItem>::Fields,
        std::make_tuple(Field("exp", &T::Exp), Field("k", &T::Money1BankKoef), Field("carorderdata", &T::_carOrderData),
            Field("drop1", &T::dropId), Field("trainorderdata", &T::_trainOrderData)));
};

template struct engine::json::RecordCodec<GameLevel::CarOrderData>;
template struct engine::json::RecordCodec<GameLevel::TrainOrderData>;
template struct engine::json::RecordCodec<GameLevel>;
