// The estate editor's level edit on a bubble of the first estate: a bought
// level applies for nothing, an unbought one takes its items and, when the
// level left has a build time, starts a timer and keeps showing the old
// level; no commit while a timer runs; a local change sends nothing; the
// build animation by force or by the level left, waiting for the build-skin
// lock when the map has one; a cancel restores the level.

#include "game/Map/EstateSceneFixture.h"

#include "Core/GameTime.h"
#include "Estate/EstateGroupBubble.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapBase.h"
#include "Map/Editor/MapObjectEditLevelWrapper.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test opens a level edit on the same loaded bubble: the wrapper's constructor starts the
// edit, ChangeLevelTo or SetLevelFromTo picks the target, and Commit or Cancel ends it. Results
// are read from the level component, the coin count and the sent actions.
class MapObjectEditLevelWrapperTest : public test::EstateSceneFixture {
protected:
    static constexpr int BUBBLE_ID = 5;
    static constexpr int BUILD_SECONDS = 600;

    // Level 1 (its build takes 600 s, a wow effect), 2 for 50 coins, 3 for 20 coins.
    MapObjectEditLevelWrapperTest()
    {
        auto model = Place(Estate(), BUBBLE_ID, "bubble", {6, 6});
        auto* entity = dynamic_cast<EntityEstate*>(model->Entity.get());
        // All three levels are fresh objects, and insert_or_assign replaces a level that the
        // placed entity already had. Only level 1 has a build time and only 2 and 3 have a price,
        // so a test can tell which of them a change goes by: the time comes from the level left,
        // the price from the level entered.
        for (int id : {1, 2, 3}) {
            auto level = std::make_shared<EntityEstateLevel>();
            level->Id = id;
            if (id == 1) {
                level->BuildTime = BUILD_SECONDS;
                level->NeedWowEffect = true;
            } else {
                level->InItems = std::vector<ItemCount>{ItemCount(1, id == 2 ? 50 : 20)};
            }
            entity->Levels.insert_or_assign(id, level);
        }
        // Called once all the levels are in, so that it works on the full set.
        entity->OnDeserialized();
        Levels().SetLevel(1, false, *model);
        EXPECT_TRUE(Load(Estate(), MapKind::MapEstate));
        // Drops whatever the set-up and the load queued, so the tests see only their own actions.
        Queued.clear();
    }

    static UserMapLevelsComponent& Levels() { return *Estate().GetUserMapComponent<UserMapLevelsComponent>(); }
    static UserMapEstate& Estate() { return dynamic_cast<UserMapEstate&>(*(*Game::User->Maps)[ESTATE_AREA]); }
    // Sets the amount outright and does not add to it. The item is the one with id 1, the same
    // that the levels' prices name.
    static void Coins(int count) { Game::User->Items->Set(*Game::Static->Items->Money1(), 1, count); }
    static int Coins() { return Game::User->Items->GetCountFromAreaAndMain(1, false, ESTATE_AREA); }
    // Reads the level component and not the wrapper's CurrentLevel, so it tells what the model
    // holds apart from what the edit has selected.
    static int ShownLevel() { return Levels().GetObjectLevel(*Shown(BUBBLE_ID).UserMapObject); }
};

TEST_F(MapObjectEditLevelWrapperTest, ABoughtLevelAppliesForNothingEvenWhenTheItemsAreShort)
{
    // Reaching level 2 once marks it as bought, and going back to 1 does not undo that. The edit
    // below then starts from level 1 with its target already paid for.
    Levels().SetLevel(2, false, *Shown(BUBBLE_ID).UserMapObject);
    Levels().SetLevel(1, false, *Shown(BUBBLE_ID).UserMapObject);
    // With no coins, the price of 50 could not be paid, so a commit that still charged for a
    // bought level would be caught.
    Coins(0);
    MapObjectEditLevelWrapper wrapper(Shown(BUBBLE_ID));
    wrapper.ChangeLevelTo(2);
    EXPECT_TRUE(wrapper.CanCommit());
    wrapper.Commit();
    EXPECT_EQ(ShownLevel(), 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Actions(), std::vector<std::string>{"estate_object_set_level"});
}

TEST_F(MapObjectEditLevelWrapperTest, AnUnboughtLevelTakesItsItemsAndTheBuildTimeOfTheLevelLeftStartsATimer)
{
    // Of 100 coins the commit takes 50, the price of level 2, and leaves 50.
    Coins(100);
    MapObjectEditLevelWrapper wrapper(Shown(BUBBLE_ID));
    wrapper.ChangeLevelTo(2);
    ASSERT_TRUE(wrapper.CanCommit());
    wrapper.Commit();
    EXPECT_EQ(Coins(), 50);
    ASSERT_TRUE(Levels().HasTimer(BUBBLE_ID));
    // Level 2 has no build time of its own, so the 600 seconds can only come from level 1, the
    // level being left. No frame runs after the commit, which is why the full time is still there.
    EXPECT_EQ(Levels().GetTimeLeft(BUBBLE_ID), BUILD_SECONDS);
    EXPECT_EQ(ShownLevel(), 1) << "the old level shows until the build ends";
    EXPECT_FALSE(wrapper.CanCommit()) << "no commit while the level's timer runs";
}

TEST_F(MapObjectEditLevelWrapperTest, ALocalChangeSendsNothing)
{
    Coins(100);
    MapObjectEditLevelWrapper wrapper(Shown(BUBBLE_ID));
    // Set before Commit, which is where the change would otherwise be sent.
    wrapper.NeedQuery = false;
    // The level left is given as 2 although the bubble stands at 1. Level 2 has no build time, so
    // no timer starts and level 3 shows at once; from level 1 the old level would have stayed. The
    // price is still taken: 100 - 20 = 80.
    wrapper.SetLevelFromTo(2, 3);
    wrapper.Commit();
    EXPECT_EQ(ShownLevel(), 3);
    EXPECT_EQ(Coins(), 80);
    EXPECT_TRUE(Actions().empty());
}

