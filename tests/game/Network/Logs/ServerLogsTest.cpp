/*
 * Checks which commands ServerLogs queues for game events, by listening to the request manager and
 * keeping the JSON each operation would write. Direct calls cover names, data and the conditions
 * under which nothing is sent; fake hosts cover windows and panels, and the last test follows the
 * logs into a sent batch. ServerLogs is called statically and keeps listeners and the last clip
 * between calls, so the fixture undoes both after each test. Reports of missing translations and
 * of low memory without a uid wait for later frames, which those tests must run by hand.
 */
#include "game/Network/Logs/FakeClips.h"
#include "game/Network/Queries/QueryManagerFixture.h"

#include "Localization/GameLocalization.h"
#include "Network/Logs/ServerLogs.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = engine::json::Value;
using Map = ServerLogsParams::Map;

// Each command handed to the request manager, as its record writes.
class ServerLogsTest : public QueryManagerFixture {
protected:
    ServerLogsTest()
    {
        // The command is written out at the moment it is queued, so the tests can read it without
        // running a frame or having a server answer.
        _added = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Queued.push_back(operation->RequestObject()->Write());
        });
    }

    ~ServerLogsTest() override
    {
        // The handler captures this fixture, so it is detached before the recorded commands go
        // away. The steps after it reset static state that would otherwise reach the next test.
        _added.Dispose();
        ServerLogs::RemoveListeners();
        ServerLogs::ResetLastLogClip();
        GameLocalization::Locale = "en";
    }

    std::vector<std::string> Acts() const
    {
        std::vector<std::string> acts;
        for (const Json& command : Queued) {
            // Most logs share one action and carry their name in act, but showbankpos is itself
            // the action and has no act. Falling back to action lets one list of names cover both
            // forms.
            acts.push_back(command.value("act", command.value("action", "")));
        }
        return acts;
    }

    std::vector<Json> Queued;

private:
    engine::Disposable _added;
};

// One row of the event table: the call to make, and the act and data its single command must
// carry.
struct EventCase {
    std::string Name;
    std::function<void()> Send;
    std::string Act;
    // None when the command carries no "data" at all.
    std::optional<Json> Data;
};

