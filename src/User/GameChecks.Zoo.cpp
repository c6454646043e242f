// The zoo's checks: which story island opens the zoo, whether the player and a
// friend may enter it, and when the zoo car and entrance call the player.

#include "User/GameChecks.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/Story/StoryController.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/EntityZooAviary.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/Expedition/UserExpedition.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/Story/UserStories.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

namespace {

// An island counts as the zoo's when its reward item has exactly this ModelId.
constexpr std::string_view ZOO_ISLAND_REWARD = "aviary_key";

// A player without a level counts as level 0, which passes only a threshold of 0 or less.
int ZooLevelOf(const UserData* user) { return user != nullptr && user->Level != nullptr ? user->Level->Id : 0; }

int ZooNeedLevel()
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr ? settings->LEVEL_NEED_ZOO : 0;
}

// Gives 0 while the zoo map is missing, and CanOpenAviary then answers false, since no list of
// unlocked aviaries is shorter than 0.
int ZooAviariesCount()
{
    UserMap* zoo = Game::User != nullptr && Game::User->Maps != nullptr ? Game::User->Maps->Zoo() : nullptr;
    if (zoo == nullptr) {
        return 0;
    }
    return static_cast<int>(std::count_if(zoo->MapObjects().begin(), zoo->MapObjects().end(), [](const auto& entry) {
        return entry.second != nullptr && dynamic_cast<const EntityZooAviary*>(entry.second->Entity.get()) != nullptr;
    }));
}

} // namespace

std::shared_ptr<UserStoryIsland> GameChecks::IslandWhereCanGetZoo() const
{
    if (Game::User == nullptr || Game::User->UserStories == nullptr) {
        return nullptr;
    }
    const auto& islands = Game::User->UserStories->Chapters.AllIslands();
    const auto found = std::find_if(islands.begin(), islands.end(), [](const auto& island) {
        return island != nullptr && island->RewardItem != nullptr && island->RewardItem->ModelId == ZOO_ISLAND_REWARD;
    });
    return found != islands.end() ? *found : nullptr;
}

// Without such an island the zoo is open to everyone. Otherwise passing the island, or its
// complete timer, opens the zoo at any level, and only after that does the level decide: with a
// threshold of 20, level 20 enters and level 19 does not.
bool GameChecks::IsZooAvailable() const
{
    const auto island = IslandWhereCanGetZoo();
    if (island == nullptr || island->IsPassed() || island->IsCompleteTimerTick()) {
        return true;
    }
    // This flag must be asked before the level, because it keeps the zoo shut however high the
    // level is.
    if (Game::User != nullptr && Game::User->NeedMeta1) {
        return false;
    }
    return ZooLevelOf(Game::User.get()) >= ZooNeedLevel();
}

bool GameChecks::IsZooAvailableShowWindow() const
{
    if (IsZooAvailable()) {
        return true;
    }
    // A missing island has already made the check above true, so a refusal always concerns a found
    // island whose story can be shown.
    const auto island = IslandWhereCanGetZoo();
    ::UserStory* story = island != nullptr ? island->UserStory : nullptr;
    StoryController::ShowMap(story, true);
    Windows().OpenStoryNotAvailable(story);
    return false;
}

// Both sides count: the current player's own zoo must be open, and the friend must reach the
// level. The friend's islands are not looked at.
bool GameChecks::IsZooAvailableFriend(const UserData& userData) const
{
    return !userData.IsFakeFriend() && IsZooAvailable() && ZooLevelOf(&userData) >= ZooNeedLevel();
}

bool GameChecks::CanOpenAviary() const
{
    const auto key = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->AviaryKey() : nullptr;
    if (key == nullptr || Game::User == nullptr || Game::User->Items == nullptr || Game::User->Expedition == nullptr) {
        return false;
    }
    if (Game::User->Items->GetCount(key->Id, false, Areas::FARM) < 1) {
        return false;
    }
    // A key alone is not enough, an aviary must still be locked: with 4 aviaries, 3 unlocked gives
    // true and 4 unlocked gives false.
    return static_cast<int>(Game::User->Expedition->UnlockAviaries.size()) < ZooAviariesCount();
}

// Stays quiet while a zoo map is shown and for objects on another player's map. After that any
// single reason is enough: an aviary to open, an attraction reward or an animal reward.
bool GameChecks::IsNeedZooAlarm(const UserMapObject& userMapObject) const
{
    const MapBase* shown = Game::Map();
    if ((shown != nullptr && shown->IsZoo()) || userMapObject.UserMap == nullptr || !userMapObject.UserMap->IsOwnerCurrent()) {
        return false;
    }
    if (Game::User == nullptr || !IsZooAvailable()) {
        return false;
    }
    const UserExpedition* expedition = Game::User->Expedition.get();
    return CanOpenAviary() || (Game::User->Maps != nullptr && Game::User->Maps->canGetAnyZooAttractionReward())
        || (expedition != nullptr && (expedition->CanGetRewardForAnyAnimal() || expedition->CanGetRewardForProduceAnimal()));
}
