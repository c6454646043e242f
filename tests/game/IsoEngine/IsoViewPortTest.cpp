/*
 * Feeds made-up touches to the view port, one frame at a time, and checks the camera position, the
 * zoom and the number of change events. Start creates the border and initialises the view, and has
 * to come first in every test. After that a test either plays a gesture through Touch, Lift and
 * DragRight or calls the animated moves, which answer with promises. Screen size and dpi are
 * global, so the fixture sets them in its constructor and clears them in its destructor.
 */
#include "IsoEngine/IsoViewPort.h"

#include "game/IsoEngine/FakePointerInput.h"
#include "game/IsoEngine/IsoWorldFixture.h"

#include "engine/core/Screen.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An 800 x 600 screen at 160 dpi (drag threshold 13.3 px) over a camera of
// size 5, so a pixel is 1/60 of a world unit.
class IsoViewPortTest : public IsoWorldFixture {
protected:
    IsoViewPortTest()
    {
        engine::Screen::SetSize(800, 600);
        engine::Screen::SetDpi(160.0f);
        auto& eye = engine::GameObject::Create("Camera");
        eye.SetTag(engine::Camera::MainCameraTag);
        Lens = &eye.AddComponent<engine::Camera>();
        Lens->SetOrthographicSize(5.0f);
        MakeWorld(Field(10, 10));
        View = World->ViewPort.Get();
        View->SetInput(Input);
        View->ChangeViewPortEvent.Add([this] { ++Changes; });
    }
    ~IsoViewPortTest() override
    {
        engine::Screen::SetSize(0, 0);
        engine::Screen::SetDpi(0.0f);
    }

    // The border must exist before Init, because the limits for size and position come from it.
    void Start(engine::Vector2 borderSize, float currentScale = 5.0f)
    {
        auto& border = engine::GameObject::Create("Border", &World->GetGameObject());
        border.AddComponent<engine::BoxCollider2D>().SetSize(borderSize);
        View->Init(2.0f, 8.0f, currentScale, World);
        // Drops the events raised during set-up, so tests count their own changes only.
        Changes = 0;
    }
    void Touch(TouchPhase phase, float x)
    {
        // Height 300 is the middle of the screen, so gestures are purely horizontal. The frame
        // that follows lets the view take in this touch before the next one replaces it.
        Input.OneTouch(phase, {x, 300.0f});
        Frame();
    }
    void Lift()
    {
        Input.Touches.clear();
        Frame();
    }
    // A finger down at the centre, past the threshold, then two moves of 20 px.
    void DragRight()
    {
        // The first move of 20 px exceeds the 13.3 px threshold and merely starts the drag. The
        // two moves after it pan by 40 px together, which is 40 / 60 of a world unit, and the
        // camera goes left as the finger goes right.
        Touch(TouchPhase::Began, 400.0f);
        Touch(TouchPhase::Moved, 420.0f);
        Touch(TouchPhase::Moved, 440.0f);
        Touch(TouchPhase::Moved, 460.0f);
    }
    float CameraX() const { return Lens->GetTransform().Position().x; }

    FakePointerInput Input;
    engine::Camera* Lens = nullptr;
    IsoViewPort* View = nullptr;
    int Changes = 0;
};

TEST_F(IsoViewPortTest, AWiggleBelowTheThresholdNeverMovesTheCamera)
{
    Start({100.0f, 100.0f});
    Touch(TouchPhase::Began, 400.0f);
    Touch(TouchPhase::Moved, 410.0f);
    // From 410 to 395 is 15 px, more than the threshold, but the finger is just 5 px from where it
    // went down. The distance from the start is what counts.
    Touch(TouchPhase::Moved, 395.0f);
    Touch(TouchPhase::Ended, 395.0f);
    EXPECT_FALSE(View->IsDrag());
    EXPECT_EQ(CameraX(), 0.0f);
    EXPECT_EQ(Changes, 0);

    DragRight();
    EXPECT_TRUE(View->IsDrag());
    EXPECT_NEAR(CameraX(), -40.0f / 60.0f, 1e-4f) << "the ground under the finger stays under it";
}

