// The names over placeholder objects: drawn only while the camera is close
// enough to read them, never over what the HUD or an open window draws nor
// cut by the screen's edge, found where the renderer puts them, and written
// again in the language a player switches to.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/UI/HUD/HudFixture.h"
#include "game/UI/WindowsSystem/WindowsFixture.h"

#include "Localization/GameLocalization.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "Map/PlaceholderLabels.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/UserData.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Tests the rules for showing a name apart and together. The static functions collect the screen
// boxes that names must avoid, from the HUD, from bubbles and from windows, and Decide weighs each
// tracked label against them, the screen's edge and the names placed before it. Most tests call
// these functions directly with a camera and one label, and read LabelShown and LabelPoint
// afterwards. The last fixture builds a real farm instead, to see its objects' names change with
// the language.
class PlaceholderLabelsTest : public test::HudFixture {
protected:
    PlaceholderLabelsTest()
    {
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        // Tagged as the main camera, besides being handed to Decide directly.
        eye.SetTag(engine::Camera::MainCameraTag);
        Eye = &eye.AddComponent<engine::Camera>();
        // The label's point lies at the middle of the 800 x 600 screen.
        engine::GameObject& silo = engine::GameObject::Create("silo");
        Label = &silo.AddComponent<engine::ShapeRenderer>();
        Label->Label = "Silo";
        Label->LabelSize = 0.45f;
        PlaceholderLabels::Track(*Label);
        // The second call is deliberate. Of two names on one spot a single one is drawn, so a
        // label listed twice could be hidden by itself.
        PlaceholderLabels::Track(*Label);
    }

    // A HUD graphic, its lower-left corner at the screen point.
    engine::GameObject& HudImage(engine::Vector2 corner, engine::Vector2 size, float alpha = 1)
    {
        engine::GameObject& node = engine::GameObject::Create("image", &Hud->GetGameObject());
        engine::RectTransform& rect = engine::RectTransform::Ensure(node);
        // Both anchors on one point make the size delta the real size, and the pivot in the corner
        // makes the position that corner. With {10, 20} and {100, 50} the image covers 10 to 110
        // across and 20 to 70 up, provided the HUD's own frame fills the screen.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        node.AddComponent<engine::Image>().SetColor({1, 1, 1, alpha});
        return node;
    }

    // Decides anew at every call and returns the fixture's own label; other tracked labels are
    // decided in the same call and can be read after it. The two lists are not alike: a name
    // yields to a box in the first but may move down from one in the second.
    bool Shown(const std::vector<engine::Rect>& hud, const std::vector<engine::Rect>& floating = {})
    {
        PlaceholderLabels::Decide(*Eye, hud, floating);
        return Label->LabelShown;
    }

    engine::Camera* Eye = nullptr;
    engine::ShapeRenderer* Label = nullptr;
};

TEST_F(PlaceholderLabelsTest, ALabelShowsWhenCloseEnoughAndClearOfTheHud)
{
    // Covers 100 to 180 across and 100 to 120 up. The button at {150, 90, 60, 60} shares 150 to
    // 180 with it and hides the name; the one that begins at 180 just touches it and does not. The
    // limit of size is inclusive: exactly CLOSE_ENOUGH_PIXELS still shows.
    const engine::Rect box{100, 100, 80, 20};
    const struct {
        const char* Case;
        float Pixels;
        std::vector<engine::Rect> Hud;
        bool Shows;
    } cases[] = {
        {"close, nothing over it", 20, {}, true},
        {"just close enough", PlaceholderLabels::CLOSE_ENOUGH_PIXELS, {}, true},
        {"too far to read", PlaceholderLabels::CLOSE_ENOUGH_PIXELS - 0.5f, {}, false},
        {"under a button", 20, {{150, 90, 60, 60}}, false},
        {"a button wholly inside it", 20, {{120, 105, 5, 5}}, false},
        {"beside a button, edges touching", 20, {{180, 100, 60, 20}}, true},
        {"elsewhere on screen", 20, {{0, 0, 50, 50}, {300, 300, 50, 50}}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceholderLabels::Shows(box, c.Pixels, c.Hud), c.Shows) << c.Case;
    }
}

