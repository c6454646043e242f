// The request manager against the development server: a guest registers, its
// commands go signed one at a time and batched, and the server's faults take
// the retry, time-out and error-window roads.

#include "integration/DevServerProcess.h"

#include "game/GameLoopFixture.h"

#include "BuildSettings/SigningSettings.h"
#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/BaseRequest.h"
#include "Network/Queries/BaseResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/IQueryErrorScreens.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Network/Queries/Operations/Operation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"
#include "engine/io/Http.h"
#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include "support/RunUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::json::Value;

// A guest registration as the login family sends it: no common keys, no sequence number.
struct GuestRequest : BaseRequest {
    // The JSON keys come from the Mapping of GuestRequest below, so a field added here also needs
    // an entry there to be sent.
    Value Write() const override { return engine::json::ToJson(*this); }
    Nullable<std::string> sn = std::string("dev");
    Nullable<std::string> ver = std::string("1.0.0");
};

struct GuestResponse : BaseResponse {
    std::string uid;
    std::string auth_key;
};

} // namespace

// A specialization must stand in a namespace that encloses engine::json, so the unnamed namespace
// closes before the mappings and opens again after them.
template <>
struct engine::json::Mapping<GuestRequest> {
    static constexpr auto Fields = std::make_tuple(Field("sn", &GuestRequest::sn), Field("ver", &GuestRequest::ver));
};

template <>
struct engine::json::Mapping<GuestResponse> {
    using R = GuestResponse;
    // Joins the base answer's fields to the two new ones, so one read fills both parts of the
    // record. Without the base's tuple its fields would have no entry here.
    static constexpr auto Fields =
        std::tuple_cat(Mapping<BaseResponse>::Fields, std::make_tuple(Field("uid", &R::uid), Field("auth_key", &R::auth_key)));
};

namespace {

class GuestOperation : public Operation<GuestRequest, GuestResponse> {
public:
    GuestOperation() { SetRequestObject(std::make_shared<GuestRequest>()); }
    std::string GetRequestFile() const override { return "reg_guest.php"; }
};

class OnlineCommand : public BaseApiOperation<BaseApiRequest> {
public:
    OnlineCommand() { SetRequestObject(std::make_shared<BaseApiRequest>("online")); }
};

// Stands in for the game's error windows: each opened window or reload is appended to Windows in
// order, and Button keeps the latest window's callback, so a test can press it by calling it.
class Screens : public IQueryErrorScreens {
public:
    std::vector<std::string> Windows;
    std::function<void()> Button;

    bool HasPreloader() const override { return false; }
    // Drops its callback and records nothing, so an error shown this way would leave Windows
    // empty.
    void ShowPreloaderConnectionError(std::function<void()>, QueryErrorType, const std::string&) override {}
    void MoveWindowsHolderToTop() override {}
    void MoveWindowsHolderBack() override {}
    void OpenConnectionErrorWindow(std::optional<std::string> key, std::function<void()> callback) override
    {
        // A missing key is recorded as "serverNotAvailable", the name the 503 test expects.
        Windows.push_back(key.value_or("serverNotAvailable"));
        Button = std::move(callback);
    }
    void AllowNewWindows() override {}
    void Reload(bool, bool) override { Windows.emplace_back("reload"); }
};

// Gives each test its own server, HTTP client and game globals, with a guest already registered.
// Answers arrive while frames run, so the helpers send first and then turn frames until their
// callback has fired.
class QueryManagerIntegrationTest : public GameLoopFixture {
protected:
    QueryManagerIntegrationTest()
    {
        // The server gets the client's own salt, as both ends must work out the same signature.
        _server.Start({{"--salt", SigningSettings::Salt()}, {}});
        Game::Create();
        Utils::setMainContainer(&_host);
        GameTime::Reset();
        // Polls the HTTP client in each frame's network phase; without it RunUntil would turn
        // frames and no answer would come in.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { _http.Poll(); });
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>();
        Game::Social = std::make_shared<SocialNetwork>();
        Game::Social->Network = "dev";
        Game::IsLoaded.SetValue(true);
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(_http);
        // Manager() goes through Game::Network, so these settings must follow its creation.
        Manager().Server = _server.BaseUrl();
        Manager().ErrorScreens = _screens;
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        _updates = Game::ServerDataUpdater->Updated.Subscribe([this](const BaseApiResponse&) { ++Applied; });
        // Comes last because it needs the poll hook, the manager and the server's address. A fatal
        // failure in it makes GoogleTest skip the test body.
        Register();
    }

