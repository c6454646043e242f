// Named bubbles spawned over map objects (listed, bound, placed over the
// collider one frame later, refused for an object that went), and the floating
// canvas of the variable panel following its object under camera moves and zoom.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "User/UserData.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Spawns bubbles and opens the variable panel through the shared Manager, then checks parents,
// positions, draw order and scale in the live scene. A spawn answers with a promise, so a test
// starts it, lets Settle run frames until it is no longer pending, and only then reads the result.
// A bubble's position needs one more frame after that. The canvas tests take another path:
// SetPanel comes before OpenVariablePanel, HostCanvas gives the canvas, and frames are run after a
// camera or field change before anything is measured.
class FloatingPanelsManagerTest : public test::FloatingPanelsFixture {
protected:
    // Settles the spawn within a few frames.
    template <class P>
    void Settle(const P& promise)
    {
        // The cap of ten frames turns a promise that never settles into a failed assertion instead
        // of an endless loop.
        for (int frame = 0; frame < 10 && promise.IsPending(); ++frame) {
            Frame();
        }
        // A rejected promise passes here too, since it is no longer pending. A failed ASSERT
        // returns from Settle alone and not from the calling test, so callers still check
        // IsResolved or IsRejected before they use the promise.
        ASSERT_FALSE(promise.IsPending());
    }
    // Writes a template straight into the loader's cache under the given path, where a spawn by
    // that name finds it. The label becomes the name of the root's one child, which lets a test
    // tell which template a bubble was built from.
    static void AddArt(const std::string& path, const std::string& label)
    {
        // An entry already under the path is replaced. The builder runs later, when the template
        // is instantiated, so it keeps its own copy of the label.
        AssetsManager::Create().Loader->Cache.insert_or_assign(path,
            engine::Asset::Of(std::make_shared<const engine::Template>(path, [label](engine::GameObject& root) {
                engine::RectTransform::Ensure(root);
                root.AddComponent<UiPanelBase>();
                engine::GameObject::Create(label, &root);
            })));
    }
};

TEST_F(FloatingPanelsManagerTest, ANamedBubbleComesFromItsTemplateUnderTheObjectBoundAndListed)
{
    MapObject& object = Shown(1);
    auto spawn = Manager->SpawnAlarmPanel(object);
    Settle(spawn);
    ASSERT_TRUE(spawn.IsResolved());
    UiPanelBase* bubble = spawn.Result().Get();
    ASSERT_NE(bubble, nullptr);
    // The scene parent, the object the panel is bound to and the object's own list are three
    // separate links, so one can be right while another is missing.
    EXPECT_EQ(bubble->GetGameObject().Parent(), &object.GetGameObject());
    EXPECT_EQ(bubble->MapObject(), &object);
    EXPECT_NE(bubble->GetGameObject().Find("btn")->GetComponent<BasicButton>(), nullptr);
    ASSERT_EQ(object.UiPanels.size(), 1u);
    EXPECT_EQ(object.UiPanels.front().Get(), bubble);
}

// A map object has no canvas of its own: a bubble hung under it is drawn only
// through the world canvas it brings, which every picture in it must reach.
TEST_F(FloatingPanelsManagerTest, EveryBubbleUnderAMapObjectIsDrawnByAWorldCanvasOfItsOwn)
{
    MapObject& object = Shown(1);
    // Guards the premise of the test: with a canvas above the object, a picture could be drawn
    // through that one and the bubble's own would prove nothing.
    ASSERT_EQ(object.GetGameObject().GetComponentInParent<engine::Canvas>(true), nullptr);
    // The three spawns are started before the first is settled, so they are under way together
    // over one object. The names only label failures.
    const std::vector<std::pair<std::string, engine::Promise<FloatingPanelsManager::Panel>>> spawns{
        {"TextBubble", Manager->SpawnTextPanel(object)}, {"ZzzBubble", Manager->SpawnZzz(object)},
        {"InfoBubble", Manager->SpawnAlarmPanel(object)}};
    std::vector<std::pair<std::string, UiPanelBase*>> bubbles;
    for (const auto& [name, spawned] : spawns) {
        Settle(spawned);
        ASSERT_TRUE(spawned.IsResolved()) << name;
        bubbles.emplace_back(name, spawned.Result().Get());
    }
    // SpawnConcretePanel hands back the panel itself and not a promise, so it joins the list
    // without Settle.
    bubbles.emplace_back("BubbleIcon", Manager->SpawnConcretePanel(object, ConcretePanelType::BubbleIcon, 0.9f));
    for (const auto& [name, bubble] : bubbles) {
        ASSERT_NE(bubble, nullptr) << name;
        EXPECT_EQ(bubble->GetGameObject().Parent(), &object.GetGameObject()) << name;
        const auto* canvas = bubble->GetGameObject().GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << name;
        EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::WorldSpace) << name;
        const auto pictures = bubble->GetGameObject().GetComponentsInChildren<engine::Graphic>(true);
        // An empty list would let the loop below pass without checking a single picture.
        EXPECT_FALSE(pictures.empty()) << name;
        for (const engine::Graphic* picture : pictures) {
            EXPECT_EQ(picture->GetCanvas(), canvas) << name << " draws " << picture->GetGameObject().Name();
        }
    }
}