TEST_F(PlaceholderLabelsTest, TheCamerasZoomAndTheHudDecideWhetherTheRendererGetsTheLabel)
{
    // Half the height of the view in world units: 600 / (2 * 5) = 60 pixels a unit. At 20 it is 15
    // pixels, so the name shrinks to a quarter.
    Eye->SetOrthographicSize(5);
    EXPECT_TRUE(Shown({}));
    EXPECT_EQ(Label->ToRenderable().Label, "Silo");

    Eye->SetOrthographicSize(20);
    EXPECT_FALSE(Shown({})) << "zoomed out, the name is too small to read";
    // The hiding happens in what the renderer is given; the label's own text is untouched, as the
    // next line shows.
    EXPECT_EQ(Label->ToRenderable().Label, "") << "the renderer draws no label";
    EXPECT_EQ(Label->Label, "Silo") << "the text is kept for when the camera comes back";

    Eye->SetOrthographicSize(5);
    // Spans 380 to 420 across and 300 to 340 up, and so meets the name at the screen's middle,
    // (400, 300).
    EXPECT_FALSE(Shown({{380, 300, 40, 40}})) << "a HUD element over the label's place";
    EXPECT_TRUE(Shown({{0, 0, 100, 100}}));
    // Three units are 180 pixels, which takes the name to 580, well past the box's right side at
    // 420.
    Label->GetTransform().SetPosition({3, 0, 0});
    EXPECT_TRUE(Shown({{380, 300, 40, 40}})) << "the object moved out from under it";

    // The destroyed label was tracked and nobody took it off the list, so Decide has to cope with
    // it. It is called directly because Shown would read the dead label afterwards; getting
    // through the call is the whole check.
    engine::Object::DestroyImmediate(&Label->GetGameObject());
    PlaceholderLabels::Decide(*Eye, {});
}

TEST_F(PlaceholderLabelsTest, ANameCutByTheScreensEdgeIsNotDrawn)
{
    // Edges count as inside: 720 + 80 = 800 and 580 + 20 = 600 still fit, while 721 + 80 = 801 is
    // cut.
    const engine::Vector2 screen{800, 600};
    const struct {
        const char* Case;
        engine::Rect Box;
        bool Shows;
    } cases[] = {
        {"well inside", {100, 100, 80, 20}, true},
        {"in the lower left corner", {0, 0, 80, 20}, true},
        {"in the upper right corner", {720, 580, 80, 20}, true},
        {"past the left edge", {-1, 100, 80, 20}, false},
        {"past the right edge", {721, 100, 80, 20}, false},
        {"past the bottom", {100, -5, 80, 20}, false},
        {"past the top", {100, 590, 80, 20}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceholderLabels::OnScreen(c.Box, screen), c.Shows) << c.Case;
    }
    // With a size of zero no box could fit, so the edge rule is dropped until a size is known
    // instead of hiding all names.
    EXPECT_TRUE(PlaceholderLabels::OnScreen({-50, -50, 10, 10}, {})) << "a screen that has not told its size";

    // 60 pixels a world unit: the name's middle on the left edge, then well inside.
    Eye->SetOrthographicSize(5);
    // Minus 400 pixels from the middle at 400 is 0, the left edge. At -5 units below, the name
    // stands at 400 - 300 = 100 and fits.
    Label->GetTransform().SetPosition({-400.0f / 60, 0, 0});
    EXPECT_FALSE(Shown({})) << "half the name off the screen";
    Label->GetTransform().SetPosition({-5, 0, 0});
    EXPECT_TRUE(Shown({}));
}

