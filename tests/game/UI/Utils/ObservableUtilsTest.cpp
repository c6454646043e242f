/*
 * Drives the pointer, polling and promise helpers with simulated clicks and frames, and checks
 * when their callbacks run. The callbacks write to local variables captured by reference, which
 * each test reads after the input or frames that should have triggered them. Pointer watches last
 * until they are disposed or, as one test shows, until their panel is destroyed. Tests that stop
 * the time scale show that tap and wait lengths follow real time.
 */
#include "UI/Utils/ObservableUtils.h"
#include "UI/Utils/PromiseUtils.h"

#include "game/UI/WidgetFixture.h"

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ObservableUtilsTest : public WidgetFixture {
protected:
    // A press at one UI point and a release at another, a frame each.
    void Click(engine::Vector2 from, engine::Vector2 to) { PressAndRelease(from, to); }

    // The panel is 100 by 100 at (100, 100), so clicks at (100, 100) land on it and clicks at
    // (300, 300) miss.
    engine::RectTransform& Panel()
    {
        return engine::RectTransform::Ensure(uitest::MakeImage("panel", *Canvas, {100, 100}, {100, 100}));
    }
};

TEST_F(ObservableUtilsTest, AShortClickOutsideReportsItsDistanceAndADragDoesNot)
{
    engine::RectTransform& panel = Panel();
    uitest::MakeImage("other", *Canvas, {500, 100}, {100, 100});
    std::vector<float> distances;
    engine::Disposable watch = ObservableUtils::DoWhenMouseClickOutsideOfRectOrNotOverUI(
        &panel, nullptr, [&](float distance) { distances.push_back(distance); });
    Frame();
    // A move of 9.9 is still a click and is reported; one of exactly 10 is already a drag and is
    // not.
    Click({300, 300}, {309.9f, 300});
    Click({300, 300}, {310, 300});
    Click({500, 100}, {501, 100});
    Click({100, 100}, {101, 100});
    ASSERT_EQ(distances.size(), 2u) << "over another element counts, over the panel does not";
    EXPECT_NEAR(distances[0], 9.9f, 1e-4f);
    EXPECT_NEAR(distances[1], 1.0f, 1e-4f);

    // Destroy takes effect with the following frame, hence the Frame call before the next click.
    // The watch object is still held here, so it is the panel's end that silences it.
    engine::Object::Destroy(&panel.GetGameObject());
    Frame();
    Click({300, 300}, {300, 300});
    EXPECT_EQ(distances.size(), 2u) << "bound to the panel";
}

TEST_F(ObservableUtilsTest, PressesAndReleasesOutsideFollowTheRectangle)
{
    engine::RectTransform& panel = Panel();
    std::vector<std::string> ran;
    engine::Disposable down = ObservableUtils::DoWhenClickedOutside(&panel, nullptr, [&] { ran.push_back("down"); });
    // The skip is spent by a release outside, not by any release: the click on the panel leaves it
    // unused, the first click at (300, 300) uses it up, and each later one runs "up".
    engine::Disposable up = ObservableUtils::DoWhenMouseUpOutsideSkipOne(&panel, nullptr, [&] { ran.push_back("up"); });
    engine::Disposable notOver = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
        &panel, nullptr, [&] { ran.push_back("notOver"); });
    Frame();
    Click({100, 100}, {100, 100});
    EXPECT_TRUE(ran.empty());
    Click({300, 300}, {300, 300});
    EXPECT_EQ(ran, (std::vector<std::string>{"down", "notOver"})) << "the first release outside is skipped";
    Click({300, 300}, {300, 300});
    EXPECT_EQ(ran.back(), "up");
    down.Dispose();
    ran.clear();
    Click({300, 300}, {300, 300});
    // Press callbacks come before the release one within a click, and disposing "down" leaves the
    // other two watches working.
    EXPECT_EQ(ran, (std::vector<std::string>{"notOver", "up"}));
}

// Callers name the main camera, which on a map is the map's; the UI is an
// overlay all the same, so a press on the panel stays inside it.
TEST_F(ObservableUtilsTest, APressOnAnOverlayPanelIsInsideItWhateverCameraTheCallerNames)
{
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.SetTag(engine::Camera::MainCameraTag);
    eye.GetTransform().SetPosition({40, -25, -10});
    eye.AddComponent<engine::Camera>().SetOrthographicSize(5);
    // Without a main camera the call below would pass null, as the other tests do, and would prove
    // nothing about a named camera.
    ASSERT_NE(engine::Camera::Main(), nullptr);
    engine::RectTransform& panel = Panel();
    int outside = 0;
    engine::Disposable watch =
        ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(&panel, engine::Camera::Main(), [&] { ++outside; });
    Frame();
    Click({100, 100}, {100, 100});
    EXPECT_EQ(outside, 0) << "a press on the panel";
    Click({300, 300}, {300, 300});
    EXPECT_EQ(outside, 1) << "a press beside it";
}

