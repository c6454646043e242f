// The estate's skin animations on the fake clock: the programmed kinds (fade,
// squash, a wait in real time, an unknown kind, no content), the object's own
// "in" against the programmed show, and the tap's transition or click.

#include "game/Estate/EstateGroupsFixture.h"

#include "Estate/EstateAnimHelper.h"
#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Static/Entities/EstateAnim.h"
#include "User/Estate/IUserMapInteractiveStatesComponent.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class EstateAnimHelperTest : public test::EstateGroupsFixture {
protected:
    static constexpr int SOFA = 3;

    // The sofa goes into the estate before ShowEstate, because the map is built from what the
    // estate holds when it loads. ShowEstate then runs a few frames so that the sofa has its
    // content.
    EstateAnimHelperTest()
    {
        PlaceSkin(SOFA, {6, 6}, UserEstateSkinComponent::NO_GROUP);
        ShowEstate();
    }

    // The skin hands out its entity as const, so the cast lets a test set the animations on it
    // directly. What is set stays until the test sets it again.
    static EntityEstate& SofaEntity() { return const_cast<EntityEstate&>(*Skin(SOFA).UserSkin()->entityEstate()); }
    // Dereferences the content without a check, so it must not be called once a test has set the
    // content to null.
    static engine::Transform& Content() { return Shown(SOFA).Content()->GetTransform(); }
    // Counts every start of exactly this name since the controller was attached, so the number
    // adds up over several calls within a test.
    static int Played(const test::HeldAnimations& look, const std::string& name)
    {
        return static_cast<int>(std::count(look.Played.begin(), look.Played.end(), name));
    }
};

TEST_F(EstateAnimHelperTest, HideFadesOutOverItsTimeAndEndsFullyVisible)
{
    MapObject& sofa = Shown(SOFA);
    ASSERT_NE(sofa.Content(), nullptr);
    const engine::Promise<void> hide = EstateAnimHelper::ProgramAnim(sofa, "hide", 1.0f);
    // 25 frames are about half of the one second and leave the alpha strictly between 0 and 1. The
    // 30 that follow pass the end with some to spare.
    Frames(25);
    EXPECT_TRUE(hide.IsPending());
    EXPECT_GT(sofa.Alpha(), 0.0f);
    EXPECT_LT(sofa.Alpha(), 1.0f) << "half way";
    Frames(30);
    EXPECT_TRUE(hide.IsResolved());
    // The fade puts the alpha back to 1 when it ends, so a finished hide can't be told from the
    // alpha.
    EXPECT_FLOAT_EQ(sofa.Alpha(), 1.0f);
}