TEST_F(IsoViewPortTest, AReleaseWhileMovingGlidesAndSlowsBeforeEndingOnce)
{
    Start({100.0f, 100.0f});
    DragRight();
    Touch(TouchPhase::Ended, 460.0f);
    std::vector<float> xs{CameraX()};
    // The cap of 500 frames keeps a glide that never ends from hanging the test; the assertion
    // after the loop reports it.
    while (View->IsDrag() && xs.size() < 500) {
        // Reset in each round, so after the loop the counter holds the events of the last frame
        // alone.
        Changes = 0;
        Lift();
        xs.push_back(CameraX());
    }
    ASSERT_FALSE(View->IsDrag());
    ASSERT_GT(xs.size(), 10u);
    EXPECT_LT(xs.back(), -40.0f / 60.0f) << "it glides on in the drag's direction";
    // The differences are the distances covered in two successive frames. Their ratio shows that
    // the glide keeps 95 percent of its speed per frame.
    const float first = xs[2] - xs[1];
    const float second = xs[3] - xs[2];
    EXPECT_NEAR(second / first, 0.95f, 1e-3f);
    EXPECT_EQ(xs.back(), xs[xs.size() - 2]) << "the last frame only ends the glide";
    EXPECT_EQ(Changes, 1) << "and raises one event";
}

TEST_F(IsoViewPortTest, AReleaseAfterAPauseDoesNotGlide)
{
    Start({100.0f, 100.0f});
    DragRight();
    const float held = CameraX();
    // The finger rests for five frames before it lifts, long enough for the earlier motion to be
    // forgotten.
    for (int i = 0; i < 5; ++i) {
        Touch(TouchPhase::Stationary, 460.0f);
    }
    Touch(TouchPhase::Ended, 460.0f);
    Lift();
    EXPECT_FALSE(View->IsDrag());
    EXPECT_EQ(CameraX(), held);
}

// A touch that began over the interface (a crop drawn out of its panel) shows
// the camera only its moves: after a tap, no finger is left down to drag with.
TEST_F(IsoViewPortTest, MovesOfATouchWhoseStartTheCameraNeverSawDoNotPanAfterATap)
{
    Start({100.0f, 100.0f});
    Touch(TouchPhase::Began, 400.0f);
    Touch(TouchPhase::Ended, 400.0f);
    Lift();
    // Moves without a Began of their own. At 50 and 100 px from the tap they would be far over the
    // threshold if the old start point were still in use.
    Touch(TouchPhase::Moved, 450.0f);
    Touch(TouchPhase::Moved, 500.0f);
    EXPECT_FALSE(View->IsDrag());
    EXPECT_EQ(CameraX(), 0.0f);
}

// A flick whose one move only crosses the threshold leaves the camera where it
// is, not gliding to where an earlier move had left its target.
TEST_F(IsoViewPortTest, AFlickThatOnlyStartsADragStaysPut)
{
    Start({100.0f, 100.0f});
    // Puts the camera at x = 2 at once. If the flick glided toward a stale target, the camera
    // would leave this place during the frames below.
    View->ZoomAndMove(5.0f, engine::Vector3{2.0f, 0.0f, 0.0f}, 0.0f);
    Touch(TouchPhase::Began, 400.0f);
    Touch(TouchPhase::Moved, 420.0f);
    Touch(TouchPhase::Ended, 420.0f);
    Lift();
    Frames(50);
    EXPECT_FALSE(View->IsDrag());
    EXPECT_FLOAT_EQ(CameraX(), 2.0f);
}

TEST_F(IsoViewPortTest, PinchingApartZoomsInByTheDistanceRatioDownToTheMinimum)
{
    Start({100.0f, 100.0f});
    // Two fingers placed evenly about the screen centre, so their distance is twice halfGap.
    const auto pinch = [this](float halfGap) {
        Input.Touches = {{TouchPhase::Moved, {400.0f - halfGap, 300.0f}}, {TouchPhase::Moved, {400.0f + halfGap, 300.0f}}};
        Frame();
    };
    // The first frame with two fingers sets the reference distance of 200 px and leaves the size
    // alone.
    pinch(100.0f);
    EXPECT_FLOAT_EQ(View->Zoom(), 5.0f);
    EXPECT_TRUE(View->IsZoom());
    // The distance doubles from 200 to 400 px, so the size halves from 5 to 2.5. The next doubling
    // would give 1.25, which the minimum of 2 stops.
    pinch(200.0f);
    EXPECT_FLOAT_EQ(View->Zoom(), 2.5f);
    pinch(400.0f);
    EXPECT_FLOAT_EQ(View->Zoom(), 2.0f) << "never below the minimum size";
    Lift();
    EXPECT_FALSE(View->IsZoom());
}

