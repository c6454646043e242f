// The social network REST client: the address, the form, the resends of a
// failed request, empty and malformed answers, and the MD5 signature.

#include "game/GameLoopFixture.h"
#include "game/Network/Queries/ScriptedTransport.h"

#include "Platform/Adapter/Network/AbstractAdapterNetworkManager.h"
#include "Utils/Utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;
using TextMap = AbstractAdapterNetworkManager::TextMap;

class AbstractAdapterNetworkManagerTest : public GameLoopFixture {
protected:
    // A reply with status 503 and no body, used as the failure that triggers a resend.
    static constexpr test::HttpReply DOWN{503, "", false, 0};

    // Lets the scripted answers, and the resends they cause, arrive.
    template <class T>
    engine::Promise<T> Settled(engine::Promise<T> promise)
    {
        // The bound of eight polls lets a promise that never settles fail the test's next check
        // rather than hang the run. It leaves room for the four attempts a failing request makes.
        for (int poll = 0; poll < 8 && promise.IsPending(); ++poll) {
            Script.Poll();
        }
        return promise;
    }

    std::string BodyOf(std::size_t index) const
    {
        // The body is copied into a local first, so that begin and end belong to the same
        // container.
        const std::vector<std::uint8_t> body = Script.Sent().at(index).Body;
        return std::string(body.begin(), body.end());
    }

    // Script must be declared before Manager: members are initialised in declaration order, and
    // Manager's initialiser takes its transport from Script.
    test::ScriptedTransport Script;
    AbstractAdapterNetworkManager Manager{"http://rest.test/api/", "default/method", "", Script.Transport()};
    LogRecord Log;
};

// Filters log lines by a fragment, keeping their order, so unrelated warnings do not disturb an
// exact comparison.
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
    // Four failures are needed: the first attempt and its three resends.
    for (int attempt = 0; attempt < 4; ++attempt) {
        Script.Push(DOWN);
    }
    auto failing = Settled(Manager.POSTGET(AdapterNetworkQuery("users/getInfo", TextMap{{"uids", "1"}}, std::nullopt)));
    ASSERT_TRUE(failing.IsRejected());
    EXPECT_EQ(engine::DescribeException(failing.Error()), "HTTP 503");
    EXPECT_EQ(Script.Count(), 4u);
    // Each resend is preceded by a numbered warning, 0 to 2. The fourth failure has no resend left
    // and is logged without an iteration, as the last line checked below shows.
    EXPECT_EQ(Containing(Log.Texts(engine::LogLevel::Warning), "iteration="),
        (std::vector<std::string>{
            "Server does not respond : iteration=0 error=HTTP 503",
            "Server does not respond : iteration=1 error=HTTP 503",
            "Server does not respond : iteration=2 error=HTTP 503",
        }));
    EXPECT_EQ(Log.Texts(engine::LogLevel::Warning).back(), "Server does not respond : HTTP 503");

    // One failure followed by a success: the resend's answer resolves the caller's promise, and
    // the failure stays invisible to it.
    Script.Push(DOWN);
    Script.Push({200, "second", false, 0});
    auto recovered = Settled(Manager.POSTGET(AdapterNetworkQuery("users/getInfo", TextMap{{"uids", "1"}}, std::nullopt)));
    ASSERT_TRUE(recovered.IsResolved());
    EXPECT_EQ(recovered.Result(), "second");
    // Four requests came from the first part and two from this one, so the pair to compare sits at
    // indexes 4 and 5.
    ASSERT_EQ(Script.Count(), 6u);
    EXPECT_EQ(Script.Sent()[4].Url, Script.Sent()[5].Url) << "a resend asks the same address";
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
    // Whether a form is present, not whether it has fields, selects POST. Query pairs keep the
    // given order, so b stays before a, and go out unescaped: the text "x&y=z" reads as an extra
    // pair in the address. Form values are percent-encoded.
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
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Script.Push({200, "ok", false, 0});
        EXPECT_TRUE(Settled(Manager.POSTGET(c.Query)).IsResolved()) << c.Name;
        // One more request per case shows that a successful answer causes no resend.
        ASSERT_EQ(Script.Count(), i + 1) << c.Name;
        EXPECT_EQ(Script.Sent()[i].Url, c.Url) << c.Name;
        EXPECT_EQ(Script.Sent()[i].Method, c.Method) << c.Name;
        EXPECT_EQ(BodyOf(i), c.Body) << c.Name;
    }
    // The last case posted a form, but the logged line holds only the address, not the form.
    EXPECT_EQ(Log.Texts(engine::LogLevel::Info).back(), "Server request: http://rest.test/api/m?a=1");
}

