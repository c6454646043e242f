// The shared drag gesture: inside the dead zone it scrolls the area, beyond it
// the item is dragged and the area stops, and the end goes to whichever had it.

#include "game/UI/WidgetFixture.h"

#include "UI/General/DragItem.h"
#include "UI/Utils/DragItemWIthScroll.h"

#include "engine/core/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace {

// The cell sits inside the list, so the gesture component on the cell can find the list's scroll
// area by walking up its parents. Tests call the drag handlers directly with one shared event
// instead of simulating a pointer.
class DragItemWIthScrollTest : public WidgetFixture {
protected:
    DragItemWIthScrollTest()
    {
        engine::Screen::SetSize(800, 1000);
        auto& list = uitest::MakeImage("List", *Canvas, {400, 300}, {400, 300});
        Scroll = &list.AddComponent<engine::ScrollRect>();
        auto& cell = uitest::MakeImage("Cell", list, {200, 150}, {80, 80});
        Item = &cell.AddComponent<DragItem>();
        Share = &cell.AddComponent<DragItemWIthScroll>();
        // The limits are fractions of the screen: 0.1 of 800 by 1000 gives a dead zone of 80
        // pixels sideways and 100 up or down. The offsets in the tests depend on both numbers.
        Share->relativeTopLimit = Share->relativeBotLimit = 0.1f;
        Share->relativeLeftLimit = Share->relativeRightLimit = 0.1f;
        Frame();
    }
    ~DragItemWIthScrollTest() override { engine::Screen::SetSize(Width, Height); }

    // Presses at (300, 300) and moves by the offset in pixels.
    void Drag(engine::Vector2 offset)
    {
        Event.PressPosition = {300, 300};
        Event.Position = Event.PressPosition;
        // The gesture begins at the press point and moves afterwards, so the whole offset is
        // counted. It is left open, and the caller must finish it with OnEndDrag.
        Share->OnBeginDrag(Event);
        Event.Position = Event.PressPosition + offset;
        Share->OnDrag(Event);
    }

    // Member initialisers run before the constructor body, so these hold the screen size from
    // before SetSize, which the destructor puts back.
    const int Width = engine::Screen::Width();
    const int Height = engine::Screen::Height();
    engine::PointerEventData Event;
    engine::ScrollRect* Scroll = nullptr;
    DragItem* Item = nullptr;
    DragItemWIthScroll* Share = nullptr;
};

TEST_F(DragItemWIthScrollTest, TheItemTakesTheGestureOnlyBeyondTheDeadZone)
{
    EXPECT_TRUE(Item->OnlyManualDrag);
    EXPECT_EQ(Share->ScrollRect(), Scroll) << "the area is found among the parents";
    struct Case {
        engine::Vector2 offset;
        bool dragged;
    };
    // Each pair straddles a limit by one pixel: 99 and 101 around 100 vertically, 79 and 81 around
    // 80 horizontally.
    for (const Case& c : {Case{{0, 99}, false}, Case{{0, 101}, true}, Case{{0, -101}, true}, Case{{79, 0}, false},
             Case{{-81, 0}, true}}) {
        Drag(c.offset);
        EXPECT_EQ(Share->StartedDraggingObject(), c.dragged) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(Item->IsDragging().Value(), c.dragged) << c.offset.x << "," << c.offset.y;
        // Ending the drag clears the started flag, so the next case begins from a fresh gesture.
        Share->OnEndDrag(Event);
        EXPECT_FALSE(Share->StartedDraggingObject());
        Frames(30);
    }
}

TEST_F(DragItemWIthScrollTest, WithDragSwitchedOffOrNoAreaTheGestureNeverMovesTheItem)
{
    Share->enableDrag = false;
    // At 300 pixels the move is well past the limit of 100, so the switch alone keeps the item
    // still.
    Drag({0, 300});
    EXPECT_FALSE(Item->IsDragging().Value());
    Share->OnEndDrag(Event);

    Share->enableDrag = true;
    Share->SetScrollRect(nullptr);
    EXPECT_FALSE(Share->HasScrollRect());
    Drag({0, 50});
    EXPECT_FALSE(Item->IsDragging().Value()) << "inside the dead zone, with no area to scroll";
    Share->OnEndDrag(Event);
}

} // namespace
