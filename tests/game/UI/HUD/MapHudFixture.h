#pragma once
// The farm scene of the map fixture with the HUD built over it from its
// template, an event system for the UI and the outside-press pointer the
// HUD's panels read.

#include "game/Map/MapSceneFixture.h"

#include "UI/HUD/HUD.h"
#include "UI/Utils/Util.h"
#include "Utils/Gestures/IPointerInput.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace test {

// The pointer as the outside-press watchers read it, pressed for one frame at a UI point.
class PressingPointer : public IPointerInput {
public:
    int TouchCount() const override { return 0; }
    Touch GetTouch(int) const override { return {}; }
    bool PrimaryButtonWentDown() const override { return Down; }
    bool PrimaryButtonWentUp() const override { return false; }
    engine::Vector2 MousePosition() const override { return Position; }

    bool Down = false;
    engine::Vector2 Position;
};

class MapHudFixture : public MapSceneFixture {
protected:
    ~MapHudFixture() override
    {
        Util::SetInput(nullptr);
        Game::HUD = {};
        engine::Resources::Clear();
    }

    // Loads the farm, then builds the HUD on it.
    void LoadFarmWithHud()
    {
        EXPECT_TRUE(Load(Farm()));
        Util::SetInput(&Pointer);
        engine::Resources::Clear();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        engine::RectTransform::Ensure(canvas);
        engine::GameObject& hudObject = engine::GameObject::Create("HUD", &canvas);
        engine::RectTransform::Ensure(hudObject);
        HUD& hud = hudObject.AddComponent<HUD>();
        hud.hudTopLayer = &engine::GameObject::Create("hudTopLayer", &hudObject);
        Game::HUD = &hud;
        hud.HudInit();
        Frame();
    }

    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    void PressAt(engine::Vector2 uiPoint)
    {
        Pointer.Position = {uiPoint.x, static_cast<float>(engine::Screen::Height()) - uiPoint.y};
        Pointer.Down = true;
        Frame();
        Pointer.Down = false;
    }

    PressingPointer Pointer;
};

} // namespace test
