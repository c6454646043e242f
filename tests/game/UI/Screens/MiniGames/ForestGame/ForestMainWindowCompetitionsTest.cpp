// The forest lobby's competitions tab and world rating: title rows before the
// first place of their prize, the cover until threshold 1's free reward is
// taken, the result saved at each showing, and the rating rows' cups and scores.

#include "game/UI/Screens/MiniGames/ForestGame/ForestLobbyFixture.h"

#include "UI/Screens/MiniGame/IMiniGameCompetitions.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowCompetitions.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestTopTitleClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestTopUserClip.h"
#include "UI/Screens/MiniGames/ForestGame/RatingWindow/ForestRatingItemClip.h"
#include "User/MiniGames/UserMiniGameData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

class ForestMainWindowCompetitionsTest : public test::ForestLobbyFixture {
protected:
    // Me with 12, Eva with 30 and Zoe with 5; prizes for places 1, 3 and 9.
    void Contest(bool firstTaken)
    {
        // The last argument closes players after Zoe and opens rwrd, which ForestRoom's own tail
        // then closes. The flag adds the end key to my threshold 1, whose count of 10 my 12 has
        // passed.
        ForestRoom(std::string(R"("res": {"cnt": 12, "tm": 5}, "thr": {"1": {"cnt": 10)") + (firstTaken ? R"(, "end": 1)" : "")
                + "}}",
            3600, 7200,
            R"(, "2": {"user": {"info": {"uid": "eva"}}, "res": {"cnt": 30, "tm": 1}},
                "3": {"user": {"info": {"uid": "zoe"}}, "res": {"cnt": 5, "tm": 2}}},
                "rwrd": {"1": {"n": 1, "items": [{"id": 2, "cnt": 20}]}, "3": {"n": 3, "items": [{"id": 1, "cnt": 300}]},
                         "9": {"n": 9, "items": [{"id": 1, "cnt": 1}]})");
    }

    // Tells rows apart by clip type: a user clip reads as its score, and anything else is taken
    // for a prize title.
    static std::string Describe(const ForestMainWindowCompetitions::Row& row)
    {
        if (const auto* user = dynamic_cast<const ForestTopUserClip*>(row.Clip)) {
            return "player " + std::to_string(user->User->Score);
        }
        // Adding a half before the cast rounds to the nearest place: 2.6 becomes 3, where the bare
        // cast would give 2.
        return "prize " + std::to_string(static_cast<int>(row.Clip->Position() + 0.5f));
    }
};

TEST_F(ForestMainWindowCompetitionsTest, EachPrizesTitleStandsJustAboveTheFirstPlaceThatWinsIt)
{
    Contest(true);
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_COMPETITION);
    ASSERT_NE(lobby, nullptr);
    ForestMainWindowCompetitions& tab = *lobby->ratingContent;
    std::vector<std::string> order;
    for (const auto& row : tab.Items()) {
        order.push_back(Describe(row));
    }
    // Scores 30, 12 and 5 make places 1, 2 and 3. Prize 3 therefore goes in before the third
    // player, and prize 9 finds no player to stand above.
    EXPECT_EQ(order, (std::vector<std::string>{"prize 1", "player 30", "player 12", "prize 3", "player 5"}))
        << "no title for a place beyond the room's three players";
    EXPECT_EQ(tab.TitleCount(), 2u);
    for (std::size_t i = 0; i < tab.Items().size(); ++i) {
        const auto& rect = engine::RectTransform::Ensure(tab.Items()[i].Owner->GetGameObject());
        // Titles and players share one grid, 105 apart from a start of -10: row 0 sits at -10, row
        // 1 at -115, row 4 at -430.
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, -105.0f * static_cast<float>(i) - 10) << order[i];
    }
}

