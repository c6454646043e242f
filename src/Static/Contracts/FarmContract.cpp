/*
 * Derives a farm contract's results and experience from its drop ids, and its running time from
 * the player's bonuses. StaticInitialization stores the results and must run before they are read,
 * and again whenever the drop ids or input items change. The time is not stored: GetTime sums the
 * star, VIP, buff and academy bonuses as signed fractions on each call, where a negative one
 * shortens the run, so it follows the player's current state. Buildings are held by weak pointers,
 * so a contract does not keep them alive.
 */
#include "Static/Contracts/FarmContract.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Drops/Drop.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Drops/Drops.h"
#include "Static/StaticData.h"
#include "Static/Entities/EntityStar.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemBuff.h"
#include "User/Academy/UserAcademy.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "User/Buffs/UserBuff.h"
#include "User/Buffs/UserBuffType.h"
#include "User/Buffs/UserBuffs.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/EntityStars/UserEntityStars.h"
#include "User/Map/UserMapObject.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferVip.h"
#include "User/UserData.h"

#include <algorithm>
#include <cmath>

namespace {

std::shared_ptr<Drop> DropOf(int id)
{
    // An id of 0 stands for no drop.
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

// The current star's bonus counts in every view of the time, buffs or not.
float StarSpeed(const EntityProduction& building)
{
    // Unlike the helpers below, this keeps the sign of the stored value: a Speed of -10 gives -0.1
    // and shortens the time. No player, progress or star gives 0.
    UserEntitiesStars* stars = Game::User != nullptr ? Game::User->EntitiesStars.get() : nullptr;
    const UserEntityStars* progress = stars != nullptr ? stars->GetByEntity(&building) : nullptr;
    const EntityStar* star = progress != nullptr ? progress->CurrentStar : nullptr;
    return star != nullptr ? static_cast<float>(star->Bonus.Speed) / 100.0f : 0.0f;
}

float VipSpeed(const EntityProduction& building)
{
    const auto vip = GameChecks::isVip();
    if (!vip) {
        return 0.0f;
    }
    // The fish slots count as a production building.
    const std::string kind = building.ModelId == "FishSlots" ? "production" : building.Type;
    // The acceleration is a positive percentage and is negated here, so 10 becomes -0.1.
    return -static_cast<float>(vip->getProductionAcceleration(kind, false)) / 100.0f;
}

// Only the first buff that applies counts: one for the result's item before one for the building.
float BuffSpeed(const Contract& contract, const EntityProduction& building)
{
    const UserBuffs* buffs = Game::User != nullptr ? Game::User->Buffs.get() : nullptr;
    if (buffs == nullptr) {
        return 0.0f;
    }
    const auto result = contract.Result();
    const auto item = result ? result->GetItem() : nullptr;
    // A contract without a result item skips this step and starts with the building's buffs.
    std::shared_ptr<UserBuff> buff = item != nullptr ? buffs->GetActiveBuffForItem(UserBuffType::FIELDS, *item) : nullptr;
    if (buff == nullptr) {
        buff = buffs->GetActiveBuffForEntity(building, {UserBuffType::PRODUCTION, UserBuffType::FISH_PRODUCTION});
    }
    if (buff == nullptr && building.Type == "fruittrees") {
        buff = buffs->GetActiveBuffWithType(UserBuffType::TREE);
    }
    if (buff == nullptr && building.Type == "berrytrees") {
        buff = buffs->GetActiveBuffWithType(UserBuffType::BUSH);
    }
    // A buff that was found but is no longer active ends the search with 0; the other kinds are
    // not tried in its place.
    if (buff == nullptr || !buff->IsActive() || buff->Item == nullptr) {
        return 0.0f;
    }
    return -static_cast<float>(buff->Item->Value) / 100.0f;
}

// The academy's speed bonus of the object's building, then that of the result's item.
void AddAcademySpeed(const Contract& contract, const UserMapObject* userMapObject, float& speed)
{
    const UserAcademy* academy = Game::User != nullptr ? Game::User->Academy.get() : nullptr;
    if (academy == nullptr) {
        return;
    }
    // Without a map object only the building's bonus is left out; the result item's still counts.
    if (userMapObject != nullptr) {
        if (const auto node = academy->GetForEntity(userMapObject->Entity.get())) {
            // Subtracts straight from the running sum instead of returning a total, because adding
            // the two bonuses together first could round differently in float.
            speed -= static_cast<float>(node->GetCurrentSpeedBonus()) / 100.0f;
        }
    }
    const auto result = contract.Result();
    if (const auto node = result ? academy->GetForItem(result->GetItem().get()) : nullptr) {
        speed -= static_cast<float>(node->GetCurrentSpeedBonus()) / 100.0f;
    }
}

} // namespace

void FarmContract::StaticInitialization()
{
    // Everything derived is cleared first, so a second run after a merge keeps nothing from drops
    // the contract no longer names.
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
        // The start drop's experience replaces the main drop's, even when it is 0: a main drop of
        // 8 and a start drop of 3 leave 3.
        _exp = start->GetExp();
        SetStartResult(MainItemOf(*start));
    }
    if (auto shown = DropOf(_dropMainShowId)) {
        SetShowResult(MainItemOf(*shown));
    }
    // Without a main drop, whether the id is 0 or not in the catalogue, the first input item
    // stands in as the result.
    if (!main && !InItems.empty()) {
        SetResult(InItems.front());
    }
    // Must stay last, since it copies the result settled above when no separate drop is named for
    // show.
    if (!ShowResult()) {
        SetShowResult(Result());
    }
}

