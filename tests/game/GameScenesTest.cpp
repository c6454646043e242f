// The main scene's input locker: its layer covers the map and the windows
// while a key is held, the HUD hidden or not, and lets every tap through
// once released. A hint shown from a window lies over it and takes the tap.
// The HUD's busy indicator, hidden until shown, then takes the HUD's taps,
// and so does its loading curtain while a map loads.
// A window's backdrop and a full-screen window reach the screen's edges at
// every screen shape.
// Only the HUD's top layer, where rewards fly, draws over an open window, and
// what flies there takes no tap from the map.

#include "game/GameLoopFixture.h"

#include "Core/BasePrefabs.h"
#include "Core/Locker.h"
#include "Game.h"
#include "GameScenes.h"
#include "UI/ControlElements/Loader.h"
#include "UI/General/ItemCountView.h"
#include "Tutors/TutorBegin/TutorSceneBase.h"
#include "UI/HUD/HUD.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/TextHintBtnBubble.h"
#include "UI/MapLoaderView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

template <class T>
T* InMainScene()
{
    for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
        if (T* found = root->GetComponentInChildren<T>(true)) {
            return found;
        }
    }
    return nullptr;
}

class GameScenesTest : public GameLoopFixture {
protected:
    GameScenesTest()
    {
        engine::Screen::SetSize(1280, 720);
        GameScenes::Register(nullptr);
        engine::SceneManager::LoadScene(std::string(GameScenes::MAIN));
        Frame();
    }

    // A HUD element over the whole screen made after the HUD's own layers, as its content and side buttons are.
    static engine::GameObject& HudWidget(HUD& hud)
    {
        engine::GameObject& widget = engine::GameObject::Create("hudButton", &hud.GetGameObject());
        engine::RectTransform& rect = engine::RectTransform::Ensure(widget);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        widget.AddComponent<engine::Image>();
        return widget;
    }

    static const engine::EventSystem* Events(const WindowsController& windows)
    {
        return windows.HOLDER->GetComponentInParent<engine::Canvas>()->GetComponent<engine::EventSystem>();
    }
};

TEST_F(GameScenesTest, TheTutorialLockBlocksTheMapWhileTheHudIsHiddenAndReleasedLetsTapsThrough)
{
    auto* locker = InMainScene<Locker>();
    auto* hud = InMainScene<HUD>();
    ASSERT_NE(locker, nullptr);
    ASSERT_NE(hud, nullptr);
    engine::GameObject& layer = locker->GetGameObject();
    engine::GameObject* canvas = layer.Parent();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Children().back(), &layer) << "over the windows too";
    const engine::EventSystem* events = canvas->GetComponent<engine::EventSystem>();
    ASSERT_NE(events, nullptr);
    const engine::Vector2 map{640.0f, 360.0f};
    EXPECT_FALSE(events->IsPointerOverUI(map)) << "nothing locked, the map takes the tap";

    locker->Lock(TutorSceneBase::LOCK_KEY);
    hud->Hide(TutorSceneBase::UI_TUTOR_KEY);
    Frames(static_cast<int>(HUD::FADE_DURATION / FRAME) + 5);
    ASSERT_FALSE(hud->GetGameObject().ActiveInHierarchy()) << "the hidden HUD is switched off";
    const std::vector<engine::RaycastResult> hits = events->RaycastAll(map);
    ASSERT_FALSE(hits.empty()) << "the map does not take the tap";
    EXPECT_EQ(hits.front().GameObject(), &layer);

    locker->Unlock(TutorSceneBase::LOCK_KEY);
    EXPECT_FALSE(events->IsPointerOverUI(map)) << "released, the map takes taps again";
}

// A workshop's ingredient hint leads on to where the ingredient is made: drawn
// under its window, its button could be neither seen nor tapped.
TEST_F(GameScenesTest, AHintShownOverAWindowIsDrawnAboveItAndTakesTheTap)
{
    auto* hud = InMainScene<HUD>();
    auto* windows = InMainScene<WindowsController>();
    ASSERT_TRUE(hud != nullptr && hud->builder);
    ASSERT_TRUE(windows != nullptr && windows->HOLDER != nullptr);
    engine::GameObject& window = engine::GameObject::Create("window", windows->HOLDER);
    engine::RectTransform& cover = engine::RectTransform::Ensure(window);
    cover.SetAnchors({0, 0}, {1, 1});
    cover.SetSizeDelta({0, 0});
    window.AddComponent<engine::Image>();

    TextHintBtnBubble* hint = hud->builder->ShowHint<TextHintBtnBubble>("TextHintBtnBubble",
        [](TextHintBtnBubble& shown) { shown.SetData({"Pineapple", "From the forest"}); }, nullptr, nullptr);
    ASSERT_NE(hint, nullptr);
    hint->UpdatePosition(engine::Vector3{640.0f, 360.0f, 0.0f});
    Frames(30);
    ASSERT_NE(hint->Button(), nullptr);
    const auto* buttonRect = hint->Button()->GetGameObject().GetComponent<engine::RectTransform>();
    ASSERT_NE(buttonRect, nullptr);
    const auto corners = buttonRect->WorldCorners();
    const engine::Canvas* canvas = windows->HOLDER->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const engine::Vector2 button = canvas->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);

    const engine::EventSystem* events = canvas->GetComponent<engine::EventSystem>();
    ASSERT_NE(events, nullptr);
    const std::vector<engine::RaycastResult> hits = events->RaycastAll(button);
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front().GameObject()->IsChildOf(hint->GetGameObject())) << "the hint's button, not the window under it";
}

