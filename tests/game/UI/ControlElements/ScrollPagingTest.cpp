/*
 * Checks three ways of paging a scroll view: a controller with pages and snaps, arrows that fling
 * the content, and buttons that step by one item. The fixture builds the view; a test fills the
 * content, adds one of the components through a helper and reads the content's position, the page
 * index and which arrows are shown. Filling comes before adding the component, since page counts
 * and arrows are read straight after the helper's two frames. Start and complete callbacks are
 * counted in the fixture over the whole test.
 */
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ScrollRectButtons.h"
#include "UI/ControlElements/ScrollRectClamped.h"
#include "UI/ControlElements/ScrollRectController.h"

#include "game/UI/WidgetFixture.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A 400 x 300 view over a row (or a column) of 100-unit items 10 apart; the
// content hangs from the view's top-left corner.
class ScrollPagingTest : public WidgetFixture {
protected:
    ScrollPagingTest()
    {
        engine::GameObject& view = uitest::MakeImage("List", *Canvas, {400, 300}, {400, 300});
        view.AddComponent<engine::RectMask2D>();
        Scroll = &view.AddComponent<engine::ScrollRect>();
        // The content stays where the controller puts it, past the ends too.
        Scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        NewContent();
    }

    // Replaces the content with an empty one, so a test can loop over list sizes. The
    // constructor's call finds no old content to destroy. The scroll view is handed the new
    // content before any frame runs, so it never updates with the destroyed one.
    void NewContent()
    {
        if (Content != nullptr) {
            engine::Object::DestroyImmediate(&Content->GetGameObject());
        }
        Content = &engine::RectTransform::Ensure(engine::GameObject::Create("Content", &Scroll->GetGameObject()));
        // With anchor and pivot both at the top left, the position is 0 at the start of the list,
        // x goes negative as a row scrolls on and y goes positive as a column does.
        Content->SetAnchors({0, 1}, {0, 1});
        Content->SetPivot({0, 1});
        Scroll->SetContent(Content);
    }

    // Call this once per content, since it adds a layout group each time. The scroll view is
    // limited to the axis of the list.
    void Fill(int items, bool vertical = false)
    {
        if (vertical) {
            Content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>().SetSpacing(10);
        } else {
            Content->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>().SetSpacing(10);
        }
        for (int i = 0; i < items; ++i) {
            uitest::MakeBox("item" + std::to_string(i), Content->GetGameObject(), {50, 50}, {100, 100});
        }
        // The last item has no gap after it: ten items give 10 x 110 - 10 = 1090. An empty list
        // would come out as -10, hence the separate 0.
        const float length = items > 0 ? static_cast<float>(items) * 110 - 10 : 0;
        Content->SetSizeDelta(vertical ? engine::Vector2{400, length} : engine::Vector2{length, 300});
        Scroll->SetHorizontal(!vertical);
        Scroll->SetVertical(vertical);
    }

    BasicButton& Arrow(const std::string& name)
    {
        return uitest::MakeImage(name, *Canvas, {50, 50}, {40, 40}).AddComponent<BasicButton>();
    }

    // The fields are filled in before the first frame runs, and two frames pass before the
    // controller is returned. The arrows are children of the canvas, not of the list, so replacing
    // the content leaves them in place.
    ScrollRectController& Controller(int perPage, int visible)
    {
        auto& controller = Scroll->GetGameObject().AddComponent<ScrollRectController>();
        controller.ScrollRect = Scroll;
        controller.itemsPerPage = perPage;
        controller.itemsVisible = visible;
        controller.leftBtn = &Arrow("left");
        controller.rightBtn = &Arrow("right");
        controller.onScrollStart = [this] { ++Starts; };
        controller.onScrollComplete = [this] { ++Completes; };
        Frames(2);
        return controller;
    }

