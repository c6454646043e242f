#include "Platform/Web/ExternalInterface.h"
#include "Platform/Web/HostPageStandIn.h"

#include "game/GameLoopFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

class ExternalInterfaceTest : public GameLoopFixture {
protected:
    ExternalInterfaceTest() { ExternalInterface::SetPage(&Page); }
    // The destructor body runs before the members are destroyed, so the interface lets go of Page
    // while it still exists.
    ~ExternalInterfaceTest() override { ExternalInterface::SetPage(nullptr); }

    // A callback that records what it was given and answers `result`.
    void Register(const std::string& name, ExternalInterface::Result result)
    {
        ExternalInterface::AddCallback(name, [this, result](const Value& data) {
            Received.push_back(data);
            return result;
        });
    }

    // Collects the values answered to the callback of that name, in the order they were sent. A
    // reply carries exactly one argument. The check is an EXPECT because a gtest ASSERT cannot be
    // used in a function that returns a value.
    std::vector<Value> Replies(const std::string& name) const
    {
        std::vector<Value> replies;
        for (const auto& call : Page.CallsOf("Response_" + name)) {
            EXPECT_EQ(call.Arguments.size(), 1u);
            replies.push_back(call.Arguments.front());
        }
        return replies;
    }

    HostPageStandIn Page;
    std::vector<Value> Received;
};

// A reply needs both a needResponse that is the JSON value true and a result that holds a value.
// The string "yes" does not count as true. std::monostate means no result and sends nothing, while
// Value() is a JSON null and is sent as one.
TEST_F(ExternalInterfaceTest, RepliesOnlyWhenAskedAndAValueCameBack)
{
    struct Case {
        std::string Name;
        std::string Message;
        ExternalInterface::Result Result;
        std::vector<Value> Replies;
    };
    const std::vector<Case> cases = {
        {"asked", R"({"name":"asked","data":{"id":4},"needResponse":true})", Value{{"ok", 1}}, {Value{{"ok", 1}}}},
        {"notAsked", R"({"name":"notAsked","data":1,"needResponse":false})", Value(2), {}},
        {"absentFlag", R"({"name":"absentFlag","data":1})", Value(2), {}},
        {"flagNotBoolean", R"({"name":"flagNotBoolean","data":1,"needResponse":"yes"})", Value(2), {}},
        {"nothing", R"({"name":"nothing","data":1,"needResponse":true})", std::monostate{}, {}},
        {"nullValue", R"({"name":"nullValue","needResponse":true})", Value(), {Value()}},
    };
    for (const Case& item : cases) {
        Register(item.Name, item.Result);
        Page.SendToGame(item.Message);
        EXPECT_EQ(Replies(item.Name), item.Replies) << item.Name;
    }
    // The first case passed {"id":4} through unchanged. The last case has no "data" at all, and
    // its callback received null.
    EXPECT_EQ(Received.front(), (Value{{"id", 4}}));
    EXPECT_TRUE(Received.back().is_null());
}

TEST_F(ExternalInterfaceTest, APromisedValueIsSentWhenItResolvesAndARejectionSendsNothing)
{
    engine::Promise<Value> later;
    engine::Promise<Value> failing;
    // The callback keeps a copy of the promise, yet settling the local one below still produces
    // the reply, so copies share their state.
    Register("later", later);
    Register("failing", failing);
    Page.SendToGame(R"({"name":"later","data":null,"needResponse":true})");
    Page.SendToGame(R"({"name":"failing","data":null,"needResponse":true})");
    // Both callbacks have run by now, but their promises are pending, so the page has heard
    // nothing.
    EXPECT_TRUE(Page.Calls().empty());

    later.Resolve(Value("friends"));
    failing.Reject(std::make_exception_ptr(std::runtime_error("closed")));
    EXPECT_EQ(Replies("later"), std::vector<Value>{Value("friends")});
    EXPECT_TRUE(Replies("failing").empty());
}

