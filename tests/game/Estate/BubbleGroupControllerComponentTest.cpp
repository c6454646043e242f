// The estate's bubble groups: skins bound by their bubble id, the lock tint
// of regions not yet open, and the first bubble whose next level the
// collected puzzle pieces buy, along the level tasks in quest order.

#include "game/Estate/EstateGroupsFixture.h"

#include "Map/Components/MapObjectColorComponent.h"
#include "Static/Items/Items.h"
#include "Static/Items/PuzzleItem.h"
#include "Static/StaticData.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/UserItems.h"

#include "engine/core/Disposable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Adds a four-piece puzzle item to the estate fixture, for tests where collected pieces pay for a
// bubble's next level. The tests place objects and quests first and then call ShowEstate, after
// which the groups can be read.
class BubbleGroupControllerComponentTest : public test::EstateGroupsFixture {
protected:
    static constexpr int HALL = 5;
    static constexpr int KITCHEN = 6;
    static constexpr int PUZZLE = 70;
    static constexpr int PIECES = 4;

    BubbleGroupControllerComponentTest()
    {
        auto puzzle = std::make_shared<PuzzleItem>("puzzle_hall", PIECES);
        // The id repeats the key under which the item is stored, so that both lead to the same
        // item.
        puzzle->Id = PUZZLE;
        (*Game::Static->Items->All)[PUZZLE] = puzzle;
    }

    // Level 2 of each bubble costs the whole puzzle.
    void PlaceRooms()
    {
        // The bubble id doubles as its x position, so the two rooms do not share a cell: 5 stands
        // at {5, 2} and 6 at {6, 2}. Each entity must already have a level 2, because the lookup
        // is used unchecked.
        for (int bubble : {HALL, KITCHEN}) {
            auto model = PlaceBubble(bubble, {bubble, 2});
            auto* entity = dynamic_cast<EntityEstate*>(model->Entity.get());
            entity->Levels.find(2)->second->InItems = std::vector<ItemCount>{ItemCount(PUZZLE, 1)};
        }
    }
    // Sets the total held in the estate area and does not add to it: Pieces(3) followed by
    // Pieces(4) leaves 4.
    static void Pieces(int count) { Game::User->Items->Set(*Game::Static->Items->Get(PUZZLE), ESTATE_AREA, count); }
    // Starts counting announcements and returns the count so far, to be subtracted later. It is
    // read after subscribing, so a call made during the subscription would fall into the baseline.
    // The events component must exist by then.
    int CountAnnounced()
    {
        _announcing = FirstEstate().GetUserMapComponent<UserMapEstateEventsComponent>()->estateNewAvailableBubble.Subscribe(
            [this] { ++Announced; });
        return Announced;
    }

    int Announced = 0;

private:
    // Keeps the subscription whose callback writes to Announced through this fixture.
    engine::Disposable _announcing;
};

TEST_F(BubbleGroupControllerComponentTest, SkinsJoinTheGroupOfTheirBubbleAndAnUnboundSkinNone)
{
    PlaceBubble(HALL, {5, 2});
    PlaceSkin(10, {6, 6}, HALL);
    PlaceSkin(11, {7, 6}, HALL);
    PlaceSkin(12, {8, 6}, UserEstateSkinComponent::NO_GROUP);
    // Bubble 99 is never placed. Of the four skins, 10 and 11 name a real bubble, 12 names none
    // and 13 names a missing one, so a single group with two members is expected.
    PlaceSkin(13, {9, 6}, 99);
    ShowEstate();

    ASSERT_EQ(Groups().BubbleGroups().size(), 1U);
    EstateGroupBubble& hall = *Groups().GetGroupBubble(HALL);
    EXPECT_EQ(hall.Bubble(), &Bubble(HALL));
    EXPECT_EQ(Bubble(HALL).GroupBubble(), &hall) << "registered with its bubble";
    std::vector<int> members;
    for (const auto& [id, skin] : hall.GetBoundedObjects()) {
        members.push_back(id);
    }
    EXPECT_EQ(members, (std::vector<int>{10, 11}));
    EXPECT_FALSE(hall.HasBoudedObject(Skin(12)));
    EXPECT_EQ(Groups().GetGroupBubble(99), nullptr) << "no such bubble";
    EXPECT_EQ(Groups().GetGroupBubble(12), nullptr) << "no bubble";
    EXPECT_EQ(Skin(13).UserSkin()->GroupBubbleId(), 99) << "left unbound, its id kept";

    // Dispose drops the groups and the link held by the bubble, but leaves the id stored on each
    // skin.
    Groups().Dispose();
    EXPECT_TRUE(Groups().BubbleGroups().empty());
    EXPECT_EQ(Bubble(HALL).CachedGroupBubble(), nullptr);
    EXPECT_EQ(Skin(10).UserSkin()->GroupBubbleId(), HALL) << "the skins keep their bubble";
}