TEST_F(EstateAnimHelperTest, BubbleTakesFourSquashStepsAndEndsAtTheRestScale)
{
    MapObject& sofa = Shown(SOFA);
    ASSERT_NE(sofa.Content(), nullptr);
    // A rest scale of 2 instead of 1 shows that the steps multiply the scale found at the start.
    // Steps written as absolute values around 1 would fail below.
    Content().SetLocalScale({2.0f, 2.0f, 1.0f});
    const engine::Promise<void> squash = EstateAnimHelper::ProgramAnim(sofa, "bubble", 0.4f);
    std::vector<engine::Vector3> steps;
    // 0.4 s in four steps is 0.1 s each, or five frames, so each sample is taken where a step
    // ends.
    for (int step = 0; step < 4; ++step) {
        Frames(5);
        steps.push_back(Content().LocalScale());
    }
    Frame();
    // As factors of the rest scale 2, x goes through 0.98, 0.95, 0.98 and 1, and y through 1.05,
    // 1.08, 1.04 and 1. The first step is therefore 1.96 by 2.1.
    const std::vector<engine::Vector3> expected{{1.96f, 2.1f, 1}, {1.9f, 2.16f, 1}, {1.96f, 2.08f, 1}, {2, 2, 1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        // The tolerance covers a sample slightly off the end of its step, yet is below the
        // smallest change between neighbouring steps, 0.04 in x.
        EXPECT_NEAR(steps[i].x, expected[i].x, 0.02f);
        EXPECT_NEAR(steps[i].y, expected[i].y, 0.02f);
        EXPECT_FLOAT_EQ(steps[i].z, 1.0f);
    }
    EXPECT_TRUE(squash.IsResolved());
}

TEST_F(EstateAnimHelperTest, NoneWaitsInRealTimeAndWhatCannotPlayEndsAtOnce)
{
    MapObject& sofa = Shown(SOFA);
    // With a scale of 0 scaled time stands still, so a wait counted in it would never end.
    engine::Time::SetTimeScale(0.0f);
    const engine::Promise<void> wait = EstateAnimHelper::ProgramAnim(sofa, "none", 0.5f);
    Frames(20);
    EXPECT_TRUE(wait.IsPending());
    Frames(10);
    EXPECT_TRUE(wait.IsResolved()) << "the time scale does not slow it";
    // The scale is shared by the whole process and has to be put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);

    // No frame runs between the call and the check: the promise must come back already resolved,
    // or a caller waiting on it would lose a frame or hang.
    EXPECT_TRUE(EstateAnimHelper::ProgramAnim(sofa, "spin", 1.0f).IsResolved()) << "an unknown kind";
    EXPECT_TRUE(EstateAnimHelper::ProgramAnim(sofa, "hide", 0.0f).IsResolved()) << "no time";
    sofa.SetContent(nullptr);
    EXPECT_TRUE(EstateAnimHelper::ProgramAnim(sofa, "hide", 1.0f).IsResolved()) << "no content";
    EXPECT_FLOAT_EQ(sofa.Alpha(), 1.0f);
}

// The sofa's own "in" holds until the art ends it; without one the entity's show plays.
TEST_F(EstateAnimHelperTest, AnOwnShowPlaysInPlaceOfTheProgrammedOneAndTheStaticShowPlaysBoth)
{
    // Half a second serves as the yardstick: 30 frames outlast it, so a promise still pending then
    // is waiting for the held "in".
    SofaEntity().ShowAnimation = EstateAnim{"show", 0.5f};
    test::HeldAnimations& look = Animate(Shown(SOFA), {"in"});
    const engine::Promise<void> own = EstateAnimHelper::ShowAdditionAnim(Skin(SOFA), 0);
    Frames(30);
    EXPECT_EQ(Played(look, "in"), 1);
    EXPECT_TRUE(own.IsPending()) << "the programmed show would have ended";
    look.EndAll();
    EXPECT_TRUE(own.IsResolved());

    // Both shows start together. EndAll ends "in" before any frame has run, which leaves the
    // programmed half second as the part still awaited.
    const engine::Promise<void> both = EstateAnimHelper::ShowStaticAnim(Skin(SOFA), 0);
    EXPECT_EQ(Played(look, "in"), 2);
    look.EndAll();
    EXPECT_TRUE(both.IsPending()) << "it ends with the programmed show";
    Frames(30);
    EXPECT_TRUE(both.IsResolved());

    // The controller stays attached but no longer has an "in", which is what makes the call fall
    // back to the entity's show.
    look.Names.clear();
    const engine::Promise<void> programmed = EstateAnimHelper::ShowAdditionAnim(Skin(SOFA), 0);
    Frames(5);
    EXPECT_LT(Shown(SOFA).Alpha(), 1.0f) << "fading in";
    Frames(30);
    EXPECT_TRUE(programmed.IsResolved());

    // With no "in" and a duration of 0 there is nothing to wait for.
    SofaEntity().ShowAnimation = EstateAnim{"show", 0.0f};
    EXPECT_TRUE(EstateAnimHelper::ShowAdditionAnim(Skin(SOFA), 0).IsResolved()) << "neither";
}

TEST_F(EstateAnimHelperTest, ATapPlaysTheTransitionItsArtHasElseTheClickAnimationThenIdles)
{
    // Transitions is the expected number of plays of "idle-0-1", and Squashes tells whether the
    // click animation changes the scale. A tap does one or the other.
    struct Case {
        const char* Name;
        std::vector<std::string> Art;
        int Transitions;
        bool Squashes;
    };
    for (const Case& c : {Case{"with idle-0-1", {"idle-0", "idle-1", "idle-0-1"}, 1, false},
             Case{"without it", {"idle-0", "idle-1"}, 0, true}}) {
        SCOPED_TRACE(c.Name);
        // The tap of the previous pass left the sofa in state 1, so each pass starts again from 0.
        FirstEstate().GetUserMapComponent<IUserMapInteractiveStatesComponent>()->SetInteractiveState(SOFA, 0);
        // Set in both cases, so the first one shows that a transition is preferred even where a
        // click animation exists.
        SofaEntity().ClickAnimation = EstateAnim{"bubble", 0.4f};
        test::HeldAnimations& look = Animate(Shown(SOFA), c.Art);
        const engine::Vector3 rest = Content().LocalScale();

        const engine::Promise<void> tap = EstateAnimHelper::InteractAnim(Skin(SOFA));
        // Five frames are 0.1 s of the 0.4 s squash, enough for the scale to have left its rest
        // value.
        Frames(5);
        EXPECT_EQ(Played(look, "idle-0-1"), c.Transitions);
        EXPECT_EQ(Content().LocalScale() != rest, c.Squashes);
        EXPECT_TRUE(tap.IsPending());
        // Ends the held transition. The squash is not held by the controller and runs out in the
        // 20 frames that follow.
        look.EndAll();
        Frames(20);
        EXPECT_TRUE(tap.IsResolved());
        EXPECT_EQ(Skin(SOFA).UserSkin()->InteractiveState(), 1);
        EXPECT_EQ(Shown(SOFA).GetMapComponent<MapObjectAnimQueueComponent>()->IdleAnim(), "idle-1");
        // Each pass adds a controller of its own, so the old one is removed at once and does not
        // stay on the sofa beside the next.
        engine::Object::DestroyImmediate(&look);
    }
}

} // namespace
