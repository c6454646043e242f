#include "Map/MapObjectPanels.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "GameLogger.h"
#include "Map/MapObject.h"

#include "engine/scene/GameObject.h"

namespace {

std::unique_ptr<MapObjectPanels>& Installed()
{
    static std::unique_ptr<MapObjectPanels> panels;
    return panels;
}

} // namespace

MapObjectPanels& MapObjectPanels::Instance()
{
    if (Installed() == nullptr) {
        Installed() = std::make_unique<MapObjectPanels>();
    }
    return *Installed();
}

void MapObjectPanels::SetInstance(std::unique_ptr<MapObjectPanels> panels) { Installed() = std::move(panels); }

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnAlarmPanel(MapObject& owner)
{
    return SpawnPanel(owner, "InfoBubble");
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnBuildBubble(MapObject& owner)
{
    return SpawnPanel(owner, "BuildBubble");
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnItemBubble(MapObject& owner)
{
    return SpawnPanel(owner, "ItemBubble");
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnZzz(MapObject& owner) { return SpawnPanel(owner, "Zzz"); }

void MapObjectPanels::OpenVariablePanel(MapObject& owner, const std::string& type, int page)
{
    GameLogger::info("[MapObjectPanels] No panel " + type + " (page " + std::to_string(page) + ") for " + owner.ToString());
}

engine::Promise<void> MapObjectPanels::OpenVariablePanelUntilClosed(MapObject& owner, const std::string& type)
{
    OpenVariablePanel(owner, type);
    // No panel stays open yet.
    return engine::Promise<void>::Resolved();
}

MapObjectPanels::Panel MapObjectPanels::OpenEnergyContractWindow(MapObject& owner)
{
    GameLogger::info("[MapObjectPanels] No energy contract window for " + owner.ToString());
    return {};
}

void MapObjectPanels::OpenNeedBuyWindow(MapObject& owner)
{
    GameLogger::info("[MapObjectPanels] No need-buy window for " + owner.ToString());
}

void MapObjectPanels::OpenNotEnoughSpaceInShed() { GameLogger::info("[MapObjectPanels] No window for a full shed"); }

void MapObjectPanels::OpenNotEnoughSpaceInSilo() { GameLogger::info("[MapObjectPanels] No window for a full silo"); }

void MapObjectPanels::OpenNotEnoughSpaceInFishStorage()
{
    GameLogger::info("[MapObjectPanels] No window for a full fish storage");
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnPanel(MapObject& owner, const std::string& name)
{
    return AssetsManager::Create().Create<engine::GameObject>("Panels/" + name, &owner.GetGameObject());
}
