// The submarine lobby's competitions tab from its template: rows by place with
// the prize titles just above their first place and none beyond the players,
// the cap while threshold 1's free part runs, and the result saved on every
// showing.

#include "game/Core/Controllers/SubmarineEventFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/MiniGame/IMiniGameCompetitions.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowCompetitions.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineTopTitleClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineTopUserClip.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/UserMiniGameData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Feeds a submarine event into the fixture, opens the real lobby window through a windows
// controller and inspects its competitions tab. FourPlayers sets the data and has to run before
// Open, which returns the tab owned by the lobby it has just shown. Table then reads the settled
// rows by their height on screen, so the tests compare what a player would see and not the order
// of the list. Changing tabs through the lobby is what triggers a new showing, and with it the cap
// check and the save.
class SubmarineCompetitionsTabTest : public test::SubmarineEventFixture {
protected:
    SubmarineCompetitionsTabTest()
    {
        StoreFiles();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    ~SubmarineCompetitionsTabTest() override
    {
        // The rows listen to the registry's events, which outlive the test.
        Windows->CloseAllScreens();
        // The base fixture still stands while this body runs, so the frames let the closing finish
        // before anything beneath it is taken down.
        Frames(30);
    }

    // Four players, the current one with the second best score; prizes for places 1, 3 and 9.
    void FourPlayers(bool firstThresholdEnded)
    {
        // The flag ends up as "end" of threshold 1 for player u42, and the cap depends on it. That
        // player's 300 comes second to 500. The prize for place 9 lies beyond the four players, so
        // it must not produce a title.
        Apply(std::string(R"({"id": "r1", "Data": {"game_type": "submarine", "etm": )") + std::to_string(NOW + 3600) + R"(, "ctm": )"
            + std::to_string(NOW + 7200) + R"(, "players": {
              "1": {"user": {"info": {"uid": "u42"}}, "res": {"cnt": 300}, "thr": {"1": {"cnt": 0, "its": [{"id": 1, "cnt": 5}], "end": )"
            + (firstThresholdEnded ? "1" : "0") + R"(}, "2": {"cnt": 900, "its": [{"id": 1, "cnt": 9}]}}},
              "2": {"user": {"info": {"uid": "a"}}, "res": {"cnt": 500}},
              "3": {"user": {"info": {"uid": "b"}}, "res": {"cnt": 200}},
              "4": {"user": {"info": {"uid": "c"}}, "res": {"cnt": 100}}},
            "rwrd": {"1": {"n": 1, "items": [{"id": 1, "cnt": 50}]}, "2": {"n": 3, "items": [{"id": 1, "cnt": 20}]},
                     "3": {"n": 9, "items": [{"id": 1, "cnt": 5}]}}}})");
    }

    SubmarineMainWindowCompetitions& Open(int tab)
    {
        // The tab is chosen in the init callback, so the window starts on it and no change of tab
        // is counted. A few frames pass before anything is read.
        Lobby = Windows->ScreenChange<SubmarineMainWindow>(false, [tab](SubmarineMainWindow& window) { window.Init(tab); }, true);
        Frames(3);
        EXPECT_NE(Lobby, nullptr);
        return *Lobby->competitionsContent;
    }

    // What each row shows, top to bottom, once the rows have moved.
    std::vector<std::string> Table(const SubmarineMainWindowCompetitions& tab)
    {
        // Rows travel to their places, so their heights mean nothing until the movement is over.
        Frames(90);
        // Sorting by descending y puts the top row first. A multimap keeps rows of equal height,
        // so two rows on top of each other would both appear in the result and fail the
        // comparison.
        std::multimap<float, std::string, std::greater<>> byHeight;
        for (IMiniGameCompetitions* row : tab.Items()) {
            // Player rows and prize titles share just the interface, which knows nothing of scene
            // nodes, so the cast goes across to the component side to reach the transform.
            auto* component = dynamic_cast<engine::Component*>(row);
            const float y = engine::RectTransform::Ensure(component->GetGameObject()).AnchoredPosition().y;
            if (auto* user = dynamic_cast<SubmarineTopUserClip*>(row)) {
                byHeight.emplace(y, "player " + std::to_string(user->User->Place));
            } else {
                // A title's position can lie a little below its place so that it sorts above that
                // player. The small addition makes up for it before the cast cuts off the
                // fraction: 2.95 becomes 3.05 and reads as 3, where a bare cast would give 2.
                byHeight.emplace(y, "prize " + std::to_string(static_cast<int>(row->Position() + 0.1f)));
            }
        }
        std::vector<std::string> shown;
        for (const auto& [y, what] : byHeight) {
            shown.push_back(what);
        }
        return shown;
    }

