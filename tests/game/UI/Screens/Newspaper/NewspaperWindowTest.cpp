// The newspaper as a player meets it: the bid button for a player in a
// community, holding the highest bid or neither, the bid itself, the auction's
// timer, the leader columns' entries and the refund of an outbid bid.

#include "game/User/Communities/CommunityFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Newspaper/NewspaperAuction.h"
#include "Localization/GameLocalization.h"
#include "UI/Screens/Newspaper/NewspaperCommunityUserView.h"
#include "UI/Screens/Newspaper/NewspaperNews.h"
#include "UI/Screens/Newspaper/NewspaperWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunitiesEmblem.h"
#include "User/DropBox/UserDropBox.h"
#include "User/GameChecks.h"
#include "User/Newspaper/UserNewspaper.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Each test hands the fake server a newspaper as JSON, opens the window on it and reads back the
// widgets that were filled. Open queues the answer first, then runs frames until the window's
// promise delivers; Auction builds the common answer with a cost of 160, and Entry, Shown and
// TextOf read the result without failing on absent parts. Actions lists what was sent: the
// newspaper's own request comes first, so a bid or a refund claim is looked for at index 1. The
// player is "u42" and starts with 500 crystals, enough for one bid.
constexpr int NEWSPAPER_CRYSTALS = 2;

class NewspaperWindowTest : public test::CommunityFixture {
protected:
    NewspaperWindowTest()
    {
        Game::User->Items->Set(*Game::Static->Items->Get(NEWSPAPER_CRYSTALS), 1, 500);
        // The checks are global, so the destructor has to clear them again for the tests that
        // follow.
        Game::Checks = std::make_shared<GameChecks>();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }
    ~NewspaperWindowTest() override { Game::Checks.reset(); }

    // Opens the window on the server's newspaper `paper`.
    NewspaperWindow& Open(const std::string& paper)
    {
        // The answer must be queued before the window asks for it. `paper` is a whole JSON object,
        // and the two braces after it close "global" and the answer.
        _server.Push({200, R"({"global": {"newspaper": )" + paper + "}}"});
        NewspaperWindow* opened = nullptr;
        // The callback writes to a local by reference, which works because RunUntil keeps this
        // function running until the promise has delivered.
        NewspaperWindow::Of(*Windows, Game::User->Newspaper).Then([&opened](NewspaperWindow* window) { opened = window; });
        EXPECT_TRUE(RunUntil([&opened] { return opened != nullptr; }, "the newspaper"));
        Frame();
        return *opened;
    }
    // `parts` continues the object after the cost, so it has to begin with a comma: `, "uid":
    // "u7"` gives `{"auction": {"cost": 160, "uid": "u7"}}`. An empty string leaves the cost
    // alone.
    static std::string Auction(const std::string& parts) { return R"({"auction": {"cost": 160)" + parts + "}}"; }
    // Null both for a node the layout lacks and for one without the view; the earlier leaders'
    // test uses this to find the last entry.
    static const NewspaperCommunityUserView* Entry(const NewspaperWindow& window, const std::string& name)
    {
        const engine::GameObject* node = WindowLayout::Node(window.GetGameObject(), name);
        return node != nullptr ? node->GetComponent<NewspaperCommunityUserView>() : nullptr;
    }
    // Looks at the whole chain of parents, so a view inside a hidden container counts as hidden,
    // as does a null one.
    static bool Shown(const engine::Component* view) { return view != nullptr && view->GetGameObject().ActiveInHierarchy(); }
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    // In the order of sending. A request without an action adds an empty string, which keeps the
    // indices in step with the server's list.
    std::vector<std::string> Actions() const
    {
        std::vector<std::string> actions;
        for (const auto& request : _server.Requests()) {
            actions.push_back(SentJson(request).value("action", ""));
        }
        return actions;
    }

    WindowsController* Windows = nullptr;
};

TEST_F(NewspaperWindowTest, DatesTakeTheShortFormOfTheGamesLanguage)
{
    struct Case {
        const char* Locale;
        const char* Date;
    };
    // 2027-01-05 00:00 UTC.
    constexpr std::int64_t day = 1'799'107'200;
    // The moment is exactly midnight UTC (20823 whole days), so a date shifted to a zone west of
    // it would show the 4th. The unknown language "xx" takes the English form.
    for (const Case c : {Case{"en", "1/5/2027"}, Case{"ru", "05.01.2027"}, Case{"fr", "05/01/2027"},
             Case{"ja", "2027/01/05"}, Case{"ko", "2027-01-05"}, Case{"xx", "1/5/2027"}}) {
        GameLocalization::Locale = c.Locale;
        EXPECT_EQ(NewspaperNews::ShortDate(day), c.Date) << c.Locale;
    }
    // The language is static and would otherwise stay "xx" for the next test.
    GameLocalization::Locale = "en";
}

