// The windows at a mini-game event's end: the items taken in rows of three
// (five at most) with their payment, and the room reward with its box shown by
// its contents, the entity panel or the smaller body, the cup of the first two
// place groups, and nothing at all for a place no reward covers.

#include "game/UI/Screens/MiniGame/MiniGameWindowsFixture.h"

#include "Static/Entities/Entity.h"
#include "Static/Items/Items.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/MiniGame/MiniGameEndEventWindow.h"
#include "UI/Screens/MiniGame/MiniGameRoomRewardWindow.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/MiniGameTopReward.h"
#include "User/MiniGames/UserMiniGameData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the two end windows through their static Of with the fixture's window system and the
// current room, lets frames pass, and checks their public parts. Band places the player and adds a
// reward to the room, and OpenRoomReward builds its window from that state, so a reward has to be
// filled in before the window is opened. Each window gets a callback that raises the shared Hidden
// counter, which shows how often the flow was told to go on. BOX is the one item whose static
// record has the reward box type.
constexpr int BOX = 1870;

class MiniGameEndWindowsTest : public test::MiniGameWindowsFixture {
protected:
    MiniGameEndWindowsTest()
    {
        // The ids used by the tests need static records; 1870 is the only one here with a type,
        // and that sets it apart from the plain items.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
            "1601": {"id": 1601, "#id": "sub_fuel"}, "1602": {"id": 1602, "#id": "sub_coin"},
            "1606": {"id": 1606, "#id": "sub_part"}, "1870": {"id": 1870, "#id": "sub_box", "type": "submarinerewardbox"}}})"}}));
    }

    // The current player at `place`, in the band of places that starts at `bandPlace`.
    std::shared_ptr<MiniGameTopReward> Band(int place, int bandPlace)
    {
        const auto room = SubmarineEventController::Current();
        room->CurrentUser()->Place = place;
        // The argument is ten times the band's first place, 20 for band 2, so bands with different
        // starts get different values; Place is then set separately.
        auto reward = room->AddReward(bandPlace * 10);
        reward->Place = bandPlace;
        return reward;
    }

    MiniGameRoomRewardWindow* OpenRoomReward()
    {
        // The lambda holds its own copy of the shared pointer, so the counter outlives the fixture
        // if the window does. The result is null when no reward covers the place, so callers check
        // it before use.
        MiniGameRoomRewardWindow* window = MiniGameRoomRewardWindow::Of(*Windows, SubmarineEventController::Current(), [hidden = Hidden] { ++*hidden; });
        Frames(20);
        return window;
    }

    // Shared with the windows, which may close after the test's own end.
    std::shared_ptr<int> Hidden = std::make_shared<int>(0);
};

TEST_F(MiniGameEndWindowsTest, SevenItemsTakenShowFiveInRowsOfThreeAndTwo)
{
    std::vector<ItemCount> taken;
    for (int i = 0; i < 7; ++i) {
        // Counts run from 1 to 7, so a count tells an item's position in the list, while the ids
        // alternate between two items.
        taken.emplace_back(i % 2 == 0 ? 1601 : 1602, i + 1);
    }
    MiniGameEndEventWindow* window = MiniGameEndEventWindow::Of(*Windows, SubmarineEventController::Current(), taken,
        {ItemCount(1, 70), ItemCount(2, 3)}, [hidden = Hidden] { ++*hidden; });
    Frames(20);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->SellRows().size(), 2u);
    EXPECT_EQ(window->SellRows()[0].size(), 3u);
    // The size is asserted because the next check indexes into the row. Row 1, column 1 is the
    // fifth item after a first row of three, so its count is 5.
    ASSERT_EQ(window->SellRows()[1].size(), 2u);
    EXPECT_EQ(window->SellRows()[1][1]->Count(), 5) << "the fifth item ends the list";
    EXPECT_EQ(window->RewardViews().size(), 2u);
    EXPECT_EQ(window->text->GetText(), "submarine_buy_items");
    EXPECT_EQ(Played("prohibited"), 1);
    window->Close();
    // The second Close must not run the callback again, which the counter of 1 proves.
    window->Close();
    EXPECT_EQ(*Hidden, 1) << "the payment flies once";
}

