// The social network REST client: the address, the form, the resends of a
// failed request, empty and malformed answers, and the MD5 signature.

#include "game/GameLoopFixture.h"

#include "Platform/Adapter/Network/AbstractAdapterNetworkManager.h"
#include "Utils/Utils.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;
using TextMap = AbstractAdapterNetworkManager::TextMap;

// Answers each request with the next scripted response and keeps the requests.
struct ScriptedTransport {
    std::deque<engine::HttpResponse> Replies;
    std::vector<engine::HttpRequest> Sent;

    AbstractAdapterNetworkManager::Transport Bind()
    {
        return [this](engine::HttpRequest request) {
            Sent.push_back(std::move(request));
            engine::HttpResponse reply = Replies.empty() ? Failed() : Replies.front();
            if (!Replies.empty()) {
                Replies.pop_front();
            }
            return engine::Promise<engine::HttpResponse>::Resolved(std::move(reply));
        };
    }

    static engine::HttpResponse Failed()
    {
        engine::HttpResponse response;
        response.Result = engine::HttpResult::ConnectionError;
        response.Error = "Cannot connect to destination host";
        return response;
    }

    static engine::HttpResponse Answer(const std::string& text)
    {
        engine::HttpResponse response;
        response.Result = engine::HttpResult::Success;
        response.StatusCode = 200;
        response.Body.assign(text.begin(), text.end());
        return response;
    }
};

class AbstractAdapterNetworkManagerTest : public GameLoopFixture {
protected:
    std::string BodyOf(std::size_t index) const
    {
        const auto& body = Transport.Sent.at(index).Body;
        return std::string(body.begin(), body.end());
    }

    ScriptedTransport Transport;
    AbstractAdapterNetworkManager Manager{"http://rest.test/api/", "default/method", "", Transport.Bind()};
    LogRecord Log;
};