TEST_F(IsoViewPortTest, LimitsFollowTheBorderAndANarrowAreaClampsLowerLimitFirst)
{
    // The area is 4 wide and the screen 4:3, so the largest size that fits is 2 / (4 / 3) = 1.5.
    // That is below the minimum of 2, and the minimum wins over the border.
    Start({4.0f, 100.0f}, 3.0f);
    EXPECT_FLOAT_EQ(View->Zoom(), 2.0f) << "the area's width limits the size, down to the minimum";
    EXPECT_FLOAT_EQ(View->CameraBounds.extents.x, 2.0f * 800.0f / 600.0f);
    // With a half width of 2.67 the limits cross: lower is 0.67 and upper is -0.67.
    const float lower = -2.0f + View->CameraBounds.extents.x;
    const float upper = 2.0f - View->CameraBounds.extents.x;
    ASSERT_GT(lower, upper) << "the view is wider than the area";
    EXPECT_FLOAT_EQ(View->getClampX(-5.0f), lower);
    // The lower limit is tested first and decides for values below it. A value equal to it passes
    // on to the upper test and ends at -0.67, so clamping twice does not give the same result as
    // clamping once.
    EXPECT_FLOAT_EQ(View->getClampX(lower), upper) << "not below the lower limit";
    EXPECT_FLOAT_EQ(View->getClampX(5.0f), upper);
    EXPECT_FLOAT_EQ(View->getClampY(3.0f), 3.0f) << "inside the area on the other axis";
}

TEST_F(IsoViewPortTest, AnimatedMovesSettleTheirPromisesAndAnEmptyFrameChangesNothing)
{
    Start({100.0f, 100.0f});
    // A duration of zero applies the move inside the call, so the promise is already resolved
    // without a frame.
    auto now = View->ZoomAndMove(3.0f, engine::Vector3{2.0f, 1.0f, 0.0f}, 0.0f);
    EXPECT_TRUE(now.IsResolved());
    EXPECT_FLOAT_EQ(View->Zoom(), 3.0f);
    EXPECT_FLOAT_EQ(CameraX(), 2.0f);
    // A null target is accepted, and the promise resolves at once.
    EXPECT_TRUE(View->MoveTo(nullptr, 1.0f, 0.0f, {}).IsResolved());

    Changes = 0;
    EXPECT_TRUE(View->ZoomAndMoveToAllPoints({}, 0.5f).IsResolved());
    // Runs past the half second asked for above, so an animation started by mistake would show in
    // the zoom, the position or the event count.
    Frames(40);
    EXPECT_FLOAT_EQ(View->Zoom(), 3.0f);
    EXPECT_FLOAT_EQ(CameraX(), 2.0f);
    EXPECT_EQ(Changes, 0);

    auto later = View->ZoomAndMove(4.0f, engine::Vector3{-1.0f, 0.0f, 0.0f}, 0.5f);
    // Ten frames fall short of the half second and thirty reach it.
    Frames(10);
    EXPECT_TRUE(later.IsPending());
    Frames(20);
    EXPECT_TRUE(later.IsResolved());
    EXPECT_NEAR(CameraX(), -1.0f, 1e-4f);
    EXPECT_NEAR(View->Zoom(), 4.0f, 1e-4f);
}

TEST_F(IsoViewPortTest, ReenabledDragIgnoresMovesUntilTheNextFingerDown)
{
    Start({100.0f, 100.0f});
    Touch(TouchPhase::Began, 400.0f);
    // Switching off and on again forgets the finger that is down. Its later moves, 50 and 100 px
    // from the start, must not begin a drag.
    View->SetDragAndZoomAvailable(false);
    View->SetDragAndZoomAvailable(true);
    Touch(TouchPhase::Moved, 450.0f);
    Touch(TouchPhase::Moved, 500.0f);
    EXPECT_FALSE(View->IsDrag());
    EXPECT_EQ(CameraX(), 0.0f);
    Touch(TouchPhase::Ended, 500.0f);

    DragRight();
    EXPECT_TRUE(View->IsDrag());
    EXPECT_LT(CameraX(), 0.0f);
}

} // namespace
