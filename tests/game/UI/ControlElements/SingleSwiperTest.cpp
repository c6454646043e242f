// The drag-to-page swiper: the panel follows the finger damped and faded,
// a release beyond the threshold in an allowed direction flies the panel out,
// swaps the item and brings it back in; anything else springs back.

#include "game/SceneUiFixture.h"
#include "game/UI/ControlElements/SwiperFinger.h"

#include "UI/ControlElements/SingleSwiper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Holds a swiper on an area with a fading panel inside it, and records every page change in Swipes
// as text. Press, MoveTo and Release call the swiper's drag handlers directly, so no pointer
// events or hit tests are involved.
class SingleSwiperTest : public SceneUiFixture {
protected:
    // 800 px wide screen: a sensitivity of 0.75 puts the threshold at 200 px.
    explicit SingleSwiperTest(float sensitivity = 0.75f)
    {
        engine::GameObject& area = engine::GameObject::Create("swipeArea", Canvas);
        engine::RectTransform::Ensure(area);
        engine::GameObject& panel = engine::GameObject::Create("content", &area);
        Content = &engine::RectTransform::Ensure(panel);
        // The height of 30 is there to be kept: a swipe that wrote the whole position would show
        // up as a changed y.
        Content->SetAnchoredPosition({0, 30});
        Alpha = &panel.AddComponent<engine::CanvasGroup>();
        Swiper = &area.AddComponent<SingleSwiper>();
        Swiper->Setup(Content, Alpha, sensitivity, 0.7f);
        // The text includes where the panel stands during the callback, which lets a test prove
        // that the item changes at the exit position.
        Swiper->OnSwipeToLeft = [this] { Swipes.push_back("left at " + std::to_string(Content->AnchoredPosition().x)); };
        Swiper->OnSwipeToRight = [this] { Swipes.push_back("right"); };
        Frame();
    }

    void Press(float x) { _finger.Press(*Swiper, x); }
    void MoveTo(float x) { _finger.MoveTo(*Swiper, x); }
    void Release(float x) { _finger.Release(*Swiper, x); }
    void Swipe(float from, float to) { _finger.Swipe(*Swiper, from, to); }
    float X() const { return Content->AnchoredPosition().x; }

    engine::RectTransform* Content = nullptr;
    engine::CanvasGroup* Alpha = nullptr;
    SingleSwiper* Swiper = nullptr;
    std::vector<std::string> Swipes;

private:
    test::SwiperFinger _finger;
};

// The same damping as the swiper's 0.7 setting: 100 px of finger travel moves the panel about 25.
// The sign is handled apart because a negative base with a fractional power gives no real number.
float Damped(float x) { return x > 0 ? std::pow(x, 0.7f) : -std::pow(-x, 0.7f); }

TEST_F(SingleSwiperTest, TheReleaseDistanceAndTheOwnersAnswerDecideBetweenPagingAndSpringingBack)
{
    struct Case {
        const char* Name;
        float From, To;
        bool LeftAllowed, RightAllowed;
        std::vector<std::string> Swipes;
    };
    // The panel leaves to the damped value of half the 800 px screen, about -66.3. It is compared
    // as text, so the digits have to match.
    const std::string left = "left at " + std::to_string(Damped(-400));
    const Case cases[] = {
        {"exactly at the threshold springs back", 500, 300, true, true, {}},
        {"one pixel beyond it pages to the next", 500, 299, true, true, {left}},
        {"beyond it to the right pages back", 300, 550, true, true, {"right"}},
        {"a refused direction springs back", 300, 550, true, false, {}},
        {"a short drag springs back", 500, 450, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Swipes.clear();
        // Both answers are replaced in every round, so no permission carries over from the case
        // before.
        Swiper->CanSwipeToLeft = [&c] { return c.LeftAllowed; };
        Swiper->CanSwipeToRight = [&c] { return c.RightAllowed; };
        Swipe(c.From, c.To);
        // The three waits bracket the exit: no callback by 0.2 s, the callback by 0.3 s, and the
        // panel at rest by 0.9 s.
        Seconds(0.2f);
        EXPECT_TRUE(Swipes.empty()) << "the item changes only once the panel is out";
        Seconds(0.1f);
        EXPECT_EQ(Swipes, c.Swipes) << "the callback sees the panel at its exit position";
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(X(), 0);
        EXPECT_FLOAT_EQ(Content->AnchoredPosition().y, 30);
        EXPECT_FLOAT_EQ(Alpha->Alpha(), 1);
        EXPECT_FALSE(Swiper->IsAnimationInProgress());
    }
}

TEST_F(SingleSwiperTest, ThePanelFollowsTheFingerDampedAndFadesWithTheDistance)
{
    int asked = 0;
    // The condition is true on every call; it is written this way to count the questions.
    Swiper->CanSwipeToRight = [&asked] { return ++asked > 0; };
    Press(400);
    EXPECT_TRUE(Swiper->IsDragging());
    MoveTo(420);
    EXPECT_FLOAT_EQ(X(), Damped(20));
    EXPECT_FLOAT_EQ(Content->AnchoredPosition().y, 30) << "only the horizontal position moves";
    EXPECT_FLOAT_EQ(Alpha->Alpha(), 0.8f);
    MoveTo(300);
    EXPECT_FLOAT_EQ(X(), Damped(-100));
    EXPECT_FLOAT_EQ(Alpha->Alpha(), 0.5f) << "the fade stops at half";
    // The last move runs 250 px to the left, but from the press at 400 to the release at 450 the
    // drag is 50 to the right. The right-hand question is therefore the one asked, and 50 is too
    // short to page.
    MoveTo(700);
    Release(450);
    EXPECT_FALSE(Swiper->IsDragging());
    EXPECT_EQ(asked, 1) << "the direction is the whole drag's from the press, and a short release asks too";
    Seconds(0.3f);
    EXPECT_TRUE(Swipes.empty());
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(SingleSwiperTest, APanelOnItsWayBackInTakesNoDrag)
{
    Swipe(500, 250);
    Seconds(0.3f);
    ASSERT_EQ(Swipes.size(), 1u);
    // By now the panel has been moved over to the right side and is on its way to 0, so it is
    // still in the outer half of the distance.
    EXPECT_GT(X(), Damped(400) / 2) << "the next item comes in from the right";
    EXPECT_LE(X(), Damped(400));
    EXPECT_TRUE(Swiper->IsAnimationInProgress());
    Press(500);
    EXPECT_FALSE(Swiper->IsDragging());
    // A drag of 400 px would page if it had been accepted, so the unchanged count shows that the
    // release was ignored too.
    Release(100);
    Seconds(0.6f);
    EXPECT_EQ(Swipes.size(), 1u) << "the drag that began during the entry is ignored to its end";
    EXPECT_FLOAT_EQ(X(), 0);

    Swipe(500, 250);
    Seconds(0.3f);
    EXPECT_EQ(Swipes.size(), 2u) << "once in, the panel pages again";
}

class SingleSwiperWithoutThresholdTest : public SingleSwiperTest {
protected:
    // A sensitivity of 1 brings the threshold down to 0 px.
    SingleSwiperWithoutThresholdTest() : SingleSwiperTest(1.0f) {}
};

TEST_F(SingleSwiperWithoutThresholdTest, EveryNonZeroReleasePagesAndTheAlphaStays)
{
    Press(400);
    // One pixel is already beyond a threshold of 0, and it must not fade the panel.
    MoveTo(399);
    EXPECT_FLOAT_EQ(Alpha->Alpha(), 1);
    Release(399);
    Seconds(0.3f);
    EXPECT_EQ(Swipes.size(), 1u);
}

} // namespace