// The panel the player works in is drawn over the bubbles around it, its own
// object's and those of objects in front, which would otherwise cover it and
// take the presses that fall on it.
TEST_F(FloatingPanelsManagerTest, TheVariablePanelIsDrawnOverEveryBubbleAroundIt)
{
    SetPanel(PanelType::Repair, "repair");
    MapObject& tapped = Shown(1);
    Manager->OpenVariablePanel(PanelType::Repair, tapped, true);
    // The bubbles are spawned after the panel is open, so the panel cannot end up on top merely by
    // being the newest. One belongs to the tapped object and two to other objects.
    std::vector<engine::Promise<FloatingPanelsManager::Panel>> spawns{
        Manager->SpawnAlarmPanel(tapped), Manager->SpawnPersPanel(Shown(2)), Manager->SpawnZzz(Shown(3))};
    std::vector<const engine::Canvas*> bubbles;
    for (const auto& spawned : spawns) {
        Settle(spawned);
        ASSERT_TRUE(spawned.IsResolved());
        bubbles.push_back(spawned.Result()->GetGameObject().GetComponent<engine::Canvas>());
    }
    Frame();
    const engine::Canvas* host = HostCanvas()->Canvas()->GetComponent<engine::Canvas>();
    const std::vector<engine::Canvas*> sorted = engine::Canvas::SortedCanvases();
    // The place is the index in draw order, a higher one being drawn later and so on top. A canvas
    // that is not in the list gets the list's size: among four canvases, a missing one gets 4.
    const auto place = [&sorted](const engine::Canvas* canvas) {
        return std::find(sorted.begin(), sorted.end(), canvas) - sorted.begin();
    };
    // A host missing from the list would have the highest place of all and win the comparisons
    // below, so its presence is settled first.
    ASSERT_LT(place(host), static_cast<std::ptrdiff_t>(sorted.size()));
    for (std::size_t index = 0; index < bubbles.size(); ++index) {
        ASSERT_LT(place(bubbles[index]), static_cast<std::ptrdiff_t>(sorted.size())) << index;
        EXPECT_GT(place(host), place(bubbles[index])) << "bubble " << index << " is drawn over the panel";
    }
}

TEST_F(FloatingPanelsManagerTest, AHeadlessScreenshotShowsTheSleepBubbleOverItsObject)
{
    // The host stays in a local for the whole test because the screenshot is taken from its screen
    // after the frames have run.
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 960, 540);
    MapObject& object = Shown(1);
    // The camera is brought onto the object before the bubble is spawned, so that the icon falls
    // inside the picture and is large enough to count.
    View->ZoomAndMove(3.0f, object.WorldPosition(), 0.0f).Done();
    auto spawned = Manager->SpawnZzz(object);
    Settle(spawned);
    ASSERT_TRUE(spawned.IsResolved());
    Frames(3);
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "sleep_bubble.png";
    ASSERT_TRUE(host->Screen().SaveScreenshot(shot));
    std::cout << "sleep bubble: " << shot << '\n';
    render_test::Image image(shot);
    // A file can be written and still fail to load, so this is settled before its pixels are
    // counted.
    ASSERT_TRUE(image.Loaded());
    // The bubble's icon in its template's colour.
    EXPECT_GT(image.CountOf({0.45f, 0.55f, 0.85f, 1.0f}, {0, 0, image.Width(), image.Height()}), 100);
}

