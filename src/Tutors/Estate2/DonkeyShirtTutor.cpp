/*
 * Decides when the clothing tutorial is due, builds its single step and gives that step two
 * helpers: a cached lookup of the upgrader and a switch for the player's character. The step hides
 * the character, and Dispose here makes sure it is shown again.
 */
#include "Tutors/Estate2/DonkeyShirtTutor.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "Tutors/Estate2/DonkeyShirtTutorStep1.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

namespace {

bool AnimalUpgraderLevelReached()
{
    const Settings* settings = Game::Settings();
    // Without a user or level the level counts as 0. The comparison below includes the bound: if
    // the setting were 10, level 10 would pass and level 9 would not.
    const int level = Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    return settings != nullptr && level >= settings->LEVEL_NEED_ANIMAL_UPGRADER;
}

} // namespace

bool DonkeyShirtTutor::WasTutor()
{
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->GetInt(TUTOR_KEY) > 0;
}

bool DonkeyShirtTutor::NeedTutor()
{
    const MapBase* map = Game::Map();
    return !WasTutor() && map != nullptr && map->IsHome() && map->IsFarm() && AnimalUpgraderLevelReached()
        && Game::Checks != nullptr && Game::Checks->IsNeedAnimalUpgraderBonusTutor();
}

std::vector<std::unique_ptr<ComplexTutorStep>> DonkeyShirtTutor::StepsFactory()
{
    std::vector<std::unique_ptr<ComplexTutorStep>> steps;
    steps.push_back(std::make_unique<DonkeyShirtTutorStep1>(*this));
    return steps;
}

void DonkeyShirtTutor::Dispose(bool needSave)
{
    // A step broken off halfway does not reach its own ShowRealPerses, so the character is brought
    // back here as well; showing it twice after a normal end changes nothing.
    SetPlayerShown(true);
    ComplexTutor::Dispose(needSave);
}

MapObject* DonkeyShirtTutor::AnimapUpgrader()
{
    if (!_animapUpgrader) {
        const auto* home = dynamic_cast<const MapHome*>(Game::Map());
        _animapUpgrader = home != nullptr ? home->GetAnimalUpgrader() : nullptr;
    }
    return _animapUpgrader.Get();
}

void DonkeyShirtTutor::SetPlayerShown(bool shown)
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    if (home != nullptr && home->Player) {
        home->Player->SetIsShowed(shown);
    }
}
