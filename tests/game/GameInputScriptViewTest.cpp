#include "game/Map/MapSceneFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapLoader.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"

#include "engine/core/Screen.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// An empty scene on a screen of 800 × 600, made before the fixture's objects.
struct EmptyScreen {
    EmptyScreen()
    {
        render_test::UseDummyDevices();
        engine::SceneManager::Reset();
        engine::Screen::SetSize(800, 600);
    }
};

// A main canvas holding a HUD box with a shop button.
class GameInputScriptViewTest : public ::testing::Test {
protected:
    GameInputScriptViewTest() { Canvas.AddComponent<engine::EventSystem>(); }

    ~GameInputScriptViewTest() override
    {
        Game::IsLoaded.SetValue(false);
        Game::MapLoader.reset();
        engine::SceneManager::Reset();
        engine::Screen::SetSize(0, 0);
    }

    EmptyScreen Screen;
    engine::GameObject& Canvas = uitest::MakeCanvas("Canvas");
    engine::GameObject& Hud = uitest::MakeBox("HUD", Canvas, {400, 300}, {800, 600});
    engine::Button& Shop = uitest::MakeButton("btnShop", Hud, {100, 500}, {60, 40});
    GameInputScriptView View;
};

TEST_F(GameInputScriptViewTest, FindsShownElementsFromAnyNodeOnItsPathInScreenPixelsFromTheTop)
{
    // The button's centre is 500 from the bottom: 100 from the top.
    const engine::Rect shop{70, 80, 60, 40};
    // A path may start at any node, however deep: a panel hangs under its map object.
    for (const char* path : {"Canvas/HUD/btnShop", "HUD/btnShop", "btnShop"}) {
        auto rect = View.UiElementScreenRect(path);
        ASSERT_TRUE(rect) << path;
        uitest::ExpectRect(*rect, shop);
    }
    EXPECT_FALSE(View.UiElementScreenRect("HUD/btnMissing"));
    EXPECT_FALSE(View.UiElementScreenRect("Canvas/btnShop")) << "the path's names follow each other";
    Hud.SetActive(false);
    EXPECT_FALSE(View.UiElementScreenRect("HUD/btnShop")) << "a hidden element cannot be tapped";
}

TEST_F(GameInputScriptViewTest, APathStartsAtAShownObjectDeepUnderARoot)
{
    engine::GameObject& host = uitest::MakeBox("Host", Hud, {400, 300}, {800, 600});
    engine::GameObject& panel = uitest::MakeBox("PlantingPanel", host, {400, 300}, {400, 200});
    uitest::MakeButton("collect", panel, {200, 100}, {50, 50});
    EXPECT_TRUE(View.UiElementScreenRect("PlantingPanel/collect"));
    EXPECT_TRUE(View.UiElementScreenRect("PlantingPanel"));
    EXPECT_FALSE(View.UiElementScreenRect("PlantingPanel/missing"));
    host.SetActive(false);
    EXPECT_FALSE(View.UiElementScreenRect("PlantingPanel/collect")) << "under a hidden object";
}

