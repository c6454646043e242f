#pragma once
// The floating-panels scene with the panels service going through its
// manager, so the bubbles' own spawners work, and a few player items.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "Map/MapObjectPanels.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Items.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <memory>

namespace test {

class StoryBubblesFixture : public FloatingPanelsFixture {
protected:
    static constexpr int COINS = 1;
    static constexpr int EGG = 4;

    StoryBubblesFixture()
    {
        MapObjectPanels::SetInstance(std::make_unique<MapObjectPanels>(engine::Handle<FloatingPanelsManager>(Manager)));
    }
    ~StoryBubblesFixture() override { MapObjectPanels::SetInstance(nullptr); }

    static void Give(int itemId, int count)
    {
        Game::User->Items->AddItems(*Game::Static->Items->Get(itemId), count, Areas::FARM);
    }
    template <class P>
    P* Spawned(MapObject& obj, ConcretePanelType type)
    {
        return dynamic_cast<P*>(Manager->SpawnConcretePanel(obj, type, FloatingPanelsManager::CONCRETE_HEIGHT));
    }
};

} // namespace test
