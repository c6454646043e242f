/*
 * Reads the current player through the Game globals and keeps no state of its own. Each query
 * tests the links it follows, from the player to the part it needs, so an absent or partly loaded
 * player gives a neutral answer: 0, an empty list, none or false.
 */
#include "Static/Shop/ShopPlayer.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/GameLevels/GameLevel.h"
#include "Tutors/TutorController.h"
#include "User/Academy/UserAcademy.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/MapStore/UserMapStore.h"
#include "User/UserData.h"

int ShopPlayer::Level()
{
    return Game::User && Game::User->Level ? Game::User->Level->Id : 0;
}

int ShopPlayer::OnHomeMap(const Entity& entity)
{
    return Game::User && Game::User->Maps ? Game::User->Maps->GetEntityCount(entity) : 0;
}

int ShopPlayer::OnCurrentMap(const Entity& entity)
{
    const MapBase* map = Game::Map();
    // Null when there is no map on screen or the lookup by its id gives none; the count is then 0.
    UserMap* shown = map != nullptr && Game::User && Game::User->Maps ? (*Game::User->Maps)[map->Id()] : nullptr;
    return shown != nullptr ? shown->GetMapObjectCount(entity) : 0;
}

int ShopPlayer::InStore(const Entity& entity)
{
    return Game::User && Game::User->Store ? Game::User->Store->GetEntityCount(entity) : 0;
}

std::vector<std::shared_ptr<Entity>> ShopPlayer::StoreEntities()
{
    return Game::User && Game::User->Store ? Game::User->Store->GetEntities() : std::vector<std::shared_ptr<Entity>>{};
}

std::optional<int> ShopPlayer::AcademyNeedLevel(const Entity& entity)
{
    const auto node = Game::User && Game::User->Academy ? Game::User->Academy->GetForEntity(&entity) : nullptr;
    // None rather than 0, so a caller can tell a missing node from one whose need level is 0.
    return node != nullptr ? std::optional<int>(node->NeedLevel()) : std::nullopt;
}

bool ShopPlayer::InMainTutor()
{
    const TutorController* tutor = Game::Tutor();
    return tutor != nullptr && tutor->IsMainTutor();
}
