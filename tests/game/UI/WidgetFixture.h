#pragma once
// The game's UI widgets on a stepped main loop: the scene UI fixture with the
// late-update phase (scroll lists move there), a scripted pointer for the
// utilities that read the pointer directly, and pointer helpers that go
// through the event system as a player's touch does.

#include "game/SceneUiFixture.h"
#include "game/UI/FloatingTextHud.h"

#include "UI/HUD/HUD.h"
#include "UI/Utils/FloatingText.h"
#include "UI/Utils/Util.h"
#include "Utils/Gestures/IPointerInput.h"

#include "engine/core/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriver.h"

#include <vector>

// The pointer as a test scripts it, in the input's own space (y down).
class ScriptedPointer : public IPointerInput {
public:
    int TouchCount() const override { return static_cast<int>(Touches.size()); }
    Touch GetTouch(int index) const override { return Touches.at(static_cast<std::size_t>(index)); }
    bool PrimaryButtonWentDown() const override { return Down; }
    bool PrimaryButtonWentUp() const override { return Up; }
    engine::Vector2 MousePosition() const override { return Position; }

    // Places the pointer at a point of the UI's space (y up).
    void At(engine::Vector2 uiPoint)
    {
        Position = {uiPoint.x, static_cast<float>(engine::Screen::Height()) - uiPoint.y};
    }

    std::vector<Touch> Touches;
    bool Down = false;
    bool Up = false;
    engine::Vector2 Position;
};

class WidgetFixture : public SceneUiFixture {
protected:
    WidgetFixture()
    {
        Util::SetInput(&Pointer);
    }
    ~WidgetFixture() override
    {
        Game::HUD = {};
        Util::SetInput(nullptr);
    }

    static engine::EventSystem& Events() { return *engine::EventSystem::Current(); }
    // A press at the element's centre, held for `seconds`, released where it went.
    void Tap(engine::GameObject& element, float seconds = 0.0f, engine::Vector2 move = {})
    {
        engine::Vector2 centre = engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(element));
        Events().PointerDown(centre);
        Seconds(seconds);
        Events().PointerMove(centre + move);
        Events().PointerUp(centre + move);
    }

    // The scripted pointer pressed at one UI point and released at another, a frame each.
    void PressAndRelease(engine::Vector2 from, engine::Vector2 to)
    {
        Pointer.At(from);
        Pointer.Down = true;
        Frame();
        Pointer.Down = false;
        Pointer.At(to);
        Pointer.Up = true;
        Frame();
        Pointer.Up = false;
    }

    // A HUD whose floating texts float up by 50 and are counted.
    void InstallHud() { InstallFloatingTextHud(*Canvas, FloatingTexts); }

    ScriptedPointer Pointer;
    int FloatingTexts = 0;
};