    ScrollRectButtons& FlingArrows()
    {
        auto& arrows = Scroll->GetGameObject().AddComponent<ScrollRectButtons>();
        arrows.scrollRect = Scroll;
        arrows.leftBtn = &Arrow("left");
        arrows.rightBtn = &Arrow("right");
        arrows.upBtn = &Arrow("up");
        arrows.downBtn = &Arrow("down");
        Frames(2);
        return arrows;
    }

    // Reads the button object's own active flag, whatever its parents are set to.
    static bool Shown(const engine::Handle<BasicButton>& button) { return button->GetGameObject().ActiveSelf(); }

    engine::ScrollRect* Scroll = nullptr;
    engine::RectTransform* Content = nullptr;
    int Starts = 0;
    int Completes = 0;
};

TEST_F(ScrollPagingTest, PagesCountWhatIsLeftAfterTheVisibleItems)
{
    struct Case {
        int Items;
        int Visible;
        int PerPage;
        int MaxPage;
    };
    // The last page is the items beyond the visible ones divided by the page size, rounded up: (10
    // - 3) / 3 gives 3. Fewer items than fit give -1, and a page size of 0 counts like 1, so six
    // items with three visible give 3.
    const Case cases[] = {{10, 3, 3, 3}, {10, 1, 1, 9}, {2, 3, 1, -1}, {0, 1, 1, -1}, {6, 3, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Items << " items, " << c.Visible << " visible, " << c.PerPage);
        NewContent();
        Fill(c.Items);
        ScrollRectController& controller = Controller(c.PerPage, c.Visible);
        EXPECT_EQ(controller.maxPageIndex, c.MaxPage);
        EXPECT_EQ(controller.curPageIndex, std::min(0, c.MaxPage)) << "never above the last page";
        EXPECT_FALSE(Shown(controller.leftBtn));
        EXPECT_EQ(Shown(controller.rightBtn), c.MaxPage > 0);
        // Neither page 2 nor item 5 exists in some of these lists, and an empty list has no length
        // to divide by. The position must still be a finite number.
        controller.SnapToPage(2, true);
        controller.SnapToItemIndex(5, true);
        EXPECT_TRUE(std::isfinite(Content->AnchoredPosition().x));
        // The arrows go first because they are reached through the controller's fields. Left
        // behind, they and the old controller would pile up on the same view with every case.
        engine::Object::DestroyImmediate(&controller.leftBtn->GetGameObject());
        engine::Object::DestroyImmediate(&controller.rightBtn->GetGameObject());
        engine::Object::DestroyImmediate(&controller);
    }
}

TEST_F(ScrollPagingTest, SnapsBringAPageOrAnItemToTheLeadingEdge)
{
    Fill(10);
    ScrollRectController& controller = Controller(3, 3);
    struct Case {
        const char* Name;
        // The two flags say whether to jump at once and whether to raise the start and complete
        // events.
        void (ScrollRectController::*Snap)(int, bool, bool);
        int Argument;
        float ContentX;
        int Page;
    };
    // One item and its gap are 110 wide; a page of three is 330.
    const Case cases[] = {
        {"page 1", &ScrollRectController::SnapToPage, 1, -330, 1},
        {"page 3", &ScrollRectController::SnapToPage, 3, -990, 3},
        {"page 4 clamps to the content", &ScrollRectController::SnapToPage, 4, -1090, 3},
        {"item 4 lies on page 1", &ScrollRectController::SnapToItemIndex, 4, -330, 1},
        {"item 6 starts page 2", &ScrollRectController::SnapToItemIndex, 6, -660, 2},
        {"item 0", &ScrollRectController::SnapToItemIndex, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        (controller.*c.Snap)(c.Argument, false, true);
        // The snaps here are animated, and 0.4 s is enough for one to finish.
        Seconds(0.4f);
        EXPECT_NEAR(Content->AnchoredPosition().x, c.ContentX, 0.01f);
        EXPECT_EQ(controller.curPageIndex, c.Page);
    }
    // One start and one end for each of the six cases, including the one that is clamped.
    EXPECT_EQ(Starts, 6);
    EXPECT_EQ(Completes, 6);
}

TEST_F(ScrollPagingTest, ArrowsStepThePagesAndHideAtTheEnds)
{
    Fill(10);
    ScrollRectController& controller = Controller(3, 3);
    int changes = 0;
    controller.onValueChanged = [&](engine::Vector2) { ++changes; };
    for (int page : {1, 2, 3, 3}) {
        // The click goes straight into the button's stream, so the step reaches the controller
        // even when the arrow is hidden.
        controller.rightBtn->onClick().OnNext(engine::Unit{});
        Seconds(0.4f);
        EXPECT_EQ(controller.curPageIndex, page);
    }
    EXPECT_EQ(Starts, 4) << "the last step stays on the last page but still snaps";
    EXPECT_FALSE(Shown(controller.rightBtn));
    EXPECT_TRUE(Shown(controller.leftBtn));
    EXPECT_GT(changes, 0);

    controller.hideBtn = false;
    changes = 0;
    // Jumps back to the first page at once and silently: the page changes, but neither the start
    // callback nor the value callback runs.
    controller.SnapToPage(0, true, false);
    Frames(2);
    EXPECT_EQ(controller.curPageIndex, 0);
    EXPECT_FALSE(Shown(controller.rightBtn)) << "without hideBtn the arrows stay as they were";
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Starts, 4) << "a snap without events raises none";
}

