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

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnZzz(MapObject& owner) { return SpawnPanel(owner, "Zzz"); }

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnBubbleBuildPanel(MapObject& owner)
{
    return SpawnPanel(owner, "BuildBubble");
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnWorkersAlarmPanel(MapObject& owner)
{
    return SpawnPanel(owner, "WorkersBubble");
}

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnGiftAlarmPanel(MapObject& owner)
{
    return SpawnPanel(owner, "GiftBubble");
}

void MapObjectPanels::OpenVariablePanel(MapObject& owner, const std::string& type, int page)
{
    GameLogger::info("[MapObjectPanels] No panel " + type + " (page " + std::to_string(page) + ") for " + owner.ToString());
}

void MapObjectPanels::OpenNotEnoughSpaceInShed() { GameLogger::info("[MapObjectPanels] No window for a full shed"); }

engine::Promise<MapObjectPanels::Panel> MapObjectPanels::SpawnPanel(MapObject& owner, const std::string& name)
{
    return AssetsManager::Create().Create<engine::GameObject>("Panels/" + name, &owner.GetGameObject());
}
