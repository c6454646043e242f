// The race journal: a row per active participant with its tasks of the
// allowed number, its score and removed tasks; the go-to action only for
// other real players; rows kept when a participant leaves the active list.

#include "game/Static/CatalogueFixture.h"
#include "game/UI/Screens/Chat/ChatViewsFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Chat/ChatJournalContent.h"
#include "UI/Screens/Chat/ChatJournalItemView.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/UserData.h"

#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Hands the journal whatever race the test has stored in it.
class JournalRacing : public UserGlobalRacing {
public:
    std::shared_ptr<RacingCommunity> MyRacingCommunity() const override { return Race; }
    std::shared_ptr<RacingCommunity> Race;
};

// Sets up chat community "c1" with Ann and Bob as members, and a race of the same id. Tests add
// participants first and then build the journal, whose rows are compared by user id.
class ChatJournalContentTest : public test::ChatViewsFixture {
protected:
    ChatJournalContentTest()
    {
        // Members of the bronze league take up to 5 tasks each.
        Game::Static->LoadWithCrc(*test::AnswerPart(
            {{"races_leagues.json", R"({"1": {"id": 1, "#id": "bronze", "max_user_tasks": 5}})"}}));
        Apply(R"({"id": "c1", "lid": "1", "users": {"u7": {"info": {"uid": "u7", "fn": "Ann"}}, "u8": {"info": {"uid": "u8", "fn": "Bob"}}},
            "prtusers": {"u42": {"p": 2}, "u7": {"p": 4}, "u8": {"p": 3}}})");
        auto racing = std::make_shared<JournalRacing>();
        racing->Race = std::make_shared<RacingCommunity>("c1");
        // The fixture and the racing object share one community, so participants added or changed
        // later by a test are seen by the journal.
        Race = racing->Race;
        Game::User->GlobalRacing = racing;
    }
    // Takes the test's race out of the shared Game::User again.
    ~ChatJournalContentTest() override { Game::User->GlobalRacing.reset(); }

    // Adds a user with the given number of tasks to both of the race's lists: Users holds the
    // data, and ActiveParticipants decides who gets a row and in what order.
    void Participant(const std::string& uid, int tasks)
    {
        auto participant = std::make_shared<RacingParticipant>(uid, Race);
        for (int i = 0; i < tasks; ++i) {
            participant->Tasks.push_back(std::make_shared<ActiveRacingTask>(100 + i, Race, uid, 25));
        }
        Race->Users[uid] = participant;
        Race->ActiveParticipants.push_back(uid);
    }

    // Builds the journal by hand in place of the game's layout. The scroll area and the row
    // template are set before Init and Refresh, because Refresh makes the rows. Participants added
    // after this call need another Refresh to appear.
    ChatJournalContent& Journal()
    {
        engine::GameObject& node = uitest::MakeImage("ChatJournalContent", *Canvas, {400, 300}, {600, 600});
        auto& scroll = node.AddComponent<engine::ScrollRect>();
        scroll.SetContent(&engine::RectTransform::Ensure(engine::GameObject::Create("content", &node)));
        auto& journal = node.AddComponent<ChatJournalContent>();
        journal.scroll = &scroll;
        // The children's names are what ties this layout to the row: txt_tasks, txt_score,
        // txt_deleted and button match the fields the tests read.
        const auto builder = engine::UiDescription::FromText("Chat/JournalRow", R"({"rect": {"size": [560, 60]}, "children": [
            {"name": "userView", "children": [{"name": "userName", "text": {"value": "", "size": 16}},
                {"name": "userLevel", "text": {"value": "", "size": 16}}, {"name": "avatar", "image": {"color": [1, 1, 1, 1]}}]},
            {"name": "txt_tasks", "text": {"value": "", "size": 16}}, {"name": "txt_score", "text": {"value": "", "size": 16}},
            {"name": "txt_deleted", "text": {"value": "", "size": 16}},
            {"name": "button", "image": {"color": [1, 1, 1, 0]}, "button": true}, {"name": "hintPosition"}]})");
        journal.itemTemplate = engine::Template("Chat/JournalRow", *builder);
        journal.Init(&Bubble);
        journal.Refresh();
        return journal;
    }
    // Indexes the rows by user id for lookup. The order is lost in the map, so the test of the
    // race's order reads Items itself. The pointers belong to the journal's rows and are fetched
    // again after a Refresh.
    static std::map<std::string, const ChatJournalItemView*> RowsByUid(const ChatJournalContent& journal)
    {
        std::map<std::string, const ChatJournalItemView*> rows;
        for (const auto& row : journal.Items) {
            rows[row->UserId] = row.Get();
        }
        return rows;
    }

    std::shared_ptr<RacingCommunity> Race;
    ChatUserGotoBubble& Bubble = MakeBubble();
};

TEST_F(ChatJournalContentTest, RowsShowTasksOfTheAllowedNumberAndGoToOnlyOtherRealPlayers)
{
    Participant("u42", 1);
    Participant("u7", 3);
    Participant("u8", 6);
    Participant("u99", 0);
    // Only u7 has removed tasks; the others have no entry and must show "0".
    Chat().AllRacingLogCount["u7"] = 2;
    LogRecord log;
    ChatJournalContent& journal = Journal();
    ASSERT_EQ(journal.Items.size(), 4u);
    EXPECT_EQ(journal.Items.front()->UserId, "u42") << "in the race's order";
    struct Case {
        const char* uid;
        const char* tasks;
        const char* removed;
        bool goTo;
    };
    const auto rows = RowsByUid(journal);
    // The league allows 5 tasks, but u8 has 6, so the shown limit rises to the count and reads
    // "6/6", not "6/5". Two rows offer no go-to: u42, the player, and u99, who is unknown to the
    // community and gets a made-up user.
    for (const Case& c : {Case{"u42", "1/5", "0", false}, Case{"u7", "3/5", "2", true}, Case{"u8", "6/6", "0", true},
             Case{"u99", "0/5", "0", false}}) {
        SCOPED_TRACE(c.uid);
        const ChatJournalItemView& row = *rows.at(c.uid);
        EXPECT_EQ(row.txt_tasks->GetText(), c.tasks);
        EXPECT_EQ(row.txt_score->GetText(), "0");
        EXPECT_EQ(row.txt_deleted->GetText(), c.removed);
        EXPECT_EQ(row.HasGoTo(), c.goTo);
    }
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    // The message is searched for among all warnings, so others logged meanwhile do not matter.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Can't find user u99. Creating fake user for chat"), warnings.end());

    rows.at("u7")->button->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(Bubble.Shown());
}

TEST_F(ChatJournalContentTest, ARowStaysWhenItsParticipantLeavesTheActiveList)
{
    Participant("u7", 3);
    Participant("u8", 1);
    ChatJournalContent& journal = Journal();
    // u7 leaves the active list but stays in Users, so the row's data is still there.
    Race->ActiveParticipants = {"u8"};
    // The second task for u8 separates a real update from a row merely left in place: its text
    // must go from "1/5" to "2/5".
    Race->GetUser("u8")->Tasks.push_back(std::make_shared<ActiveRacingTask>(200, Race, "u8", 25));
    journal.Refresh();
    ASSERT_EQ(journal.Items.size(), 2u);
    EXPECT_EQ(RowsByUid(journal).at("u8")->txt_tasks->GetText(), "2/5") << "shown rows are brought up to date";
    EXPECT_EQ(RowsByUid(journal).at("u7")->txt_tasks->GetText(), "3/5");
}

} // namespace
