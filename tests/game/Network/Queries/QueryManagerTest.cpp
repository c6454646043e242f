#include "game/Network/Queries/QueryManagerFixture.h"

#include "BuildSettings/BuildSettings.h"
#include "BuildSettings/GameConsts.h"
#include "BuildSettings/NetworkSettings.h"
#include "BuildSettings/SigningSettings.h"
#include "Network/Queries/Operations/Api/Cheat/CheatGetItemOperation.h"
#include "Network/Queries/Operations/Api/Cheat/CheatLevelUpOperation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Compression.h"
#include "engine/io/Crypt.h"
#include "engine/io/Reachability.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::json::Value;
using namespace std::chrono_literals;

std::shared_ptr<CheatGetItemOperation> Command(int itemId) { return std::make_shared<CheatGetItemOperation>(itemId, 1); }

// The path and query pairs of a request target such as "/api.php?rnd=5&uid=u".
struct Target {
    std::string Path;
    std::vector<std::pair<std::string, std::string>> Query;

    explicit Target(const std::string& target)
    {
        auto question = target.find('?');
        Path = target.substr(0, question);
        std::string rest = question == std::string::npos ? "" : target.substr(question + 1);
        while (!rest.empty()) {
            auto amp = rest.find('&');
            std::string pair = rest.substr(0, amp);
            auto equals = pair.find('=');
            Query.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
            rest = amp == std::string::npos ? "" : rest.substr(amp + 1);
        }
    }

    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& pair : Query) {
            keys.push_back(pair.first);
        }
        return keys;
    }
};

// Log lines with the game time at which they were written.
class TimedLog {
public:
    TimedLog()
        : _sink(engine::Log::AddSink([this](engine::LogLevel, std::string_view text) {
            _lines.emplace_back(engine::Time::Now(), std::string(text));
        }))
    {
    }
    ~TimedLog() { engine::Log::RemoveSink(_sink); }

    std::vector<double> TimesOf(std::string_view start) const
    {
        std::vector<double> times;
        for (const auto& [time, text] : _lines) {
            if (text.starts_with(start)) {
                times.push_back(time);
            }
        }
        return times;
    }

private:
    int _sink;
    std::vector<std::pair<double, std::string>> _lines;
};

std::size_t CountStarting(const std::vector<std::string>& lines, std::string_view start)
{
    std::size_t count = 0;
    for (const auto& line : lines) {
        count += line.starts_with(start) ? 1 : 0;
    }
    return count;
}

bool AnyContains(const std::vector<std::string>& lines, std::string_view part)
{
    for (const auto& line : lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class QueryManagerTest : public QueryManagerFixture {};

// --- Batching

TEST_F(QueryManagerTest, CommandsOfOneFrameLeaveAsOneBatchWhoseAnswersAreAppliedInOrder)
{
    _server.Push({200, R"({"responses":[{"message":"a"},{"message":"b"},{"message":"c"}]})"});
    std::vector<std::size_t> appliedWhenResolved;
    for (int id : {1, 2, 3}) {
        Manager().MultiRequest(Command(id)).Then([this, &appliedWhenResolved] { appliedWhenResolved.push_back(Updated.size()); });
    }

    ASSERT_TRUE(RunUntil([&] { return appliedWhenResolved.size() == 3; }));

    ASSERT_EQ(_server.Count(), 1U);
    Value sent = SentJson(_server.Requests()[0]);
    EXPECT_EQ(sent["action"], "requests");
    ASSERT_EQ(sent["requests"].size(), 3U);
    EXPECT_EQ(sent["requests"][2]["item"], 3);
    ASSERT_EQ(Updated.size(), 3U);
    EXPECT_EQ(Updated[0].Message, "a");
    EXPECT_EQ(Updated[2].Message, "c");
    EXPECT_EQ(appliedWhenResolved, (std::vector<std::size_t>{3, 3, 3}));
}

TEST_F(QueryManagerTest, ACommandHandedOverWhileABatchIsOnItsWayLeavesAfterThatAnswerIsApplied)
{
    _server.Push({200, R"({"responses":[{"message":"first"}]})", false, 300});
    LogRecord log;
    std::size_t postsWhenFirstApplied = 0;
    for (int id : {1, 2, 3}) {
        Manager().MultiRequest(Command(id)).Then([&] {
            postsWhenFirstApplied = CountStarting(log.Texts(engine::LogLevel::Debug), "[QueryManager] --> SendWebRequest");
        });
    }
    ASSERT_TRUE(RunUntil([&] { return _server.Count() == 1; }));
    bool fourthDone = false;
    Manager().MultiRequest(Command(4)).Then([&] { fourthDone = true; });

    ASSERT_TRUE(RunUntil([&] { return fourthDone; }));

    ASSERT_EQ(_server.Count(), 2U);
    EXPECT_EQ(postsWhenFirstApplied, 1U);
    Value second = SentJson(_server.Requests()[1]);
    ASSERT_EQ(second["requests"].size(), 1U);
    EXPECT_EQ(second["requests"][0]["item"], 4);
}

TEST_F(QueryManagerTest, ACommandSentAloneFollowsTheCommandsWaitingForTheNextFrame)
{
    _server.Push({200, "{}"});
    _server.Push({200, R"({"message":"alone"})"});
    Manager().MultiRequest(Command(1));
    Manager().MultiRequest(Command(2));
    std::shared_ptr<BaseApiResponse> answer;

    Manager().RequestPromise(Command(3), false).Then([&](const std::shared_ptr<BaseApiResponse>& record) { answer = record; });

    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }));
    ASSERT_EQ(_server.Count(), 2U);
    Value batch = SentJson(_server.Requests()[0]);
    EXPECT_EQ(batch["action"], "requests");
    EXPECT_EQ(batch["requests"].size(), 2U);
    EXPECT_EQ(SentJson(_server.Requests()[1])["item"], 3);
    EXPECT_EQ(answer->Message, "alone");
    Settle();
    EXPECT_EQ(_server.Count(), 2U) << "the batch left once";
}