TEST_F(GameScenesTest, TheHudsBusyIndicatorIsHiddenUntilShownAndThenTakesTheTapsOverTheHud)
{
    auto* hud = InMainScene<HUD>();
    auto* windows = InMainScene<WindowsController>();
    ASSERT_TRUE(hud != nullptr && windows != nullptr && windows->HOLDER != nullptr);
    auto* loader = hud->GetComponentInChildren<Loader>(true);
    ASSERT_NE(loader, nullptr) << "the HUD holds the busy indicator";
    EXPECT_FALSE(loader->IsShowing());
    engine::GameObject& button = HudWidget(*hud);
    Frame();
    const engine::EventSystem* events = Events(*windows);
    ASSERT_NE(events, nullptr);
    const engine::Vector2 centre{640, 360};
    ASSERT_FALSE(events->RaycastAll(centre).empty());
    EXPECT_EQ(events->RaycastAll(centre).front().GameObject(), &button) << "hidden, it takes nothing";

    loader->Show(nullptr, true);
    Frame();
    ASSERT_TRUE(loader->IsShowing());
    ASSERT_FALSE(events->RaycastAll(centre).empty());
    EXPECT_TRUE(events->RaycastAll(centre).front().GameObject()->IsChildOf(loader->GetGameObject()))
        << "shown, it lies over the HUD's content";

    loader->Hide(true);
    Frame();
    EXPECT_FALSE(loader->IsShowing());
    EXPECT_EQ(events->RaycastAll(centre).front().GameObject(), &button);
}

// The game's own HUD holds the loading curtain that map switches look for: down
// until a map loads, then over the HUD's content, taking the taps, its art
// scaled to cover the screen; opened, it lets the taps through again.
TEST_F(GameScenesTest, TheHudsLoadingCurtainCoversTheScreenWhileAMapLoads)
{
    auto* hud = InMainScene<HUD>();
    auto* windows = InMainScene<WindowsController>();
    ASSERT_TRUE(hud != nullptr && windows != nullptr && windows->HOLDER != nullptr);
    Game::HUD = hud;
    MapLoaderView* curtain = Game::MapLoaderView();
    ASSERT_NE(curtain, nullptr) << "the HUD holds the curtain";
    EXPECT_FALSE(curtain->IsActive());
    engine::GameObject& button = HudWidget(*hud);
    Frame();
    const engine::EventSystem* events = Events(*windows);
    ASSERT_NE(events, nullptr);
    const engine::Vector2 centre{640, 360};

    EXPECT_TRUE(curtain->Show(1).IsResolved()) << "no curtain art: closed at once";
    Frame();
    ASSERT_TRUE(curtain->IsActive());
    EXPECT_TRUE(MapLoaderView::IsVisible().Value());
    ASSERT_FALSE(events->RaycastAll(centre).empty());
    EXPECT_TRUE(events->RaycastAll(centre).front().GameObject()->IsChildOf(curtain->GetGameObject()))
        << "up, it lies over the HUD's content";
    ASSERT_TRUE(curtain->skeletonAnimation != nullptr && curtain->text != nullptr && curtain->textTips != nullptr
        && curtain->loaderImage != nullptr);
    EXPECT_FLOAT_EQ(curtain->skeletonAnimation->GetTransform().LocalScale().x, 2.0f);
    EXPECT_TRUE(curtain->loaderImage->ActiveSelf()) << "the spinner turns once it has closed";

    curtain->Hide();
    Frame();
    EXPECT_FALSE(curtain->IsActive());
    EXPECT_FALSE(MapLoaderView::IsVisible().Value());
    EXPECT_EQ(events->RaycastAll(centre).front().GameObject(), &button);
    Game::HUD = nullptr;
}

