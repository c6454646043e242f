// A list row's visibility follower: once its row is gone, the scroll area's
// later movements no longer reach it, even when the row never woke.

#include "game/SceneUiFixture.h"

#include "UI/General/VisibilityControlTarget.h"
#include "UI/General/VisibilityController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace {

// Counts the calls that a visibility controller makes on its target, to show whether a destroyed
// row still hears of scrolling. The test binds a row to this counter, destroys it and then sends a
// scroll movement by hand; both counts must stay at zero.
class CountingRow : public VisibilityControlTarget {
public:
    bool IsVisible() const override { return false; }
    void OnVisible() override { ++Shown; }
    void OnInvisible() override { ++Hidden; }
    engine::RectTransform* Transform() const override { return Rect; }

    engine::RectTransform* Rect = nullptr;
    int Shown = 0;
    int Hidden = 0;
};

class VisibilityControllerTest : public SceneUiFixture {};

TEST_F(VisibilityControllerTest, ARowDestroyedBeforeItWokeIsNoLongerTold)
{
    engine::GameObject& area = engine::GameObject::Create("scroll", Canvas);
    auto& scroll = area.AddComponent<engine::ScrollRect>();
    // Outlives the rows of both passes, so a late call would reach a live object and be counted.
    CountingRow row;
    for (const bool wakes : {true, false}) {
        SCOPED_TRACE(wakes ? "an awake row" : "a row that never woke");
        engine::GameObject& item = engine::GameObject::Create("row", &area);
        // Set before the controller is added, so in the second pass the controller joins an
        // inactive node and does not wake.
        item.SetActive(wakes);
        row.Rect = &engine::RectTransform::Ensure(item);
        item.AddComponent<VisibilityController>().Init(&row, &scroll);
        engine::Object::Destroy(&item);
        // Destroy is deferred, unlike DestroyImmediate, so frames must pass before the row is
        // really gone.
        Frames(2);
        scroll.OnValueChanged().OnNext({0, 1});
        EXPECT_EQ(row.Shown + row.Hidden, 0);
    }
}

} // namespace