TEST_F(MapObjectEditLevelWrapperTest, TheBuildAnimationComesByForceOrByTheLevelLeft)
{
    struct Case {
        const char* Name;
        bool Force;
        int From;
        bool TargetBought;
        bool Build;
    };
    // A build is needed when it is forced, or when the level left has the wow effect and the
    // target is not bought. From 1 to an unbought 3 gives true; from 1 to a bought 3, false; from
    // 2, which has no effect, false; forced, true in spite of both. The case that needs level 3
    // unbought comes first, because SetLevel makes it count as bought.
    for (const Case& c : {Case{"the level left asks for it, the target is new", false, 1, false, true},
             Case{"the level left asks for it, the target was bought", false, 1, true, false},
             Case{"the level left does not ask", false, 2, false, false},
             Case{"forced on a bought level", true, 2, true, true}}) {
        SCOPED_TRACE(c.Name);
        MapObjectEditLevelWrapper wrapper(Shown(BUBBLE_ID));
        if (c.Force) {
            wrapper.SetForceBuild();
        }
        wrapper.SetLevelFromTo(c.From, 3);
        if (c.TargetBought) {
            // The target is bought after the edit has already been pointed at it, so NeedBuild has
            // to look at the purchase when it is asked and not when the levels are set.
            Levels().SetLevel(3, false, *Shown(BUBBLE_ID).UserMapObject);
        }
        EXPECT_EQ(wrapper.NeedBuild(), c.Build);
        // Ends this edit before the next pass opens a new one on the same bubble.
        wrapper.Cancel();
    }
}

TEST_F(MapObjectEditLevelWrapperTest, ACancelAfterPreviewsShowsTheLevelTheBuildingHad)
{
    MapObjectEditLevelWrapper wrapper(Shown(BUBBLE_ID));
    EstateGroupBubble* group = Shown(BUBBLE_ID).GetMapComponent<MapObjectEstateBubbleComponent>()->GroupBubble();
    ASSERT_NE(group, nullptr);
    // Creating the wrapper is enough to start the blinking; no level has been picked yet.
    EXPECT_TRUE(group->IsBlinking());
    // Two previews in a row, so that a cancel which only went back one step would end at level 2
    // and fail the checks for level 1.
    wrapper.ChangeLevelTo(2);
    wrapper.ChangeLevelTo(3);
    EXPECT_TRUE(wrapper.WasLevelChanged());
    wrapper.Cancel();
    EXPECT_FALSE(wrapper.WasLevelChanged());
    EXPECT_EQ(wrapper.CurrentLevel->Id, 1);
    EXPECT_FALSE(group->IsBlinking());
    EXPECT_EQ(ShownLevel(), 1);
}

TEST_F(MapObjectEditLevelWrapperTest, AForcedBuildWaitsForTheBuildSkinLockAndThenEndsTheUpdate)
{
    // Level 2 is bought beforehand, so no coins are needed and only SetForceBuild() below can
    // cause the build.
    Levels().SetLevel(2, false, *Shown(BUBBLE_ID).UserMapObject);
    Levels().SetLevel(1, false, *Shown(BUBBLE_ID).UserMapObject);
    int ended = 0;
    auto subscription = Estate().GetUserMapComponent<UserMapEstateEventsComponent>()->estateLevelUpdateEnd.Subscribe(
        [&ended](UserMapEstateBubbleComponent&) { ++ended; });
    auto* deferreds = Game::Map()->GetMapComponent<MapDeferredsComponent>();
    ASSERT_NE(deferreds, nullptr);
    // The lock has to be taken before Commit, as that is where the build would otherwise run
    // straight through.
    deferreds->LockBuildSkin();
    MapObjectEditLevelWrapper wrapper(Shown(BUBBLE_ID));
    wrapper.SetForceBuild();
    wrapper.ChangeLevelTo(2);
    wrapper.Commit();
    EXPECT_EQ(ended, 0) << "the build waits while the lock is held";
    // Releasing the lock runs the waiting build inside this call: the count is 1 on the next line
    // without a frame in between.
    deferreds->UnlockBuildSkin();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ShownLevel(), 2);
}

TEST_F(MapObjectEditLevelWrapperTest, AForcedBuildOnAMapWithoutDeferredsEndsTheUpdateAtOnce)
{
    Levels().SetLevel(2, false, *Shown(BUBBLE_ID).UserMapObject);
    Levels().SetLevel(1, false, *Shown(BUBBLE_ID).UserMapObject);
    int ended = 0;
    auto subscription = Estate().GetUserMapComponent<UserMapEstateEventsComponent>()->estateLevelUpdateEnd.Subscribe(
        [&ended](UserMapEstateBubbleComponent&) { ++ended; });
    Game::Map()->DestroyComponent<MapDeferredsComponent>();
    // The component is gone only after a frame, and the ASSERT below makes sure of it; otherwise
    // the test would run the path with deferreds.
    Frame();
    ASSERT_EQ(Game::Map()->GetMapComponent<MapDeferredsComponent>(), nullptr);
    MapObjectEditLevelWrapper wrapper(Shown(BUBBLE_ID));
    wrapper.SetForceBuild();
    wrapper.ChangeLevelTo(2);
    wrapper.Commit();
    // The event has fired by the time Commit returns, with no unlock and no further frame, so a
    // missing component means no waiting and not a build that never ends.
    EXPECT_EQ(ended, 1) << "nothing to wait for";
    EXPECT_EQ(ShownLevel(), 2);
}

} // namespace
