// A bubble or a hand drawn on the map under an open window: hidden while a
// window's panel covers part of it, kept when the panel only lies beside it.

#include "game/SceneUiFixture.h"

#include "Map/PlaceholderLabels.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/Floating/WindowCoverHider.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class WindowCoverHiderTest : public SceneUiFixture {
protected:
    WindowCoverHiderTest()
    {
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        eye.SetTag(engine::Camera::MainCameraTag);
        Eye = &eye.AddComponent<engine::Camera>();
        // A bubble hung under a map object, outside every canvas.
        Bubble = &engine::GameObject::Create("bubble");
        engine::RectTransform::Ensure(*Bubble).SetSizeDelta({120, 120});
        Bubble->AddComponent<engine::Image>();
        FloatingCanvas::EnsureDrawn(*Bubble);
        Frame();
        std::vector<engine::Rect> drawn;
        PlaceholderLabels::DrawnRects(*Bubble, Eye, drawn);
        EXPECT_EQ(drawn.size(), 1U);
        Drawn = drawn.empty() ? engine::Rect{} : drawn.front();
    }

    engine::Camera* Eye = nullptr;
    engine::GameObject* Bubble = nullptr;
    // Where the bubble draws on screen.
    engine::Rect Drawn;
};

TEST_F(WindowCoverHiderTest, ABubbleHidesWhereAWindowsPanelCoversPartOfIt)
{
    ASSERT_GT(Drawn.width, 0);
    const engine::Rect& b = Drawn;
    const struct {
        const char* Case;
        std::vector<engine::Rect> Windows;
        bool Covered;
    } cases[] = {
        {"no window open", {}, false},
        {"a panel over its lower half", {{b.x - 50, b.y - 50, b.width + 100, b.height / 2 + 50}}, true},
        {"a panel over all of it", {{0, 0, 800, 600}}, true},
        {"a panel beside it, edges touching", {{b.XMax(), b.y, 100, b.height}}, false},
        {"panels elsewhere", {{0, 0, 10, 10}, {b.x, b.YMax() + 5, 40, 40}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowCoverHider::Covered(*Bubble, *Eye, c.Windows), c.Covered) << c.Case;
    }
}

TEST_F(WindowCoverHiderTest, ACanvasMadeForAMapPanelGetsTheRuleOnce)
{
    EXPECT_NE(Bubble->GetComponent<WindowCoverHider>(), nullptr);
    WindowCoverHider::Attach(*Bubble);
    EXPECT_EQ(Bubble->GetComponentsInChildren<WindowCoverHider>().size(), 1U);
    Frames(2);
    EXPECT_TRUE(Bubble->GetComponent<engine::Canvas>()->Enabled()) << "no window: the bubble shows";
}

} // namespace
