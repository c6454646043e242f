/*
 * Checks the start-up step that asks a server for its settings and spreads the answer over the
 * query manager, the game's global switches and a set of callbacks. The fixture replaces the
 * callbacks with ones that append a line to Calls, so a test can see which ran, with what and in
 * which order. Some tests go through Run, which includes the request, redirects and errors; others
 * build an answer and hand it straight to Apply. The saved copy of the switches also serves as the
 * expected value where nothing may change.
 */
#include "Network/Queries/Operations/Api/Session/BackendServerStep.h"

#include "GameLogger.h"

#include "game/Network/Queries/QueryManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = engine::json::Value;

// The switches the start-up answer sets, put back after each test.
struct GameSwitches {
    // The initialisers copy the globals while the fixture is being built, so they hold the values
    // from before the test body. A switch that the step newly sets needs a member here and a line
    // in the destructor, or its value leaks into later tests.
    bool IsSimpleProductions = Game::IsSimpleProductions;
    int IntrioIndex = Game::IntrioIndex;
    bool IsNewTouchOrder = Game::IsNewTouchOrder;
    bool IsNeedProductionLoader = Game::IsNeedProductionLoader;
    bool IsSubscribeRenew = Game::IsSubscribeRenew;
    bool DeleteCachedCatalogsIfError = Game::DeleteCachedCatalogsIfError;
    int MapHomeVersion = Game::MapHomeVersion;
    bool ShowConsent = Game::ShowConsent;
    float TabletScale = Game::TabletScale;
    float PCScale = Game::PCScale;
    bool IsNativeQuit = Game::IsNativeQuit;
    int LoadMapTargetFps = Game::LOAD_MAP_TARGET_FPS;
    int CrashlogDelay = GameLogger::CrashlogDelay;

    ~GameSwitches()
    {
        Game::IsSimpleProductions = IsSimpleProductions;
        Game::IntrioIndex = IntrioIndex;
        Game::IsNewTouchOrder = IsNewTouchOrder;
        Game::IsNeedProductionLoader = IsNeedProductionLoader;
        Game::IsSubscribeRenew = IsSubscribeRenew;
        Game::DeleteCachedCatalogsIfError = DeleteCachedCatalogsIfError;
        Game::MapHomeVersion = MapHomeVersion;
        Game::ShowConsent = ShowConsent;
        Game::TabletScale = TabletScale;
        Game::PCScale = PCScale;
        Game::IsNativeQuit = IsNativeQuit;
        Game::LOAD_MAP_TARGET_FPS = LoadMapTargetFps;
        GameLogger::CrashlogDelay = CrashlogDelay;
    }
};

class BackendServerStepTest : public QueryManagerFixture {
protected:
    BackendServerStepTest()
    {
        _targets.Device = [] { return ServerDeviceInfo{}; };
        _targets.InitLogger = [this](int max, const std::string& url) {
            Calls.push_back("logger " + std::to_string(max) + " " + url);
        };
        _targets.ConfigureAssets = [this](const GetServerResponse& answer) {
            Calls.push_back("assets " + answer.PartsUrl.value_or("null"));
        };
        _targets.SwitchFastLoadOn = [this] { Calls.emplace_back("fast load"); };
        _targets.SetAdvertTestSuite = [this](bool on) { Calls.push_back(std::string("test suite ") + (on ? "on" : "off")); };
        _targets.SetNeedSendShowAdvert = [this](bool on) { Calls.push_back(std::string("show advert ") + (on ? "on" : "off")); };
        _targets.SetPingInterval = [this](int seconds) { Calls.push_back("ping " + std::to_string(seconds)); };
        _targets.StartSockets = [this](const GetServerResponse& answer) {
            Calls.push_back("sockets " + std::to_string(answer.SocketType) + " " + std::to_string(answer.Msrv.Servers.size()));
        };
    }

    // Runs the step against scripted answers; true when it resolved.
    std::optional<bool> Run()
    {
        // Empty until a callback has run, then true for success and false for an exception.
        // Callers compare with EXPECT_EQ because an optional holding false would still pass
        // EXPECT_TRUE.
        std::optional<bool> resolved;
        BackendServerStep::GetBackendServer(Manager(), _targets)
            .Then([&] { resolved = true; }, [&](const std::exception_ptr&) { resolved = false; });
        RunUntil([&] { return resolved.has_value(); });
        return resolved;
    }

    static GetServerResponse Answer(const Json& json)
    {
        return engine::json::FromText<GetServerResponse>(json.dump()).value();
    }

    std::string At(const std::string& path) const { return _server.BaseUrl() + path; }
    void Reply(Json answer) { _server.Push({200, answer.dump()}); }

    GameSwitches _switches;
    BackendServerStep::Targets _targets;
    std::vector<std::string> Calls;
};

