/*
 * Checks how the names in an input script become places on the screen: paths of UI elements, map
 * cells and map objects, and the texts that elements read as. The UI tests build small canvases on
 * a screen of 800 by 600, and the map tests load a farm and compare the answers with the map's own
 * camera and picking. Scene heights count from the bottom and script heights from the top, so many
 * expected values are 600 minus a height. The scene and Game::IsLoaded are shared by the whole
 * process, so the order of setup and the cleanup matter.
 */
#include "game/Map/MapSceneFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapLoader.h"
#include "Map/MapPlaceholders.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "Static/Entities/Entity.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"

#include "engine/core/Screen.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/SortingGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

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
        // The game's flag and loader, the scene and the screen size outlive this fixture, so they
        // are put back for the next test.
        Game::IsLoaded.SetValue(false);
        Game::MapLoader.reset();
        engine::SceneManager::Reset();
        engine::Screen::SetSize(0, 0);
    }

    // The shop button's clicks from "tap-ui HUD/btnShop" played through a headless host until it quits.
    int ClicksOfScriptedTap()
    {
        engine::Application application;
        auto host = render_test::StartHeadlessHost(application, 800, 600);
        int clicks = 0;
        // The handler writes to a local, so the subscription is disposed before the return. A test
        // may therefore call this method more than once.
        auto subscription = Shop.OnClick().Subscribe([&](const engine::Unit&) { ++clicks; });
        host->PlayInputScript(engine::InputScript::Parse("tap-ui HUD/btnShop\nquit"), View);
        // Three frames are enough for the script's two commands.
        for (int frame = 0; frame < 3; ++frame) {
            application.Step(0.016f);
        }
        // Shows that the script ran to its end, so a count of 0 would mean a missed button and not
        // an unfinished script.
        EXPECT_TRUE(application.IsQuitRequested());
        subscription.Dispose();
        return clicks;
    }

    // Must stay the first member: members are built in the order they are declared, and this one
    // empties the scene and sizes the screen. Placed after the canvas, it would wipe what the
    // references below point to.
    EmptyScreen Screen;
    engine::GameObject& Canvas = uitest::MakeCanvas("Canvas");
    // Covers the whole screen, so a position inside it is also a screen position from the bottom
    // left.
    engine::GameObject& Hud = uitest::MakeBox("HUD", Canvas, {400, 300}, {800, 600});
    // Given by centre and size: it spans x 70 to 130 and, from the bottom, y 480 to 520.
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
    // The parent is hidden and not the button itself: an element counts as shown only if the
    // objects above it are active too.
    Hud.SetActive(false);
    EXPECT_FALSE(View.UiElementScreenRect("HUD/btnShop")) << "a hidden element cannot be tapped";
}

TEST_F(GameInputScriptViewTest, APathStartsAtAShownObjectDeepUnderARoot)
{
    // Puts one more level between the HUD and the panel. The paths below name neither, so the
    // search has to go down the tree and not just look at the roots' children.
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
    // Of the three icons the one at 100 is hidden, so the shown ones at 200 and 400 are places 1
    // and 2, and "other" between them does not count. A place that is 0 or not a number finds
    // nothing; it does not fall back to the plain name.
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
        // Both sides must agree on being empty before either value is read below.
        ASSERT_EQ(rect.has_value(), c.CentreX.has_value()) << c.Path;
        if (rect) {
            EXPECT_FLOAT_EQ(rect->Center().x, *c.CentreX) << c.Path;
        }
    }
}