int FarmContract::GetExp(bool withBonus) const
{
    const UserAcademy* academy = withBonus && Game::User != nullptr ? Game::User->Academy.get() : nullptr;
    // 0 means the academy sets no count of its own, so the contract's experience stands; any other
    // number replaces it and is not added.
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
        // Buildings that no longer exist are skipped, so the list can be shorter than what was
        // added.
        if (auto alive = entity.lock()) {
            entities.push_back(std::move(alive));
        }
    }
    return entities;
}

void FarmContract::AddProductionEntity(const std::shared_ptr<EntityProduction>& entity)
{
    // Keeps each building listed once, compared by object and not by id. Expired entries lock to
    // null and so match no live building; they stay in the list. A null entity is never added.
    auto listed = std::find_if(_productionEntities.begin(), _productionEntities.end(),
        [&](const std::weak_ptr<EntityProduction>& known) { return known.lock() == entity; });
    if (entity && listed == _productionEntities.end()) {
        _productionEntities.push_back(entity);
    }
}

template <>
struct engine::json::Mapping<FarmContract> {
    using T = FarmContract;
    // FarmContractKeys holds the keys shared with the dynamic contract; the time stays out of it
    // because the two kinds read it from different keys.
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItem>::Fields,
        FarmContractKeys<T>::Fields, std::make_tuple(Field("time", &T::Time)));
};

template struct engine::json::RecordCodec<FarmContract>;

int FarmContract::GetTime(bool checkBuff, const UserMapObject* userMapObject) const
{
    // ProductionEntity is virtual, so a dynamic contract gets the bonuses of the building its
    // entity id names. Without a building the plain time is returned and no bonus counts, not even
    // the academy's for the item.
    const auto building = ProductionEntity();
    if (building == nullptr) {
        return Time;
    }
    float speed = StarSpeed(*building);
    if (checkBuff) {
        // Added one by one, in this order, so the float sum is always the same.
        speed += VipSpeed(*building);
        speed += BuffSpeed(*this, *building);
        AddAcademySpeed(*this, userMapObject, speed);
    }
    // The bonuses add up and do not compound: a Time of 600 with 10 percent from VIP and 20 from a
    // buff gives 0.7 * 600 = 420, not 432. Rounding to the nearest second matters, as a float
    // product just under 420 would be cut to 419 by the cast alone.
    return static_cast<int>(std::nearbyint((1.0f + speed) * static_cast<float>(Time)));
}

