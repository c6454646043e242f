#pragma once
// The map loader for tests of the game's map switches: the map scene is a bare
// "Map" node made at once (no description, no tiles), the old map's assets go
// without the engine's frame and the change of area is answered at once, so a
// load settles within the call when nothing else waits.

#include "game/Map/OfflineMapLoader.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace test {

class InstantMapLoader : public OfflineMapLoader {
public:
    engine::Promise<void> UnloadAssets() override { return engine::Promise<void>::Resolved(); }
    engine::Promise<void> LoadMapScene(const UserMap&, Progress) override
    {
        for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
            if (root->Name() == "Map") {
                engine::Object::DestroyImmediate(root);
            }
        }
        auto& map = engine::GameObject::Create("Map");
        engine::GameObject::Create("ObjectsContainer", &map);
        engine::GameObject::Create("Matrix", &engine::GameObject::Create("Grid", &map));
        return engine::Promise<void>::Resolved();
    }
};

} // namespace test