TEST_F(GameInputScriptViewTest, NameWithAPlaceCountsTheShownSiblingsOfThatNameFromOne)
{
    engine::GameObject& list = uitest::MakeBox("list", Hud, {400, 300}, {800, 600});
    uitest::MakeButton("icon", list, {100, 100}, {20, 20}).GetGameObject().SetActive(false);
    uitest::MakeButton("icon", list, {200, 100}, {20, 20});
    uitest::MakeButton("other", list, {300, 100}, {20, 20});
    uitest::MakeButton("icon", list, {400, 100}, {20, 20});
    const struct {
        const char* Path;
        std::optional<float> CentreX;
    } cases[] = {
        {"list/icon", std::nullopt}, // the first of the name, hidden, as before
        {"list/icon[1]", 200.0f},     // the hidden one is not counted
        {"list/icon[2]", 400.0f},
        {"list/icon[3]", std::nullopt},
        {"HUD/list/icon[2]", 400.0f},
        {"list/icon[0]", std::nullopt},
        {"list/icon[x]", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto rect = View.UiElementScreenRect(c.Path);
        ASSERT_EQ(rect.has_value(), c.CentreX.has_value()) << c.Path;
        if (rect) {
            EXPECT_FLOAT_EQ(rect->Center().x, *c.CentreX) << c.Path;
        }
    }
}

TEST_F(GameInputScriptViewTest, WhatAMaskHidesIsOutOfSightAndWhatItCutsIsShownInPart)
{
    engine::GameObject& viewport = uitest::MakeBox("Viewport", Hud, {400, 300}, {200, 200});
    viewport.AddComponent<engine::RectMask2D>();
    engine::Button& inside = uitest::MakeButton("inside", viewport, {100, 100}, {40, 40});
    uitest::MakeButton("cut", viewport, {200, 100}, {40, 40});
    uitest::MakeButton("past", viewport, {100, 400}, {40, 40});
    uitest::ExpectRect(*View.UiElementScreenRect("Viewport/inside"), {380, 280, 40, 40});
    uitest::ExpectRect(*View.UiElementScreenRect("Viewport/cut"), {480, 280, 20, 40});
    uitest::ExpectRect(*GameInputScriptView::ScreenRect(*viewport.Find("cut")), {480, 280, 40, 40});
    EXPECT_FALSE(View.UiElementScreenRect("Viewport/past")) << "scrolled past the viewport";
    EXPECT_TRUE(GameInputScriptView::ScreenRect(*viewport.Find("past")));
    uitest::ExpectRect(*GameInputScriptView::ShownPart(inside.GetGameObject()), {380, 280, 40, 40});
}

// The home farm of the data folder, loaded through the real map loader.
class GameInputScriptViewMapTest : public test::MapSceneFixture {
protected:
    ~GameInputScriptViewMapTest() override { Game::IsLoaded.SetValue(false); }

    GameInputScriptView View;
};

TEST_F(GameInputScriptViewMapTest, CellsGoThroughTheShownMapsCameraOnceTheLoadedGameShowsIt)
{
    Game::IsLoaded.SetValue(false);
    EXPECT_FALSE(View.IsMapShown());
    ASSERT_TRUE(Load(Farm()));
    EXPECT_FALSE(View.IsMapShown()) << "the game is still loading";
    EXPECT_FALSE(View.CellScreenPoint({22, 69}));
    Game::IsLoaded.SetValue(true);
    ASSERT_TRUE(View.IsMapShown());

    IsoCell start = Home().StartPosition();
    auto point = View.CellScreenPoint({static_cast<float>(start.x), static_cast<float>(start.y)});
    auto fromBottom = Game::Map()->ScreenPointOfCell(start);
    ASSERT_TRUE(point);
    ASSERT_TRUE(fromBottom);
    EXPECT_FLOAT_EQ(point->x, fromBottom->x);
    EXPECT_FLOAT_EQ(point->y, 600 - fromBottom->y) << "script points count from the top";
    EXPECT_GE(point->x, 0);
    EXPECT_LT(point->x, 800);
    EXPECT_GE(point->y, 0);
    EXPECT_LT(point->y, 600);
}

TEST_F(GameInputScriptViewTest, AScriptedTapOnAUiPathClicksTheButtonThroughTheHost)
{
    engine::Application application;
    auto host = render_test::StartHeadlessHost(application, 800, 600);
    int clicks = 0;
    auto subscription = Shop.OnClick().Subscribe([&](const engine::Unit&) { ++clicks; });
    host->PlayInputScript(engine::InputScript::Parse("tap-ui HUD/btnShop\nquit"), View);
    for (int frame = 0; frame < 3; ++frame) {
        application.Step(0.016f);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(application.IsQuitRequested());
    subscription.Dispose();
}

} // namespace