    ~QueryManagerIntegrationTest() override
    {
        // The globals outlive the fixture and are cleared for the next test. This body runs before
        // the members are destroyed, so the network goes while _http still exists.
        Game::Network.reset();
        Game::ServerDataUpdater.reset();
        Game::User.reset();
        // Cached players must go before the process ends: the statics they reach on
        // release are gone by then.
        Game::AllUsers.reset();
        Game::Social.reset();
        Game::IsLoaded.SetValue(false);
        Game::SessionKey.reset();
        // _host dies with this fixture, so the pointer to it must not stay behind.
        Utils::setMainContainer(nullptr);
        GameTime::Reset();
    }

    QueryManager& Manager() { return *Game::Network->QueryManager; }

    ::testing::AssertionResult RunUntil(
        const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(15))
    {
        return test::RunUntil(done, [this] { Frame(); }, limit);
    }

    void Register()
    {
        std::shared_ptr<GuestResponse> answer;
        Manager().RequestPromise(std::make_shared<GuestOperation>(), false).Then([&](const std::shared_ptr<GuestResponse>& record) {
            answer = record;
        });
        ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }));
        ASSERT_FALSE(answer->uid.empty());
        // RegisterData must exist by now; the constructor makes it empty before it calls Register.
        Game::User->RegisterData->Uid = answer->uid;
        Game::User->RegisterData->AuthKey = answer->auth_key;
    }

    // Spoils the next game request (every one while sticky) through the control endpoint.
    void Fault(const Value& faults)
    {
        // Posts straight through _http, past the manager, so the manager's attempts and time-out
        // do not apply to it.
        std::optional<engine::HttpResponse> reply;
        std::string body = faults.dump();
        _http.Post(_server.BaseUrl() + "devserver/fault", {body.begin(), body.end()}, "application/json", 5)
            .Then([&](const engine::HttpResponse& response) { reply = response; });
        // Waiting for the reply puts the fault in place before the caller sends the command it is
        // meant for.
        ASSERT_TRUE(RunUntil([&] { return reply.has_value(); }));
        ASSERT_TRUE(reply->IsOk()) << reply->Text();
    }

    // Sends one command and runs frames until it is answered. If the wait runs out, the test is
    // marked failed and null is returned, so callers check for null first.
    std::shared_ptr<BaseApiResponse> SendOnline()
    {
        std::shared_ptr<BaseApiResponse> answer;
        bool done = false;
        Manager().RequestPromise(std::make_shared<OnlineCommand>(), false).Then([&](const std::shared_ptr<BaseApiResponse>& record) {
            answer = record;
            done = true;
        });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return answer;
    }

    DevServerProcess _server;
    engine::Http _http;
    engine::RoutineRunner _host{_application};
    std::shared_ptr<Screens> _screens = std::make_shared<Screens>();
    int Applied = 0;
    LogRecord _log;

private:
    engine::Disposable _poll;
    engine::Disposable _updates;
};