TEST_F(BackendServerStepTest, TheAnswerConfiguresTheClient)
{
    Game::SessionKey = 77;
    Manager().DefaultRequestTimeout = 9;
    Manager().BetweenAttemptsTimeout = 0.25f;
    Json answer = Json::parse(R"({"timeout": 0, "attempts": 3, "crashlog_tm": 30, "fps": 50, "max_crash_for_session": 4,
        "crash_url": "http://crash/", "partsurl": "http://parts/", "show_uid": true, "consent": false,
        "is_test_suite": true, "tablet_scale": 1.5, "pc_scale": 0, "load_map_target_fps": 20, "ping_int": 30,
        "simple_animation": 1, "new_touch": -1, "prod_load": 0, "sub_renew": 2, "del_cach": false, "new_map": 2,
        "intro": 0, "native_quit": true, "socket_type": 2, "msrv": {"servers": {"a": {}, "b": {}}}})");
    // Naming the address already in use keeps the step from asking again, hence the single request
    // below.
    answer["server"] = Manager().Server;
    Reply(answer);
    LogRecord log;
    EXPECT_EQ(Run(), true);

    EXPECT_EQ(_server.Count(), 1u);
    // A timeout of 0 counts as not given, so 9 stays; attempts_timeout is absent, so 0.25 stays.
    EXPECT_EQ(Manager().DefaultRequestTimeout, 9);
    EXPECT_EQ(Manager().BetweenAttemptsTimeout, 0.25f);
    EXPECT_EQ(Manager().Attempts, 3);
    EXPECT_TRUE(Manager().ShowUidInGet);
    EXPECT_FALSE(Game::SessionKey);
    EXPECT_EQ(GameLogger::CrashlogDelay, 30);
    EXPECT_EQ(_application.TargetFrameRate(), 50);
    EXPECT_FALSE(Game::ShowConsent);
    EXPECT_EQ(Game::TabletScale, 1.5f);
    EXPECT_EQ(Game::PCScale, _switches.PCScale);
    EXPECT_EQ(Game::LOAD_MAP_TARGET_FPS, 20);
    EXPECT_TRUE(Game::IsSimpleProductions);
    // The keys simple_animation, new_touch, prod_load and sub_renew have three states: 1 and 2
    // turn a switch on, -1 turns it off, and 0 leaves it as it was, which the next line checks
    // against the saved value.
    EXPECT_FALSE(Game::IsNewTouchOrder);
    EXPECT_EQ(Game::IsNeedProductionLoader, _switches.IsNeedProductionLoader);
    EXPECT_TRUE(Game::IsSubscribeRenew);
    EXPECT_FALSE(Game::DeleteCachedCatalogsIfError);
    EXPECT_EQ(Game::MapHomeVersion, 2);
    EXPECT_EQ(Game::IntrioIndex, 0);
    EXPECT_TRUE(Game::IsNativeQuit);
    // The whole list is compared, so the order of the calls is fixed too, and fast load must stay
    // silent because its key is absent. The last entry reads socket type 2 and two servers, a and
    // b.
    EXPECT_EQ(Calls, (std::vector<std::string>{"logger 4 http://crash/", "assets http://parts/", "test suite on",
                         "ping 30", "sockets 2 2"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug).back(), "GetBackendServer");
}

TEST_F(BackendServerStepTest, PauseAndTimeoutChangeOnlyWhenGiven)
{
    struct Case {
        Json Answer;
        int Timeout;
        float Pause;
        int Attempts;
    };
    // Zero means different things for the two: attempts_timeout 0 is a real pause and replaces
    // 0.5, whereas timeout 0 is ignored and 5 stays. The empty object shows that absent keys
    // change neither.
    for (const auto& test : std::vector<Case>{{Json::object(), 5, 0.5f, 0},
             {{{"attempts_timeout", 0}, {"timeout", 0}}, 5, 0.0f, 0},
             {{{"attempts_timeout", 1.5}, {"timeout", 8}, {"attempts", 2}}, 8, 1.5f, 2}}) {
        SCOPED_TRACE(test.Answer.dump());
        Manager().DefaultRequestTimeout = 5;
        Manager().BetweenAttemptsTimeout = 0.5f;
        Manager().Attempts = 0;
        BackendServerStep::Apply(Answer(test.Answer), Manager(), _targets);
        EXPECT_EQ(Manager().DefaultRequestTimeout, test.Timeout);
        EXPECT_EQ(Manager().BetweenAttemptsTimeout, test.Pause);
        EXPECT_EQ(Manager().Attempts, test.Attempts);
    }
}

