/*
 * Separate developer actions that share no state of their own: each one reaches into the running
 * game, does one thing and returns. The actions that work on the map, the player, the windows or
 * the catalogue first check that these exist, so triggering them too early does nothing or only
 * logs a line. Their text output goes to the debug log through DebugLog.
 */
#include "UI/ControlElements/DebugTool2.h"

#include "Game.h"
#include "GameReloader.h"
#include "Map/MapBase.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <string>

namespace {

void DebugLog(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, text); }

// Joins the items with single spaces. The separator is added only once there is text, so the first
// item gets none, and an empty list gives an empty string.
std::string ItemsText(const std::vector<ItemCount>& items)
{
    std::string text;
    for (const ItemCount& item : items) {
        text += (text.empty() ? "" : " ") + item.ToString();
    }
    return text;
}

} // namespace

void DebugTool2::ProcessEnergyTest()
{
    if (WindowsController* windows = Game::Windows()) {
        WindowsControllerExtension::OpenProcessEnergy(*windows);
    }
}

void DebugTool2::ServerWindowsQueueLog()
{
    if (Game::ServerWindowsController == nullptr) {
        return;
    }
    const std::vector<std::string>& queue = Game::ServerWindowsController->QueueReadOnly();
    DebugLog("Queue count: " + std::to_string(queue.size()));
    for (const std::string& name : queue) {
        DebugLog(name);
    }
}

void DebugTool2::DynamiteTest()
{
    // Both pointers are tested before Get, so a catalogue that is not loaded ends in the same log
    // line as an entity that is not found.
    std::shared_ptr<Entity> entity
        = Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(DYNAMITE_ENTITY_ID)
                                                                       : nullptr;
    const auto contracts = entity != nullptr ? entity->GetDynamicContracts() : std::vector<std::shared_ptr<Contract>>{};
    // The empty test has to come first, because front() on an empty vector is undefined.
    if (contracts.empty() || contracts.front() == nullptr) {
        DebugLog("No dynamic contract of entity " + std::to_string(DYNAMITE_ENTITY_ID));
        return;
    }
    const Contract& contract = *contracts.front();
    // A contract may have no result; OUT is then logged with nothing after it.
    const std::optional<ItemCount> result = contract.Result();
    DebugLog("CONTRACT: " + std::to_string(contract.MinPlayerLevel) + "  " + contract.Name()
        + " OUT: " + (result ? result->ToString() : std::string()) + "  INIT: " + ItemsText(contract.InItems));
    DebugLog("HOUSE: " + entity->Name() + " " + entity->ModelId);
}

void DebugTool2::UpgradePomestie()
{
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return;
    }
    if (UserMap::ObjectPtr estate = map->UserMap().GetMapObjectById(ESTATE_OBJECT_ID)) {
        estate->Upgrade();
    }
}

void DebugTool2::Reload() { GameReloader::Reload(false, false).Done(); }

void DebugTool2::SoftReload() { GameReloader::SoftReloadAfterDisable().Done(); }

void DebugTool2::UpdateMainUser()
{
    if (Game::User == nullptr) {
        return;
    }
    ServerUser record;
    // Info is an optional, so it has to be created before the uid can be written through it.
    record.Info.emplace();
    record.Info->Uid = Game::User->Uid();
    Game::User->Update(record);
}
