// Drag items driven through the event system as a finger drives them: drops on
// and off the target, the return glide, the cancel zone, a drag started while
// the icon glides home, the distance streams, the end of the drag item, and the
// button forms that count a tap as success.

#include "game/UI/WidgetFixture.h"

#include "UI/General/DragItem.h"
#include "UI/General/DragItemButtonWithAlarm.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Builds a holder with a draggable icon, a drop target and a cancel zone over an 800 by 600 plane,
// then feeds presses, moves and releases through the event system and records each outcome as a
// string. While a drag lasts the icon leaves the holder for the plane, and it comes back by a
// timed glide or at once, so its parent, sibling order and local position together tell where it
// is in that cycle. Outcomes gathers over a whole test, so repeated cases clear it first. The
// button fixture further down adds a button and two badges to the same holder.
class DragItemTest : public WidgetFixture {
protected:
    DragItemTest()
    {
        plane = &uitest::MakeBox("DragPlane", *Canvas, {400, 300}, {800, 600});
        holder = &uitest::MakeImage("Holder", *Canvas, {100, 100}, {120, 120});
        // Made before the icon, this sibling puts the icon at index 1, so finding it at index 0
        // later shows that the drag item moved it.
        uitest::MakeImage("frame", *holder, {60, 60}, {120, 120});
        icon = &uitest::MakeImage("icon", *holder, {60, 60}, {60, 60});
        // Covers x 550 to 650 and y 250 to 350 on screen; the drop points used below are chosen
        // against these edges.
        target = &uitest::MakeImage("Target", *Canvas, {600, 300}, {100, 100});
        // A badge that sticks out above the target.
        targetChild = &uitest::MakeImage("TargetChild", *target, {50, 130}, {40, 40});
        cancel = &uitest::MakeImage("Cancel", *Canvas, {600, 520}, {160, 60});
        drag = &holder->AddComponent<DragItem>();
        drag->dragPlaneRect = &engine::RectTransform::Ensure(*plane);
        drag->draggingItem = &engine::RectTransform::Ensure(*icon);
        drag->successFinishZone = &engine::RectTransform::Ensure(*target);
        drag->dragSuccessEvent.Add([this](DragItem& sender, DragItem&) {
            Outcomes.push_back("success");
            // Samples the flag at the moment of the event, since it is already false by the time
            // the release returns.
            DraggingWhenRaised = sender.IsDragging().Value();
        });
        drag->dragFailureEvent.Add([this](DragItem&, DragItem&) { Outcomes.push_back("failure"); });
        Frame();
        home = icon->GetTransform().LocalPosition();
    }

    static engine::Vector2 Centre(engine::GameObject& element)
    {
        return engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(element));
    }
    engine::Vector2 Start() const { return Centre(*icon); }
    // Presses the icon and drags it to `to` without lifting the finger.
    void DragTo(engine::Vector2 to)
    {
        Events().PointerDown(Start());
        // A move of 20 is enough to begin a drag; the next move then carries the icon as part of a
        // drag already running.
        Events().PointerMove(Start() + engine::Vector2{20, 0});
        Events().PointerMove(to);
    }
    void DropAt(engine::Vector2 to)
    {
        DragTo(to);
        Events().PointerUp(to);
    }
    // False during a glide, because the icon stays under the plane until the glide ends.
    bool IsHome() const
    {
        return icon->Parent() == holder && icon->GetSiblingIndex() == 0 && icon->GetTransform().LocalPosition() == home;
    }

    engine::GameObject* plane = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* icon = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* targetChild = nullptr;
    engine::GameObject* cancel = nullptr;
    DragItem* drag = nullptr;
    engine::Vector3 home;
    std::vector<std::string> Outcomes;
    bool DraggingWhenRaised = false;
};

TEST_F(DragItemTest, TheIconFollowsTheFingerInTheDragLayerAndGlidesHomeAfterASuccessfulDrop)
{
    EXPECT_TRUE(IsHome()) << "the icon is drawn first among its siblings from the start";
    DragTo({300, 400});
    EXPECT_TRUE(drag->IsDragging().Value());
    EXPECT_EQ(icon->Parent(), plane);
    EXPECT_EQ(icon->GetSiblingIndex(), static_cast<int>(plane->ChildCount()) - 1);
    EXPECT_NEAR(Centre(*icon).x, 300, 0.5f);
    EXPECT_NEAR(Centre(*icon).y, 400, 0.5f);
    EXPECT_EQ(drag->MousePos().Value(), (engine::Vector2{300, 400}));

    Events().PointerMove(Centre(*target));
    Events().PointerUp(Centre(*target));
    EXPECT_EQ(Outcomes, std::vector<std::string>{"success"});
    EXPECT_TRUE(DraggingWhenRaised) << "handlers run before the icon starts home";
    EXPECT_FALSE(drag->IsDragging().Value());
    EXPECT_EQ(drag->PointerEventData().Value(), nullptr);
    EXPECT_EQ(drag->MousePos().Value(), DragItem::NO_MOUSE_POS);

    // The glide back from x 600 to x 100 is still under way after 0.2 s and over by 0.5 s, so the
    // two waits bracket its length.
    Seconds(0.2f);
    EXPECT_EQ(icon->Parent(), plane) << "still gliding";
    const float halfway = Centre(*icon).x;
    EXPECT_LT(halfway, 600);
    EXPECT_GT(halfway, Centre(*holder).x);
    Seconds(0.3f);
    EXPECT_TRUE(IsHome());
}