TEST_F(ScrollPagingTest, ADragFollowsThePagesAndReportsItsStartAndEnd)
{
    Fill(10);
    ScrollRectController& controller = Controller(1, 3);
    const engine::Vector2 start{500, 300};
    Events().PointerDown(start);
    Frame();
    // The drag is split over two moves with a frame after each, and the start must still be
    // reported only once.
    Events().PointerMove(start - engine::Vector2{100, 0});
    Frame();
    Events().PointerMove(start - engine::Vector2{340, 0});
    Frame();
    EXPECT_EQ(Starts, 1);
    EXPECT_EQ(Completes, 0);
    Events().PointerUp(start - engine::Vector2{340, 0});
    // The end is reported by the release itself, before another frame runs.
    EXPECT_EQ(Completes, 1);
    // Drops the speed left over from the drag, so the content rests while its position is compared
    // with the index.
    Scroll->StopMovement();
    Frames(2);
    const float scrolled = -Content->AnchoredPosition().x;
    // The content need not follow the full 340 the pointer moved, so the index below is worked out
    // from the real scroll. A scroll of 340 would give 340 / 110, rounded to 3.
    ASSERT_GT(scrolled, 200);
    EXPECT_EQ(controller.curItemIndex, std::lround(scrolled * 10 / 1100)) << "ten items over 1100";
    EXPECT_EQ(controller.curPageIndex, controller.curItemIndex);
    EXPECT_TRUE(Shown(controller.leftBtn));
}