TEST_F(QueryManagerIntegrationTest, SignedCommandsAndBatchesAreAnsweredAndApplied)
{
    auto answer = SendOnline();
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->Error.empty()) << answer->Error;

    int resolved = 0;
    for (int i = 0; i < 3; ++i) {
        // All three are queued with no frame between them, and each has its own promise, so
        // resolved must reach 3.
        Manager().MultiRequest(std::make_shared<OnlineCommand>()).Then([&] { ++resolved; });
    }
    ASSERT_TRUE(RunUntil([&] { return resolved == 3; }));
    // Exactly 3 means the batched answers alone are counted: neither the registration nor the
    // single command above may raise Updated.
    EXPECT_EQ(Applied, 3) << "each inner answer reaches the player state";
    EXPECT_TRUE(_screens->Windows.empty());
    EXPECT_TRUE(Manager().IsValid);
}

TEST_F(QueryManagerIntegrationTest, AnAttemptThatTimesOutIsSentAgain)
{
    Manager().Attempts = 1;
    Manager().DefaultRequestTimeout = 1;
    // The delay outlasts the time-out set above and is not sticky: the first attempt is given up,
    // and the one retry meets no fault.
    Fault({{"delayMs", 2500}});

    auto answer = SendOnline();

    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->Error.empty());
    auto warnings = _log.Texts(engine::LogLevel::Warning);
    // The warning proves that a retry took place; a good answer alone could have come from the
    // first attempt.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "[QueryManager] request.attempWarning 1"), warnings.end());
    EXPECT_TRUE(_screens->Windows.empty());
}

TEST_F(QueryManagerIntegrationTest, FailuresBeyondTheRetriesOpenTheConnectionWindowWhoseButtonResends)
{
    Manager().Attempts = 1;
    // Sticky, so the first send and its one retry both get 503 and the window opens. A single
    // fault would be used up before the retry.
    Fault({{"status", 503}, {"sticky", true}});
    bool done = false;
    Manager().RequestPromise(std::make_shared<OnlineCommand>(), false).Then([&](const auto&) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return !_screens->Windows.empty(); }));
    EXPECT_EQ(_screens->Windows, (std::vector<std::string>{"serverNotAvailable"}));
    // The promise stays open while the window waits for its button.
    EXPECT_FALSE(done);

    // An empty object lifts the sticky fault. This must come before the button, or the resent
    // command would meet 503 again.
    Fault(Value::object());
    _screens->Button();

    ASSERT_TRUE(RunUntil([&] { return done; }));
}

TEST_F(QueryManagerIntegrationTest, ADroppedConnectionIsRetried)
{
    Manager().Attempts = 1;
    // Not sticky: the first connection is dropped, the retry goes through, and no window opens.
    Fault({{"drop", true}});

    auto answer = SendOnline();

    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(_screens->Windows.empty());
}

// One server fault: Name ends the test's name, Fault is the key posted as true, and Window is the
// key the error window must open with.
struct ErrorCase {
    const char* Name;
    const char* Fault;
    const char* Window;
};

// GoogleTest finds this by argument-dependent lookup, so it must share ErrorCase's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const ErrorCase& errorCase, std::ostream* out) { *out << errorCase.Name; }

class QueryManagerIntegrationErrorTest : public QueryManagerIntegrationTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(QueryManagerIntegrationErrorTest, ServerErrorsInvalidateTheManagerAndOpenTheirWindow)
{
    Fault({{GetParam().Fault, true}});

    auto answer = SendOnline();

    // Unlike the 503 case, the promise is resolved here, with Error filled in, and the manager is
    // no longer valid.
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(answer->Error.empty());
    EXPECT_FALSE(Manager().IsValid);
    EXPECT_EQ(_screens->Windows, (std::vector<std::string>{GetParam().Window}));
    // The button now asks for a reload instead of sending the command again.
    _screens->Button();
    EXPECT_EQ(_screens->Windows.back(), "reload");
}

// The last argument names the cases, so the first runs with the suffix "/Malformed", posts
// {"malformed": true} and expects "gameLogicError". Names must be unique and hold letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Faults, QueryManagerIntegrationErrorTest,
    ::testing::Values(ErrorCase{"Malformed", "malformed", "gameLogicError"},
        ErrorCase{"OutOfSequence", "sequenceError", "second_game_copy"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
