// One estate group: blinking deferred by a frame and re-applied around level
// animations, members joining and leaving, the lock tint before content, and
// the first open level task of its bubble.

#include "game/Estate/EstateGroupsFixture.h"

#include "Map/Components/MapObjectColorComponent.h"
#include "Static/Entities/EstateAnim.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class EstateGroupBubbleTest : public test::EstateGroupsFixture {
protected:
    static constexpr int HALL = 5;

    // Skins 10 and 11 belong to the hall, while 12 belongs to no group and serves as the control
    // that must stay untouched.
    EstateGroupBubbleTest()
    {
        PlaceBubble(HALL, {5, 2});
        PlaceSkin(10, {6, 6}, HALL);
        PlaceSkin(11, {7, 6}, HALL);
        PlaceSkin(12, {8, 6}, UserEstateSkinComponent::NO_GROUP);
    }

    void Show() { ShowEstate(); }
    // Looks the group up in the shown map, so it can't be used before Show.
    static EstateGroupBubble& Hall() { return *Groups().GetGroupBubble(HALL); }
    // The order is 10, 11, 12, so {true, true, false} means that the hall's members blink and the
    // free skin does not.
    static std::vector<bool> Blinking() { return {Blinks(10), Blinks(11), Blinks(12)}; }
};

TEST_F(EstateGroupBubbleTest, BlinkingStartsAFrameLaterSoAStopInTheSameFrameLeavesNoneBlinking)
{
    Show();
    Hall().SetIsBlinking(true);
    // The start is still waiting for its frame here, and the stop must cancel it as well as clear
    // the flag.
    Hall().SetIsBlinking(false);
    Frames(3);
    EXPECT_EQ(Blinking(), (std::vector<bool>{false, false, false}));

    Hall().SetIsBlinking(true);
    EXPECT_EQ(Blinking(), (std::vector<bool>{false, false, false})) << "not in the same frame";
    Frames(3);
    EXPECT_EQ(Blinking(), (std::vector<bool>{true, true, false}));
}

TEST_F(EstateGroupBubbleTest, AMemberJoiningABlinkingGroupBlinksAndOneLeavingStopsAndLosesItsBubble)
{
    Show();
    Hall().SetIsBlinking(true);
    Frames(3);
    // The skin joins after the blinking has begun, so the group has to start it on its own and not
    // wait for the next SetIsBlinking.
    Hall().AddBoundedObject(&Skin(12));
    Frames(3);
    EXPECT_TRUE(Blinks(12));
    EXPECT_EQ(Skin(12).UserSkin()->GroupBubbleId(), HALL);

    // Leaving undoes both sides of the bond: the group's list and the bubble id kept in the skin's
    // user data.
    Hall().RemoveBoundedObject(10);
    Frames(3);
    EXPECT_FALSE(Blinks(10));
    EXPECT_EQ(Skin(10).UserSkin()->GroupBubbleId(), UserEstateSkinComponent::NO_GROUP);
    EXPECT_FALSE(Hall().HasBoudedObject(Skin(10)));
    // Removing an id that has already left and adding null both change nothing. Three members less
    // one leaves 11 and 12.
    Hall().RemoveBoundedObject(10);
    Hall().AddBoundedObject(nullptr);
    EXPECT_EQ(Hall().GetBoundedObjects().size(), 2U);
}

// The first member shows its new level over a second, the second over the default 0.2 s.
TEST_F(EstateGroupBubbleTest, AChangeOfLevelStopsTheBlinkingUntilEveryMemberHasFinished)
{
    Show();
    const_cast<EntityEstate*>(Skin(10).UserSkin()->entityEstate())->ShowAnimation = EstateAnim{"up_down", 1.0f};
    Hall().SetIsBlinking(true);
    Frames(3);

    const engine::Promise<void> change = Hall().ChangeLevelTo(1, 2);
    // The visible level changes at once, before the animations have run, so it does not tell that
    // the change is complete.
    EXPECT_EQ(Hall().CurrentVisibleLevel(), 2);
    // After 30 frames the second member's 0.2 s are over but the first's second is not. Blinking
    // that came back with the first member to finish would show here.
    Frames(30);
    EXPECT_EQ(Blinking(), (std::vector<bool>{false, false, false})) << "the old look must not blink";
    EXPECT_TRUE(change.IsPending()) << "the first member still shows its level";
    Frames(35);
    EXPECT_TRUE(change.IsResolved());
    // The flag is back as soon as the change resolves, but the blinking itself again starts a
    // frame later, hence the extra frames before the next check.
    EXPECT_TRUE(Hall().IsBlinking());
    Frames(3);
    EXPECT_EQ(Blinking(), (std::vector<bool>{true, true, false}));
}

TEST_F(EstateGroupBubbleTest, TheLockTintReachesOnlyMembersWhoseContentIsIn)
{
    PlaceSkin(13, {9, 6}, HALL);
    Show();
    // As before its content has come: no animation controller.
    Shown(13).AnimationController = {};
    // Skin 11 has a controller and takes the tint, while 13 is a member of the same group without
    // one and must be passed over.
    Hall().SetLock(true);
    const auto* tint = Shown(11).GetMapComponent<MapObjectColorComponent>();
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->Color(), Skin(11).GetColor(true));
    const auto* untouched = Shown(13).GetMapComponent<MapObjectColorComponent>();
    // Either outcome will do: no colour component was made, or it holds some colour other than the
    // locked one.
    EXPECT_TRUE(untouched == nullptr || untouched->Color() != Skin(13).GetColor(true));
}

TEST_F(EstateGroupBubbleTest, TheFirstOpenTaskSkipsEndedQuestsOtherBubblesAndOtherLevels)
{
    // Tasks 1 and 4 both cover level 3 of the hall, so the ended quest is what decides between
    // them.
    const auto ended = WaitLevel(1, HALL, 2, 3);
    const auto later = WaitLevel(2, HALL, 4, 5);
    const auto other = WaitLevel(3, 99, 1, 3);
    const auto wanted = WaitLevel(4, HALL, 3, 3);
    GiveQuests({{1, true, {ended}}, {2, false, {later, other}}, {3, false, {wanted}}});
    PlaceBubble(99, {9, 2});
    Show();
    // At level 3 the task of the ended quest is skipped, 4 to 5 starts too late, and 1 to 3
    // belongs to bubble 99, which leaves the task for 3 to 3.
    EXPECT_EQ(Hall().GetFirstNotCompletedTask(3), wanted);
    EXPECT_EQ(Hall().GetFirstNotCompletedTask(5), later);
    // Level 1 is covered by the task of bubble 99 alone, so the hall has none.
    EXPECT_EQ(Hall().GetFirstNotCompletedTask(1), nullptr);
}

} // namespace