TEST_F(FloatingPanelsManagerTest, ASpawnForAnObjectThatWentOrWithoutATemplateIsRejectedAndMakesNothing)
{
    MapObject& object = Shown(1);
    // No template is cached under this name, and the failure has to arrive as a rejected promise,
    // not as a resolved one holding null.
    auto missing = Manager->SpawnPanelByNameAsync(object, "NoSuchBubble");
    Settle(missing);
    EXPECT_TRUE(missing.IsRejected());

    auto late = Manager->SpawnAlarmPanel(object);
    // The object goes after the spawn was asked for but before it settles. A check made only at
    // the time of the call would miss this, so the refusal has to come when the bubble is about to
    // be made.
    object.Disposed = true;
    Settle(late);
    EXPECT_TRUE(late.IsRejected()) << "the caller learns the bubble will never come";
    // The list and the scene are checked apart, since a bubble could be left hanging under the
    // object without being listed.
    EXPECT_TRUE(object.UiPanels.empty());
    EXPECT_EQ(object.GetGameObject().GetComponentInChildren<UiPanelBase>(true), nullptr);
}

TEST_F(FloatingPanelsManagerTest, ThePersBubbleFollowsThePlayersNewPanelsFlag)
{
    // Both templates are in the cache throughout, so the flag alone decides which one is used.
    AddArt("Panels/NewPersBubble", "new");
    AddArt("Panels/PersBubble", "old");
    for (const bool newPanels : {true, false}) {
        Game::User->NewPersPanels = newPanels;
        // The second round spawns over the same object while the first bubble has not been
        // removed, so the child is looked up in the promise's result and not under the object.
        auto spawn = Manager->SpawnPersPanel(Shown(1));
        Settle(spawn);
        ASSERT_TRUE(spawn.IsResolved());
        EXPECT_NE(spawn.Result()->GetGameObject().Find(newPanels ? "new" : "old"), nullptr) << newPanels;
    }
}

TEST_F(FloatingPanelsManagerTest, FractionsPlaceTheBubbleOverTheCollidersBoundsOneFrameLater)
{
    AddArt("Panels/Probe", "probe");
    MapObject& object = Shown(1);
    auto* collider = object.GetGameObject().GetComponentInChildren<engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    struct Case {
        std::optional<float> Height;
        std::optional<float> Width;
        float ExpectedHeight;
        float ExpectedWidth;
    };
    // An omitted height falls back to 0.9 and an omitted width to 0. Height counts from the lower
    // edge and width from the centre: for bounds from x 2 to 6 and y 0 to 4, the last case gives x
    // = 4 - 0.5 * 4 = 2 and y = 0 + 1 * 4 = 4, the top left corner.
    for (const Case c : {Case{0.5f, std::nullopt, 0.5f, 0.0f}, Case{std::nullopt, 0.5f, 0.9f, 0.5f},
             Case{1.0f, -0.5f, 1.0f, -0.5f}}) {
        auto spawn = Manager->SpawnPanelByNameAsync(object, "Probe", c.Height, c.Width);
        Settle(spawn);
        ASSERT_TRUE(spawn.IsResolved());
        // A resolved spawn is not yet a placed one; read before this frame, the position would not
        // be the final one.
        Frame();
        const engine::Rect bounds = collider->Bounds();
        const engine::Vector3 at = spawn.Result()->GetTransform().Position();
        EXPECT_NEAR(at.x, bounds.Center().x + bounds.width * c.ExpectedWidth, 1e-3f);
        EXPECT_NEAR(at.y, bounds.y + bounds.height * c.ExpectedHeight, 1e-3f);
    }
}

TEST_F(FloatingPanelsManagerTest, AnInactiveColliderIsMeasuredAndBothActiveStatesComeBack)
{
    MapObject& object = Shown(1);
    auto* collider = object.GetGameObject().GetComponentInChildren<engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    engine::GameObject& holder = collider->GetGameObject();
    // The expected bounds are taken while the collider is still active, as the reference for the
    // measurement made after it is switched off.
    const engine::Rect bounds = collider->Bounds();
    auto& target = engine::GameObject::Create("target");
    // The collider may sit on the object itself or on a child. On a child, both are switched off,
    // so the measurement has two inactive states to get past and to put back.
    if (&holder != &object.GetGameObject()) {
        holder.SetActive(false);
    }
    object.GetGameObject().SetActive(false);
    // Height 1 asks for the top edge of the bounds, which is why the result is compared with YMax.
    FloatingCanvas::SetupTransformOnCollider(target.GetTransform(), object.GetGameObject(), 1.0f, 0.0f);
    EXPECT_NEAR(target.GetTransform().Position().y, bounds.YMax(), 1e-3f);
    EXPECT_FALSE(object.GetGameObject().ActiveSelf());
    if (&holder != &object.GetGameObject()) {
        // ActiveSelf reads the holder's own flag. Its state in the hierarchy would be off anyway
        // under an inactive parent and would not show whether the flag was restored.
        EXPECT_FALSE(holder.ActiveSelf());
    }
}