TEST_F(QueryManagerTest, EveryCommandIsAnnouncedOnceAndTheBatchItselfNever)
{
    std::vector<std::string> announced;
    Manager().OnAddOperation.Add([&](const std::shared_ptr<IOperation>& operation) {
        announced.push_back(operation->ToString().substr(0, operation->ToString().find(']') + 1));
    });
    bool done = false;
    Manager().MultiRequest(Command(1));
    Manager().RequestPromise(std::make_shared<CheatLevelUpOperation>(), false).Then([&](const auto&) { done = true; });

    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(announced, (std::vector<std::string>{"[CheatGetItemOperation]", "[CheatLevelUpOperation]"}));
}

TEST_F(QueryManagerTest, TheFarmEditorBuildQueuesNothing)
{
    BuildSettings::SetGameType(GameTypeEnum::FarmEditor);
    int announced = 0;
    Manager().OnAddOperation.Add([&](const std::shared_ptr<IOperation>&) { ++announced; });

    auto promise = Manager().MultiRequestNotFarmEditor(Command(1));
    BuildSettings::SetGameType(GameTypeEnum::Farm);

    EXPECT_TRUE(promise.IsResolved());
    EXPECT_EQ(announced, 0);
    Settle(5);
    EXPECT_EQ(_server.Count(), 0U);
}

// --- Signing, URL and sequence numbers

TEST_F(QueryManagerTest, TheBodyIsTheSignatureOfTheJsonAndSaltFollowedByTheJson)
{
    bool done = false;
    Manager().RequestPromise(Command(5), false).Then([&](const auto&) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));

    const auto request = _server.Requests().at(0);
    const std::string json = request.Body.substr(32);
    EXPECT_EQ(request.Body.substr(0, 32), engine::Md5Hex(json + SigningSettings::Salt()));
    EXPECT_EQ(json, Value::parse(json).dump()) << "compact, as written";
    EXPECT_EQ(request.ContentType, "application/json");
    Target target(request.Target);
    EXPECT_EQ(target.Path, "/api.php");
    ASSERT_EQ(target.Keys(), (std::vector<std::string>{"rnd"}));
    const long long rnd = std::stoll(target.Query[0].second);
    EXPECT_GE(rnd, 1);
    EXPECT_LT(rnd, std::numeric_limits<std::int32_t>::max());
}

TEST_F(QueryManagerTest, TheUidJoinsTheQueryWhenTheServerAsksForIt)
{
    Manager().ShowUidInGet = true;
    bool done = false;
    Manager().RequestPromise(Command(5), false).Then([&](const auto&) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));

    Target target(_server.Requests().at(0).Target);
    EXPECT_EQ(target.Keys(), (std::vector<std::string>{"rnd", "uid"}));
    EXPECT_EQ(target.Query[1].second, "u42");
}

TEST_F(QueryManagerTest, AResentCommandIsSignedIdenticallyUnderANewRnd)
{
    Manager().Attempts = 1;
    _server.Push({500, "oops"});
    LogRecord log;
    bool done = false;
    Manager().RequestPromise(Command(5), false).Then([&](const auto&) { done = true; });

    ASSERT_TRUE(RunUntil([&] { return done; }));

    const auto requests = _server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].Body, requests[1].Body);
    EXPECT_EQ(SentJson(requests[1])["seq"], 1);
    EXPECT_NE(Target(requests[0].Target).Query[0].second, Target(requests[1].Target).Query[0].second);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"[QueryManager] request.respoinseCode = 500"}));
    EXPECT_TRUE(AnyContains(log.Texts(engine::LogLevel::Warning), "[QueryManager] request.attempWarning 1"));
}

