// The room board of the party leaderboard: rows laid out in the order seen
// last time slide to the current one over half a second, newcomers and saved
// players gone from the room, and the group headers before their first place.

#include "game/UI/Screens/Party/PartyScreensFixture.h"

#include "Network/Queries/ServerObjects/Offers/Party/ServerLeaderboardSavedProgress.h"
#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyLeaderboardRoomPlayerData.h"
#include "UI/Screens/Party/PartyLeaderboardWindow.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardPosition.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardPositionElement.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardPositionHeader.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardPositionHolder.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Offers/Party/PartyLeaderboardSavedProgress.h"
#include "User/Offers/Party/ServerPartyLeaderboardRoomRating.h"
#include "User/UserRegisterData.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PartyLeaderboardWindowTest : public test::PartyScreensFixture {
protected:
    // The player is user 7, who appears in every room below.
    PartyLeaderboardWindowTest() { Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "7"); }

    // The players are keyed by user id, and the board ranks them by progress, highest first,
    // whatever their order in the text.
    void Room(const std::string& text)
    {
        const auto record = Record<ServerPartyLeaderboardRoomRating>(text);
        Party->LeaderboardRoomRating->Update(&record);
    }
    // Sets the progress remembered from the last visit, from which the board derives its old
    // order. Call it before OpenBoard. A user listed twice keeps the last value.
    void Saw(std::vector<std::pair<int, int>> progressByUser)
    {
        PartyLeaderboardSavedProgress::Entries entries;
        for (const auto& [user, progress] : progressByUser) {
            auto saved = std::make_shared<ServerLeaderboardSavedProgress>();
            saved->UserId = user;
            saved->Progress = progress;
            entries.insert_or_assign(user, saved);
        }
        Party->LeaderboardSavedProgress->Update(entries);
    }
    PartyLeaderboardWindow* OpenBoard()
    {
        return Open<PartyLeaderboardWindow>([](PartyLeaderboardWindow& window) { window.Init(); });
    }
    // The user id each slot holds now, top to bottom.
    static std::vector<int> Held(const PartyLeaderboardWindow& window)
    {
        std::vector<int> users;
        for (const PartyLeaderboardPositionElement* slot : window.PositionElements()) {
            // A slot without a row or a player gives -1, so a gap shows up in the comparison, as
            // in {3, -1, 9}, and does not shorten the list.
            users.push_back(slot->Row() != nullptr && slot->Row()->Player() != nullptr ? slot->Row()->Player()->UserId : -1);
        }
        return users;
    }
    static bool AnyMoving(const PartyLeaderboardWindow& window)
    {
        for (const PartyLeaderboardPositionElement* slot : window.PositionElements()) {
            if (slot->Row() != nullptr && slot->Row()->IsMoving()) {
                return true;
            }
        }
        return false;
    }
};

// With nothing saved there is no old order to slide from, so the rows stand at once by progress:
// 90, 40, 10.
TEST_F(PartyLeaderboardWindowTest, AFirstOpeningLaysTheCurrentOrderOutWithoutSliding)
{
    Room(R"({"plrs": {"3": {"progress": 90}, "7": {"progress": 40}, "9": {"progress": 10}}})");
    PartyLeaderboardWindow* window = OpenBoard();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Held(*window), (std::vector<int>{3, 7, 9}));
    EXPECT_FALSE(AnyMoving(*window));
    // The whole list is compared, so opening the board must send this one request and no other.
    EXPECT_EQ(Actions(), std::vector<std::string>{"story_action_room_save_progress"});
    EXPECT_EQ(Party->LeaderboardSavedProgress->LeaderboardSavedProgressByUserId.size(), 3u) << "what was seen is saved";
}

// The saved progress 90, 40, 10 gives the old order 3, 7, 9. Player 9 now has 95, so the new order
// is 9, 3, 7: one row climbs two places and the other two drop one each. The slots take over their
// new rows only when the slide ends.
TEST_F(PartyLeaderboardWindowTest, APlayerWhoOvertookTwoStartsInTheOldPlaceAndSlidesUpInHalfASecond)
{
    Room(R"({"plrs": {"3": {"progress": 90}, "7": {"progress": 40}, "9": {"progress": 95}}})");
    Saw({{3, 90}, {7, 40}, {9, 10}});
    PartyLeaderboardWindow* window = OpenBoard();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Held(*window), (std::vector<int>{3, 7, 9})) << "the old order while the rows move";
    EXPECT_TRUE(AnyMoving(*window));
    // Stops just past the middle of the half second, where a slide that ended too early would
    // already show the new order.
    Frames(10);
    EXPECT_EQ(Held(*window), (std::vector<int>{3, 7, 9})) << "still moving at 0.26 s";
    // Twenty more frames carry the clock past the end of the slide, so the rows must be at rest in
    // their new slots.
    Frames(20);
    EXPECT_FALSE(AnyMoving(*window));
    EXPECT_EQ(Held(*window), (std::vector<int>{9, 3, 7}));
}