TEST_F(PlaceholderLabelsTest, OfTwoNamesThatWouldOverlapOnlyTheFirstIsDrawn)
{
    Eye->SetOrthographicSize(5);
    engine::GameObject& guest = engine::GameObject::Create("guest");
    engine::ShapeRenderer& other = guest.AddComponent<engine::ShapeRenderer>();
    other.Label = "Lani";
    other.LabelSize = 0.45f;
    // Tracked after the fixture's label, and that order decides which of the two gives way.
    PlaceholderLabels::Track(other);

    const struct {
        const char* Case;
        // At 60 pixels a unit the second case lies 18 pixels across and 6 up from the first name
        // and still collides; four units aside are 240 pixels, and one unit up is 60, enough to
        // clear a line of text.
        engine::Vector3 At;
        bool OtherShown;
    } cases[] = {
        {"on the same spot", {0, 0, 0}, false},
        {"a little to the side", {0.3f, 0.1f, 0}, false},
        {"far enough apart", {4, 0, 0}, true},
        {"one above the other, clear", {0, 1, 0}, true},
    };
    for (const auto& c : cases) {
        guest.GetTransform().SetPosition(c.At);
        EXPECT_TRUE(Shown({})) << c.Case << ": the first name keeps its place";
        // Read after Shown, whose Decide has just settled this label too.
        EXPECT_EQ(other.LabelShown, c.OtherShown) << c.Case;
    }
    // Destroyed here because tracking is static and the fixture knows nothing of this second
    // label.
    engine::Object::DestroyImmediate(&guest);
}

TEST_F(PlaceholderLabelsTest, TheHudDrawsWhereItsShownGraphicsAre)
{
    Canvas->AddComponent<engine::Canvas>();
    engine::RectTransform& frame = engine::RectTransform::Ensure(Hud->GetGameObject());
    // Stretched over the whole canvas, so that the corners given to HudImage are screen points.
    frame.SetAnchors({0, 0}, {1, 1});
    frame.SetSizeDelta({0, 0});
    HudImage({10, 20}, {100, 50});
    HudImage({300, 300}, {40, 40}).SetActive(false);
    HudImage({500, 300}, {40, 40}, 0);
    engine::GameObject& faded = HudImage({600, 300}, {40, 40});
    // The group's zero has to reach the child as well: the child's image has no transparency of
    // its own and would otherwise count as a second box.
    faded.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    engine::GameObject::Create("child", &faded).AddComponent<engine::Image>();
    // A leftover box that must be gone afterwards: HudRects starts the list afresh, unlike
    // WindowRects, which adds to it.
    std::vector<engine::Rect> rects{{1, 2, 3, 4}};
    PlaceholderLabels::HudRects(rects);
    ASSERT_EQ(rects.size(), 1U) << "a hidden element, a clear one and a faded-out group draw nothing";
    EXPECT_NEAR(rects[0].x, 10, 0.01f);
    EXPECT_NEAR(rects[0].y, 20, 0.01f);
    EXPECT_NEAR(rects[0].width, 100, 0.01f);
    EXPECT_NEAR(rects[0].height, 50, 0.01f);

    Hud->GetGameObject().SetActive(false);
    PlaceholderLabels::HudRects(rects);
    EXPECT_TRUE(rects.empty()) << "a hidden HUD covers nothing";
}

// The bubbles and panels over map objects float on world-space canvases: a
// name yields where they draw as it does to the HUD, so no name runs through
// a bubble; the HUD's own screen canvas is left to HudRects.
TEST_F(PlaceholderLabelsTest, ANameMovesBelowAMapObjectsBubbleOrYieldsWhereNoPlaceIsLeft)
{
    // The HUD's own canvas is there too, so that the single box found below also proves it was
    // passed over.
    Canvas->AddComponent<engine::Canvas>();
    engine::GameObject& bubble = engine::GameObject::Create("bubble");
    engine::RectTransform& rect = engine::RectTransform::Ensure(bubble);
    // A very small bubble at the origin, where the label's object stands too: it meets the name
    // yet leaves room below.
    rect.SetSizeDelta({0.001f, 0.001f});
    bubble.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    bubble.AddComponent<engine::Image>();
    // A frame for the new canvas before its box is asked for.
    Frame();

    std::vector<engine::Rect> rects;
    PlaceholderLabels::FloatingRects(*Eye, rects);
    ASSERT_EQ(rects.size(), 1U) << "the bubble's face, nothing of the HUD";
    EXPECT_GT(rects.front().width, 0);
    EXPECT_GT(rects.front().height, 0);
    // The place before anything is decided, copied since Decide changes LabelPoint when a name
    // moves.
    const engine::Vector2 home = Label->LabelPoint;
    EXPECT_TRUE(Shown({}, rects)) << "the name under the bubble moves down onto its object";
    EXPECT_LT(Label->LabelPoint.y, home.y);
    EXPECT_FLOAT_EQ(Label->LabelPoint.x, home.x);

    // A panel as tall as the screen leaves the name no place below it.
    EXPECT_FALSE(Shown({}, {{0, 0, 800, 600}})) << "the name over the panel yields";
    // One argument, so the bubble's box now goes in as the HUD's. The same box that moved the name
    // a moment ago hides it here.
    EXPECT_FALSE(Shown(rects)) << "the same box drawn by the HUD: the name yields, it does not move";

    bubble.SetActive(false);
    // Emptied by hand, so that the check speaks of this call alone.
    rects.clear();
    PlaceholderLabels::FloatingRects(*Eye, rects);
    EXPECT_TRUE(rects.empty()) << "a hidden bubble covers nothing";
    EXPECT_TRUE(Shown({}, rects));
    EXPECT_EQ(Label->LabelPoint, home) << "clear again, the name goes back to its place";
}