TEST_F(NewspaperWindowTest, TheBidButtonNeedsACommunityAndHidesWhileThePlayerLeads)
{
    struct Case {
        const char* name;
        bool member;
        const char* leader;
        bool button;
        const char* message;
    };
    // The case without a community has to stay first, since Enter makes the player a member and
    // nothing in the loop undoes it. In that case "u42" leads as well, which shows that the
    // missing community decides the message before the lead does.
    const std::vector<Case> cases{
        {"no community, though leading", false, "u42", false, "newspaper_window_bet_button_no_community"},
        {"leading", true, "u42", false, "newspaper_window_bet_button_lock"},
        {"another leads", true, "u7", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.member) {
            Enter();
        }
        NewspaperWindow& window = Open(Auction(std::string(R"(, "uid": ")") + c.leader + "\""));
        NewspaperAuction& auction = *window.auction;
        EXPECT_EQ(Shown(auction.aucBtn.Get()), c.button);
        if (c.button) {
            EXPECT_EQ(TextOf(auction.aucBtnText), "newspaper_window_bet_btn_text");
            EXPECT_EQ(TextOf(auction.aucBtnValue), "160");
        } else {
            // The button and this text take turns: when the button is hidden, the text gives the
            // reason.
            EXPECT_EQ(TextOf(auction.noAucBtnText), c.message);
        }
        window.Close();
        Frame();
    }
}

TEST_F(NewspaperWindowTest, ABidLocksTheButtonAtOnceAndSendsTheCostAsText)
{
    Enter();
    NewspaperWindow& window = Open(Auction(R"(, "uid": "u7")"));
    NewspaperAuction& auction = *window.auction;
    // The answer to the bid is queued before the click that sends it, and it names the player as
    // the new leader.
    _server.Push({200, R"({"global": {"newspaper": )" + Auction(R"(, "uid": "u42")") + "}}"});
    auction.aucBtn->onClick().OnNext(engine::Unit{});
    // No frame has run since the click, so the lock comes from the click itself and not from the
    // server. Without it a second click could send a second bid.
    EXPECT_FALSE(Shown(auction.aucBtn.Get())) << "hidden before the answer";
    EXPECT_EQ(TextOf(auction.noAucBtnText), "newspaper_window_bet_button_lock");
    // One request for the newspaper and one for the bid.
    ASSERT_TRUE(RunUntil([this] { return Actions().size() == 2; }, "the bid"));
    const engine::json::Value sent = SentJson(_server.Requests().at(1));
    EXPECT_EQ(sent["action"], "auction");
    // Compared with a string: a number 160 in the request would fail here.
    EXPECT_EQ(sent["c"], "160");
    // Lets the answer arrive and be applied, since madeBid is checked against what the server
    // said.
    Settle();
    EXPECT_TRUE(auction.madeBid) << "the answer names the player as the highest bidder";
}

TEST_F(NewspaperWindowTest, ABidBeyondTheCrystalsSendsNothing)
{
    Enter();
    // One crystal short of the cost of 160, the nearest amount that must be refused.
    Game::User->Items->Set(*Game::Static->Items->Get(NEWSPAPER_CRYSTALS), 1, 159);
    NewspaperWindow& window = Open(Auction(""));
    window.auction->aucBtn->onClick().OnNext(engine::Unit{});
    Settle();
    // Only the request that loaded the newspaper; the frames run by Settle give a wrongly sent bid
    // time to show up.
    EXPECT_EQ(Actions(), std::vector<std::string>{"newspaper"});
    EXPECT_FALSE(window.auction->madeBid);
}