TEST_F(QueryManagerTest, EveryNumberedPostTakesTheNextSequenceNumber)
{
    int answered = 0;
    for (int id : {1, 2, 3}) {
        Manager().RequestPromise(Command(id), false).Then([&](const auto&) { ++answered; });
    }
    ASSERT_TRUE(RunUntil([&] { return answered == 3; }));

    const auto requests = _server.Requests();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(SentJson(requests[i])["seq"], i + 1);
    }
    EXPECT_EQ(Manager().GetSequence(), 4U);
}

// --- Answer lines

TEST_F(QueryManagerTest, EveryNonEmptyAnswerLineBecomesOneRecordInLineOrder)
{
    struct LinesCase {
        std::string Body;
        std::vector<std::string> Messages;
    };
    const std::vector<LinesCase> cases{
        {"{\"message\":\"1\"}\n{\"message\":\"2\"}\n{\"message\":\"3\"}", {"1", "2", "3"}},
        {"{\"message\":\"1\"}\n", {"1"}},
        {"\n\n{\"message\":\"1\"}\n\n", {"1"}},
        {"", {}},
    };
    for (const auto& lines : cases) {
        _server.Push({200, lines.Body});
        std::optional<std::vector<std::string>> messages;
        Manager().RequestWithMultiResponse(Command(1), false).Then([&](const CheatGetItemOperation::ResponseList& records) {
            messages.emplace();
            for (const auto& record : records) {
                messages->push_back(record->Message.value_or(""));
            }
        });
        ASSERT_TRUE(RunUntil([&] { return messages.has_value(); }));
        EXPECT_EQ(*messages, lines.Messages) << lines.Body;
    }
}

TEST_F(QueryManagerTest, AnAnswerWithoutRecordsResolvesTheSingleEntryWithNone)
{
    _server.Push({200, ""});
    bool resolved = false;
    std::shared_ptr<BaseApiResponse> record = std::make_shared<BaseApiResponse>();
    Manager().RequestPromise(Command(1), false).Then([&](const std::shared_ptr<BaseApiResponse>& answer) {
        resolved = true;
        record = answer;
    });

    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    EXPECT_EQ(record, nullptr);
}

TEST_F(QueryManagerTest, LongAnswerLinesAreNotCopiedIntoTheLog)
{
    auto lineOf = [](std::size_t length) {
        std::string line = R"({"message":"")";
        line.insert(line.size() - 2, std::string(length - line.size(), 'x'));
        return line;
    };
    const std::string whole = lineOf(8095);
    const std::string tooLong = lineOf(8096);
    ASSERT_EQ(tooLong.size(), 8096U);
    _server.Push({200, whole + "\n" + tooLong});
    LogRecord log;
    bool done = false;
    Manager().RequestWithMultiResponse(Command(1), false).Then([&](const auto& records) { done = records.size() == 2; });

    ASSERT_TRUE(RunUntil([&] { return done; }));
    const auto lines = log.Texts(engine::LogLevel::Debug);
    const std::string head = "[QueryManager] <-- Response [CheatGetItemOperation] [1] [cheat_items]\r\n";
    EXPECT_NE(std::find(lines.begin(), lines.end(), head + whole), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), head + "[Too Long Response String]"), lines.end());
}

TEST_F(QueryManagerTest, CredentialsAreMaskedInTheLoggedRequestAndAnswer)
{
    _server.Push({200, R"({"forcechangeuid":{"uid":"n","auth_key":"fresh-secret"}})"});
    LogRecord log;
    bool done = false;
    Manager().RequestPromise(Command(1), false).Then([&](const auto&) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));

    for (const auto& [level, text] : log.Lines()) {
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    }
    const auto lines = log.Texts(engine::LogLevel::Debug);
    EXPECT_TRUE(AnyContains(lines, R"("auth_key":"***")"));
    EXPECT_TRUE(AnyContains(lines, "[QueryManager] --> Request " + _server.BaseUrl() + "api.php?rnd="));
    EXPECT_TRUE(AnyContains(lines, " [CheatGetItemOperation] [1] [cheat_items]\r\n{"));
}

TEST_F(QueryManagerTest, AServerWarningIsLoggedAndTheAnswerStillDelivered)
{
    _server.Push({200, R"({"warn":"careful","message":"m"})"});
    LogRecord log;
    std::shared_ptr<BaseApiResponse> answer;
    Manager().RequestPromise(Command(1), false).Then([&](const std::shared_ptr<BaseApiResponse>& record) { answer = record; });

    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }));
    EXPECT_EQ(answer->Message, "m");
    EXPECT_TRUE(AnyContains(log.Texts(engine::LogLevel::Warning),
        "[QueryManager]  <-- Response Warring careful [CheatGetItemOperation] [1] [cheat_items]"));
    EXPECT_TRUE(_screens->Calls.empty());
}

// --- Errors and their windows