TEST_F(DragItemTest, WhereTheDropLandsDecidesTheOutcome)
{
    struct Case {
        const char* Name;
        bool RectTest;
        bool WithZone;
        engine::Vector2 At;
        const char* Outcome;
    };
    const engine::Vector2 onTarget = {570, 330};
    // The child's centre: 250 + 130 gives y 380, above the target's top edge at 350. The rectangle
    // test therefore misses, and the raycast meets the child instead of the target.
    const engine::Vector2 onChild = {600, 380};
    for (const Case c : {Case{"on the target", false, true, onTarget, "success"},
             Case{"off the target", false, true, {300, 500}, "failure"},
             Case{"on a child of the target, raycast", false, true, onChild, "failure"},
             Case{"on the target, rectangle", true, true, onTarget, "success"},
             Case{"on a child of the target, rectangle", true, true, onChild, "failure"},
             Case{"on the target without a zone", false, false, onTarget, "failure"}}) {
        Outcomes.clear();
        drag->checkIfInsideRectInsteadOfRaycast = c.RectTest;
        drag->successFinishZone = c.WithZone ? &engine::RectTransform::Ensure(*target) : nullptr;
        // With no glide on either outcome the icon is back at once, and the next case can press it
        // at its home.
        drag->FailAnimation = ComebackAnimation::None;
        drag->SuccessAnimation = ComebackAnimation::None;
        DropAt(c.At);
        EXPECT_EQ(Outcomes, std::vector<std::string>{c.Outcome}) << c.Name;
        EXPECT_TRUE(IsHome()) << c.Name << ": without a glide the icon is home in the same frame";
        Frame();
    }
}

TEST_F(DragItemTest, EnteringTheCancelZoneEndsTheDragWithoutLiftingTheFinger)
{
    drag->cancelDragOnEnter = &engine::RectTransform::Ensure(*cancel);
    for (const bool cancelIsSuccess : {false, true}) {
        Outcomes.clear();
        drag->reachingCancelMeansSuccess = cancelIsSuccess;
        DragTo(Centre(*cancel));
        EXPECT_FALSE(drag->IsDragging().Value());
        EXPECT_EQ(Outcomes, std::vector<std::string>{cancelIsSuccess ? "success" : "failure"});

        // The target's centre is chosen because a drop tested there would add a success; the count
        // staying at 1 shows that no test was made.
        const engine::Vector2 release = Centre(*target);
        Events().PointerMove(release);
        Events().PointerUp(release);
        EXPECT_EQ(Outcomes.size(), 1u) << "the release after a cancelled drag tests no drop";
        // An ordinary drop resets both values, whereas the release after a cancel leaves its own
        // event data and position in them.
        ASSERT_NE(drag->PointerEventData().Value(), nullptr);
        EXPECT_EQ(drag->PointerEventData().Value()->Position, release);
        EXPECT_EQ(drag->MousePos().Value(), release) << "kept until the next drag begins";
        Seconds(0.5f);
        EXPECT_TRUE(IsHome());
    }
}

TEST_F(DragItemTest, ANewDragCutsTheGlideAndLiftsTheIconFromHome)
{
    DropAt({300, 500});
    Seconds(0.1f);
    ASSERT_EQ(icon->Parent(), plane);
    // The press lands on the holder's centre and not on the icon, which is in mid-glide. The icon
    // is fetched back to the finger, and after the move of 20 its centre is at x 120.
    const engine::Vector2 start = Centre(*holder);
    Outcomes.clear();
    Events().PointerDown(start);
    Events().PointerMove(start + engine::Vector2{20, 0});
    EXPECT_TRUE(drag->IsDragging().Value());
    EXPECT_EQ(icon->Parent(), plane);
    EXPECT_NEAR(Centre(*icon).x, start.x + 20, 0.5f);
    // Longer than the whole glide, so an old one left running would have put the icon back by now.
    Seconds(0.5f);
    EXPECT_EQ(icon->Parent(), plane) << "the old glide no longer sends it home";
    Events().PointerUp(start + engine::Vector2{20, 0});
    EXPECT_EQ(Outcomes, std::vector<std::string>{"failure"});
}