TEST_F(ServerLogsTest, EachEventQueuesOneCommandWithItsActAndData)
{
    // Some rows show choices made from the arguments. A disconnect cause of 3 is appended as
    // "sr0_3", while -1 gives plain "sr0"; a rule id of -1 switches from abr_rule to abr and drops
    // rule_id. Extra parameters are applied last, so an ad_id of 9 in the map replaces the 5
    // passed as argument. An empty object and no data are different results: share_success sends
    // {}, while gv has no data key.
    const std::vector<EventCase> cases{
        {"video", [] { ServerLogs::VideoViewed(); }, "gv", std::nullopt},
        {"share", [] { ServerLogs::ShareSuccess(); }, "share_success", Json::object()},
        {"soft load", [] { ServerLogs::SoftLoadGame(); }, "gsl", std::nullopt},
        {"load", [] { ServerLogs::LoadGame(); }, "gl", std::nullopt},
        {"connect", [] { ServerLogs::SocketConnect(); }, "sr1", std::nullopt},
        {"disconnect cause", [] { ServerLogs::SocketDisconnect(3); }, "sr0_3", std::nullopt},
        {"disconnect other", [] { ServerLogs::SocketDisconnect(-1); }, "sr0", std::nullopt},
        {"socket error", [] { ServerLogs::WebSocketDisconnectOnError(); }, "sr0_we", std::nullopt},
        {"tutorial", [] { ServerLogs::TutorStep("12_mill"); }, "t:12_mill", std::nullopt},
        {"level 3", [] { ServerLogs::OnLevelUp(3); }, "t:34_levelup", std::nullopt},
        {"level 2", [] { ServerLogs::OnLevelUp(2); }, "t:28_levelup", std::nullopt},
        {"rule", [] { ServerLogs::OnActionRuleComplete(4, 12); }, "abr_rule",
            Json{{"type", "complete"}, {"id", 12}, {"rule_id", 4}}},
        {"action itself", [] { ServerLogs::OnActionRuleComplete(-1, 12); }, "abr",
            Json{{"type", "complete"}, {"id", 12}}},
        {"fps", [] { ServerLogs::SendFPS(27); }, "fps", Json{{"val", 27}}},
        {"friends", [] { ServerLogs::OnFriendsLoadError("timeout"); }, "fr_error", Json{{"msg", "timeout"}}},
        {"pay error", [] { ServerLogs::PaymentErrorFromAne("e"); }, "pay_error", Json{{"val", "e"}}},
        {"pay before", [] { ServerLogs::PaymentBefore("gp_12"); }, "pay_before", Json{{"val", "gp_12"}}},
        {"pay success", [] { ServerLogs::PaymentGotGoodAnswerFromServer("s"); }, "pay_success", Json{{"val", "s"}}},
        {"pay fail", [] { ServerLogs::PaymentGotBadAnswerFromServer("f"); }, "pay_fail", Json{{"val", "f"}}},
        {"invite", [] { ServerLogs::InviteSuccessFromLocation("hud"); }, "invite_success", Json{{"val", "hud"}}},
        {"subscriptions", [] { ServerLogs::SendCheckingSubscription(); }, "chsub", std::nullopt},
        {"focus", [] { ServerLogs::SendTryActivateLog(false, true); }, "activ", Json{{"val", false}, {"lock", true}}},
        {"move start", [] { ServerLogs::SendTutorPosStartLog(); }, "tut_pos", Json{{"step", "start"}}},
        {"move choose", [] { ServerLogs::SendTutorPosChooseObjectLog(31, 204); }, "tut_pos",
            Json{{"step", "choose_obj"}, {"obj_id", 31}, {"entity_id", 204}}},
        {"move end", [] { ServerLogs::SendTutorPosEndLog(true); }, "tut_pos", Json{{"step", "end"}, {"result", true}}},
        {"google play", [] { ServerLogs::GooglePlayButtonAction(ServerLogs::CODE_WINDOW_SHOW); }, "gms3",
            Json{{"sn", "gpg"}}},
        {"app store", [] { ServerLogs::AppStoreButtonAction(ServerLogs::CODE_WINDOW_ClICK); }, "mc3",
            Json{{"sn", "gpg"}}},
        {"windows store", [] { ServerLogs::WindowsStoreButtonAction("ms3"); }, "wms3", Json{{"sn", "gpg"}}},
        {"start buy", [] { ServerLogs::StartBuy(305); }, "startBuy", Json{{"pos", 305}}},
        {"social", [] { ServerLogs::SocialConnect("fb"); }, "sc", Json{{"val", "fb"}}},
        {"group", [] { ServerLogs::SocialGroupClick("vk"); }, "sgc", Json{{"val", "vk"}}},
        {"area", [] { ServerLogs::OnChangeArea(1, "u7"); }, "area", Json{{"val", 1}, {"uid", "u7"}}},
        {"advert", [] { ServerLogs::OnAdvertSeen(5); }, "ad_win_seen", Json{{"ad_id", 5}}},
        {"advert replaced id", [] { ServerLogs::OnAdvertSeen(5, Map{{"ad_id", 9}, {"place", "shop"}}); }, "ad_win_seen",
            Json{{"ad_id", 9}, {"place", "shop"}}},
        {"bubble", [] { ServerLogs::OnAdvertBubbleSeen("build", std::nullopt); }, "ad_bubble_seen",
            Json{{"place", "build"}}},
        {"bubble with id", [] { ServerLogs::OnAdvertBubbleSeen("hud", 3, Map{{"x", 1}}); }, "ad_bubble_seen",
            Json{{"place", "hud"}, {"ad_id", 3}, {"x", 1}}},
        {"interstitial", [] { ServerLogs::OnShowInterstitial(Map{{"type_ads", "rewarded"}}); }, "show_int:rewarded",
            std::nullopt},
        {"banner click", [] { ServerLogs::FacebookMarketingBannerClick(Map{{"b", 1}}); }, "mb_click", Json{{"b", 1}}},
        {"banner show", [] { ServerLogs::FacebookMarketingBannerShow(Map{}); }, "mb_show", Json::object()},
        {"preset", [] { ServerLogs::OnPresetAbort(Map{{"p", "x"}}); }, "preset_abort", Json{{"p", "x"}}},
        {"conversion text", [] { ServerLogs::SendAppsFlyerConversionData("conv", "af-1"); }, "af",
            Json{{"data", "conv"}, {"uid", "af-1"}}},
        {"conversion map", [] { ServerLogs::SendAppsFlyerConversionData(Json{{"c", "x"}}, "af-1"); }, "af",
            Json{{"data", {{"c", "x"}}}, {"uid", "af-1"}}},
        {"attribution", [] { ServerLogs::SendAppsFlyerAttributionData("open", "af-1"); }, "af_att",
            Json{{"data", "open"}, {"uid", "af-1"}}},
        {"feedback", [] { ServerLogs::Feedback(4, "a@b.c", "nice"); }, "feedback",
            Json{{"star", 4}, {"email", "a@b.c"}, {"message", "nice"}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // Emptied for each row, so that the size check below counts the commands of this call
        // alone.
        Queued.clear();
        test.Send();
        // An assertion that stops the test, because front() on an empty vector is undefined.
        ASSERT_EQ(Queued.size(), 1U);
        const Json& command = Queued.front();
        EXPECT_EQ(command["action"], "fllogs");
        EXPECT_EQ(command["act"], test.Act);
        if (test.Data) {
            EXPECT_EQ(command["data"], *test.Data);
        } else {
            EXPECT_FALSE(command.contains("data")) << command.dump();
        }
    }
}

// The _reg ending takes the place of the disconnect cause, so 3 and -1 both end as "sr0_reg". The
// soft load keeps its plain name even for such a player.
TEST_F(ServerLogsTest, MarksOfAPlayerRegisteredInThisRunSayReg)
{
    Game::User->WasRegisterFromServer = true;
    ServerLogs::LoadGame();
    ServerLogs::SocketConnect();
    ServerLogs::SocketDisconnect(3);
    ServerLogs::SocketDisconnect(-1);
    ServerLogs::SoftLoadGame();
    EXPECT_EQ(Acts(), (std::vector<std::string>{"gl_reg", "sr1_reg", "sr0_reg", "sr0_reg", "gsl"}));
}

// Covers both a ready-made event and the general SendLog, since each has to hold back when there
// is no uid to send under.
TEST_F(ServerLogsTest, EventsWithoutAUidAreDropped)
{
    struct Case {
        std::string Name;
        std::function<void()> Setup;
    };
    const std::vector<Case> cases{
        {"no player", [] { Game::User.reset(); }},
        {"no registration", [] { Game::User->RegisterData.reset(); }},
        {"no uid", [] { Game::User->RegisterData->Uid.reset(); }},
        {"empty uid", [] { Game::User->RegisterData->Uid = ""; }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // A complete player is rebuilt for each row, because the row before has removed the player
        // or a part of it. Setup then takes away exactly one thing, and that alone must explain
        // the silence.
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>();
        Game::User->RegisterData->Uid = "u42";
        test.Setup();
        ServerLogs::VideoViewed();
        ServerLogs::SendLog("custom", Map{{"k", 1}});
        EXPECT_TRUE(Queued.empty());
    }
}

// Level 1 and a missing level have no mark of their own, and missing bank parameters leave nothing
// to send. The last two calls depend on switches that this test does not turn on.
TEST_F(ServerLogsTest, CallsThatLogNothing)
{
    ServerLogs::OnLevelUp(1);
    ServerLogs::OnLevelUp(std::nullopt);
    ServerLogs::SendBankLogs(std::nullopt);
    ServerLogs::NoContentLog("MapObjectSilentSwitch", 1);
    ServerLogs::NoLocalizeLog("silent_switch_key");
    // Missing translations are reported a frame later, so checking at once would pass even if a
    // report were on its way.
    Frames(2);
    EXPECT_TRUE(Queued.empty()) << "switches of the player are off";
}

// Each pair is read as count before and count after: {5, 0} gives a change c of 0 - 5 = -5 and a
// remainder r of 0, and {2, 5} gives c = 3 and r = 5. Item 9 stays ahead of item 7 because the
// changes keep the order in which they were added.
TEST_F(ServerLogsTest, ItemChangesGoAsOneJsonText)
{
    ServerLogs::ItemChanges changes;
    changes[9] = {5, 0};
    changes[7] = {2, 5};
    ServerLogs::ItemsChanged(changes);

    ASSERT_EQ(Acts(), std::vector<std::string>{"ch_it"});
    const Json& data = Queued.front()["data"]["data"];
    // The changes travel as text inside the data object, not as nested JSON. The check stops the
    // test here, since reading another type as a string would fail less clearly.
    ASSERT_TRUE(data.is_string());
    EXPECT_EQ(data.get<std::string>(), R"({"it":{"9":{"c":-5,"r":0},"7":{"c":3,"r":5}}})");
}

// The class name alone decides what counts as a repeat: the second call is dropped although its
// area is 5 instead of 3. These names are used by no other test here, so earlier reports cannot
// disturb the count.
TEST_F(ServerLogsTest, MissingContentIsReportedOncePerClassName)
{
    Game::User->NoContentLogEnabled = true;
    ServerLogs::NoContentLog("MapObjectOnceA", 3);
    ServerLogs::NoContentLog("MapObjectOnceA", 5);
    ServerLogs::NoContentLog("MapObjectOnceB", 5);

    ASSERT_EQ(Acts(), (std::vector<std::string>{"no_content", "no_content"}));
    EXPECT_EQ(Queued[0]["data"], (Json{{"val", "MapObjectOnceA"}, {"area_id", 3}}));
    EXPECT_EQ(Queued[1]["data"]["val"], "MapObjectOnceB");
}

// Follows three rules in turn: keys are gathered until the next frame, a key is reported once, and
// a change of locale makes it reportable again.
TEST_F(ServerLogsTest, MissingTranslationsOfAFrameGoTogetherOncePerLocale)
{
    LogRecord log;
    Game::User->NoLocalizeLogEnabled = true;
    GameLocalization::Locale = "en";
    // Four calls name three different keys. The repeated frame_key_a must show up once in the
    // command and once among the warnings, with the order of first use kept.
    for (const char* key : {"frame_key_a", "frame_key_b", "frame_key_a", "frame_key_c"}) {
        ServerLogs::NoLocalizeLog(key);
    }
    EXPECT_TRUE(Queued.empty()) << "reported on the next frame";
    Frame();
    ASSERT_EQ(Acts(), std::vector<std::string>{"no_localize"});
    EXPECT_EQ(Queued[0]["data"], (Json{{"val", {"frame_key_a", "frame_key_b", "frame_key_c"}}, {"lang", "en"}}));
    auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "NO LOCALIZE: frame_key_a"), 1);
    auto isReport = [](const std::string& line) { return line.starts_with("NO LOCALIZE: "); };
    // Counts the reports for all keys, so together with the check above it shows one warning for
    // each of the three.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), isReport), 3);

    ServerLogs::NoLocalizeLog("frame_key_b");
    // Frames have to pass before the count means anything, as a repeated report would also be
    // queued only on a later frame.
    Frames(2);
    EXPECT_EQ(Queued.size(), 1U) << "already reported for this locale";

    // The same key is now missing in another language, which is news, so it is sent again with the
    // new lang.
    GameLocalization::Locale = "ru";
    ServerLogs::NoLocalizeLog("frame_key_b");
    Frame();
    ASSERT_EQ(Queued.size(), 2U);
    EXPECT_EQ(Queued[1]["data"], (Json{{"val", {"frame_key_b"}}, {"lang", "ru"}}));
}

// Without a uid the notice cannot be sent, so a timer checks again as time passes and sends once
// the uid is there.
TEST_F(ServerLogsTest, LowMemoryWaitsForTheUidInOneSecondSteps)
{
    Game::User->RegisterData->Uid.reset();
    ServerLogs::OnLowMemory();
    ServerLogs::OnLowMemory();
    // Three seconds give the timer several chances to send too early while the uid is still
    // missing.
    Frames(3, 1.0f);
    EXPECT_TRUE(Queued.empty());

    Game::User->RegisterData->Uid = "u42";
    // A single step of one second is enough for the waiting notice to go out. Two notices came in,
    // but they share one timer and so give one command.
    Frame(1.0f);
    EXPECT_EQ(Acts(), std::vector<std::string>{"mem"}) << "one timer, however many notices";
    Frames(3, 1.0f);
    EXPECT_EQ(Queued.size(), 1U) << "the timer stopped";

    // With the uid known no timer is needed, and the command is queued before another frame runs.
    ServerLogs::OnLowMemory();
    EXPECT_EQ(Queued.size(), 2U) << "sent at once with a uid";
}

TEST_F(ServerLogsTest, LowMemoryTimerStopsWithTheGame)
{
    Game::User->RegisterData->Uid.reset();
    ServerLogs::OnLowMemory();
    // The wait is tied to the game's object, so destroying that object must end it.
    engine::Object::DestroyImmediate(&Game::Instance()->GetGameObject());
    Frame(1.0f);
    // The uid arrives only after the game is gone. A timer still running would send within the two
    // seconds that follow, as the test before this one shows.
    Game::User->RegisterData->Uid = "u42";
    Frames(2, 1.0f);
    EXPECT_TRUE(Queued.empty());
}

// Adds two hosts and subscribes ServerLogs to them, so a test logs a window or panel by calling
// Open or Close on the matching host.
class ServerLogsClipTest : public ServerLogsTest {
protected:
    // The hosts are declared further down but are already built when this body runs, as members
    // are constructed before it.
    ServerLogsClipTest() { ServerLogs::OnMainSceneLoaded(Windows, Panels); }

    FakeClipHost Windows;
    FakeClipHost Panels;
};

TEST_F(ServerLogsClipTest, WindowOpeningAlsoReportsItsBankPositionsOrItsValue)
{
    struct Case {
        std::string Name;
        Map Extra;
        std::vector<std::string> Acts;
    };
    // At most one extra command follows winOpen. Bank positions are looked at first, so a map with
    // both pos and val gives showbankpos and no w_show; a map with only tab gives neither.
    const std::vector<Case> cases{
        {"positions win over a value", Map{{"pos", "3:4"}, {"val", 1}}, {"winOpen", "showbankpos"}},
        {"a value alone", Map{{"val", "upgr_silo"}}, {"winOpen", "w_show"}},
        {"neither", Map{{"tab", 2}}, {"winOpen"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Queued.clear();
        FakeClip window(FakeClip::Kind::Window, "SomeWindow", test.Extra);
        Windows.Open(&window);
        ASSERT_EQ(Acts(), test.Acts);
        // Both commands must carry the same full data, the window's name plus its extras, so one
        // expected object serves for each of them.
        Json expected{{"win", "SomeWindow"}};
        for (const auto& [key, value] : test.Extra) {
            expected[key] = value;
        }
        for (const Json& command : Queued) {
            EXPECT_EQ(command["data"], expected);
        }
    }
}

// A clip without parameters is neither logged nor remembered, so opening SilentWindow after
// ShopWindow leaves ShopWindow as the last window. A null clip is ignored in the same way.
TEST_F(ServerLogsClipTest, WindowsAreLoggedAndRememberedOnlyWithParameters)
{
    LogRecord log;
    FakeClip silent(FakeClip::Kind::Window, "SilentWindow", std::nullopt);
    FakeClip shop(FakeClip::Kind::Window, "ShopWindow", Map{{"tab", 2}});
    Windows.Open(&shop);
    Windows.Open(&silent);
    Windows.Open(nullptr);
    EXPECT_EQ(ServerLogs::GetLastWindow(), "ShopWindow");

    // Changed between opening and closing, to show that the parameters are asked for again at
    // closing instead of being kept from the opening: tab goes from 2 to 3.
    shop.SetExtra(Map{{"tab", 3}});
    Windows.Close(&shop);
    Windows.Close(&silent);
    Windows.Close(nullptr);
    ASSERT_EQ(Acts(), (std::vector<std::string>{"winOpen", "winClose"}));
    EXPECT_EQ(Queued[1]["data"], (Json{{"win", "ShopWindow"}, {"tab", 3}})) << "parameters taken at closing";
    std::vector<std::string> lines;
    // Other code may write to the same log, so only the lines that start with a window act are
    // compared.
    for (const std::string& line : log.Texts(engine::LogLevel::Info)) {
        if (line.starts_with("[win")) {
            lines.push_back(line);
        }
    }
    EXPECT_EQ(lines,
        (std::vector<std::string>{"[winOpen] win : ShopWindow, tab : 2", "[winClose] win : ShopWindow, tab : 3"}));
    EXPECT_EQ(ServerLogs::GetLastWindow(), "ShopWindow") << "closing forgets nothing";

    // The clip object still exists here, but its token has expired, and that is enough for the
    // window to be forgotten.
    shop.Destroy();
    EXPECT_EQ(ServerLogs::GetLastWindow(), std::nullopt);
}

// The pos adds a showbankpos on opening but not on closing, which is why the list holds it once.
// SilentPanel, opened later, does not displace ProductionPanel as the source of the last
// parameters.
TEST_F(ServerLogsClipTest, PanelsAreLoggedAndTheLastOneLendsItsParameters)
{
    FakeClip panel(FakeClip::Kind::Panel, "ProductionPanel", Map{{"pos", "8"}});
    FakeClip silent(FakeClip::Kind::Panel, "SilentPanel", std::nullopt);
    Panels.Open(&panel);
    Panels.Open(&silent);
    Panels.Close(&panel);
    ASSERT_EQ(Acts(), (std::vector<std::string>{"panelOpen", "showbankpos", "panelClose"}));
    EXPECT_EQ(Queued[1]["data"], (Json{{"panel", "ProductionPanel"}, {"pos", "8"}}));

    auto last = ServerLogs::GetLastLogParams();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->at("panel"), "ProductionPanel");
    // Forgets the clip while it is still alive, unlike the case below, where the token has ended.
    ServerLogs::ResetLastLogClip();
    EXPECT_FALSE(ServerLogs::GetLastLogParams().has_value());

    // Opened again because the reset cleared the memory; otherwise the check after Destroy would
    // pass without testing the token.
    Panels.Open(&panel);
    panel.Destroy();
    EXPECT_FALSE(ServerLogs::GetLastLogParams().has_value()) << "a destroyed panel is never reached";
    EXPECT_EQ(ServerLogs::GetLastWindow(), std::nullopt) << "panels are not windows";
}

// Removal must detach both hosts and must also allow a later subscription.
TEST_F(ServerLogsClipTest, NothingIsLoggedAfterTheListenersAreRemoved)
{
    ServerLogs::RemoveListeners();
    EXPECT_EQ(Windows.Listeners() + Panels.Listeners(), 0U);
    FakeClip window(FakeClip::Kind::Window, "LateWindow", Map{{"val", 1}});
    Windows.Open(&window);
    Panels.Open(&window);
    EXPECT_TRUE(Queued.empty());

    // The exact pair of commands also shows that each opening is handled once. A doubled
    // subscription would give four.
    ServerLogs::OnMainSceneLoaded(Windows, Panels);
    Windows.Open(&window);
    EXPECT_EQ(Acts(), (std::vector<std::string>{"winOpen", "w_show"}));
}

// Takes the logs past the queue: three commands wait for a frame, then leave as one request that
// keeps their order.
TEST_F(ServerLogsClipTest, LogsRideInTheNextBatchThatNamesTheLastWindow)
{
    FakeClip bank(FakeClip::Kind::Window, "BankWindow", Map{{"pos", "3:4"}});
    Windows.Open(&bank);
    ServerLogs::VideoViewed();
    EXPECT_EQ(_server.Count(), 0U) << "nothing leaves before the next frame";

    // Stops the test if no request arrives, because the next line reads the first one.
    ASSERT_TRUE(RunUntil([&] { return _server.Count() == 1; }));
    Json batch = SentJson(_server.Requests()[0]);
    EXPECT_EQ(batch["action"], "requests");
    // The window's name is placed on the batch itself, beside the list of requests, as well as in
    // the data of the window's own logs.
    EXPECT_EQ(batch["win"], "BankWindow");
    const Json& requests = batch["requests"];
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0]["act"], "winOpen");
    EXPECT_EQ(requests[0]["data"], (Json{{"win", "BankWindow"}, {"pos", "3:4"}}));
    // Here the name stands in action, where the logs around it carry theirs in act.
    EXPECT_EQ(requests[1]["action"], "showbankpos");
    EXPECT_EQ(requests[1]["data"], requests[0]["data"]);
    EXPECT_EQ(requests[2]["act"], "gv");
    EXPECT_FALSE(requests[2].contains("data"));
    for (const Json& request : requests) {
        EXPECT_FALSE(request.contains("uid")) << "only the batch names the player";
    }
}

} // namespace
