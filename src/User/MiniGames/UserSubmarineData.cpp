/*
 * Joins the levels the server sent for a submarine's elements with the static record that
 * describes them. UpdateSubmarineData stores levels by element id; the upgrade getters go from
 * model id to element to level object, and give null when a link is absent. An element the server
 * has not named has no entry in _upgrades, and the methods treat that case differently. Fuel
 * contracts use the inherited Slots map.
 */
#include "User/MiniGames/UserSubmarineData.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameSubmarinePlayer.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Static/MiniGames/SubmarineStatic.h"
#include "Static/StaticData.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/UserMiniGameBarigaSlot.h"

#include <algorithm>

std::shared_ptr<SubmarineElementLevel> UserSubmarineData::GetUpgradePeriscope() const
{
    return GetUpgradeElementLevelByModelId("Periscope");
}

std::shared_ptr<SubmarineElementLevel> UserSubmarineData::GetUpgradeBody() const
{
    // The body is listed under the model id "Hull", so the names differ here.
    return GetUpgradeElementLevelByModelId("Hull");
}

std::shared_ptr<SubmarineElementLevel> UserSubmarineData::GetUpgradeScrew() const
{
    return GetUpgradeElementLevelByModelId("Screw");
}

std::shared_ptr<SubmarineElementLevel> UserSubmarineData::GetUpgradeCatapult() const
{
    // The catapult is listed under the model id "Start".
    return GetUpgradeElementLevelByModelId("Start");
}

void UserSubmarineData::UpdateSubmarineData(const ServerMiniGameSubmarinePlayer* data)
{
    if (data == nullptr) {
        return;
    }
    if (data->Slot) {
        for (const auto& [id, slot] : *data->Slot) {
            AddSlot(id)->Update(&slot);
        }
    }
    if (data->Upgrades) {
        for (const auto& [id, level] : *data->Upgrades) {
            // Equal levels are skipped so that a repeated record does not flag the room. An
            // unnamed element reads as 0 here, so a sent 0 is not stored and the element still
            // resolves to level 1.
            if (level == GetUpgradeLevelByElementId(id)) {
                continue;
            }
            SetUpgradeLevelByElementId(id, level);
            // The cast gives null for no room or a room of another kind; the level is stored
            // either way, and only the current player's change flags the room.
            if (auto* room = dynamic_cast<CurrentSubmarine*>(Room()); room != nullptr && IsCurrentUser()) {
                room->SetWasUpgradeChanged();
            }
        }
    }
    NextMapId = data->NextMap.value_or(NextMapId);
    FreeFuelTime = data->Free.value_or(FreeFuelTime);
    FreeFuelCount = data->FreeCnt.value_or(FreeFuelCount);
}

int UserSubmarineData::GetUpgradeLevelByElementId(int id) const
{
    const auto found = _upgrades.find(id);
    return found != _upgrades.end() ? found->second : 0;
}

std::shared_ptr<SubmarineElementLevel> UserSubmarineData::GetUpgradeElementLevel(int id) const
{
    const auto found = _upgrades.find(id);
    const auto element = GetElement(id);
    // The fallback is 1, not the 0 of GetUpgradeLevelByElementId, because an unnamed element still
    // stands at its first level and needs a level object to show.
    return element != nullptr ? element->GetLevel(found != _upgrades.end() ? found->second : 1) : nullptr;
}

std::shared_ptr<SubmarineElementLevel> UserSubmarineData::GetUpgradeElementLevelByModelId(
    const std::string& modelId) const
{
    const auto record = GetStatic();
    const auto element = record != nullptr ? record->GetElementByModelId(modelId) : nullptr;
    return element != nullptr ? GetUpgradeElementLevel(element->Id) : nullptr;
}

// Changes only the local level. If the server later sends the same number, UpdateSubmarineData
// sees no difference and does not flag the room.
bool UserSubmarineData::UpgradeLevel(int id)
{
    const auto found = _upgrades.find(id);
    if (found == _upgrades.end()) {
        // Not named yet: the element stands at level 1.
        _upgrades[id] = 2;
        return true;
    }
    // Without a known highest level nothing can be raised safely.
    const auto element = GetElement(id);
    const auto maxLevel = element != nullptr ? element->MaxLevel() : nullptr;
    // With a highest level of 5, a stored 4 becomes 5 and the next call returns false.
    if (maxLevel == nullptr || found->second >= maxLevel->LevelId) {
        return false;
    }
    ++found->second;
    return true;
}

std::shared_ptr<UserMiniGameBarigaSlot> UserSubmarineData::AddSlot(int id)
{
    // Holding the map entry by reference lets the new slot be stored without a second lookup;
    // later calls return that same object.
    auto& slot = Slots[id];
    if (slot == nullptr) {
        slot = std::make_shared<UserMiniGameBarigaSlot>(this, id);
    }
    return slot;
}

std::int64_t UserSubmarineData::FreeFuelTimeLeft() const
{
    // A time of 0, the default, or one already past gives 0.
    return std::max<std::int64_t>(0, FreeFuelTime - GameTime::Now());
}

bool UserSubmarineData::CanGenerateFuel() const
{
    // Asks with false so that checking for an alarm does not open the bank.
    return std::any_of(Slots.begin(), Slots.end(), [](const auto& entry) { return entry.second->CanRun(false); });
}

std::shared_ptr<SubmarineStatic> UserSubmarineData::GetStatic() const
{
    const CurrentMiniGame* room = Room();
    if (room == nullptr || Game::Static == nullptr || Game::Static->MiniGamesData == nullptr) {
        return nullptr;
    }
    // The room's game type picks the record, so the same element id can resolve differently in
    // another room.
    return Game::Static->MiniGamesData->GetSubmarine(room->GameType);
}

std::shared_ptr<SubmarineElement> UserSubmarineData::GetElement(int id) const
{
    const auto record = GetStatic();
    return record != nullptr ? record->GetElementById(id) : nullptr;
}