TEST_F(QueryManagerTest, AGameLogicErrorStopsSendingAndItsWindowReloads)
{
    _server.Push({200, R"({"error":"not enough coins"})"});
    LogRecord log;
    std::shared_ptr<BaseApiResponse> answer;
    Manager().RequestPromise(Command(1), false).Then([&](const std::shared_ptr<BaseApiResponse>& record) { answer = record; });

    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }));
    EXPECT_EQ(answer->Error, "not enough coins") << "the caller still gets the answer";
    EXPECT_FALSE(Manager().IsValid);
    EXPECT_EQ(_screens->Calls, (std::vector<std::string>{"holder top", "window gameLogicError"}));
    EXPECT_TRUE(AnyContains(log.Texts(engine::LogLevel::Error), "[QueryManager] Query Error [GameLogic]: not enough coins"));

    Manager().MultiRequest(Command(2));
    Settle();
    EXPECT_EQ(_server.Count(), 1U) << "nothing is sent while invalid";

    _screens->Press();
    EXPECT_EQ(_screens->Calls, (std::vector<std::string>{"holder top", "window gameLogicError", "allow windows",
                                   "holder back", "reload same-ssk forced"}));
}

TEST_F(QueryManagerTest, ASequenceErrorOpensTheSecondCopyWindow)
{
    _server.Push({200, R"({"error":"Err seq 4 < 7"})"});
    bool done = false;
    Manager().RequestPromise(Command(1), false).Then([&](const auto&) { done = true; });

    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_FALSE(Manager().IsValid);
    EXPECT_EQ(_screens->LastKey, "second_game_copy");
    _screens->Press();
    EXPECT_EQ(_screens->Calls.back(), "reload same-ssk forced");
}

TEST_F(QueryManagerTest, AnUnreadableAnswerLineIsAGameLogicError)
{
    _server.Push({200, "{\"message\": oops"});
    LogRecord log;
    std::shared_ptr<BaseApiResponse> answer;
    Manager().RequestPromise(Command(1), false).Then([&](const std::shared_ptr<BaseApiResponse>& record) { answer = record; });

    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }));
    EXPECT_FALSE(answer->Error.empty());
    EXPECT_EQ(_screens->LastKey, "gameLogicError");
    EXPECT_GE(log.Texts(engine::LogLevel::Error).size(), 2U) << "the reading failure and the query error";
}

struct KindCase {
    QueryErrorType Kind;
    const char* Window;
    bool StaysValid;
    engine::LogLevel Level;
};

void PrintTo(const KindCase& kindCase, std::ostream* out) { *out << ToString(kindCase.Kind); }

class QueryManagerKindTest : public QueryManagerFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(QueryManagerKindTest, EachKindOpensItsWindow)
{
    LogRecord log;

    Manager().OnError(GetParam().Kind, "why", true);

    EXPECT_EQ(_screens->Calls, (std::vector<std::string>{"holder top", GetParam().Window}));
    EXPECT_EQ(Manager().IsValid, GetParam().StaysValid);
    EXPECT_EQ(log.Texts(GetParam().Level).back(),
        "[QueryManager] Query Error [" + std::string(ToString(GetParam().Kind)) + "]: why");
}

INSTANTIATE_TEST_SUITE_P(Kinds, QueryManagerKindTest,
    ::testing::Values(KindCase{QueryErrorType::Network, "window serverNotAvailable", true, engine::LogLevel::Warning},
        KindCase{QueryErrorType::Server, "window serverNotAvailable", true, engine::LogLevel::Warning},
        KindCase{QueryErrorType::Version, "window gameLogicError", false, engine::LogLevel::Warning},
        KindCase{QueryErrorType::GameLogic, "window gameLogicError", false, engine::LogLevel::Error},
        KindCase{QueryErrorType::SecondCopy, "window second_game_copy", false, engine::LogLevel::Warning}),
    [](const auto& info) { return std::string(ToString(info.param.Kind)); });

TEST_F(QueryManagerTest, AnErrorWithoutAMessageIsLoggedWithoutOne)
{
    LogRecord log;

    Manager().OnError(QueryErrorType::Network, std::nullopt, true);

    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).back(), "[QueryManager] Query Error [Network]");
}

TEST_F(QueryManagerTest, ThePlayerStateGetsNothingWithoutAPlayerOrWhileTheManagerIsInvalid)
{
    BaseApiResponse answer;
    Game::ServerDataUpdater->Update(answer);
    Game::User.reset();
    Game::ServerDataUpdater->Update(answer);
    Game::User = std::make_shared<UserData>();
    Manager().Invalidate();
    Game::ServerDataUpdater->Update(answer);

    EXPECT_EQ(Updated.size(), 1U);
}