// A panel's list scrolled on: the icons keep their numbers in list order, and
// one its mask hides is out of sight until the list is paged to it.
TEST_F(GameInputScriptViewTest, NameWithAPlaceCountsInListOrderAndIsInSightOnlyPastTheMask)
{
    engine::GameObject& viewport = uitest::MakeBox("Viewport", Hud, {400, 300}, {200, 200});
    viewport.AddComponent<engine::RectMask2D>();
    // Its centre lies 100 above the viewport's bottom edge at 200, so at 300, and half of its
    // height of 600 reaches down to 0. That is why a height in the content equals the height on
    // the screen.
    engine::GameObject& content = uitest::MakeBox("ScrollContent", viewport, {100, 100}, {200, 600});
    // The viewport spans 200..400 from the screen's bottom, as the content's heights do.
    for (const float y : {500.0f, 450.0f, 395.0f, 250.0f, 100.0f}) {
        uitest::MakeButton("icon", content, {100, y}, {40, 40});
    }
    // The third icon spans 375 to 415 and the mask ends at 400, so 375 to 400 is left with its
    // centre at 387.5. The second begins at 430, above the mask, and the fifth ends at 120, below
    // it.
    const struct {
        const char* Path;
        std::optional<float> CentreY;
    } cases[] = {
        {"ScrollContent/icon[1]", std::nullopt}, // the first two lie past the viewport's top
        {"ScrollContent/icon[2]", std::nullopt},
        {"ScrollContent/icon[3]", 600 - 387.5f}, // the top cuts this one
        {"ScrollContent/icon[4]", 600 - 250.0f},
        {"ScrollContent/icon[5]", std::nullopt}, // past its bottom
    };
    for (const auto& c : cases) {
        const auto rect = View.UiElementScreenRect(c.Path);
        ASSERT_EQ(rect.has_value(), c.CentreY.has_value()) << c.Path;
        if (rect) {
            EXPECT_FLOAT_EQ(rect->Center().y, *c.CentreY) << c.Path;
        }
    }
    // Paged down by the hidden two, the list shows the first icon.
    content.GetComponent<engine::RectTransform>()->SetAnchoredPosition({100, -50});
    // The content went down by 150, from 100 to -50, which takes the first icon from 500 to 350,
    // between the mask's edges at 200 and 400.
    EXPECT_TRUE(View.UiElementScreenRect("ScrollContent/icon[1]")) << "paged into sight, the same number";
}

TEST_F(GameInputScriptViewTest, WhatAMaskHidesIsOutOfSightAndWhatItCutsIsShownInPart)
{
    engine::GameObject& viewport = uitest::MakeBox("Viewport", Hud, {400, 300}, {200, 200});
    viewport.AddComponent<engine::RectMask2D>();
    engine::Button& inside = uitest::MakeButton("inside", viewport, {100, 100}, {40, 40});
    // Its centre is on the mask's right edge at x 500, so of 480 to 520 only the left half, 20
    // wide, is shown.
    uitest::MakeButton("cut", viewport, {200, 100}, {40, 40});
    // Its centre is at height 600 on the screen, while the mask ends at 400.
    uitest::MakeButton("past", viewport, {100, 400}, {40, 40});
    uitest::ExpectRect(*View.UiElementScreenRect("Viewport/inside"), {380, 280, 40, 40});
    uitest::ExpectRect(*View.UiElementScreenRect("Viewport/cut"), {480, 280, 20, 40});
    // ScreenRect gives the whole rectangle and takes no notice of masks, so the cut button is
    // still 40 wide here and the one scrolled away still has a rectangle. UiElementScreenRect and
    // ShownPart take the mask into account.
    uitest::ExpectRect(*GameInputScriptView::ScreenRect(*viewport.Find("cut")), {480, 280, 40, 40});
    EXPECT_FALSE(View.UiElementScreenRect("Viewport/past")) << "scrolled past the viewport";
    EXPECT_TRUE(GameInputScriptView::ScreenRect(*viewport.Find("past")));
    uitest::ExpectRect(*GameInputScriptView::ShownPart(inside.GetGameObject()), {380, 280, 40, 40});
}