// A reward flying from the HUD into a window (the farmer-pass ticket into the
// train station) is drawn on the top layer and must be seen over the window;
// the HUD's content and its storage layer stay under it.
TEST_F(GameScenesTest, OnlyTheHudsTopLayerIsDrawnOverAnOpenWindow)
{
    auto* hud = InMainScene<HUD>();
    auto* windows = InMainScene<WindowsController>();
    ASSERT_TRUE(hud != nullptr && hud->hudTopLayer && hud->hudTopLayerNotSafe);
    ASSERT_TRUE(windows != nullptr && windows->HOLDER != nullptr);
    auto box = [](const char* name, engine::GameObject* parent) {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        engine::RectTransform::Ensure(object).SetSizeDelta({200, 200});
        return &object.AddComponent<engine::Image>();
    };
    const engine::Image* window = box("window", windows->HOLDER);
    struct Case {
        const char* Name;
        engine::GameObject* Layer;
        bool OverWindow;
    };
    const Case cases[] = {{"content", &hud->GetGameObject(), false},
        {"storage buttons", hud->hudTopLayerNotSafe.Get(), false}, {"flight", hud->hudTopLayer.Get(), true}};
    for (const Case& c : cases) {
        const engine::Image* drawn = box(c.Name, c.Layer);
        Frame();
        const std::vector<engine::UiDrawItem> items = engine::UiDrawList::Collect();
        auto at = [&items](const engine::Graphic* graphic) {
            return std::find_if(items.begin(), items.end(), [graphic](const engine::UiDrawItem& item) { return item.Source == graphic; });
        };
        ASSERT_NE(at(window), items.end());
        ASSERT_NE(at(drawn), items.end()) << c.Name;
        EXPECT_EQ(at(drawn) > at(window), c.OverWindow) << c.Name;
    }
}

// A harvest's count flies from the field to its counter over the map, and a
// spend's count rises over it: a tap on the field under either is the map's.
// Where a count lands, its icon lands: on its HUD counter's icon, not beside it.
TEST_F(GameScenesTest, TheCountsThatFlyOverTheMapTakeNoTapAndLandTheirIconsOnTheirPoint)
{
    auto* hud = InMainScene<HUD>();
    auto* windows = InMainScene<WindowsController>();
    auto* prefabs = InMainScene<BasePrefabs>();
    ASSERT_TRUE(hud != nullptr && hud->hudTopLayer && hud->floatingItemCountPrefab);
    ASSERT_TRUE(windows != nullptr && prefabs != nullptr && prefabs->DropItemCount);
    const engine::EventSystem* events = Events(*windows);
    ASSERT_NE(events, nullptr);
    const engine::Vector2 centre{640, 360};
    for (const engine::Template* made : {&*prefabs->DropItemCount, &*hud->floatingItemCountPrefab}) {
        engine::GameObject& count = made->Instantiate(hud->hudTopLayer.Get());
        for (auto* view : count.GetComponentsInChildren<ItemCountView>(true)) {
            view->SetItemCount(ItemCount(std::shared_ptr<Item>(), 2));
        }
        Frame();
        for (const auto& hit : events->RaycastAll(centre)) {
            EXPECT_FALSE(hit.GameObject()->IsChildOf(count)) << hit.GameObject()->Name() << " takes the tap";
        }
        for (auto* view : count.GetComponentsInChildren<ItemCountView>(true)) {
            ASSERT_NE(view->icon, nullptr);
            const engine::Vector3 icon = view->icon->GetTransform().Position();
            EXPECT_NEAR(icon.x, count.GetTransform().Position().x, 0.01f);
            EXPECT_NEAR(icon.y, count.GetTransform().Position().y, 0.01f);
        }
        engine::Object::Destroy(&count);
    }
}

// A window's backdrop (the settings' dimmed "UIBlock") spans the whole screen,
// and the shop, a band along the screen's bottom, spans its width from the
// bottom edge, whatever the screen's shape.
TEST_F(GameScenesTest, WindowBackdropsAndFullScreenWindowsReachTheScreensEdges)
{
    auto* windows = InMainScene<WindowsController>();
    ASSERT_TRUE(windows != nullptr && windows->HOLDER != nullptr);
    struct Part {
        const char* Window;
        const char* Node;
        bool FullHeight;
    };
    const Part parts[] = {{"Windows/SettingsWindow", "UIBlock", true}, {"Windows/ShopScreen", "shop", false}};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        engine::Screen::SetSize(width, height);
        engine::Canvas::ForceUpdateCanvases();
        for (const Part& part : parts) {
            std::optional<engine::Template> layout = WindowTemplates::Load(part.Window);
            ASSERT_TRUE(layout) << part.Window;
            engine::GameObject& window = layout->Instantiate(windows->HOLDER);
            Frame();
            engine::GameObject* node = window.Find(part.Node);
            ASSERT_NE(node, nullptr) << part.Node;
            const auto corners = engine::RectTransform::Ensure(*node).WorldCorners();
            const std::string where = std::string(part.Node) + " at " + std::to_string(width) + " x " + std::to_string(height);
            EXPECT_NEAR(corners[0].x, 0, 1) << where;
            EXPECT_NEAR(corners[2].x, width, 1) << where;
            EXPECT_NEAR(corners[0].y, 0, 1) << where;
            if (part.FullHeight) {
                EXPECT_NEAR(corners[2].y, height, 1) << where;
            }
            engine::Object::DestroyImmediate(&window);
        }
    }
    engine::Screen::SetSize(1280, 720);
}

} // namespace