TEST_F(QueryManagerTest, FailedAttemptsAreRetriedApartThenTheConnectionWindowResendsOnItsButton)
{
    Manager().Attempts = 2;
    _server.SetDefault({503, "busy"});
    TimedLog log;
    Manager().RequestPromise(Command(1), false);

    ASSERT_TRUE(RunUntil([&] { return !_screens->Calls.empty(); }));
    EXPECT_EQ(_server.Count(), 3U);
    EXPECT_EQ(_screens->Calls, (std::vector<std::string>{"holder top", "window serverNotAvailable"}));
    EXPECT_TRUE(Manager().IsValid);
    auto sends = log.TimesOf("[QueryManager] --> SendWebRequest");
    ASSERT_EQ(sends.size(), 3U);
    EXPECT_GE(sends[1] - sends[0], 0.5 - 1e-6);
    EXPECT_GE(sends[2] - sends[1], 0.5 - 1e-6);

    _screens->Press();
    ASSERT_TRUE(RunUntil([&] { return _screens->Calls.size() == 6; }));
    EXPECT_EQ(_server.Count(), 6U) << "the same POST, three more times";
    EXPECT_EQ(_screens->Calls[2], "holder back");
    EXPECT_EQ(_screens->Calls[3], "allow windows");
}

TEST_F(QueryManagerTest, ASuccessfulTransferWithAnotherStatusIsAFailure)
{
    Manager().Attempts = 1;
    _server.Push({204, ""});
    bool done = false;
    Manager().RequestPromise(Command(1), false).Then([&](const auto&) { done = true; });

    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(_server.Count(), 2U);
}

TEST_F(QueryManagerTest, AnAttemptThatTimesOutIsRetriedAndMarksTheConnectionBadMeanwhile)
{
    Manager().Attempts = 1;
    Manager().DefaultRequestTimeout = 2;
    Manager().BadInternetTimeout = 1;
    _server.SetDefault({200, "{}", true});
    Manager().RequestPromise(Command(1), false);

    ASSERT_TRUE(RunUntil([&] { return !Manager().IsGoodInternet.Value(); }));
    ASSERT_TRUE(RunUntil([&] { return !_screens->Calls.empty(); }));
    EXPECT_EQ(_server.Count(), 2U);
    EXPECT_TRUE(Manager().IsGoodInternet.Value()) << "good again once the attempt ended";
}

TEST_F(QueryManagerTest, TheInputLockIsHeldUntilTheAnswerReleasedOnAnErrorAndTakenAgainByTheRetry)
{
    Locker& locker = UseLocker();
    _server.Push({200, "{}", false, 100});
    bool first = false;
    Manager().RequestPromise(Command(1), true).Then([&](const auto&) { first = true; });
    EXPECT_TRUE(locker.IsLockedByKey(QueryManager::REQUEST_LOCK_KEY));
    ASSERT_TRUE(RunUntil([&] { return first; }));
    EXPECT_FALSE(locker.IsLocked());

    _server.Push({500, ""});
    bool second = false;
    Manager().RequestPromise(Command(2), true).Then([&](const auto&) { second = true; });
    ASSERT_TRUE(RunUntil([&] { return !_screens->Calls.empty(); }));
    EXPECT_FALSE(locker.IsLocked()) << "released while the window is open";

    _screens->Press();
    EXPECT_TRUE(locker.IsLockedByKey(QueryManager::REQUEST_LOCK_KEY));
    ASSERT_TRUE(RunUntil([&] { return second; }));
    EXPECT_FALSE(locker.IsLocked());
}

TEST_F(QueryManagerTest, LockedCommandsShareOneLock)
{
    Locker& locker = UseLocker();
    _server.Push({200, "{}"});
    _server.Push({200, "{}", false, 400});
    bool first = false;
    bool second = false;
    Manager().RequestPromise(Command(1), true).Then([&](const auto&) { first = true; });
    Manager().RequestPromise(Command(2), true).Then([&](const auto&) { second = true; });

    ASSERT_TRUE(RunUntil([&] { return first; }));
    EXPECT_FALSE(second);
    EXPECT_FALSE(locker.IsLocked()) << "the first answer released input";
    ASSERT_TRUE(RunUntil([&] { return second; }));
}

struct LoadingCase {
    const char* Name;
    test::HttpReply Reply;
    const char* Shown;
    // What the button does: "resend" or the reload call.
    const char* Button;
};

void PrintTo(const LoadingCase& loadingCase, std::ostream* out) { *out << loadingCase.Name; }

class QueryManagerLoadingTest : public QueryManagerFixture, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(QueryManagerLoadingTest, DuringLoadingThePreloaderShowsTheErrorAndTheManagerStaysValid)
{
    Game::IsLoaded.SetValue(false);
    _screens->Preloader = true;
    _server.Push(GetParam().Reply);
    Manager().RequestPromise(Command(1), false);

    ASSERT_TRUE(RunUntil([&] { return !_screens->Calls.empty(); }));
    EXPECT_EQ(_screens->Calls, (std::vector<std::string>{GetParam().Shown}));
    EXPECT_TRUE(Manager().IsValid);

