#include "Static/Contracts/FarmContract.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Drops/Drop.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Drops/Drops.h"
#include "Static/StaticData.h"
#include "User/Academy/UserAcademy.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferVip.h"
#include "User/UserData.h"

#include <algorithm>
#include <cmath>

namespace {

std::shared_ptr<Drop> DropOf(int id)
{
    if (id == 0 || !Game::Static || !Game::Static->Drops) {
        return nullptr;
    }
    return Game::Static->Drops->Get(id);
}

// The drop's first item that is not a currency or experience, else its crystals.
ItemCount MainItemOf(const Drop& drop)
{
    auto items = drop.GetItems(false, true);
    return items.empty() ? drop.GetMoney2ItemCount() : items.front();
}

} // namespace

void FarmContract::StaticInitialization()
{
    _exp = 0;
    SetResult(std::nullopt);
    SetShowResult(std::nullopt);
    SetStartResult(std::nullopt);
    auto main = DropOf(_dropMainId);
    if (main) {
        _exp = main->GetExp();
        SetResult(MainItemOf(*main));
    }
    if (auto start = DropOf(_dropStartId)) {
        _exp = start->GetExp();
        SetStartResult(MainItemOf(*start));
    }
    if (auto shown = DropOf(_dropMainShowId)) {
        SetShowResult(MainItemOf(*shown));
    }
    if (!main && !InItems.empty()) {
        SetResult(InItems.front());
    }
    if (!ShowResult()) {
        SetShowResult(Result());
    }
}

int FarmContract::GetExp(bool withBonus) const
{
    const UserAcademy* academy = withBonus && Game::User != nullptr ? Game::User->Academy.get() : nullptr;
    const int academyExp = academy != nullptr ? academy->GetExpCount(*this) : 0;
    return academyExp != 0 ? academyExp : _exp;
}

std::string FarmContract::Name() const
{
    return _contrDescKey.empty() ? Contract::Name() : Game::Localize(_contrDescKey);
}

std::vector<std::shared_ptr<EntityProduction>> FarmContract::ProductionEntities() const
{
    std::vector<std::shared_ptr<EntityProduction>> entities;
    entities.reserve(_productionEntities.size());
    for (const auto& entity : _productionEntities) {
        if (auto alive = entity.lock()) {
            entities.push_back(std::move(alive));
        }
    }
    return entities;
}

void FarmContract::AddProductionEntity(const std::shared_ptr<EntityProduction>& entity)
{
    auto listed = std::find_if(_productionEntities.begin(), _productionEntities.end(),
        [&](const std::weak_ptr<EntityProduction>& known) { return known.lock() == entity; });
    if (entity && listed == _productionEntities.end()) {
        _productionEntities.push_back(entity);
    }
}

template <>
struct engine::json::Mapping<FarmContract> {
    using T = FarmContract;
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItem>::Fields,
        FarmContractKeys<T>::Fields, std::make_tuple(Field("time", &T::Time)));
};

template struct engine::json::RecordCodec<FarmContract>;

int FarmContract::GetTime(bool checkBuff, const UserMapObject*) const
{
    const auto building = ProductionEntity();
    if (building == nullptr || !checkBuff) {
        return Time;
    }
    float speed = 0.0f;
    if (const auto vip = GameChecks::isVip()) {
        // The fish slots count as a production building.
        const std::string kind = building->ModelId == "FishSlots" ? "production" : building->Type;
        speed -= static_cast<float>(vip->getProductionAcceleration(kind, false)) / 100.0f;
    }
    return static_cast<int>(std::nearbyint((1.0f + speed) * static_cast<float>(Time)));
}
