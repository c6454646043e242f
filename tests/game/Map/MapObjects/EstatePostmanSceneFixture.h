#pragma once
// The estate postman on the loaded farm with the floating panels, the game
// loaded (so he walks), and a reading of the bubble over him: "-" for none,
// "alarm", "complete" (the order-complete icon) or "item N".

#include "game/UI/Floating/Estate/EstatePostmanFixture.h"

#include "Game.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/EstatePostmanAlarmPanel.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Static/Items/Item.h"
#include "UI/General/ItemCountView.h"

#include "engine/scene/GameObject.h"

#include <memory>
#include <string>

namespace test {

class EstatePostmanSceneFixture : public EstatePostmanFixture {
protected:
    EstatePostmanSceneFixture()
    {
        MapObjectPanels::SetInstance(std::make_unique<MapObjectPanels>(engine::Handle<FloatingPanelsManager>(Manager)));
        Game::IsLoaded.SetValue(true);
    }
    ~EstatePostmanSceneFixture() override
    {
        Game::IsLoaded.SetValue(false);
        MapObjectPanels::SetInstance(nullptr);
    }

    MapObjectEstatePostman& Create()
    {
        Character = &Game::Map()->CreateIsoObject<MapObjectEstatePostman>({1, 1});
        Game::Map()->AddChild(*Character);
        Frames(2);
        return *Character;
    }

    std::string Bubble() const
    {
        engine::GameObject* bubble = Character->AlarmPanel().Panel().Get();
        if (bubble == nullptr) {
            return "-";
        }
        auto* view = bubble->GetComponentInChildren<ItemCountView>(true);
        if (view == nullptr) {
            return "alarm";
        }
        return view->GetItem() != nullptr ? "item " + std::to_string(view->GetItem()->Id) : "complete";
    }

    MapObjectEstatePostman* Character = nullptr;
};

} // namespace test
