#include "Static/Story/Actions/Base/StoryCutScene.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"

namespace {

MapDeferredsComponent* StoryCutSceneDeferreds()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr;
}

} // namespace

void StoryCutScene::Start(const std::string& key)
{
    if (MapDeferredsComponent* deferreds = StoryCutSceneDeferreds()) {
        deferreds->startCutSceneByKey(key);
    }
}

void StoryCutScene::End(const std::string& key)
{
    if (MapDeferredsComponent* deferreds = StoryCutSceneDeferreds()) {
        deferreds->endCutSceneByKey(key);
    }
}