TEST_F(ObservableUtilsTest, ATapCountsOnlyWithinItsThreshold)
{
    engine::GameObject& picture = uitest::MakeImage("picture", *Canvas, {100, 100}, {100, 100});
    int taps = 0;
    auto group = ObservableUtils::OnTapAsObservable(*picture.GetComponent<engine::Image>(), [&] { ++taps; });
    Tap(picture, 0.4f);
    EXPECT_EQ(taps, 1);
    // The threshold is 0.5 seconds: 0.4 counts, 0.6 does not, and exactly 0.5 still does further
    // down.
    Tap(picture, 0.6f);
    EXPECT_EQ(taps, 1);
    Tap(picture, 0.1f);
    EXPECT_EQ(taps, 2) << "a quick tap after a slow one still counts";
    engine::Time::SetTimeScale(0);
    Tap(picture, 0.5f);
    EXPECT_EQ(taps, 3) << "real time, and the threshold itself is still a tap";
    group->Dispose();
    Tap(picture);
    EXPECT_EQ(taps, 3);
}

TEST_F(ObservableUtilsTest, TryEachFrameRunsOnceFromTheNextFrame)
{
    int ran = 0;
    int polls = 0;
    // The condition is true at its first poll, yet nothing runs until a frame passes. Polls stays
    // at 1 after three frames, so polling stops at the first success.
    ObservableUtils::TryEachFrame([&] { return ++polls >= 1; }, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    Frames(3);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(polls, 1);

    std::string got;
    ObservableUtils::TryGetEachFrame<std::string>(
        [&] { return std::pair<bool, std::string>(polls++ >= 3, "ready"); }, [&](std::string v) { got = v; });
    Frames(1);
    EXPECT_EQ(got, "");
    Frames(2);
    EXPECT_EQ(got, "ready");
}

TEST_F(ObservableUtilsTest, CancelAllRejectsOnlyThePendingOnes)
{
    std::vector<engine::Promise<void>> list;
    // The returned promise shares its state with the entry in the list, so cancelling through the
    // list is visible here.
    engine::Promise<void> pending = PromiseUtils::AddToList(engine::Promise<void>(), &list);
    PromiseUtils::AddToList(engine::Promise<void>::Resolved(), &list);
    engine::Promise<void> rejected = PromiseUtils::AddToList(engine::Promise<void>::Rejected(), &list);
    // The same list comes back with its entries kept, settled ones included.
    EXPECT_EQ(PromiseUtils::CancelAll(&list), &list);
    ASSERT_EQ(list.size(), 3u);
    ASSERT_TRUE(pending.IsRejected());
    EXPECT_EQ(engine::DescribeException(pending.Error()), "Canceled");
    EXPECT_TRUE(list[1].IsResolved());
    // This promise was rejected without an error and must stay so; "Canceled" here would mean a
    // settled promise had been overwritten.
    EXPECT_EQ(rejected.Error(), nullptr);
    // A null list is accepted and returned. The type is spelled out because nullptr gives the
    // template nothing to deduce from.
    EXPECT_EQ(PromiseUtils::CancelAll<void>(nullptr), nullptr);
}

TEST_F(ObservableUtilsTest, WaitPromiseRunsOnRealTime)
{
    // With the scale at zero, a wait on game time would never end. This one is pending after 0.4
    // seconds and resolved by 0.6.
    engine::Time::SetTimeScale(0);
    engine::Promise<void> wait = PromiseUtils::WaitPromise(0.5f);
    Seconds(0.4f);
    EXPECT_TRUE(wait.IsPending());
    Seconds(0.2f);
    EXPECT_TRUE(wait.IsResolved());
    engine::Promise<void> early = PromiseUtils::WaitPromise(0.1f);
    // Resolving by hand beats the timer. Running 0.2 seconds passes the 0.1 mark, so the late
    // timer must leave the settled promise alone.
    early.Resolve();
    Seconds(0.2f);
    EXPECT_TRUE(early.IsResolved());
}

} // namespace