    _screens->Press();
    if (std::string(GetParam().Button) == "resend") {
        ASSERT_TRUE(RunUntil([&] { return _server.Count() == 2; }));
    } else {
        EXPECT_EQ(_screens->Calls.back(), GetParam().Button);
        Settle();
        EXPECT_EQ(_server.Count(), 1U);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, QueryManagerLoadingTest,
    ::testing::Values(LoadingCase{"Network", {500, ""}, "preloader Network", "resend"},
        // The failed command has left the queue: the button reloads instead of sending nothing.
        LoadingCase{"GameLogic", {200, R"({"error":"bad"})"}, "preloader GameLogic", "reload same-ssk forced"},
        LoadingCase{"SecondCopy", {200, R"({"error":"Err seq"})"}, "preloader SecondCopy", "reload same-ssk forced"}),
    [](const auto& info) { return std::string(info.param.Name); });

class QueryManagerRussianTest : public QueryManagerFixture {
protected:
    QueryManagerRussianTest()
    {
        const char* locale = std::getenv("LC_ALL");
        _savedLocale = locale != nullptr ? std::optional<std::string>(locale) : std::nullopt;
        setenv("LC_ALL", "ru_RU.UTF-8", 1);
    }
    ~QueryManagerRussianTest() override
    {
        if (_savedLocale) {
            setenv("LC_ALL", _savedLocale->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
        engine::Reachability::ReportReached();
    }

    std::optional<std::string> _savedLocale;
};

TEST_F(QueryManagerRussianTest, TheFirstFailureDuringLoadingSwitchesToTheFallbackServerSilently)
{
    Game::IsLoaded.SetValue(false);
    _screens->Preloader = true;
    engine::Reachability::ReportNetworkDown();

    Manager().RequestPromise(Command(1), false);

    EXPECT_EQ(Manager().Server, GameConsts::RU_ENTRY_POINT);
    EXPECT_EQ(_screens->Calls, (std::vector<std::string>{"preloader Network"})) << "only the second failure shows";
    EXPECT_EQ(_server.Count(), 0U);
}

TEST_F(QueryManagerRussianTest, AServerChosenOnTheCommandLineHasNoFallback)
{
    GameConsts::SetServerEntryPoint("http://127.0.0.1:9/");
    const std::string chosen = Manager().Server;
    Game::IsLoaded.SetValue(false);
    _screens->Preloader = true;
    engine::Reachability::ReportNetworkDown();

    Manager().RequestPromise(Command(1), false);
    GameConsts::SetServerEntryPoint(std::nullopt);

    EXPECT_EQ(Manager().Server, chosen);
    EXPECT_EQ(_screens->Calls, (std::vector<std::string>{"preloader Network"})) << "the first failure shows";
}

TEST_F(QueryManagerTest, NoReachableNetworkKeepsTheCommandUntilTheButtonIsPressed)
{
    engine::Reachability::ReportNetworkDown();
    LogRecord log;
    bool done = false;
    Manager().RequestPromise(Command(1), false).Then([&](const auto&) { done = true; });

    EXPECT_EQ(_screens->LastKey, std::nullopt);
    EXPECT_EQ(_screens->Calls.back(), "window serverNotAvailable");
    EXPECT_TRUE(AnyContains(log.Texts(engine::LogLevel::Warning), "[QueryManager] InternetReachability NotReachable"));
    EXPECT_FALSE(AnyContains(log.Texts(engine::LogLevel::Warning), "Query Error")) << "not logged twice";

    engine::Reachability::ReportReached();
    _screens->Press();
    ASSERT_TRUE(RunUntil([&] { return done; }));
}

TEST_F(QueryManagerTest, AnUnreadableAnswerWhileLoadingFailsLikeARequestAndRefreshSendsItAgain)
{
    Game::IsLoaded.SetValue(false);
    _screens->Preloader = true;
    _server.Push({200, "{\"message\": oops"});
    _server.Push({200, R"({"message": "fine"})"});
    std::shared_ptr<BaseApiResponse> answer;
    Manager().RequestPromise(Command(1), false).Then([&](const std::shared_ptr<BaseApiResponse>& record) { answer = record; });

    ASSERT_TRUE(RunUntil([&] { return !_screens->Calls.empty(); }, "the preloader's error"));
    Settle();
    EXPECT_EQ(_screens->Calls, (std::vector<std::string>{"preloader Network"}));
    EXPECT_EQ(answer, nullptr) << "the step does not go on with what it could not read";
    EXPECT_TRUE(Updated.empty());
    EXPECT_EQ(_server.Count(), 1U) << "sent again only on Refresh";

    _screens->Press();
    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }, "the answer to the resent request"));
    EXPECT_EQ(answer->Message, "fine");
    ASSERT_EQ(_server.Count(), 2U);
    EXPECT_EQ(SentJson(_server.Requests()[1])["seq"], SentJson(_server.Requests()[0])["seq"]) << "the same request";
    EXPECT_TRUE(Manager().WaitForLastAnswers().IsResolved()) << "the resent request was counted once";
}