TEST_F(BackendServerStepTest, AScaleUpToTheSmallestFloatCountsAsUnset)
{
    // denorm_min is the smallest positive float. It and its negative leave 1.25 in place, while
    // twice that value is already applied, so the limit is strict and works on the magnitude.
    constexpr float smallest = std::numeric_limits<float>::denorm_min();
    for (const float scale : {smallest, -smallest, 2 * smallest, 0.75f}) {
        SCOPED_TRACE(scale);
        Game::TabletScale = 1.25f;
        Game::PCScale = 1.25f;
        BackendServerStep::Apply(Answer({{"tablet_scale", scale}, {"pc_scale", scale}}), Manager(), _targets);
        const float expected = std::abs(scale) > smallest ? scale : 1.25f;
        EXPECT_EQ(Game::TabletScale, expected);
        EXPECT_EQ(Game::PCScale, expected);
    }
}

TEST_F(BackendServerStepTest, FastLoadNeedsAQuickEnoughAnswer)
{
    struct Case {
        bool FastLoad;
        float Limit;
        float ParseTime;
        bool On;
    };
    // A limit of 0 switches the time check off, so even 3.0 passes. With a limit of 0.5, a parse
    // time of 0.1 passes and 0.9 does not. Without the flag nothing is switched on.
    for (const auto& test : std::vector<Case>{
             {true, 0.0f, 3.0f, true}, {true, 0.5f, 0.1f, true}, {true, 0.5f, 0.9f, false}, {false, 0.0f, 0.0f, false}}) {
        SCOPED_TRACE(test.Limit);
        Calls.clear();
        auto answer = Answer({{"fast_load_2", test.FastLoad}, {"parse_server_resp_tm", test.Limit}});
        // Set by hand after parsing, so the result does not depend on how fast the machine is.
        answer.ParseTime = test.ParseTime;
        BackendServerStep::Apply(answer, Manager(), _targets);
        EXPECT_EQ(std::find(Calls.begin(), Calls.end(), "fast load") != Calls.end(), test.On);
    }
}

TEST_F(BackendServerStepTest, AnotherAddressIsAskedAgainBeforeAnythingIsApplied)
{
    // The first answer names another address, so its attempts 7 and ping 11 must be dropped. The
    // second names the address it was asked at, which ends the search, and its attempts 2 is
    // applied.
    Reply({{"server", At("second/")}, {"attempts", 7}, {"ping_int", 11}});
    Reply({{"server", At("second/")}, {"attempts", 2}});
    LogRecord log;
    EXPECT_EQ(Run(), true);

    auto requests = _server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Target.rfind("/api.php?", 0), 0u);
    EXPECT_EQ(requests[1].Target.rfind("/second/api.php?", 0), 0u);
    EXPECT_EQ(SentJson(requests[1])["action"], "server");
    EXPECT_EQ(Manager().Server, At("second/"));
    EXPECT_EQ(Manager().Attempts, 2);
    EXPECT_EQ(std::count(Calls.begin(), Calls.end(), "ping 11"), 0);
    auto debug = log.Texts(engine::LogLevel::Debug);
    EXPECT_NE(std::find(debug.begin(), debug.end(), "New Entry Point " + At("second/")), debug.end());
}

TEST_F(BackendServerStepTest, AServerThatKeepsRedirectingEndsWithTheConnectionError)
{
    Game::IsLoaded.SetValue(false);
    _screens->Preloader = true;
    // Every answer points somewhere new, so the redirect limit has to end the chain. Ten answers
    // cover a MAX_REDIRECTS of up to 9; a larger limit needs more of them.
    for (int hop = 1; hop <= 10; ++hop) {
        Reply({{"server", At("hop" + std::to_string(hop) + "/")}, {"attempts", 7}});
    }
    LogRecord log;
    EXPECT_EQ(Run(), false);
    Settle();

    EXPECT_EQ(_server.Count(), static_cast<std::size_t>(BackendServerStep::MAX_REDIRECTS + 1));
    EXPECT_EQ(_screens->Calls, std::vector<std::string>{"preloader GameLogic"});
    EXPECT_EQ(Manager().Attempts, 0);
    EXPECT_TRUE(Calls.empty());
    auto errors = log.Texts(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "GetBackendServer Error"), errors.end());

    // Its button starts the game anew rather than resending nothing.
    _screens->Press();
    EXPECT_EQ(_screens->Calls.back(), "reload same-ssk forced");
}

TEST_F(BackendServerStepTest, AnErrorAnswerFailsTheStepAndAppliesNothing)
{
    // The error outranks the rest of the answer: the other address is not asked and intro is not
    // taken over.
    Reply({{"error", "maintenance"}, {"server", At("other/")}, {"intro", 5}});
    EXPECT_EQ(Run(), false);
    EXPECT_EQ(_server.Count(), 1u);
    EXPECT_EQ(Game::IntrioIndex, _switches.IntrioIndex);
    EXPECT_TRUE(Calls.empty());
}

} // namespace