TEST_F(ExternalInterfaceTest, EveryMessageIsLoggedAndAnUnknownNameDoesNothingElse)
{
    LogRecord log;
    const std::string message = R"({"name":"nobody","data":[1,2],"needResponse":true})";
    Page.SendToGame(message);
    // The log line holds the message text exactly as it arrived, after the word "callback".
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"callback " + message});
    EXPECT_TRUE(Page.Calls().empty());
}

TEST_F(ExternalInterfaceTest, MalformedMessagesAreLoggedAndDropped)
{
    Register("seen", Value(1));
    // In turn: text that does not parse, JSON that is not an object, an object without a name, and
    // a name that is not a string. The log record is made anew for each message, so the count of
    // one warning belongs to that message alone.
    for (std::string message : {"{not json", "[1,2]", R"({"data":1})", R"({"name":5,"data":1})"}) {
        LogRecord log;
        Page.SendToGame(message);
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u) << message;
        EXPECT_TRUE(log.Texts(engine::LogLevel::Info).empty()) << message;
    }
    EXPECT_TRUE(Received.empty());
}

TEST_F(ExternalInterfaceTest, ASecondCallbackOfTheSameNameReplacesTheFirst)
{
    std::vector<std::string> heard;
    ExternalInterface::AddCallback("onPayment", [&heard](const Value&) -> ExternalInterface::Result {
        heard.push_back("first");
        return {};
    });
    ExternalInterface::AddCallback("onPayment", [&heard](const Value&) -> ExternalInterface::Result {
        heard.push_back("second");
        return {};
    });
    Page.SendToGame(R"({"name":"onPayment","data":{}})");
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

TEST_F(ExternalInterfaceTest, PageFunctionsCalledByTheGame)
{
    // The second argument is a string that happens to contain JSON. It must reach the page as that
    // string, not as a parsed object.
    ExternalInterface::CallFromIframe("api", {Value("friends.get"), Value(R"({"count":5})"), Value(3)});
    ExternalInterface::Info("hello");
    ExternalInterface::Warning("careful");
    ExternalInterface::Error("broken");
    ExternalInterface::ReloadGame();
    std::vector<std::string> functions;
    for (const auto& call : Page.Calls()) {
        functions.push_back(call.Function);
    }
    EXPECT_EQ(functions,
        (std::vector<std::string>{"api", "console.log", "console.warn", "console.error", "refreshPage"}));
    EXPECT_EQ(Page.Calls()[0].Arguments, (std::vector<Value>{Value("friends.get"), Value(R"({"count":5})"), Value(3)}));
    EXPECT_EQ(Page.Calls()[2].Arguments, std::vector<Value>{Value("careful")});
    EXPECT_TRUE(Page.Calls()[4].Arguments.empty());
    EXPECT_TRUE(ExternalInterface::IsAvailable());
}

TEST_F(ExternalInterfaceTest, OnGameLoadedRegistersBeforeTellingThePage)
{
    // The page answers at once, so the callback must already be there.
    Page.Answer("onGameLoaded", [](HostPageStandIn& page, const std::vector<Value>&) {
        page.SendToGame(R"({"name":"onGameLoaded","data":"ready","needResponse":true})");
    });
    ExternalInterface::OnGameLoaded([this](const Value& data) -> ExternalInterface::Result {
        Received.push_back(data);
        return Value("loaded");
    });
    EXPECT_EQ(Received, std::vector<Value>{Value("ready")});
    EXPECT_EQ(Replies("onGameLoaded"), std::vector<Value>{Value("loaded")});
}

TEST_F(ExternalInterfaceTest, WithoutAPageCallsAreOnlyLogged)
{
    ExternalInterface::SetPage(nullptr);
    LogRecord log;
    ExternalInterface::ReloadGame();
    // The line names the page function and shows its arguments as a JSON array, which is [] for a
    // call without arguments.
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug), std::vector<std::string>{"[ExternalInterface] No page to call refreshPage with []"});
    EXPECT_TRUE(Page.Calls().empty());
}

} // namespace
