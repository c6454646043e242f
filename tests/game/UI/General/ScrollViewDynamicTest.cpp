// A drag in progress goes on from where the caller moved the content to.

#include "game/UI/WidgetFixture.h"

#include "UI/General/ScrollViewDynamic.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// Checks that a drag carries on smoothly after its content was moved by other code. The test runs
// the same pointer path twice, each time on a new view: once with the drag's start position
// shifted together with the content and once without. The second pass shows the jump that the
// shift prevents.
class ScrollViewDynamicTest : public WidgetFixture {};

TEST_F(ScrollViewDynamicTest, AShiftedStartKeepsARunningDragFromJumping)
{
    for (const bool shift : {true, false}) {
        engine::GameObject& view = uitest::MakeImage("Chat", *Canvas, {400, 300}, {400, 300});
        auto& scroll = view.AddComponent<ScrollViewDynamic>();
        scroll.SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        scroll.SetHorizontal(false);
        engine::RectTransform& content = engine::RectTransform::Ensure(engine::GameObject::Create("Content", &view));
        content.SetSizeDelta({400, 1000});
        scroll.SetContent(&content);

        Events().PointerDown({400, 300});
        Events().PointerMove({400, 340});
        Events().PointerMove({400, 360});
        const float dragged = content.AnchoredPosition().y;
        // Messages added above: the content moves up by 100 under the finger.
        content.SetAnchoredPosition(content.AnchoredPosition() + engine::Vector2{0, 100});
        // The running drag places the content by its start position plus the pointer's travel, not
        // by where it stands now. Without the shift the next move loses the added 100, so the last
        // 10 of travel give dragged + 10 instead of dragged + 110.
        if (shift) {
            scroll.ShiftContentStartPosition({0, 100});
        }
        Events().PointerMove({400, 370});
        EXPECT_FLOAT_EQ(content.AnchoredPosition().y, shift ? dragged + 110 : dragged + 10) << shift;
        Events().PointerUp({400, 370});
        engine::Object::DestroyImmediate(&view);
    }
}

} // namespace