TEST_F(DragItemTest, TheDistanceStreamsReportNullWhileIdleAndScreenWidthsOrPixelsWhileDragging)
{
    std::vector<std::optional<float>> relative;
    std::vector<std::optional<float>> pixels;
    drag->RelativeDistanceSub([&relative](std::optional<float> d) { relative.push_back(d); });
    engine::Disposable pixelSub = drag->DistanceSub([&pixels](std::optional<float> d) { pixels.push_back(d); });
    // Subscribing delivers the current value at once, which is why one entry exists before any
    // drag.
    ASSERT_EQ(relative.size(), 1u);
    EXPECT_EQ(relative.back(), std::nullopt);

    // Taken while the icon is at home and used for both presses, since at the second press the
    // icon is still away from home.
    const engine::Vector2 press = Start();
    for (const engine::Vector2 move : {engine::Vector2{400, 0}, engine::Vector2{0, 400}}) {
        Events().PointerDown(press);
        Events().PointerMove(press + move);
        ASSERT_TRUE(relative.back().has_value());
        // 400 / 800 = 0.5 for the sideways and the upward move alike; dividing the upward one by
        // the height of 600 would give 0.667.
        EXPECT_NEAR(*relative.back(), 0.5f, 1e-4f) << "both axes are measured in screen widths";
        EXPECT_NEAR(*pixels.back(), 400, 1e-3f);
        Events().PointerUp(press + move);
        EXPECT_EQ(relative.back(), std::nullopt);
    }
    pixelSub.Dispose();
    const std::size_t before = pixels.size();
    DropAt({300, 500});
    EXPECT_EQ(pixels.size(), before);
}

TEST_F(DragItemTest, EndingWithoutAPointerEventRaisesNothingAndReturnsAtOnce)
{
    DragTo(Centre(*target));
    // A normal release here would count as a success, but without event data neither outcome is
    // raised. The glide is skipped too: IsHome() holds with no frame in between.
    drag->ManualOnEndDrag(nullptr);
    EXPECT_TRUE(Outcomes.empty());
    EXPECT_FALSE(drag->IsDragging().Value());
    EXPECT_TRUE(IsHome());
    drag->ManualDrag(std::make_shared<engine::PointerEventData>());
    EXPECT_TRUE(IsHome()) << "a move outside a drag does nothing";
}

TEST_F(DragItemTest, OnlyManualDragIgnoresThePointer)
{
    drag->OnlyManualDrag = true;
    DropAt(Centre(*target));
    EXPECT_FALSE(drag->IsDragging().Value());
    EXPECT_TRUE(Outcomes.empty());
    EXPECT_TRUE(IsHome());
}

TEST_F(DragItemTest, ADestroyedDragItemTakesItsLiftedIconWithIt)
{
    int destroyed = 0;
    drag->OnDestroyAction.Add([&destroyed] { ++destroyed; });
    // During a drag the icon is a child of the plane, so destroying the holder does not reach it
    // through the hierarchy; the drag item has to remove it itself.
    engine::Handle<engine::GameObject> lifted(icon);
    DragTo({300, 400});
    ASSERT_EQ(icon->Parent(), plane);
    engine::Object::Destroy(holder);
    Frame();
    Frame();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(lifted.IsAlive());
}

TEST_F(DragItemTest, ADisabledDragItemPutsItsIconHomeOnTheNextFrame)
{
    DragTo({300, 400});
    holder->SetActive(false);
    Frame();
    // Checks parent and position separately instead of calling IsHome(), which would also demand
    // sibling index 0.
    EXPECT_EQ(icon->Parent(), holder);
    EXPECT_EQ(icon->GetTransform().LocalPosition(), home);
}

class DragItemButtonTest : public DragItemTest {
protected:
    DragItemButtonTest()
    {
        button = &holder->AddComponent<DragItemButtonWithAlarm>();
        button->drag = drag;
        button->btn = &holder->AddComponent<engine::Button>();
        button->BoostFreeAlarm = &uitest::MakeBox("free", *holder, {10, 10}, {10, 10});
        button->BoostAdAlarm = &uitest::MakeBox("ad", *holder, {20, 10}, {10, 10});
        button->SuccessEvent.Add([this](DragItemButton&) { ++Successes; });
        // The button's references are all filled in before its first frame runs.
        Frame();
    }

    DragItemButtonWithAlarm* button = nullptr;
    int Successes = 0;
};

TEST_F(DragItemButtonTest, ATapAndASuccessfulDropEachCountOnceAndAMissCountsNothing)
{
    Tap(*holder);
    EXPECT_EQ(Successes, 1);
    DropAt(Centre(*target));
    EXPECT_EQ(Successes, 2);
    DropAt({300, 500});
    EXPECT_EQ(Successes, 2);
    button->ClearEventSubscriptions();
    Tap(*holder);
    EXPECT_EQ(Successes, 2);
}

TEST_F(DragItemButtonTest, TheAlarmShowsExactlyTheBadgeOfItsType)
{
    using Type = DragItemButtonWithAlarm::AlarmType;
    struct Case {
        Type Alarm;
        bool Free;
        bool Advert;
    };
    // One button goes through all three in turn, so each step must also turn off the badge before
    // it: Free hides the advert badge, and None hides the free one.
    for (const Case c : {Case{Type::Advert, false, true}, Case{Type::Free, true, false}, Case{Type::None, false, false}}) {
        button->SetAlarm(c.Alarm);
        EXPECT_EQ(button->BoostFreeAlarm->ActiveSelf(), c.Free) << static_cast<int>(c.Alarm);
        EXPECT_EQ(button->BoostAdAlarm->ActiveSelf(), c.Advert) << static_cast<int>(c.Alarm);
    }
}

} // namespace