TEST_F(ForestMainWindowCompetitionsTest, TheCoverHidesTheTableUntilThresholdOnesFreeRewardIsTaken)
{
    for (const bool taken : {false, true}) {
        Contest(taken);
        // The lobby opens on the game tab so that each visit to the competitions is a real switch.
        ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_GAME);
        ASSERT_NE(lobby, nullptr);
        // A second visit checks that the choice between cover and table survives hiding the tab.
        for (int visit = 0; visit < 2; ++visit) {
            lobby->OnTabClick(ForestMainWindow::BM_COMPETITION, false);
            Frames(2);
            ForestMainWindowCompetitions& tab = *lobby->ratingContent;
            EXPECT_EQ(Shown(tab.capContainer.Get()), !taken) << "visit " << visit;
            EXPECT_EQ(Shown(tab.tableContainer.Get()), taken) << "visit " << visit;
            lobby->OnTabClick(ForestMainWindow::BM_GAME, false);
        }
        Windows->CloseAllScreens();
        Frames(30);
        // Forest lives through the whole test, so the room is freed after its windows have gone
        // and before the next case loads its own.
        Forest->Free();
    }
    // Two cases with two visits each make 4, so the covered visits save too.
    const auto saves = Sent("forest_save_res");
    EXPECT_EQ(saves.size(), 4u) << "every showing saves the result";
}

TEST_F(ForestMainWindowCompetitionsTest, TheRatingRowsShowTheAirshipCupAndTheBareScore)
{
    engine::GameObject& node = engine::GameObject::Create("row");
    auto& row = node.AddComponent<ForestRatingItemClip>();
    // No game stands behind this user; place and score are set by hand, and the cup and the score
    // text are checked against them.
    auto user = std::make_shared<UserMiniGameData>(nullptr, 7);
    user->Place = 1;
    user->Score = 12345;
    row.User = user;
    EXPECT_EQ(row.GetCup(), "img/airship/cup_1");
    EXPECT_EQ(row.GetScoreString(), "12345");
}

TEST_F(ForestMainWindowCompetitionsTest, RowsSlideFromTheirOldPlacesOnlyWhenThePlayersPlaceChanged)
{
    struct Case {
        const char* what;
        bool moved;
        float shownAt;
    };
    // Me second now; when moved, third before (with Zoe second): the row starts below the prize of place 3.
    for (const Case& c : {Case{"unchanged", false, -105.0f * 2 - 10}, Case{"moved up", true, -105.0f * 4 - 10}}) {
        Contest(true);
        if (c.moved) {
            // Old places go in before the lobby opens, since the first position is read right
            // after the tab switch.
            Forest->CurrentForest()->CurrentUser()->SetOldPlace(3);
            for (const auto& [id, user] : Forest->CurrentForest()->Users) {
                // Zoe is found by her score of 5; old place 2 makes her and me swap places.
                if (user->Score == 5) {
                    user->SetOldPlace(2);
                }
            }
        }
        ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_GAME);
        ASSERT_NE(lobby, nullptr);
        lobby->OnTabClick(ForestMainWindow::BM_COMPETITION, false);
        // Finds my row by its score of 12. A result of 0 means the row is absent, and it equals
        // neither expected position.
        const auto myRow = [lobby] {
            for (const auto& row : lobby->ratingContent->Items()) {
                if (const auto* user = dynamic_cast<const ForestTopUserClip*>(row.Clip); user != nullptr && user->User->Score == 12) {
                    return engine::RectTransform::Ensure(row.Owner->GetGameObject()).AnchoredPosition().y;
                }
            }
            return 0.0f;
        };
        // Read before any further frame, so a slide has not yet moved the row.
        EXPECT_FLOAT_EQ(myRow(), c.shownAt) << c.what << ": where the row shows first";
        // Seventy frames let the slide run out; both cases must end in row 2.
        Frames(70);
        EXPECT_FLOAT_EQ(myRow(), -105.0f * 2 - 10) << c.what;
        Windows->CloseAllScreens();
        Frames(30);
        Forest->Free();
    }
}

} // namespace