TEST_F(NewspaperWindowTest, TheTimerShowsTheHoursWithinTheDayAndTheEnd)
{
    struct Case {
        const char* name;
        std::int64_t left;
        const char* label;
        const char* value;
    };
    // The first case is 26 hours, 3 minutes and 4 seconds, or 93784 seconds. The whole day is
    // dropped and the remaining 2 hours shown, hence "02:03:04". Zero seconds left already counts
    // as ended, with the same label as a time in the past.
    const std::vector<Case> cases{
        {"1 d 2 h 3 min 4 s", ((24 + 2) * 60 + 3) * 60 + 4, "newspaper_window_timer_text", "02:03:04"},
        {"ended", -1, "newspaper_window_time_off", ""},
        {"ending now", 0, "newspaper_window_time_off", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "etm" is a point in time, not a duration, so the seconds left are added to the fixture's
        // NOW.
        NewspaperWindow& window = Open(Auction(R"(, "etm": )" + std::to_string(NOW + c.left)));
        EXPECT_EQ(TextOf(window.auction->timerText), c.label);
        EXPECT_EQ(TextOf(window.auction->timerValueText), c.value);
        window.Close();
        Frame();
    }
}

TEST_F(NewspaperWindowTest, LeaderEntriesJoinThePlayersNamesAndCountAMissingScoreAsZero)
{
    // The answer is one line: the server sends one answer a line.
    NewspaperWindow& window = Open(R"({"user_leader": {"user": {"uid": "u9", "fn": "Ann", "ln": "Lee"}}, )"
                                   R"("community_leader": {"cmmnt": {"id": "c3", "nm": "Farmers"}, "score": 12, "text": "lead_text"}})");
    const auto* user = Entry(window, "sngleUser");
    const auto* clan = Entry(window, "sngleClan");
    ASSERT_NE(user, nullptr);
    ASSERT_NE(clan, nullptr);
    EXPECT_EQ(TextOf(user->clanUserName), "Ann Lee") << "the names apart, as a person writes them";
    ASSERT_NE(user->avatar.Get(), nullptr);
    EXPECT_TRUE(user->avatar->GetSprite().has_value()) << "without an avatar address the initials stand in";
    // The answer gives this player no score at all, and the entry shows 0 rather than an empty
    // label.
    EXPECT_EQ(TextOf(user->scoreValue), "newspaper_window_score 0");
    EXPECT_EQ(TextOf(clan->clanUserName), "Farmers");
    EXPECT_EQ(TextOf(clan->scoreValue), "newspaper_window_score 12");
    EXPECT_TRUE(Shown(user));
    EXPECT_TRUE(Shown(clan));
}

TEST_F(NewspaperWindowTest, EmblemsWithoutTheirArtKeepThePaletteColours)
{
    // Background 18 in colour 2, icon 6 in colour 5: without art the icon's sign
    // must still wear colour 5, or every emblem reads as the same white square.
    // Pictures come a frame later, as in the game.
    AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
    // The advert's emblem is read in the same order as the leader's: "3:1:2:4" is background 3 in
    // colour 1 and icon 2 in colour 4.
    NewspaperWindow& window = Open(R"({"community_leader": {"cmmnt": {"id": "c3", "nm": "Farmers", "img": "18:2:6:5"}}, )"
                                   R"("auction": {"cost": 20, "show_cmmnt": {"id": "c4", "nm": "Growers", "img": "3:1:2:4"}}})");
    // Enough frames for the late pictures to arrive; colours checked sooner would miss a picture
    // that overwrites them.
    Frames(5);
    struct Case {
        const char* Name;
        const CommunityEmblemView* View;
        int BackColor;
        int IconColor;
    };
    const auto* clan = Entry(window, "sngleClan");
    ASSERT_NE(clan, nullptr);
    for (const Case& c : {Case{"leader", clan->emblem.Get(), 2, 5}, Case{"advert", window.auction->clanEmblem.Get(), 1, 4}}) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(c.View != nullptr && c.View->back && c.View->icon);
        ASSERT_TRUE(c.View->icon->GetSprite().has_value()) << "a sign stands in for the icon";
        EXPECT_EQ(c.View->back->GetColor(), CommunitiesEmblem::ColorAt(c.BackColor));
        EXPECT_EQ(c.View->icon->GetColor(), CommunitiesEmblem::ColorAt(c.IconColor));
    }
    // The loader was set for this test alone and must not stay behind in the manager for others.
    AssetsManager::Create().Loader.reset();
}

TEST_F(NewspaperWindowTest, MoreEarlierLeadersThanEntriesFillEveryEntryAndLeaveTheRestOut)
{
    std::string leaders;
    for (int i = 1; i <= 5; ++i) {
        // Each pass adds one keyed leader, with a comma before all but the first: `"1": {"cmmnt":
        // {"id": "c1", "nm": "C1"}, "score": 1}` and so on up to 5.
        leaders += (i > 1 ? ", " : "") + std::string("\"") + std::to_string(i) + R"(": {"cmmnt": {"id": "c)" + std::to_string(i)
            + R"(", "nm": "C)" + std::to_string(i) + R"("}, "score": )" + std::to_string(i) + "}";
    }
    NewspaperWindow& window = Open(R"({"community_old_leaders": {)" + leaders + "}}");
    std::vector<std::string> names;
    // The number of entries is the layout's affair, so the loop counts "clans0", "clans1" and on
    // until a node is missing. This relies on the numbering having no gaps.
    for (int i = 0;; ++i) {
        const auto* entry = Entry(window, "clans" + std::to_string(i));
        if (entry == nullptr) {
            break;
        }
        EXPECT_TRUE(Shown(entry));
        names.push_back(TextOf(entry->clanUserName));
    }
    ASSERT_FALSE(names.empty());
    // With five or more entries no leader would be left over, and the test would prove nothing
    // about the surplus.
    ASSERT_LT(names.size(), 5u) << "the layout has fewer entries than this case needs";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Entries count from 0 and leaders from 1, so entry 0 must show "C1".
        EXPECT_EQ(names[i], "C" + std::to_string(i + 1)) << "entries follow the leaders' order";
    }
}

TEST_F(NewspaperWindowTest, FillingTheAuctionClaimsAWaitingRefund)
{
    // The refund has to be waiting before the window opens, because filling the auction is what
    // triggers the claim.
    const engine::json::OrderedMap<int, bool> waiting{{UserDropBox::AUCTION_BACK, true}};
    Game::User->DropBox->Update(&waiting);
    Open(Auction(""));
    ASSERT_TRUE(RunUntil([this] { return Actions().size() >= 2; }, "the refund"));
    const engine::json::Value sent = SentJson(_server.Requests().at(1));
    EXPECT_EQ(sent["action"], "dropbox");
    EXPECT_EQ(sent["id"], UserDropBox::AUCTION_BACK);
}

} // namespace