TEST_F(QueryManagerTest, EveryTransferCarriesItsTimeOutAndTheAnswerSizeLimit)
{
    Manager().DefaultRequestTimeout = 7;
    bool done = false;
    Manager().RequestPromise(Command(1), false).Then([&](const auto&) { done = true; });
    Manager().SendLog("text", std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return done && _server.Count() == 2; }, "the command and the log upload"));

    for (const engine::HttpRequest& request : _server.Sent()) {
        EXPECT_EQ(request.TimeoutSeconds, 7) << request.Url;
        EXPECT_EQ(request.MaxBodyBytes, NetworkSettings::MaxAnswerBytes()) << request.Url;
        EXPECT_GT(request.ConnectTimeoutSeconds, 0) << request.Url;
    }
}

// --- The queue under reloads

TEST_F(QueryManagerTest, ALockedQueueRefusesSingleCommandsAndHoldsBatches)
{
    Manager().LockNewRequestsQueue();
    std::string refusal;
    Manager().RequestPromise(Command(1), false).Catch([&](const std::exception_ptr& error) {
        refusal = engine::DescribeException(error);
    });
    bool batched = false;
    Manager().MultiRequest(Command(2)).Then([&] { batched = true; });
    Settle();
    EXPECT_NE(refusal.find("Can't send"), std::string::npos) << refusal;
    EXPECT_EQ(_server.Count(), 0U);

    Manager().UnlockNewRequestsQueue();
    Manager().MultiRequest(Command(3));
    ASSERT_TRUE(RunUntil([&] { return batched; }));
    EXPECT_EQ(SentJson(_server.Requests()[0])["requests"].size(), 2U);
}

TEST_F(QueryManagerTest, WaitingForTheLastAnswersEndsOnceTheyAreApplied)
{
    EXPECT_TRUE(Manager().WaitForLastAnswers().IsResolved()) << "nothing in flight";
    Manager().ResetManager();

    _server.Push({200, R"({"message":"last"})", false, 200});
    std::shared_ptr<BaseApiResponse> answer;
    Manager().RequestPromise(Command(1), false).Then([&](const std::shared_ptr<BaseApiResponse>& record) { answer = record; });
    bool answeredFirst = false;
    auto wait = Manager().WaitForLastAnswers();
    wait.Then([&] { answeredFirst = answer != nullptr; });
    bool batched = false;
    Manager().MultiRequest(Command(2)).Then([&] { batched = true; });

    EXPECT_TRUE(wait.IsPending());
    ASSERT_TRUE(RunUntil([&] { return wait.IsResolved(); }));
    EXPECT_TRUE(answeredFirst) << "the caller had the answer before the wait ended";
    Settle();
    EXPECT_FALSE(batched) << "no batch leaves while waiting";
    EXPECT_EQ(_server.Count(), 1U);
}

TEST_F(QueryManagerTest, AResetRejectsTheCommandsItDropsAndLetsLaterBatchesLeave)
{
    _server.Push({200, R"({"message":"head"})", false, 300});
    std::shared_ptr<BaseApiResponse> head;
    Manager().RequestPromise(Command(1), false).Then([&](const std::shared_ptr<BaseApiResponse>& record) { head = record; });
    std::vector<std::string> dropped;
    Manager().RequestPromise(Command(2), false).Catch([&](const std::exception_ptr& error) {
        dropped.push_back(engine::DescribeException(error));
    });
    Manager().MultiRequest(Command(3)).Catch([&](const std::exception_ptr& error) {
        dropped.push_back(engine::DescribeException(error));
    });
    Frame();

    Manager().ResetManager();

    ASSERT_EQ(dropped.size(), 2U);
    for (const auto& text : dropped) {
        EXPECT_NE(text.find("Request dropped by ResetManager"), std::string::npos) << text;
    }
    ASSERT_TRUE(RunUntil([&] { return head != nullptr; }));
    EXPECT_EQ(head->Message, "head");
    bool later = false;
    Manager().MultiRequest(Command(4)).Then([&] { later = true; });
    ASSERT_TRUE(RunUntil([&] { return later; })) << "the batch flag was cleared";
    EXPECT_EQ(_server.Count(), 2U);
}

