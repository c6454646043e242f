/*
 * Holds the star count and progress of one production entity, prices its next star and buys it.
 * Stars is both the number reached and the index of the next star in the entity's list, while
 * CurrentStar points at the last one reached. Server records overwrite this state through Update,
 * and a purchase in GetStar advances it locally before queueing the command.
 */
#include "User/EntityStars/UserEntityStars.h"

#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapEvents.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Map/MapObjectGetStarOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Map/ServerEntityStars.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <cmath>
#include <cstddef>

namespace {

// Diamonds for stars are taken from the home farm.
constexpr int STARS_AREA = 1;

std::string Flag(bool value) { return value ? "True" : "False"; }

// The requirement of a star: its hours, or its count when it has no hours.
int NeedOf(const EntityStar& star) { return star.Time < 1 ? star.Count : star.Time; }

} // namespace

UserEntityStars::UserEntityStars(std::shared_ptr<EntityProduction> entity) : Entity(std::move(entity))
{
    // The test is on the member, because the parameter of similar name has already been moved
    // from. Without an entity the id stays -1 and the model id stays empty.
    if (Entity != nullptr) {
        _modelId = Entity->ModelId;
        _id = Entity->Id;
    }
}

bool UserEntityStars::Update(const ServerEntityStars* record)
{
    if (record == nullptr) {
        return true;
    }
    // Progress is taken over even when the star count is missing or unchanged; in that case the
    // map objects are not notified.
    Time = record->Time.value_or(Time);
    if (!record->Stars || *record->Stars == Stars) {
        return true;
    }
    Stars = *record->Stars;
    if (Entity == nullptr) {
        GameLogger::error("(UserEntityStars) Can't find Entity for Stars update: " + std::to_string(Stars) +
                          ". Expecting entity modelId:" + _modelId + ", id:" + std::to_string(_id));
        return false;
    }
    if (Entity->Stars.empty()) {
        GameLogger::error("(UserEntityStars) Entity has no stars for Stars update, EntityId: " + std::to_string(Entity->Id) +
                          " modelID: " + _modelId + ", id: " + std::to_string(_id));
        return false;
    }
    // The count starts at 1 and the list at 0: with three stars defined, 2 selects index 1, while
    // 0 or 4 leaves no current star.
    const bool inList = Stars >= 1 && static_cast<std::size_t>(Stars) <= Entity->Stars.size();
    CurrentStar = inList ? &Entity->Stars[static_cast<std::size_t>(Stars - 1)] : nullptr;
    UserData* user = Game::User.get();
    UserMaps* maps = user != nullptr ? user->Maps.get() : nullptr;
    UserMap* farm = maps != nullptr ? maps->Farm() : nullptr;
    // RaiseObjectsUpdate follows user, maps and farm without checks of its own, so all three must
    // be proven here first.
    if (farm == nullptr) {
        GameLogger::error("(UserEntityStars) Failed to update entityStars user:" + Flag(user != nullptr) +
                          " maps:" + Flag(maps != nullptr) + " farm:" + Flag(farm != nullptr));
        return false;
    }
    RaiseObjectsUpdate();
    return true;
}

const EntityStar* UserEntityStars::GetNextEntityStar() const
{
    // With three stars defined, a count of 1 returns index 1, the second star, and a count of 3
    // returns none.
    if (Entity == nullptr || Stars < 0 || static_cast<std::size_t>(Stars) >= Entity->Stars.size()) {
        return nullptr;
    }
    return &Entity->Stars[static_cast<std::size_t>(Stars)];
}

int UserEntityStars::GetMoney2ForBuy() const
{
    const EntityStar* next = GetNextEntityStar();
    if (next == nullptr) {
        return 0;
    }
    const int force = next->ForceItem ? next->ForceItem->Count : 0;
    const int need = NeedOf(*next);
    const int had = CurrentStar != nullptr ? NeedOf(*CurrentStar) : 0;
    // Equal requirements would divide by zero, so the full price applies then. Otherwise the price
    // covers the part still to be done, rounded up: with a price of 50, a previous need of 10, a
    // next need of 30 and progress 15, the share is 15/20 and 37.5 becomes 38.
    if (need != had && force != 0) {
        const double share = static_cast<double>(need - Time) / static_cast<double>(need - had);
        return static_cast<int>(std::ceil(share * force));
    }
    return force;
}

engine::Promise<void> UserEntityStars::GetStar()
{
    const EntityStar* next = GetNextEntityStar();
    if (next == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    // The price has to be computed before Time, CurrentStar and Stars move on, since it depends on
    // all three. The same amount is checked, removed and sent to the server.
    const int price = GetMoney2ForBuy();
    if (Game::Checks != nullptr && !Game::Checks->EnoughMoney2(price, true)) {
        return engine::Promise<void>::Rejected();
    }
    PlaySoundRepair();
    UserData* user = Game::User.get();
    std::shared_ptr<Item> money2 = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    if (user != nullptr && user->Items != nullptr && money2 != nullptr) {
        user->Items->RemoveItems(*money2, price, STARS_AREA);
    }
    // Progress jumps to the bought star's requirement, so the next price starts from there. The
    // type decides whether that is a count or a time.
    Time = next->Type == EntityStar::EntityStarType::TYPE_ENTITY_LEVEL ? next->Count : next->Time;
    // The pointer leads into the entity's own star list, which the shared Entity keeps alive.
    CurrentStar = next;
    ++Stars;
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<MapObjectGetStarOperation>(_id, price));
    }
    // Resolved as soon as the command is queued, without waiting for the server's answer.
    return engine::Promise<void>::Resolved();
}

void UserEntityStars::PlaySoundRepair() const
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundRepair();
    }
}

void UserEntityStars::RaiseObjectsUpdate() const
{
    for (const auto& object : Game::User->Maps->Farm()->GetAllMapObjectsByModelId<UserMapObject>(_modelId)) {
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(object));
    }
}