TEST_F(AbstractAdapterNetworkManagerTest, AnEmptyOrMalformedAnswerIsAFailure)
{
    // Status 200 with an empty body is rejected, but unlike a 503 it is final: one request in all.
    Script.Push({200, "", false, 0});
    auto empty = Settled(Manager.POSTGET(AdapterNetworkQuery("m", TextMap{{"a", "1"}}, std::nullopt)));
    EXPECT_TRUE(empty.IsRejected());
    EXPECT_EQ(Script.Count(), 1u) << "an empty answer is not sent again";
    EXPECT_EQ(Log.Texts(engine::LogLevel::Warning).back(), "Server error : ");

    Script.Push({200, "{not json", false, 0});
    // SendToSN parses the body, so a transfer that succeeded can still be rejected.
    auto malformed = Settled(Manager.SendToSN("friends/get", Value{{"a", 1}}));
    ASSERT_TRUE(malformed.IsRejected());
    try {
        std::rethrow_exception(malformed.Error());
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "SN error");
        // This throws only if the caught error carries a nested one, which proves that the cause
        // was kept beside the general "SN error".
        EXPECT_THROW(std::rethrow_if_nested(error), std::runtime_error) << "the parser's error is kept inside";
    }

    Script.Push({200, R"([1,"2"])", false, 0});
    // JSON values become query text: true is written as "True" and 5 as "5".
    auto parsed = Settled(Manager.SendToSN("friends/get", Value{{"flag", true}, {"n", 5}}));
    ASSERT_TRUE(parsed.IsResolved());
    EXPECT_EQ(parsed.Result(), (Value::array({1, "2"})));
    EXPECT_EQ(Script.Sent().back().Url, "http://rest.test/api/friends/get?flag=True&n=5");
}

TEST_F(AbstractAdapterNetworkManagerTest, TheSignatureIsTheMd5OfTheSortedPairsAndTheSecret)
{
    // Pairs are sorted by name and joined without separators. This manager has an empty secret, so
    // nothing follows the pairs.
    EXPECT_EQ(Manager.Signature(TextMap{{"b", "2"}, {"a", "1"}}), Utils::Hash("a=1b=2"));
    EXPECT_EQ(Manager.Signature(TextMap{{"a", "1"}, {"b", "2"}}), Manager.Signature(TextMap{{"b", "2"}, {"a", "1"}}));
    AbstractAdapterNetworkManager secret("http://rest.test/", "", "s3cret", Script.Transport());
    EXPECT_EQ(secret.Signature(TextMap{{"b", "2"}, {"a", "1"}}), Utils::Hash("a=1b=2s3cret"));
    // The query text keeps both values of a, but only the last enters the hash: b=2, a=1, a=3 is
    // signed as "a=3b=2" plus the secret.
    EXPECT_EQ(secret.SignQuery("b=2&a=1&a=3"), "b=2&a=1&a=3&sig=" + Utils::Hash("a=3b=2s3cret"));
    // A piece without an equals sign cannot be signed and throws at once.
    EXPECT_THROW(secret.SignQuery("b=2&broken"), std::invalid_argument);
}

} // namespace
