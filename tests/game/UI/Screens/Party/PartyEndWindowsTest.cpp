// The windows that open and close a party: the invitation's promise telling
// acceptance from a plain close, the room reward's cup, layout and items
// given as it closes, before the server's answer, and the world rating's
// picture of a player who has none.

#include "game/UI/Screens/Party/PartyScreensFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Party/PartyGlobalRatingRewardWindow.h"
#include "UI/Screens/Party/PartyInviteWindow.h"
#include "UI/Screens/Party/PartyRoomRewardWindow.h"
#include "User/Offers/Party/ServerPartyLeaderboardRoomRating.h"
#include "User/UserRegisterData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Opens each window over a prepared party and checks what it shows and what closing it does. For
// the room reward, Room first feeds a rating record to the party's leaderboard, and OpenRoomReward
// then builds the window from that party, so Room has to come first. Results of a close are read
// straight after the call, without stepping frames; the 40 frames that follow only clear the
// screen for the next case.
class PartyEndWindowsTest : public test::PartyScreensFixture {
protected:
    // The id "7" matches the player's key in the record that Room builds, which is how the reward
    // finds its player.
    PartyEndWindowsTest() { Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "7"); }

    // Wraps the given JSON object as reward group 1 and leaves the player's own progress fixed at
    // 40, so the cases differ only in what the group holds.
    void Room(const std::string& group)
    {
        const auto record = Record<ServerPartyLeaderboardRoomRating>(
            R"({"plrs": {"7": {"progress": 40}}, "reward": {"1": )" + group + "}}");
        Party->LeaderboardRoomRating->Update(&record);
    }
    PartyRoomRewardWindow* OpenRoomReward()
    {
        return Open<PartyRoomRewardWindow>([this](PartyRoomRewardWindow& window) { window.Init(Party); });
    }
};

// Acceptance rejects the closing promise and a plain close resolves it, the reverse of what a
// reader may expect. Code chained to the promise's success therefore runs only when the player
// declines, while acceptance goes through the callback, which must fire exactly once.
TEST_F(PartyEndWindowsTest, TheInvitationsPromiseIsRejectedOnAcceptAndResolvedOnAPlainClose)
{
    struct Case {
        bool accept;
        bool rejected;
        int applied;
    };
    for (const Case& c : {Case{true, true, 1}, Case{false, false, 0}}) {
        int applied = 0;
        PartyInviteWindow* window =
            Open<PartyInviteWindow>([this, &applied](PartyInviteWindow& opened) { opened.Init(Party, [&applied] { ++applied; }); });
        ASSERT_NE(window, nullptr);
        // The promise is taken before the tap or the close, so it is the one that this closing
        // settles.
        const engine::Promise<void> closing = window->ClosePromise();
        if (c.accept) {
            Tap(*window->goToButton);
        } else {
            window->Close();
        }
        EXPECT_EQ(closing.IsRejected(), c.rejected) << c.accept;
        EXPECT_EQ(closing.IsResolved(), !c.rejected) << c.accept;
        EXPECT_EQ(applied, c.applied) << c.accept;
        EXPECT_TRUE(window->WasClose());
        Frames(40);
    }
}

// The group's contents pick the cup: a box with an entity gives cup 1 at full size, a box alone
// gives cup 2 at 0.9, and neither gives cup 3 at 0.8.
TEST_F(PartyEndWindowsTest, TheCupFollowsTheGroupsBoxAndEntity)
{
    struct Case {
        std::string group;
        int cup;
        float scale;
    };
    for (const Case& c : {Case{R"({"val": 1, "reward": [{"id": 1, "cnt": 5}], "reward_box": [{"id": 1732, "cnt": 1}],
                                      "reward_box_entity": [{"id": 500, "cnt": 1}]})",
                              1, 1.0f},
             Case{R"({"val": 1, "reward": [{"id": 1, "cnt": 5}], "reward_box": [{"id": 1732, "cnt": 1}]})", 2, 0.9f},
             Case{R"({"val": 1, "reward": [{"id": 1, "cnt": 5}]})", 3, 0.8f}}) {
        Room(c.group);
        PartyRoomRewardWindow* window = OpenRoomReward();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->cupPosition, c.cup);
        EXPECT_TRUE(window->cupImage->GetGameObject().ActiveSelf());
        EXPECT_NEAR(window->cupImage->GetGameObject().GetTransform().LocalScale().x, c.scale, 1e-5) << c.cup;
        window->Close();
        Frames(40);
    }
}

TEST_F(PartyEndWindowsTest, ARewardWithoutEntityShrinksItsBlockByItsItemCount)
{
    struct Case {
        int items;
        bool smallRow;
        float width;
        float height;
    };
    // Two limits are crossed one at a time. Going from 3 items to 4 swaps the big container for
    // the small row at the same width of 800, and going from 4 to 5 keeps the row but widens the
    // block to 1000. The height stays at 455.
    for (const Case& c : {Case{3, false, 800, 455}, Case{4, true, 800, 455}, Case{5, true, 1000, 455}}) {
        std::string reward;
        // Builds the item list with consecutive ids from 1730, putting a comma before each item
        // but the first so that the JSON stays valid.
        for (int i = 0; i < c.items; ++i) {
            reward += std::string(i > 0 ? ", " : "") + R"({"id": )" + std::to_string(1730 + i) + R"(, "cnt": 1})";
        }
        Room(R"({"val": 1, "reward": [)" + reward + "]}");
        PartyRoomRewardWindow* window = OpenRoomReward();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->itemsContainer->ActiveSelf(), c.smallRow) << c.items;
        EXPECT_EQ(window->bigItemsContainer->ActiveSelf(), !c.smallRow) << c.items;
        EXPECT_EQ(window->container->SizeDelta().x, c.width) << c.items;
        EXPECT_EQ(window->container->SizeDelta().y, c.height) << c.items;
        window->Close();
        Frames(40);
    }
}

// The items are held as soon as Close returns, with no answer handled in between, and a single
// action is queued for the server. A second Close must add nothing, or the player would end up
// with 10 coins instead of 5.
TEST_F(PartyEndWindowsTest, TheRoomRewardGivesItsItemsOnCloseBeforeTheAnswer)
{
    Room(R"({"val": 1, "reward": [{"id": 1, "cnt": 5}, {"id": 1732, "cnt": 2}]})");
    PartyRoomRewardWindow* window = OpenRoomReward();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Held(COINS), 0) << "nothing before closing";
    window->Close();
    EXPECT_EQ(Held(COINS), 5);
    EXPECT_EQ(Held(COUPON), 2);
    EXPECT_EQ(Actions(), std::vector<std::string>{"story_action_room_reward"});
    window->Close();
    EXPECT_EQ(Held(COINS), 5) << "given once";
}

TEST_F(PartyEndWindowsTest, TheWorldRatingShowsThePlayersInitialsWhenThePlayerHasNoPicture)
{
    // Cleared before the window opens, so the picture is chosen with no address to load from.
    Game::User->AvatarURL.clear();
    PartyGlobalRatingRewardWindow* window =
        Open<PartyGlobalRatingRewardWindow>([this](PartyGlobalRatingRewardWindow& opened) { opened.Init(Party); });
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->avatar.Get(), nullptr);
    EXPECT_TRUE(window->avatar->GetSprite().has_value()) << "a stand-in, not an empty box";
    window->Close();
    Frames(40);
}

} // namespace
