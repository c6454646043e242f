/*
 * Extends a time window with the mini-game's own fields and builds its text keys and picture paths
 * from GameType. Both the constructor and Update pass the record through UpdateOwn, while the base
 * class merges the times.
 */
#include "User/Racing/EventMiniGameSchedule.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Schedules/ServerMiniGameSchedule.h"
#include "Static/GameLevels/GameLevel.h"
#include "User/UserData.h"

EventMiniGameSchedule::EventMiniGameSchedule(int id, const ServerSchedule* data) : EventSchedule(id, data)
{
    // The base constructor runs only EventSchedule::Update, and this class's members get their
    // defaults after it, so the own fields can be merged no earlier than here.
    UpdateOwn(data);
}

void EventMiniGameSchedule::Update(const ServerSchedule* data)
{
    UpdateOwn(data);
    EventSchedule::Update(data);
}

void EventMiniGameSchedule::UpdateOwn(const ServerSchedule* data)
{
    // The cast gives null for an absent record and for one of another kind; both leave the fields
    // alone.
    const auto* record = dynamic_cast<const ServerMiniGameSchedule*>(data);
    if (record == nullptr) {
        return;
    }
    if (!record->GameType.empty()) {
        GameType = record->GameType;
    }
    if (!record->Game.empty()) {
        Game = record->Game;
    }
    Available = record->Available.value_or(Available);
    InitLevel = record->InitLevel.value_or(InitLevel);
}

std::string EventMiniGameSchedule::Title() const { return Game::Localize(GameType + "_start_title"); }

std::string EventMiniGameSchedule::Desc() const { return Game::Localize(GameType + "_start_desc"); }

std::string EventMiniGameSchedule::GetEventFilePath(const std::string& fileName) const
{
    return "img/mini_games/" + GameType + "/" + fileName;
}

bool EventMiniGameSchedule::HaveLevel() const
{
    // An unknown level counts as not reached, even when InitLevel is 0.
    return Game::User != nullptr && Game::User->Level != nullptr && Game::User->Level->Id >= InitLevel;
}
