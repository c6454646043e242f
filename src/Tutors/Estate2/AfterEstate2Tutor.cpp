/*
 * Decides whether the postman's tutorial is due and builds its single step. NeedTutor tests the
 * saved setting, the map and the pass, but not the postman himself; Init does that, so a tutorial
 * that is due can still be rejected at its start.
 */
#include "Tutors/Estate2/AfterEstate2Tutor.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Tutors/Estate2/AfterEstate2Step1.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <stdexcept>

bool AfterEstate2Tutor::WasTutor()
{
    // A missing user counts as not shown, yet NeedTutor stays false then, because
    // AnyThresholdRewarded needs the same user.
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->GetInt(TUTOR_KEY) > 0;
}

bool AfterEstate2Tutor::NeedTutor()
{
    const MapBase* map = Game::Map();
    return !WasTutor() && map != nullptr && map->IsHome() && map->IsFarm() && AnyThresholdRewarded();
}

bool AfterEstate2Tutor::AnyThresholdRewarded()
{
    const auto* estate = Game::User != nullptr ? Game::User->UserEstate2Data.get() : nullptr;
    const auto* pass = estate != nullptr ? estate->UserEstate2Battlepass.get() : nullptr;
    return pass != nullptr && pass->HasAnyRewardedThreshold();
}

std::vector<std::unique_ptr<ComplexTutorStep>> AfterEstate2Tutor::StepsFactory()
{
    std::vector<std::unique_ptr<ComplexTutorStep>> steps;
    steps.push_back(std::make_unique<AfterEstate2Step1>(*this));
    return steps;
}

engine::Promise<void> AfterEstate2Tutor::Init()
{
    const auto* home = dynamic_cast<const MapHome*>(Game::Map());
    // Two cases share this rejection: a map that is no MapHome, and a home map whose postman
    // handle is empty.
    if (home == nullptr || !home->MapObjectEstatePostman) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no estate postman")));
    }
    return engine::Promise<void>::Resolved();
}