TEST_F(BubbleGroupControllerComponentTest, ARegionIsLockedWhileItsShadowShowsAndItComesAfterTheLastOpenedOne)
{
    PlaceRegion(FirstEstate(), 20, 3, {12, 2}, 2.0f);
    auto hall = PlaceBubble(HALL, {5, 2});
    // Puts the bubble in region 3, the region shown by map object 20. The skin has no region of
    // its own here and takes its tint through its bubble.
    hall->GetUserMapComponent<UserMapEstateBubbleComponent>()->SetRegion(3);
    PlaceSkin(10, {6, 6}, HALL);
    ShowEstate();
    // Reads the colour afresh on each call, since every UpdateLockRegions below may change it.
    const auto tint = [] { return Shown(10).GetMapComponent<MapObjectColorComponent>()->Color(); };
    // The expected colours come from the skin itself, so the test does not depend on their actual
    // values.
    const engine::Color open = Skin(10).GetColor(false);
    const engine::Color locked = Skin(10).GetColor(true);

    // The argument is the last opened region: region 3 is locked after 2 and open after 3.
    Groups().UpdateLockRegions(2);
    EXPECT_EQ(tint(), locked);
    Groups().UpdateLockRegions(3);
    EXPECT_EQ(tint(), open);
    FirstEstate().GetMapObjectById(20)->GetUserMapComponent<UserMapEstateRegionComponent>()->ShowShadow = false;
    // By its number region 3 would be locked again, so the hidden shadow alone keeps it open. The
    // call is repeated to have the tint worked out anew.
    Groups().UpdateLockRegions(2);
    EXPECT_EQ(tint(), open) << "a region without its shadow shows open";
    EXPECT_EQ(Groups().GetAllByRegion(3), std::vector<EstateGroupBubble*>{Groups().GetGroupBubble(HALL)});
    EXPECT_TRUE(Groups().GetAllByRegion(2).empty());
}

TEST_F(BubbleGroupControllerComponentTest, TheLastPuzzlePieceMakesTheBubbleBuyableOnceAndOtherItemsChangeNothing)
{
    PlaceRooms();
    GiveQuests({{1, false, {WaitLevel(1, HALL, 2, 2)}}});
    ShowEstate();
    EXPECT_EQ(Groups().FirstCanBuyBubble(), nullptr);
    const int before = CountAnnounced();

    // Level 2 costs one whole puzzle of 4 pieces: 3 are too few and 4 are enough. The fifth piece
    // and the money leave the same bubble buyable, so they announce nothing new.
    Pieces(PIECES - 1);
    EXPECT_EQ(Groups().FirstCanBuyBubble(), nullptr);
    Pieces(PIECES);
    EXPECT_EQ(Groups().FirstCanBuyBubble(), &Bubble(HALL));
    ASSERT_NE(Groups().FirstCanBuyBubbleLevel(), nullptr);
    EXPECT_EQ(Groups().FirstCanBuyBubbleLevel()->Id, 2);
    Pieces(PIECES + 1);
    Game::User->Items->Set(*Game::Static->Items->Money1(), ESTATE_AREA, 500);
    EXPECT_EQ(Announced - before, 1) << "announced once";
}

TEST_F(BubbleGroupControllerComponentTest, TheTaskOfTheQuestSortedFirstWins)
{
    PlaceRooms();
    // Quest 7 is given first but quest 3 sorts before it. The pieces pay for either room, so the
    // order of the quests alone decides for the kitchen.
    GiveQuests({{7, false, {WaitLevel(1, HALL, 2, 2)}}, {3, false, {WaitLevel(2, KITCHEN, 2, 2)}}});
    // The pieces are there before the estate is shown, so the buyable bubble has to be found
    // without any later change of items.
    Pieces(PIECES);
    ShowEstate();
    EXPECT_EQ(Groups().FirstCanBuyBubble(), &Bubble(KITCHEN));
    ASSERT_EQ(Groups().Tasks().size(), 2U);
    EXPECT_EQ(Groups().Tasks().front()->ObjectId, KITCHEN);
}

TEST_F(BubbleGroupControllerComponentTest, WithoutALevelTaskNoBubbleIsBuyable)
{
    PlaceRooms();
    // The rooms and pieces are as in the tests above; only the task's object differs, 99 instead
    // of a placed bubble. Being able to pay is not enough without a task that leads to the bubble.
    GiveQuests({{1, false, {WaitLevel(1, 99, 2, 2)}}});
    Pieces(PIECES);
    ShowEstate();
    EXPECT_TRUE(Groups().Tasks().empty()) << "its object is no bubble on the map";
    EXPECT_EQ(Groups().FirstCanBuyBubble(), nullptr) << "the puzzle is whole, but no task names a bubble";
}

} // namespace