TEST_F(ScrollPagingTest, AColumnCentresAnItemAndSnapsToACoordinate)
{
    Fill(10, true);
    ScrollRectController& controller = Controller(1, 2);
    EXPECT_EQ(controller.Type(), ScrollType::Vertical);
    // SnapToPage counts from 0, so page 2 starts at 2 x 110 = 220, while the two centring calls
    // count from 1. The fifth item's middle is at 490, less half the view is 340; the first would
    // need 50 - 150 = -100 and stops at 0.
    struct Case {
        const char* Name;
        void (ScrollRectController::*Snap)(int, bool, bool);
        int Argument;
        float ContentY;
    };
    // The fifth item's middle (110 x 4 + 50) at the middle of the 300-high view.
    const Case cases[] = {
        {"page 2", &ScrollRectController::SnapToPage, 2, 220},
        {"centre the 5th", &ScrollRectController::SnapToPageCenter, 5, 340},
        {"centre the 1st clamps to the top", &ScrollRectController::SnapToPageCenter, 1, 0},
        {"centre item 5", &ScrollRectController::CenterItemIndex, 5, 340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        (controller.*c.Snap)(c.Argument, true, true);
        EXPECT_NEAR(Content->AnchoredPosition().y, c.ContentY, 0.01f);
    }
    // 500 lies within the 790 the column can move and is kept as it is, while 5000 is cut to 790.
    controller.SnapToCoord(500, true);
    EXPECT_NEAR(Content->AnchoredPosition().y, 500, 0.01f);
    controller.SnapToCoord(5000, true);
    EXPECT_NEAR(Content->AnchoredPosition().y, 1090 - 300, 0.01f);
    // Four table cases and two coordinates, with no frame in between.
    EXPECT_EQ(Completes, 6) << "an immediate snap completes at once";
}

TEST_F(ScrollPagingTest, FlingArrowsHideAtTheEndTheyMoveToward)
{
    Fill(10);
    ScrollRectButtons& arrows = FlingArrows();
    EXPECT_FALSE(Shown(arrows.leftBtn));
    EXPECT_TRUE(Shown(arrows.rightBtn));
    EXPECT_FALSE(Shown(arrows.upBtn)) << "the column fits the view";
    EXPECT_FALSE(Shown(arrows.downBtn));

    arrows.rightBtn->onClick().OnNext(engine::Unit{});
    // The arrow only gives the content a speed, negative because the row moves left; the scroll
    // view does the moving over the next second.
    EXPECT_FLOAT_EQ(Scroll->Velocity().x, -1500);
    Seconds(1);
    EXPECT_GT(Scroll->HorizontalNormalizedPosition(), 0.5f);
    EXPECT_TRUE(Shown(arrows.leftBtn));
}

TEST_F(ScrollPagingTest, FlingArrowsAllHideOnAListThatFits)
{
    // Three items are 320 wide in a view of 400, so there is nowhere to go in either direction.
    Fill(3);
    ScrollRectButtons& arrows = FlingArrows();
    for (const auto* arrow : {&arrows.leftBtn, &arrows.rightBtn, &arrows.upBtn, &arrows.downBtn}) {
        EXPECT_FALSE(Shown(*arrow)) << (*arrow)->GetGameObject().Name();
    }
}

TEST_F(ScrollPagingTest, StepButtonsMoveByOneItemAndStayOnAListThatFits)
{
    for (int items : {5, 3}) {
        SCOPED_TRACE(testing::Message() << items << " items");
        NewContent();
        Fill(items);
        auto& steps = Scroll->GetGameObject().AddComponent<ScrollRectClamped>();
        steps.scrollRect = Scroll;
        steps.backBtn = &Arrow("back");
        steps.forwardBtn = &Arrow("forward");
        Frames(2);
        // How far the row can move: 540 - 400 = 140 for five items, but 320 - 400 = -80 for three.
        const float room = Content->Size().x - 400;
        steps.forwardBtn->onClick().OnNext(engine::Unit{});
        Seconds(0.4f);
        if (items == 5) {
            // One fifth of the 540-wide row, over the 140 it can move.
            EXPECT_NEAR(-Content->AnchoredPosition().x, Content->Size().x / 5, 0.5f);
            EXPECT_TRUE(Shown(steps.backBtn));
        } else {
            EXPECT_LT(room, 0);
            EXPECT_FLOAT_EQ(Content->AnchoredPosition().x, 0);
            // The normalized position is a share of the room to move, so a list that fits must not
            // turn it into an endless or undefined number.
            EXPECT_TRUE(std::isfinite(Scroll->HorizontalNormalizedPosition()));
            EXPECT_FALSE(Shown(steps.backBtn));
            EXPECT_FALSE(Shown(steps.forwardBtn));
        }
        // Clears the buttons and then the component that points to them, so the next list size
        // starts with one set.
        engine::Object::DestroyImmediate(&steps.backBtn->GetGameObject());
        engine::Object::DestroyImmediate(&steps.forwardBtn->GetGameObject());
        engine::Object::DestroyImmediate(&steps);
    }
}

} // namespace