std::vector<std::string> Containing(const std::vector<std::string>& lines, const std::string& part)
{
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

TEST_F(AbstractAdapterNetworkManagerTest, AFailedRequestIsSentAgainThreeTimesThenRejected)
{
    auto failing = Manager.POSTGET(AdapterNetworkQuery("users/getInfo", TextMap{{"uids", "1"}}, std::nullopt));
    ASSERT_TRUE(failing.IsRejected());
    EXPECT_EQ(engine::DescribeException(failing.Error()), "Cannot connect to destination host");
    EXPECT_EQ(Transport.Sent.size(), 4u);
    EXPECT_EQ(Containing(Log.Texts(engine::LogLevel::Warning), "iteration="),
        (std::vector<std::string>{
            "Server does not respond : iteration=0 error=Cannot connect to destination host",
            "Server does not respond : iteration=1 error=Cannot connect to destination host",
            "Server does not respond : iteration=2 error=Cannot connect to destination host",
        }));
    EXPECT_EQ(Log.Texts(engine::LogLevel::Warning).back(), "Server does not respond : Cannot connect to destination host");

    Transport.Sent.clear();
    Transport.Replies = {ScriptedTransport::Failed(), ScriptedTransport::Answer("second")};
    auto recovered = Manager.POSTGET(AdapterNetworkQuery("users/getInfo", TextMap{{"uids", "1"}}, std::nullopt));
    ASSERT_TRUE(recovered.IsResolved());
    EXPECT_EQ(recovered.Result(), "second");
    ASSERT_EQ(Transport.Sent.size(), 2u);
    EXPECT_EQ(Transport.Sent[0].Url, Transport.Sent[1].Url) << "a resend asks the same address";
}

TEST_F(AbstractAdapterNetworkManagerTest, TheAddressAndTheFormAreBuiltAsGiven)
{
    struct Case {
        const char* Name;
        AdapterNetworkQuery Query;
        std::string Url;
        engine::HttpMethod Method;
        std::string Body;
    };
    const Case cases[] = {
        {"no entry point: the default", {std::nullopt, TextMap{{"b", "2"}, {"a", "1"}}, std::nullopt},
            "http://rest.test/api/default/method?b=2&a=1", engine::HttpMethod::Get, ""},
        {"an empty entry point as it is", {"", TextMap{{"a", "1"}}, std::nullopt}, "http://rest.test/api/?a=1",
            engine::HttpMethod::Get, ""},
        {"values unescaped", {"m", TextMap{{"text", "x&y=z"}, {"n", "1"}}, std::nullopt},
            "http://rest.test/api/m?text=x&y=z&n=1", engine::HttpMethod::Get, ""},
        {"an empty form still posts", {"m", TextMap{{"a", "1"}}, TextMap{}}, "http://rest.test/api/m?a=1",
            engine::HttpMethod::Post, "post=1"},
        {"form fields after post, encoded", {"m", TextMap{{"a", "1"}}, TextMap{{"msg", "hi there&"}}},
            "http://rest.test/api/m?a=1", engine::HttpMethod::Post, "post=1&msg=hi%20there%26"},
    };
    for (const Case& c : cases) {
        Transport.Sent.clear();
        Transport.Replies = {ScriptedTransport::Answer("ok")};
        EXPECT_TRUE(Manager.POSTGET(c.Query).IsResolved()) << c.Name;
        ASSERT_EQ(Transport.Sent.size(), 1u) << c.Name;
        EXPECT_EQ(Transport.Sent[0].Url, c.Url) << c.Name;
        EXPECT_EQ(Transport.Sent[0].Method, c.Method) << c.Name;
        EXPECT_EQ(BodyOf(0), c.Body) << c.Name;
    }
    EXPECT_EQ(Log.Texts(engine::LogLevel::Info).back(), "Server request: http://rest.test/api/m?a=1");
}

TEST_F(AbstractAdapterNetworkManagerTest, AnEmptyOrMalformedAnswerIsAFailure)
{
    Transport.Replies = {ScriptedTransport::Answer("")};
    auto empty = Manager.POSTGET(AdapterNetworkQuery("m", TextMap{{"a", "1"}}, std::nullopt));
    EXPECT_TRUE(empty.IsRejected());
    EXPECT_EQ(Transport.Sent.size(), 1u) << "an empty answer is not sent again";
    EXPECT_EQ(Log.Texts(engine::LogLevel::Warning).back(), "Server error : ");

    Transport.Replies = {ScriptedTransport::Answer("{not json")};
    auto malformed = Manager.SendToSN("friends/get", Value{{"a", 1}});
    ASSERT_TRUE(malformed.IsRejected());
    try {
        std::rethrow_exception(malformed.Error());
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "SN error");
        EXPECT_THROW(std::rethrow_if_nested(error), std::runtime_error) << "the parser's error is kept inside";
    }

    Transport.Replies = {ScriptedTransport::Answer(R"([1,"2"])")};
    auto parsed = Manager.SendToSN("friends/get", Value{{"flag", true}, {"n", 5}});
    ASSERT_TRUE(parsed.IsResolved());
    EXPECT_EQ(parsed.Result(), (Value::array({1, "2"})));
    EXPECT_EQ(Transport.Sent.back().Url, "http://rest.test/api/friends/get?flag=True&n=5");
}

TEST_F(AbstractAdapterNetworkManagerTest, TheSignatureIsTheMd5OfTheSortedPairsAndTheSecret)
{
    EXPECT_EQ(Manager.Signature(TextMap{{"b", "2"}, {"a", "1"}}), Utils::Hash("a=1b=2"));
    EXPECT_EQ(Manager.Signature(TextMap{{"a", "1"}, {"b", "2"}}), Manager.Signature(TextMap{{"b", "2"}, {"a", "1"}}));
    AbstractAdapterNetworkManager secret("http://rest.test/", "", "s3cret", Transport.Bind());
    EXPECT_EQ(secret.Signature(TextMap{{"b", "2"}, {"a", "1"}}), Utils::Hash("a=1b=2s3cret"));
    EXPECT_EQ(secret.SignQuery("b=2&a=1&a=3"), "b=2&a=1&a=3&sig=" + Utils::Hash("a=3b=2s3cret"));
    EXPECT_THROW(secret.SignQuery("b=2&broken"), std::invalid_argument);
}

} // namespace