TEST_F(MiniGameEndWindowsTest, TwoPlainItemsHideTheEntityPanelAndShrinkTheBody)
{
    // The player is at place 2 and the band starts at 1, so the reward is found by the band that
    // covers the place and not by an equal number.
    Band(2, 1)->Items = {ItemCount(1, 50), ItemCount(2, 5)};
    MiniGameRoomRewardWindow* window = OpenRoomReward();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->bigItemsContainer->ActiveSelf());
    EXPECT_FALSE(window->itemsContainer->ActiveSelf());
    EXPECT_EQ(window->ItemViews().size(), 2u);
    EXPECT_FALSE(window->entityContainer->GetGameObject().Parent()->ActiveSelf());
    // Without an entity the body loses 200 in width and 245 in height, from 1100 by 760 to 900 by
    // 515.
    EXPECT_EQ(window->container->SizeDelta(), (engine::Vector2{1100 - 200, 760 - 245}));
    EXPECT_EQ(window->descText->GetText(), "submarine_end_event_desc");
    window->Close();
    EXPECT_EQ(*Hidden, 1);
}

TEST_F(MiniGameEndWindowsTest, ABoxIsShownByItsItemsAndEntityNotItself)
{
    auto reward = Band(1, 1);
    // Item 1 is both beside the box and inside it, so the expected list has to merge the two: 10 +
    // 5 = 15. The box's own id must not appear.
    reward->Items = {ItemCount(BOX, 1), ItemCount(1, 10)};
    reward->BoxItems = {ItemCount(1, 5), ItemCount(1601, 2), ItemCount(1602, 3)};
    reward->BoxEntity = std::make_shared<Entity>();
    MiniGameRoomRewardWindow* window = OpenRoomReward();
    ASSERT_NE(window, nullptr);
    std::vector<std::pair<int, int>> shown;
    for (const ItemCount& item : window->Items()) {
        shown.emplace_back(item.ItemId, item.Count);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 15}, {1601, 2}, {1602, 3}}));
    // Opening the box for display works on a separate list; the reward still has its two entries,
    // the box and item 1.
    EXPECT_EQ(reward->Items.size(), 2u) << "the room's reward stays as it was";
    EXPECT_EQ(window->ShownEntity(), reward->BoxEntity);
    EXPECT_TRUE(window->entityContainer->GetGameObject().Parent()->ActiveSelf());
    EXPECT_EQ(window->container->SizeDelta(), (engine::Vector2{1100, 760})) << "with an entity the body keeps its size";
}

TEST_F(MiniGameEndWindowsTest, TheCupShowsOnlyForTheGroupsStartingAtPlacesOneAndTwo)
{
    struct Case {
        int place;
        int band;
        bool cup;
        float scale;
    };
    // The last case has place 4 in the band that starts at 3, so the band's start is what is
    // compared. The scale is checked only where a cup is expected, 1.0 for the first band and 0.9
    // for the second.
    for (const Case& c : {Case{1, 1, true, 1.0f}, Case{2, 2, true, 0.9f}, Case{3, 3, false, 1.0f}, Case{4, 3, false, 1.0f}}) {
        // Rewards from the case before would stay in the room, so they are cleared to leave each
        // case with a single band.
        SubmarineEventController::Current()->Rewards.clear();
        Band(c.place, c.band)->Items = {ItemCount(1, 5)};
        MiniGameRoomRewardWindow* window = OpenRoomReward();
        ASSERT_NE(window, nullptr) << "place " << c.place;
        EXPECT_EQ(window->cupImage->GetGameObject().ActiveSelf(), c.cup) << "place " << c.place;
        if (c.cup) {
            EXPECT_FLOAT_EQ(window->cupImage->GetGameObject().GetTransform().LocalScale().x, c.scale) << "place " << c.place;
        }
        window->Close();
        // The closed window gets frames to go away before the next case opens another of the same
        // type.
        Frames(40);
    }
}

TEST_F(MiniGameEndWindowsTest, APlaceNoRewardCoversOpensNothingAndGoesOnAtOnce)
{
    // Place 2 lies before the band that starts at 5, so no reward covers it.
    Band(2, 5)->Items = {ItemCount(1, 5)};
    EXPECT_EQ(OpenRoomReward(), nullptr);
    // The callback runs although no window was made; whoever waits for the window to be hidden
    // would otherwise never go on.
    EXPECT_EQ(*Hidden, 1);
    EXPECT_EQ(Windows->GetOpenWindow<MiniGameRoomRewardWindow>(), nullptr);
}

} // namespace