// The home farm of the data folder, loaded through the real map loader.
// What `wait-text` reads: a text, a map object's name over its shape, a stand-in tile's label.
TEST_F(GameInputScriptViewTest, AnElementReadsAsItsTextTheNameOverItsShapeOrItsStandInsLabel)
{
    engine::GameObject& header = uitest::MakeBox("header", Hud, {400, 550}, {200, 40});
    header.AddComponent<engine::Text>().SetText("Settings");
    engine::GameObject& icon = uitest::MakeImage("icon", Hud, {700, 300}, {80, 80});
    icon.GetComponent<engine::Image>()->SetSprite(engine::SpriteStandIn{engine::Color::White(), "Gift pack"}.ToSprite());
    uitest::MakeImage("art", Hud, {600, 300}, {80, 80});
    engine::GameObject& car = engine::GameObject::Create("MapObjectOrdersBoardCar");
    auto& block = car.AddComponent<engine::ShapeRenderer>();
    // The car has this label and also a text further down, in its bubble. The label of a drawn
    // shape goes first, so the car reads "Order car" and not "!".
    block.Label = "Order car";
    engine::GameObject& bubble = uitest::MakeBox("bubble", car, {0, 0}, {10, 10});
    bubble.AddComponent<engine::Text>().SetText("!");
    // Its art arrived: the shape and its name are no longer drawn.
    engine::GameObject& built = engine::GameObject::Create("built");
    auto& hidden = built.AddComponent<engine::ShapeRenderer>();
    hidden.Label = "Bakery";
    hidden.SetEnabled(false);
    // With the shape switched off its label no longer counts, and the search goes on to this text
    // in a child.
    uitest::MakeBox("panel", built, {0, 0}, {10, 10}).AddComponent<engine::Text>().SetText("Collect");

    const struct {
        const char* Path;
        std::optional<std::string> Reads;
    } cases[] = {
        {"HUD/header", "Settings"},
        {"HUD/icon", "Gift pack"},
        {"HUD/art", std::nullopt},
        {"MapObjectOrdersBoardCar", "Order car"},
        {"built", "Collect"},
        {"HUD/missing", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(View.UiElementText(c.Path), c.Reads) << c.Path;
    }
}

class GameInputScriptViewMapTest : public test::MapSceneFixture {
protected:
    // The flag is static, so a test that sets it would leave the next one with a loaded game.
    ~GameInputScriptViewMapTest() override { Game::IsLoaded.SetValue(false); }

    GameInputScriptView View;
};

TEST_F(GameInputScriptViewMapTest, CellsGoThroughTheShownMapsCameraOnceTheLoadedGameShowsIt)
{
    // The two conditions are tried one at a time: first no map, then a map while the flag is still
    // off, then both.
    Game::IsLoaded.SetValue(false);
    EXPECT_FALSE(View.IsMapShown());
    ASSERT_TRUE(Load(Farm()));
    EXPECT_FALSE(View.IsMapShown()) << "the game is still loading";
    EXPECT_FALSE(View.CellScreenPoint({22, 69}));
    Game::IsLoaded.SetValue(true);
    ASSERT_TRUE(View.IsMapShown());

    // The bounds checked at the end need a cell that is in view when the map opens, and the start
    // cell serves for that.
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

// A map object is tapped at the middle of its largest shape of its own, as the
// camera shows it, and only while it takes taps there on the screen.
TEST_F(GameInputScriptViewMapTest, AMapObjectIsTappedAtTheMiddleOfItsLargestShapeWhereTheCameraShowsIt)
{
    ASSERT_TRUE(Load(Farm()));
    Game::IsLoaded.SetValue(true);
    MapObject& object = Shown(NearestToCamera());
    const std::string name = object.UserMapObject->Entity->ModelId;
    // Switches off the object's own shapes, so that only the ones added below count. Otherwise a
    // bigger one of its own could be chosen, and the expected point would depend on the farm's
    // data.
    for (engine::Collider2D* own : object.GetGameObject().GetComponentsInChildren<engine::Collider2D>(true)) {
        own->SetEnabled(false);
    }
    const engine::Vector3 anchor = object.WorldPosition();
    const auto shape = [&](const char* shapeName, engine::Vector2 offset, engine::Vector2 size) -> engine::GameObject& {
        // The node is a child of the object, so that a tap on its shape belongs to the object; its
        // place is set in world coordinates, as an offset from the object's anchor.
        auto& node = engine::GameObject::Create(shapeName, &object.GetGameObject());
        node.GetTransform().SetPosition({anchor.x + offset.x, anchor.y + offset.y, anchor.z});
        node.AddComponent<engine::BoxCollider2D>().SetSize(size);
        return node;
    };
    EXPECT_FALSE(View.MapObjectOnScreen(name)) << "nothing of it takes a tap";
    shape("small", {0, 0}, {0.1f, 0.1f});
    shape("large", {0.3f, 0.1f}, {0.4f, 0.2f});
    // The areas are 0.01, 0.08 and 25. The hidden shape would win by size if inactive nodes
    // counted, and its middle is the anchor, so the check of the tap point would notice.
    shape("hidden", {0, 0}, {5, 5}).SetActive(false);

    // Guards the checks that follow: at more than 2 pixels to a unit, the large shape's offset of
    // 0.3 is over 0.6 pixels, far beyond the tolerance of 0.01. With a smaller scale a tap at the
    // anchor could pass as well.
    const engine::Camera& camera = *Game::Map()->ViewPort->Camera();
    EXPECT_GT(camera.WorldToScreenPoint({anchor.x + 1, anchor.y, 0}).x - camera.WorldToScreenPoint(anchor).x, 2.0f)
        << "the shapes' offsets are apart on the screen";
    // The expected points come from the camera itself, turned to count from the top as the script
    // does.
    const auto seen = [&camera](engine::Vector3 world) {
        const engine::Vector3 point = camera.WorldToScreenPoint(world);
        return engine::Vector2{point.x, 600 - point.y};
    };
    auto sight = View.MapObjectOnScreen(name);
    ASSERT_TRUE(sight);
    const engine::Vector2 tap = seen({anchor.x + 0.3f, anchor.y + 0.1f, 0});
    EXPECT_NEAR(sight->TapPoint.x, tap.x, 0.01f);
    EXPECT_NEAR(sight->TapPoint.y, tap.y, 0.01f);
    // Position is the object's anchor, while TapPoint is the middle of the chosen shape; the two
    // differ here because the shape is offset.
    EXPECT_NEAR(sight->Position.x, seen(anchor).x, 0.01f);
    EXPECT_NEAR(sight->Position.y, seen(anchor).y, 0.01f);
    EXPECT_FALSE(View.MapObjectOnScreen("NoSuchModel"));
    // The new name works beside the entity's ModelId and does not replace it: the searches by name
    // further down still find the object.
    object.GetGameObject().SetName("Walker");
    EXPECT_TRUE(View.MapObjectOnScreen("Walker")) << "a walker of no entity goes by its node's name";

    // A neighbour drawn in front of the shape's middle takes a tap there: the tap goes beside it.
    MapObject* front = nullptr;
    // Ends with the last map object that is not the tested one. Which neighbour it is does not
    // matter, since its cover is placed by hand.
    for (MapObject* other : Game::Map()->MapObjects()) {
        front = other != &object ? other : front;
    }
    ASSERT_NE(front, nullptr);
    auto& cover = engine::GameObject::Create("cover", &front->GetGameObject());
    cover.GetTransform().SetPosition({anchor.x + 0.3f, anchor.y + 0.1f, anchor.z});
    // Covers just the middle of the large shape, 0.1 by 0.1 out of 0.4 by 0.2, so there is free
    // room around it for the tap.
    cover.AddComponent<engine::BoxCollider2D>().SetSize({0.1f, 0.1f});
    if (engine::SortingGroup* group = front->SortingGroup.Get()) {
        group->SetSortingOrder(1 << 20);
    }
    // The order is raised on the sorting group, if there is one, and on the map object too, so
    // that the neighbour is in front wherever it stands on the farm.
    front->SetSortingOrder(1 << 20);
    sight = View.MapObjectOnScreen(name);
    ASSERT_TRUE(sight);
    // Only asks that the point has moved. Which free spot is taken is left open, and the pick
    // below decides whether it is a good one.
    EXPECT_GT(std::abs(sight->TapPoint.x - tap.x) + std::abs(sight->TapPoint.y - tap.y), 0.1f);
    // The way back: from the script's count from the top to the camera's count from the bottom,
    // and from there into the world, where the map's own picking is asked.
    const engine::Vector3 world = camera.ScreenToWorldPoint({sight->TapPoint.x, 600 - sight->TapPoint.y, 0});
    EXPECT_EQ(Game::Map()->TouchController->PickAt(world.XY()), &object) << "a tap there picks the object";
    // Each obstacle is taken away before the next is tried, so that every refusal below has a
    // single cause.
    engine::Object::Destroy(&cover);

    engine::GameObject& hud = uitest::MakeCanvas("Canvas");
    hud.AddComponent<engine::EventSystem>();
    // Fills the whole screen, so no point of the object is left free for a tap.
    uitest::MakeButton("panel", hud, {400, 300}, {800, 600});
    EXPECT_FALSE(View.MapObjectOnScreen(name)) << "a panel over the map takes the tap";
    hud.SetActive(false);

    object.SetIsTouchAvailable(false);
    EXPECT_FALSE(View.MapObjectOnScreen(name)) << "a locked object is not tapped";
    // Without this the last check would pass because of the lock and say nothing about the camera.
    object.SetIsTouchAvailable(true);
    engine::Transform& eye = Game::Map()->ViewPort->Camera()->GetTransform();
    // Moves the camera and not the object, which stays active and open to taps but lies 1000 units
    // to the side of the view.
    eye.SetPosition(eye.Position() + engine::Vector3{1000, 0, 0});
    EXPECT_FALSE(View.MapObjectOnScreen(name)) << "out of the camera's sight";
}

// A pen without art (the hen house, "ChickenCorral") takes taps on its inner
// world's shape, on the node its animals' container holds: a tap there picks
// the pen, so the script finds the pen there.
TEST_F(GameInputScriptViewMapTest, APenIsTappedOnTheShapeOfItsInnerWorld)
{
    ASSERT_TRUE(Load(Farm()));
    Game::IsLoaded.SetValue(true);
    // Any object near the camera will do: the inner world given to it below is what makes it a pen
    // here.
    MapObject& pen = Shown(NearestToCamera());
    const std::string name = pen.UserMapObject->Entity->ModelId;
    engine::GameObject& world = MapPlaceholders::CreateInnerWorld(pen, *pen.UserMapObject);
    world.AddComponent<IsoObjectContainer>();
    // An inactive node takes no taps, so the world has to be switched on for its shape to count.
    world.SetActive(true);
    pen.SetContent(&world);
    const auto sight = View.MapObjectOnScreen(name);
    ASSERT_TRUE(sight) << "the pen in the middle of the view";
    const engine::Camera& camera = *Game::Map()->ViewPort->Camera();
    const engine::Vector3 point = camera.ScreenToWorldPoint({sight->TapPoint.x, 600 - sight->TapPoint.y, 0});
    // The container on the inner world's node must not keep the tap for itself: the pick has to go
    // on up to the pen.
    EXPECT_EQ(Game::Map()->TouchController->PickAt(point.XY()), &pen) << "a tap there picks the pen";
}

TEST_F(GameInputScriptViewTest, AScriptedTapOnAUiPathClicksTheButtonThroughTheHost)
{
    EXPECT_EQ(ClicksOfScriptedTap(), 1);
}

TEST_F(GameInputScriptViewTest, AUiTapGoesWhereNothingCoversTheElement)
{
    // The button spans x 70..130, y 80..120 from the top.
    const engine::Vector2 middle{100, 100};
    // With nothing in the way the tap goes to the exact middle, which is the value the later steps
    // are compared with.
    ASSERT_EQ(View.UiElementTapPoint("HUD/btnShop"), std::optional(middle));

    // A column drawn after it hides its middle and left, as the HUD's offers hide a map bubble.
    uitest::MakeImage("column", Hud, {90, 500}, {40, 100});
    // The column spans x 70 to 110 and is taller than the button, so only the strip from 110 to
    // 130 is free.
    const std::optional<engine::Vector2> tap = View.UiElementTapPoint("HUD/btnShop");
    ASSERT_TRUE(tap);
    EXPECT_GT(tap->x, 110.0f) << "right of the column";
    EXPECT_GE(tap->y, 80.0f);
    EXPECT_LE(tap->y, 120.0f);
    // The middle is still covered here, so the click shows that the host taps at the free point
    // and not at the middle.
    EXPECT_EQ(ClicksOfScriptedTap(), 1);

    uitest::MakeImage("cover", Hud, {100, 500}, {100, 60});
    // The cover spans x 50 to 150 and is 10 taller than the button at both ends, so no free point
    // is left. The answer is then the middle and not an empty result, which is kept for an element
    // that cannot be found.
    EXPECT_EQ(View.UiElementTapPoint("HUD/btnShop"), std::optional(middle)) << "all covered: its middle, as a player aims";
    EXPECT_FALSE(View.UiElementTapPoint("HUD/btnMissing"));
}

} // namespace