    WindowsController* Windows = nullptr;
    SubmarineMainWindow* Lobby = nullptr;
};

TEST_F(SubmarineCompetitionsTabTest, PrizeTitlesStandJustAboveTheirFirstPlaceAndNoneBeyondThePlayers)
{
    FourPlayers(true);
    SubmarineMainWindowCompetitions& tab = Open(SubmarineMainWindow::BM_RATING);
    EXPECT_EQ(Table(tab), (std::vector<std::string>{"prize 1", "player 1", "player 2", "prize 3", "player 3", "player 4"}));
    // Four players and two titles make six rows of 95 plus a margin of 10, 580 in all.
    EXPECT_EQ(tab.itemsContainer->SizeDelta().y, 6 * 95 + 10);
    EXPECT_TRUE(tab.tableContainer->ActiveSelf());
    EXPECT_FALSE(tab.capContainer->ActiveSelf());
    EXPECT_EQ(tab.worldTopButton->text->GetText(), "submarine_top_world");
}

TEST_F(SubmarineCompetitionsTabTest, TheCapCoversTheTableOnEveryVisitUntilTheFirstFreeRewardEnds)
{
    FourPlayers(false);
    // The lobby opens on another tab, so the need for a cap is known before the table has been
    // shown once.
    SubmarineMainWindowCompetitions& tab = Open(SubmarineMainWindow::BM_STATION);
    EXPECT_TRUE(tab.IsNeedCap());
    // The second visit shows that leaving the tab and coming back does not lift the cap.
    for (int visit = 1; visit <= 2; ++visit) {
        Lobby->OnTabClick(SubmarineMainWindow::BM_RATING, true);
        Frames(3);
        EXPECT_TRUE(tab.capContainer->ActiveSelf()) << "visit " << visit;
        EXPECT_FALSE(tab.tableContainer->ActiveSelf()) << "visit " << visit;
        Lobby->OnTabClick(SubmarineMainWindow::BM_STATION, true);
        Frames(3);
    }
    // The same event is applied again with threshold 1 ended while the other tab is open. The next
    // showing picks up the change without reopening the lobby.
    FourPlayers(true);
    Lobby->OnTabClick(SubmarineMainWindow::BM_RATING, true);
    Frames(3);
    EXPECT_FALSE(tab.capContainer->ActiveSelf());
    EXPECT_TRUE(tab.tableContainer->ActiveSelf());
}

TEST_F(SubmarineCompetitionsTabTest, EveryShowingSavesTheResultInTheBatch)
{
    FourPlayers(true);
    Open(SubmarineMainWindow::BM_RATING);
    Lobby->OnTabClick(SubmarineMainWindow::BM_STATION, true);
    Lobby->OnTabClick(SubmarineMainWindow::BM_RATING, true);
    // Opening on the rating tab is the first showing and returning to it the second; the visit to
    // the station saves nothing. Saves leave in a batch, so the test waits for two, and the exact
    // count below catches a third.
    ASSERT_TRUE(RunUntil([this] { return Sent("submarine_save_res").size() >= 2; }, "the batched saves"));
    EXPECT_EQ(Sent("submarine_save_res").size(), 2u) << "the first showing and the second";
    EXPECT_EQ(Sent("submarine_save_res")[0].size(), Sent("submarine_save_res")[1].size());
}

} // namespace
