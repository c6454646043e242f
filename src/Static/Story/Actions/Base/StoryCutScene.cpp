#include "Static/Story/Actions/Base/StoryCutScene.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"

// A map that was never asked for its deferreds (the home farm) gets them now:
// a scene started there must hold the map like anywhere else.
void StoryCutScene::Start(const std::string& key)
{
    if (MapBase* map = Game::Map()) {
        map->AddMapComponent<MapDeferredsComponent>().startCutSceneByKey(key);
    }
}

void StoryCutScene::End(const std::string& key)
{
    const MapBase* map = Game::Map();
    if (auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr) {
        deferreds->endCutSceneByKey(key);
    }
}