// A window over the map: names keep off its panel as off the HUD's buttons,
// so none peeks out from under its edge, but not off its backdrop, which dims
// them with the map.
class PlaceholderLabelsWindowTest : public WindowsFixture {
protected:
    static engine::Image& Face(engine::GameObject& node, engine::Vector2 min, engine::Vector2 max, engine::Vector2 size)
    {
        engine::RectTransform& rect = engine::RectTransform::Ensure(node);
        // Equal anchors make the size the element's own, as for the panel; anchors from corner to
        // corner with no size make it fill its parent, as for the backdrop.
        rect.SetAnchors(min, max);
        rect.SetSizeDelta(size);
        return node.AddComponent<engine::Image>();
    }
};

TEST_F(PlaceholderLabelsWindowTest, NamesKeepOffAnOpenWindowsPanelButNotOffItsBackdrop)
{
    auto* shop = Open<windowstest::ShopScreen>();
    ASSERT_NE(shop, nullptr);
    Frame();
    engine::GameObject& root = shop->GetGameObject();
    // The window and the layers it lies in fill the screen, as the game's do.
    for (engine::GameObject* layer = &root; layer != nullptr && layer != Canvas; layer = layer->Parent()) {
        // The backdrop takes its size from its parents, so each layer up to the canvas has to be
        // stretched or it would not cover the screen.
        engine::RectTransform& frame = engine::RectTransform::Ensure(*layer);
        frame.SetAnchors({0, 0}, {1, 1});
        frame.SetSizeDelta({});
    }
    ASSERT_NE(root.Find("Content/Panel"), nullptr);
    Face(*root.Find("Content/Panel"), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
    // At 0.6 it is plainly visible, so it is not left out for being clear, as an image with no
    // alpha is in the HUD.
    Face(*root.Find("UIBlock"), {0, 0}, {1, 1}, {}).SetColor({0, 0, 0, 0.6f});
    Frame();

    // Stays in the list as its first entry, which shows that WindowRects adds to what other
    // sources have put there.
    std::vector<engine::Rect> rects{{1, 2, 3, 4}};
    PlaceholderLabels::WindowRects(Windows, rects);
    ASSERT_EQ(rects.size(), 2U) << "the box there before, then the panel; the backdrop is left out";
    // The content may be drawn scaled, and the boxes are screen sizes, so the 200 by 100 panel is
    // expected at that scale.
    const float scale = shop->Content()->GetTransform().LocalScale().x;
    EXPECT_NEAR(rects[1].width, 200 * scale, 0.01f);
    EXPECT_NEAR(rects[1].height, 100 * scale, 0.01f);

    shop->Close();
    Frame();
    rects.clear();
    PlaceholderLabels::WindowRects(Windows, rects);
    EXPECT_TRUE(rects.empty()) << "a closed window covers nothing";
    // A null controller is allowed and adds nothing.
    PlaceholderLabels::WindowRects(nullptr, rects);
    EXPECT_TRUE(rects.empty()) << "nor does a game without windows";
}

// The English texts, loaded before the farm that shows them.
struct EnglishTexts {
    EnglishTexts()
    {
        Game::Localization = std::make_shared<GameLocalization>(Services);
        // Objects are looked up by entity number, as entity_200; the order car has a key of its
        // own instead of entity_220.
        const GameLocalization::Texts english{{"entity_200", "Bakery"}, {"entity_310", "Chicken coop"}, {"order_car", "Order car"}};
        Game::Localization->Load(&english);
    }
    // Runs before Services is destroyed, so the localization goes first. As this is the first base
    // of the fixture below, it also runs after the farm's base has been taken down.
    ~EnglishTexts() { Game::Localization.reset(); }

    FakeLocalizationServices Services;
};

// A bakery, a pen without art (its flat floor is its look) and the order car,
// on a farm whose texts a test switches.
class PlaceholderLabelsSwitchTest : private EnglishTexts, public test::ProductionSceneFixture {
protected:
    // EnglishTexts is the first base, so its texts are loaded before the scene fixture or this
    // body runs. The order in here matters as well: the orders and the catalogue have to be there
    // before the farm whose rows name entities 200, 310 and 220.
    PlaceholderLabelsSwitchTest()
    {
        Game::User->CarOrders = std::make_shared<UserCarOrders>();
        CatalogueFixture::Load({{"entity.json", R"({"production": {"200": {"id": 200, "#id": "bakery", "lvls": {"1": {"slots": 2}}},
                "220": {"id": 220, "#id": "CarOrders", "lvls": {"1": {}}}},
            "cote": {"310": {"id": 310, "#id": "ChickenCorral", "type": "cote", "wx": 3, "wy": 3, "lvls": {"1": {"slots": 1}}}}})"}});
        SetFarm(R"({"map":[[6,200,27,73,0],[10,310,30,66,0],[12,220,30,60,0]]})");
        // Lets the objects be built before the component is added and the names are read.
        Frames(5);
        // The live component, where the tests above call its static functions alone.
        engine::GameObject::Create("PlaceholderLabels").AddComponent<PlaceholderLabels>();
    }
    ~PlaceholderLabelsSwitchTest() override { Game::User->CarOrders.reset(); }

    // The names the bakery, the pen's floor and the car draw, in that order.
    static std::vector<std::string> Names()
    {
        // The pen's name hangs on its content, the floor, while the other two carry theirs on the
        // object itself.
        const engine::GameObject* floor = Shown(10).Content();
        const MapObjectOrdersBoardCar* car = Home().OrdersCar.Get();
        std::vector<std::string> names;
        const engine::GameObject* bakery = &Shown(6).GetGameObject();
        const engine::GameObject* carNode = car != nullptr ? &car->GetGameObject() : nullptr;
        for (const engine::GameObject* node : {bakery, floor, carNode}) {
            // A missing object or look becomes a text in the list, so the three places keep their
            // order and a failure shows which one is absent.
            const auto* look = node != nullptr ? node->GetComponent<engine::ShapeRenderer>() : nullptr;
            names.push_back(look != nullptr ? look->Label : "(no look)");
        }
        return names;
    }
};

TEST_F(PlaceholderLabelsSwitchTest, AfterALanguageSwitchTheMapsObjectsAreNamedInTheNewLanguage)
{
    // Sets the starting point: without it a later match could not be told from names that were
    // never English.
    ASSERT_EQ(Names(), (std::vector<std::string>{"Bakery", "Chicken coop", "Order car"}));

    const GameLocalization::Texts russian{{"entity_200", "Пекарня"}, {"entity_310", "Курятник"}, {"order_car", "Машина заказов"}};
    Game::Localization->Load(&russian);
    // Load replaces the texts but touches no label; the names are written again when the event
    // below is raised, so a switch has to raise it after the load.
    EXPECT_EQ(Names()[0], "Bakery") << "the names change with the switch's end, not with the texts' load";
    GameLocalization::OnChangeLocaleEvent.Invoke();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Пекарня", "Курятник", "Машина заказов"}));
}

} // namespace
