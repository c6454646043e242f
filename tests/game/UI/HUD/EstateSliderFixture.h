#pragma once
// The HUD built from its template over a catalogue with the estate experience
// and the second estate's cups, a window stack beside it and the input locker:
// the ground of the two estate bars.

#include "game/UI/HUD/HudFixture.h"

#include "Core/Locker.h"
#include "UI/HUD/Estate2LevelSlider.h"
#include "UI/HUD/EstateLevelSlider.h"
#include "UI/Screens/Estate/EstateTreasuryWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Estate/UserEstate.h"
#include "User/Estate2/UserEstate2Data.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace test {

class EstateSliderFixture : public HudFixture {
protected:
    static constexpr int ESTATE_EXP = 31;
    static constexpr int CUP = 32;

    EstateSliderFixture()
    {
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"},
                "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"},
                "30": {"id": 30, "#id": "estate_money"},
                "31": {"id": 31, "#id": "estate_exp"},
                "32": {"id": 32, "#id": "estate_cup"}}})"},
            {"levels.json", R"({"1": {"id": 1, "exp": 1000}, "2": {"id": 2, "exp": 2000}})"}});
        Game::User->Level = Game::Static->GameLevels->Get(1);
        Game::User->UserEstate = std::make_shared<UserEstate>(*Game::User);
        Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
        Game::Locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
        MakeFlightViews();
        Windows = &engine::GameObject::Create("Windows", Canvas).AddComponent<WindowsController>();
    }

    ~EstateSliderFixture() override
    {
        Game::User->UserEstate2Data.reset();
        Game::Locker = nullptr;
    }

    // Builds the HUD and wakes the bar of type T on its node.
    template <class T>
    T& WakeBar(HudContent::Node HudContent::*node)
    {
        Hud->HudInit();
        engine::GameObject* bar = ((*Hud->Content).*node).Get();
        EXPECT_NE(bar, nullptr);
        bar->SetActive(true);
        Frame();
        T* widget = bar->GetComponent<T>();
        EXPECT_NE(widget, nullptr);
        widget->windowsController = Windows;
        return *widget;
    }

    // The treasury's least form, opened from a bare template.
    EstateTreasuryWindow* OpenTreasury()
    {
        engine::Resources::Register("Windows/Estate/Treasury/EstateTreasuryWindow", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
            root.AddComponent<engine::CanvasGroup>();
            engine::RectTransform::Ensure(engine::GameObject::Create("UIBlock", &root));
            engine::RectTransform::Ensure(engine::GameObject::Create("Panel", &root));
        });
        EstateTreasuryWindow* window = EstateTreasuryWindow::Of(*Windows);
        Seconds(1.0f);
        return window;
    }

    static UserEstate& Estate() { return *Game::User->UserEstate; }
    static UserEstate2Battlepass& Pass() { return *Game::User->UserEstate2Data->UserEstate2Battlepass; }

    // `count` of the item fly in and land now.
    static void Land(int id, int count)
    {
        Items().AddItems(*ItemOf(id), count, 1, false);
        Items().OnDropStart(ItemCount(id, count), 1);
        Items().OnDropFinish(ItemCount(id, count), 1);
    }
    static int Count(int id) { return Items().Get(id, 1); }

    WindowsController* Windows = nullptr;
};

} // namespace test
