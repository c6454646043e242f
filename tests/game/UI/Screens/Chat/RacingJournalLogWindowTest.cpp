// The race log window on its own template: entries from before the player
// joined and of members the community no longer knows left out, newest first
// with equal times in the log's order, the race's time left for an entry
// without a task time, and a hidden task without its count and its icon
// raised.

#include "game/UI/Screens/Chat/ChatViewsFixture.h"

#include "Network/Queries/ServerObjects/Community/ChatMessageLogServer.h"
#include "UI/Screens/Chat/RacingJournalLogItemView.h"
#include "UI/Screens/Chat/RacingJournalLogWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Chat/CommunityRacingLog.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Replaces the lookup of the player's race with a plain field, so a test decides which race the
// window finds.
class LogRacing : public UserGlobalRacing {
public:
    std::shared_ptr<RacingCommunity> MyRacingCommunity() const override { return Race; }
    std::shared_ptr<RacingCommunity> Race;
};

// Keeps its own pointer to the race that the stub returns. A test can therefore move the race's
// end after setup, and the window sees the change.
class RacingJournalLogWindowTest : public test::ChatViewsFixture {
protected:
    static constexpr int HIDDEN_TASK = 7;

    RacingJournalLogWindowTest()
    {
        Members(4);
        auto racing = std::make_shared<LogRacing>();
        racing->Race = std::make_shared<RacingCommunity>("c1");
        // 7260 seconds are two hours and one minute, which is the "2h 1m" expected of an entry
        // without a task time.
        racing->Race->EndTime = NOW + 7260;
        Race = racing->Race;
        Game::User->GlobalRacing = racing;
        engine::GameObject& windows = engine::GameObject::Create("Windows", Canvas);
        engine::RectTransform& frame = engine::RectTransform::Ensure(windows);
        // The windows' parent is stretched over the whole canvas: anchors at opposite corners and
        // no size difference.
        frame.SetAnchors({0, 0}, {1, 1});
        frame.SetSizeDelta({0, 0});
        Windows = &windows.AddComponent<WindowsController>();
    }
    // Takes the stub out of the global user before the base fixtures are torn down.
    ~RacingJournalLogWindowTest() override { Game::User->GlobalRacing.reset(); }

    // An entry of `uid` logged at `logTime`: `count` items for `score` in `taskTime` seconds.
    static std::shared_ptr<CommunityRacingLog> Entry(
        const std::string& uid, std::int64_t logTime, int taskTime, int count = 4, int score = 30, int type = 1)
    {
        // The defaults let a test name only what it checks. `taskTime` is a duration and may be
        // zero, while `logTime` is a point in time that decides order and visibility.
        ChatMessageLogServer record;
        record.type = type;
        record.uid = uid;
        record.cnt = count;
        record.time = taskTime;
        record.rwrd = score;
        record.logTime = static_cast<int>(logTime);
        return std::make_shared<CommunityRacingLog>(record);
    }
    RacingJournalLogWindow& Open()
    {
        RacingJournalLogWindow* window = RacingJournalLogWindow::Of(*Windows);
        EXPECT_NE(window, nullptr);
        Frame();
        return *window;
    }
    // Tests give entries different scores, so the score column doubles as a list of which entries
    // are shown and in what order. A missing row or label gives "?".
    static std::vector<std::string> Scores(const RacingJournalLogWindow& window)
    {
        std::vector<std::string> scores;
        for (const auto& row : window.Rows()) {
            scores.push_back(row && row->txt_score ? row->txt_score->GetText() : "?");
        }
        return scores;
    }

    std::shared_ptr<RacingCommunity> Race;
    WindowsController* Windows = nullptr;
};

TEST_F(RacingJournalLogWindowTest, ListsTheKnownMembersEntriesSinceThePlayerJoinedNewestFirst)
{
    // The player joined at NOW - 1000.
    Chat().Log = {Entry("u7", NOW - 500, 60, 1, 11), Entry("u8", NOW - 1100, 60, 1, 12), Entry("u500", NOW - 400, 60, 1, 13),
        Entry("u7", NOW - 300, 60, 1, 14), Entry("u8", NOW - 500, 60, 1, 15), Entry("u42", NOW - 1000, 60, 1, 16)};
    RacingJournalLogWindow& window = Open();
    // Score 14 is newest at NOW - 300. Scores 11 and 15 share NOW - 500 and keep their log order.
    // Score 16, logged at the very moment of joining, still counts. Score 12 at NOW - 1100 is too
    // early, and 13 belongs to "u500", whom Members does not list.
    EXPECT_EQ(Scores(window), (std::vector<std::string>{"14", "11", "15", "16"}))
        << "before joining and an unknown member left out; equal times in the log's order";
    EXPECT_EQ(window.title->GetText(), Utils::Localize("community_racing_journal_log_title"));
}

TEST_F(RacingJournalLogWindowTest, ARowShowsItsTaskTimeOrTheRacesTimeLeftAndAHiddenTaskNoCount)
{
    struct Case {
        const char* name;
        std::int64_t raceEnd;
        int taskTime;
        int type;
        std::string time;
        bool count;
    };
    // 125 seconds read "2m 5s". With a task time of 0 the row falls back to the race's end: 7260
    // seconds ahead read "2h 1m" without seconds, and an end 5 seconds past reads "0s" rather than
    // a negative time.
    for (const Case& c : {Case{"a task time", NOW + 7260, 125, 1, "2m 5s", true},
             Case{"no task time: the race's time left", NOW + 7260, 0, 1, "2h 1m", true},
             Case{"no task time at the race's end", NOW - 5, 0, 1, "0s", true},
             Case{"a hidden task", NOW + 7260, 125, HIDDEN_TASK, "2m 5s", false}}) {
        SCOPED_TRACE(c.name);
        // The race's end and the log are set before the window opens, and each case opens its own
        // window.
        Race->EndTime = c.raceEnd;
        Chat().Log = {Entry("u7", NOW - 100, c.taskTime, 6, 40, c.type)};
        RacingJournalLogWindow& window = Open();
        ASSERT_EQ(window.Rows().size(), 1u);
        const RacingJournalLogItemView& row = *window.Rows().front();
        EXPECT_EQ(row.txt_time->GetText(), c.time);
        // A hidden task switches off the label's node but still fills in its text, so "x6" is
        // expected in all four cases.
        EXPECT_EQ(row.txt_count->GetGameObject().ActiveSelf(), c.count);
        EXPECT_EQ(row.txt_count->GetText(), "x6");
        EXPECT_EQ(row.txt_score->GetText(), "40");
        EXPECT_EQ(row.icon->LocalPosition().y, c.count ? 0.0f : 8.0f) << "a hidden task's icon sits higher";
        window.Close();
        // Gives the closed window time to go before the next case opens another.
        Frames(40);
    }
}

} // namespace