// Player 5 had the best saved progress, 99, but has left the room. Without him the old order is 3,
// 7, the same as the current one, so nothing may move. Were he counted, the others would start one
// place lower and slide up.
TEST_F(PartyLeaderboardWindowTest, ASavedPlayerNoLongerInTheRoomIsSkipped)
{
    Room(R"({"plrs": {"3": {"progress": 90}, "7": {"progress": 40}}})");
    Saw({{5, 99}, {3, 90}, {7, 40}});
    PartyLeaderboardWindow* window = OpenBoard();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Held(*window), (std::vector<int>{3, 7}));
    EXPECT_FALSE(AnyMoving(*window));
}

TEST_F(PartyLeaderboardWindowTest, EachGroupsHeaderStandsJustBeforeItsFirstPlace)
{
    // Each group's val is the place it starts from: 1 puts a header before pos_0, and 3 puts the
    // next before pos_2, since the row names count from zero.
    Room(R"({"plrs": {"1": {"progress": 9}, "2": {"progress": 8}, "3": {"progress": 7}, "7": {"progress": 6}},
        "reward": {"1": {"val": 1, "reward": [{"id": 1, "cnt": 50}]}, "2": {"val": 3, "reward": [{"id": 1, "cnt": 10}]}}})");
    PartyLeaderboardWindow* window = OpenBoard();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> order;
    // Reads the children in the order they are laid out. Headers are recognised by their
    // component, so their object names do not matter.
    for (engine::GameObject* child : window->_positionRoomRatingElementsHolder->Children()) {
        order.push_back(child->GetComponent<PartyLeaderboardPositionHeader>() != nullptr ? "header" : child->Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"header", "pos_0", "pos_1", "header", "pos_2", "pos_3"}));
}

// By progress the players stand as 3, 7, 9, 11. The range starts at index 1, which is place 2, so
// the holder has 7, 9 and 11, and its own indexes start again from zero.
TEST_F(PartyLeaderboardWindowTest, AHolderMakesTheRowsOfItsRangeOnly)
{
    Room(R"({"plrs": {"3": {"progress": 90}, "7": {"progress": 40}, "9": {"progress": 10}, "11": {"progress": 5}}})");
    auto& holder = engine::GameObject::Create("holder").AddComponent<PartyLeaderboardPositionHolder>();
    // This holder is created bare, not from a window template, so its parent object and row
    // template have to be set by hand before Init makes the rows.
    holder._positionsHolder = &holder.GetGameObject();
    holder.rowTemplate = WindowTemplates::Load(PartyLeaderboardPositionElement::ROW_TEMPLATE, &PartyLeaderboardPosition::Attach);
    holder.Init(1, 5, Party->LeaderboardRoomRating->SortedPlayersList());
    ASSERT_EQ(holder.Count(), 3) << "places 2 to 4; none past the players";
    EXPECT_EQ(holder[0]->Player()->UserId, 7);
    EXPECT_EQ(holder[1]->Player()->UserId, 9);
    // An index past the last row gives null, so callers can probe without checking the count
    // first.
    EXPECT_EQ(holder[3], nullptr);
    // The number shown is the place in the whole room, not the index in the holder: holder[0]
    // reads 2.
    EXPECT_EQ(holder[0]->_rankPositionTextField->GetText(), "2");
    EXPECT_EQ(holder[1]->_rankPositionTextField->GetText(), "3");
    // Past the cups a row still reads its place.
    EXPECT_EQ(holder[2]->_rankPositionTextField->GetText(), "4");
    EXPECT_TRUE(holder[2]->_rankPositionTextField->GetGameObject().ActiveSelf());
    // Place 4 has no cup, so the image is hidden while the number stays visible.
    EXPECT_FALSE(holder[2]->_rankCupImage->GetGameObject().ActiveSelf());
    // The digit stands on the cup: a stand-in cup carries no word under it.
    const auto& cup = holder[0]->_rankCupImage->GetSprite();
    ASSERT_TRUE(cup);
    const auto standIn = engine::SpriteStandIn::FromPath(cup->PicturePath);
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->Label, "");
}

} // namespace