TEST_F(QueryManagerTest, AnAnswerStillUnderWayAtAResetDoesNotKeepTheWaitOpen)
{
    for (int id : {1, 2, 3}) {
        bool done = false;
        Manager().RequestPromise(Command(id), false).Then([&](const auto&) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
    _server.Push({200, "{}", false, 300});
    Manager().RequestPromise(Command(4), false);
    ASSERT_TRUE(RunUntil([&] { return _server.Count() == 4; }));

    Manager().ResetManager();
    auto wait = Manager().WaitForLastAnswers();

    EXPECT_TRUE(wait.IsPending());
    ASSERT_TRUE(RunUntil([&] { return wait.IsResolved(); }));
    bool next = false;
    Manager().RequestPromise(Command(5), false).Then([&](const auto&) { next = true; });
    ASSERT_TRUE(RunUntil([&] { return next; }));
    EXPECT_EQ(SentJson(_server.Requests().back())["seq"], 1) << "numbering starts again after the reset";
}

// --- Bad calls

class NoRecordOperation : public BaseApiOperation<BaseApiRequest> {};

TEST_F(QueryManagerTest, BadCallsThrowBeforeAnythingIsLockedOrQueued)
{
    Locker& locker = UseLocker();
    auto throwsWith = [&](const std::function<void()>& call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no exception for " << message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), message);
        }
        EXPECT_FALSE(locker.IsLocked()) << message;
    };

    throwsWith([&] { Manager().RequestPromise(std::shared_ptr<CheatGetItemOperation>(), true); },
        "[QueryManager] Operation is null");
    throwsWith([&] { Manager().RequestPromise(std::make_shared<NoRecordOperation>(), true); },
        "[QueryManager] Hasn't RequestObject");
    Manager().MultiRequest(Command(1));
    Manager().Server.clear();
    throwsWith([&] { Manager().RequestPromise(Command(2), true); }, "[QueryManager] Invalid parameters");

    Manager().Server = _server.BaseUrl();
    Manager().ForceSendMultiRequest();
    ASSERT_TRUE(RunUntil([&] { return _server.Count() == 1; })) << "the queued command was kept";
}

// --- Log uploads

TEST_F(QueryManagerTest, LogsAreUploadedCompressedWithThePlayersQueryKeys)
{
    LogRecord log;
    Manager().SendLog("", "empty");
    Manager().SendLog("line one\nline two", "session 1");
    Manager().SendCrashLog("crash text", std::nullopt);

    ASSERT_TRUE(RunUntil([&] { return _server.Count() == 2 && CountStarting(log.Texts(engine::LogLevel::Debug),
                                          "[QueryManager] SendLog Completed with: OK") == 2; }));
    std::map<std::string, test::ReceivedHttpRequest> byPath;
    for (const auto& request : _server.Requests()) {
        byPath[Target(request.Target).Path] = request;
    }
    Target game(byPath.at("/gamelog.php").Target);
    EXPECT_EQ(game.Keys(), (std::vector<std::string>{"uid", "sn", "ver", "name", "rnd"}));
    EXPECT_EQ(game.Query[0].second, "u42");
    EXPECT_EQ(game.Query[1].second, "gpg");
    EXPECT_EQ(game.Query[3].second, "session%201");
    EXPECT_EQ(byPath.at("/gamelog.php").ContentType, "application/octet-stream");
    auto unzipped = engine::GzipDecompress(byPath.at("/gamelog.php").Body, 1 << 20);
    EXPECT_EQ(unzipped.Bytes, "line one\nline two");
    EXPECT_EQ(Target(byPath.at("/crash_log.php").Target).Keys(), (std::vector<std::string>{"uid", "sn", "ver", "rnd"}));
    const auto lines = log.Texts(engine::LogLevel::Debug);
    EXPECT_TRUE(AnyContains(lines, "[QueryManager] Send Log session 1 -> " + _server.BaseUrl() + "gamelog.php?uid=u42"));
    EXPECT_TRUE(AnyContains(lines, "[QueryManager] Send Log -> " + _server.BaseUrl() + "crash_log.php?uid=u42"));
}

// --- Over the wire

class QueryManagerLoopbackTest : public QueryManagerFixture {
protected:
    QueryManagerLoopbackTest() : QueryManagerFixture(Wire::Loopback) {}
};

TEST_F(QueryManagerLoopbackTest, ACommandCrossesTheWireSignedAndItsAnswerIsApplied)
{
    _loopback->Push({200, R"({"message": "over http"})"});
    std::shared_ptr<BaseApiResponse> answer;
    Manager().RequestPromise(Command(1), false).Then([&](const std::shared_ptr<BaseApiResponse>& record) { answer = record; });

    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }, "the answer from 127.0.0.1"));
    EXPECT_EQ(answer->Message, "over http");
    ASSERT_EQ(_loopback->Count(), 1U);
    const test::ReceivedHttpRequest sent = _loopback->Requests()[0];
    EXPECT_EQ(Target(sent.Target).Path, "/api.php");
    EXPECT_EQ(sent.ContentType, "application/json");
    EXPECT_EQ(SentJson(sent)["item"], 1);
}

TEST_F(QueryManagerLoopbackTest, AnAnswerPastTheSizeLimitFailsAsARequestDoes)
{
    _loopback->Push({200, std::string(NetworkSettings::MaxAnswerBytes() + 1, ' ')});
    _loopback->Push({200, R"({"message": "small"})"});
    std::shared_ptr<BaseApiResponse> answer;
    Manager().RequestPromise(Command(1), false).Then([&](const std::shared_ptr<BaseApiResponse>& record) { answer = record; });

    ASSERT_TRUE(RunUntil([&] { return !_screens->Calls.empty(); }, "the connection window"));
    EXPECT_EQ(_screens->Calls.back(), "window serverNotAvailable");
    EXPECT_EQ(answer, nullptr);
    EXPECT_TRUE(Manager().IsValid);

    _screens->Press();
    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }, "the answer to the resent request"));
    EXPECT_EQ(answer->Message, "small");
}

} // namespace