TEST_F(FloatingPanelsManagerTest, TheVariablePanelsCanvasFollowsItsObjectAndKeepsItsScreenSizeUnderZoom)
{
    SetPanel(PanelType::Repair, "repair");
    MapObject& object = Shown(1);
    Manager->OpenVariablePanel(PanelType::Repair, object, true);
    FloatingCanvas* canvas = HostCanvas();
    int scaled = 0;
    canvas->OnScaleEvent.Add([&scaled] { ++scaled; });
    const engine::Vector3 anchor = object.WorldPosition();

    View->ZoomAndMove(2.0f, anchor, 0.0f).Done();
    Frames(2);
    const engine::Vector3 atTwo = canvas->Canvas()->GetTransform().LocalScale();
    // Reaching zoom 2 may already have raised the event, so counting starts afresh and the 1
    // expected below belongs to the step from 2 to 4 alone.
    scaled = 0;
    View->ZoomAndMove(4.0f, anchor, 0.0f).Done();
    Frames(2);
    EXPECT_EQ(scaled, 1);
    // A canvas in the world keeps its size on screen by growing with the zoom value: from 2 to 4
    // its scale doubles, for example from 0.01 to 0.02.
    EXPECT_NEAR(canvas->Canvas()->GetTransform().LocalScale().x, 2.0f * atTwo.x, 1e-4f);

    const engine::Vector3 before = canvas->Canvas()->GetTransform().Position();
    // Object and camera move by the same 1.5, so the object keeps its place on screen and the
    // canvas should shift by exactly that much in x and not at all in y.
    object.SetWorldPosition(anchor + engine::Vector3{1.5f, 0.0f, 0.0f});
    View->ZoomAndMove(4.0f, anchor + engine::Vector3{1.5f, 0.0f, 0.0f}, 0.0f).Done();
    Frames(2);
    const engine::Vector3 after = canvas->Canvas()->GetTransform().Position();
    EXPECT_NEAR(after.x - before.x, 1.5f, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f) << "the same height over the object when the camera moved with it";
    EXPECT_EQ(scaled, 1) << "no rescale without a zoom change";
}

TEST_F(FloatingPanelsManagerTest, TheContentFloatsBetweenItsHeightsWithTheTopEdgeCappedAtThreeQuartersOfTheView)
{
    SetPanel(PanelType::Repair, "repair");
    MapObject& object = Shown(1);
    Manager->OpenVariablePanel(PanelType::Repair, object, true);
    FloatingCanvas* canvas = HostCanvas();
    // The target collider is cleared so that the two heights set next are what the content floats
    // between.
    canvas->TargetCollider2D = {};
    canvas->MinFloatingHeight = 0.0f;
    // A height of 100 lies far above the view, so the cap and not this limit decides where the
    // content stops.
    canvas->MaxFloatingHeight = 100.0f;
    const engine::Vector3 anchor = object.WorldPosition();
    View->ZoomAndMove(3.0f, anchor, 0.0f).Done();
    Frames(2);
    engine::Camera* camera = engine::Camera::Main();
    auto* content = canvas->Content();
    // Corner 2 is the upper right one, so its y is the top edge of the content.
    const float topEdge = content->WorldCorners()[2].y;
    EXPECT_NEAR(camera->WorldToScreenPoint({0.0f, topEdge, 0.0f}).y / engine::Screen::Height(), 0.75f, 1e-3f);

    // With both heights at 0 the range shrinks to a single point, and the content has to sit level
    // with the root wherever the camera is.
    canvas->MaxFloatingHeight = 0.0f;
    Frames(2);
    EXPECT_NEAR(content->Position().y, canvas->GetTransform().Position().y, 1e-3f) << "at the one height above the root";
}

TEST_F(FloatingPanelsManagerTest, ACanvasSetInactiveHidesAndComesBack)
{
    SetPanel(PanelType::Repair, "repair");
    Manager->OpenVariablePanel(PanelType::Repair, Shown(1), true);
    FloatingCanvas* canvas = HostCanvas();
    canvas->SetIsActive(false);
    // A frame runs before the state is read, so the test holds whether the switch happens in the
    // call or in the next update.
    Frame();
    EXPECT_FALSE(canvas->GetGameObject().ActiveSelf());
    canvas->SetIsActive(true);
    Frame();
    EXPECT_TRUE(canvas->GetGameObject().ActiveSelf());
}

} // namespace
