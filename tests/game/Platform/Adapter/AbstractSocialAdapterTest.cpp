// The adapter base: the defaults of the code "none", the page variables that
// override them, page calls and their answers by id, the choice of an action's
// handler, the page callbacks, the confirmation of dialogs and the ready step.

#include "game/Platform/Adapter/AdapterFixture.h"

#include "Platform/Adapter/Actions/Advertising.h"
#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Actions/SocialRequest.h"
#include "Platform/Adapter/Actions/Subscription.h"
#include "Utils/Utils.h"

#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// The base with its web machinery in reach.
class WebAdapter : public AbstractSocialAdapter {
public:
    using AbstractSocialAdapter::AbstractSocialAdapter;
    using AbstractSocialAdapter::CallPage;
    using AbstractSocialAdapter::ConfirmPayment;
    using AbstractSocialAdapter::ConfirmRequest;
    using AbstractSocialAdapter::ConfirmSubscription;
    using AbstractSocialAdapter::FriendsPage;
    using AbstractSocialAdapter::OnApiCallback;

    // Reads the field on each call, so a test can change the page size of an adapter that already
    // exists.
    std::int32_t MaxCountFriendsFromNetwork() const override { return PageSize; }

    // Puts a fresh pending promise where ConfirmPayment looks for it and returns a copy. Both
    // share one outcome, so the test sees the confirmation through its copy. The two methods below
    // do the same for their own dialogs.
    engine::Promise<Value> OpenPayment() { return *(_paymentPromise = engine::Promise<Value>()); }
    engine::Promise<Value> OpenSubscription() { return *(_subscriptionPromise = engine::Promise<Value>()); }
    engine::Promise<Value> OpenRequest() { return *(_requestPromise = engine::Promise<Value>()); }
    // Starts from an empty profile, so nothing of an earlier cached one remains beside the two
    // names.
    void CacheName(const std::string& first, const std::string& last)
    {
        _userProfile = SocialProfile();
        _userProfile->FirstName = first;
        _userProfile->LastName = last;
    }

    std::int32_t PageSize = DEFAULT_MAX_FRIENDS;
};

class AbstractSocialAdapterTest : public test::AdapterFixture {
protected:
    // Without an argument the adapter gets an empty set of page variables and so shows the
    // defaults.
    static std::shared_ptr<WebAdapter> Web(const Value& vars = Value::object())
    {
        return AbstractSocialAdapter::Create<WebAdapter>(Params(vars));
    }
};

// Most of these promises are checked without stepping a frame, so the base has to settle them
// before the call returns. Absent values come in two forms that callers must tell apart: an empty
// string for the uid, nullopt for the community address and the access token.
TEST_F(AbstractSocialAdapterTest, TheBaseOfNoneAnswersEveryDefault)
{
    auto adapter = AbstractSocialAdapter::Create<AbstractSocialAdapter>(Params());
    EXPECT_EQ(adapter->TAG(), "[AbstractSocialAdapter] ");
    EXPECT_EQ(adapter->SN(), "Abstract");
    EXPECT_FALSE(adapter->IsLoggedIn().Value());
    EXPECT_TRUE(adapter->Login().IsResolved());
    auto friends = adapter->GetFriends(0);
    auto appFriends = adapter->GetAppFriends();
    ASSERT_TRUE(friends.IsResolved() && appFriends.IsResolved());
    EXPECT_TRUE(friends.Result().empty());
    EXPECT_TRUE(appFriends.Result().empty());
    auto profile = adapter->GetProfile();
    ASSERT_TRUE(profile.IsResolved());
    EXPECT_EQ(profile.Result().ToString(), "; fn:; ln:; avatar:; email:");
    EXPECT_EQ(profile.Result().Currency, "USD");
    EXPECT_FALSE(adapter->GetProfileCached()) << "asking for the profile leaves the cache";
    auto changed = adapter->ChangeAdapter("gpg");
    ASSERT_TRUE(changed.IsResolved());
    EXPECT_EQ(changed.Result(), nullptr);

    // Counting the lines first proves that Invite adds exactly one, the notice that it has no
    // implementation, while its promise still resolves with null.
    const std::size_t lines = Log.Lines().size();
    auto invite = adapter->Invite("come", std::nullopt);
    ASSERT_TRUE(invite.IsResolved());
    EXPECT_TRUE(invite.Result().is_null());
    ASSERT_EQ(Log.Lines().size(), lines + 1);
    EXPECT_TRUE(Log.Lines().back().second.ends_with(" has no implementation for Invite"));

    EXPECT_FALSE(adapter->IsShareAvailable());
    // Unlike Invite, an unavailable Share rejects its promise, and it logs an error naming the
    // adapter by its SN.
    EXPECT_TRUE(adapter->Share("http://farm.test").IsRejected());
    EXPECT_EQ(Log.Texts(engine::LogLevel::Error).back(), "Share is not available on Abstract adapter");

    EXPECT_EQ(adapter->Uid(), "");
    EXPECT_EQ(adapter->VtroUid(), "");
    EXPECT_EQ(adapter->CommunityURL(), std::nullopt);
    EXPECT_TRUE(adapter->AppUser());
    EXPECT_EQ(adapter->Locale(), "en");
    EXPECT_EQ(adapter->FlashVarsReferrer(), "");
    EXPECT_EQ(adapter->WallParams(), Value::object());
    EXPECT_EQ(adapter->AccessToken(), std::nullopt);
}

TEST_F(AbstractSocialAdapterTest, PageVariablesOverrideTheDefaults)
{
    struct Case {
        Value Vars;
        std::string Uid;
        std::string VtroUid;
        std::string VtroAuthKey;
        bool AppUser;
        std::optional<std::string> Community;
        std::string Locale;
    };
    // Row one has no multi_uid, so both ids are "7" and the key is "k". Row two reads the number 7
    // as "7" and lets the multi_ values win. Row three turns app_user 0 into false and commun 12
    // into "12". Row four accepts the word "true" and keeps an empty commun as an empty string,
    // not as nullopt.
    const Case cases[] = {
        {{{"uid", "7"}, {"auth_key", "k"}}, "7", "7", "k", true, std::nullopt, "en"},
        {{{"uid", 7}, {"multi_uid", "m"}, {"multi_auth_key", "mk"}}, "7", "m", "mk", true, std::nullopt, "en"},
        {{{"app_user", 0}, {"commun", 12}, {"locale", "ru"}}, "", "", "", false, "12", "ru"},
        {{{"app_user", "true"}, {"commun", ""}}, "", "", "", true, "", "en"},
    };
    for (const Case& c : cases) {
        auto adapter = Web(c.Vars);
        EXPECT_EQ(adapter->Uid(), c.Uid) << c.Vars;
        EXPECT_EQ(adapter->VtroUid(), c.VtroUid) << c.Vars;
        EXPECT_EQ(adapter->VtroAuthKey(), c.VtroAuthKey) << c.Vars;
        EXPECT_EQ(adapter->AppUser(), c.AppUser) << c.Vars;
        EXPECT_EQ(adapter->CommunityURL(), c.Community) << c.Vars;
        EXPECT_EQ(adapter->Locale(), c.Locale) << c.Vars;
    }
}

TEST_F(AbstractSocialAdapterTest, EachPageAnswerSettlesOnlyTheCallOfItsIdAndOnlyOnce)
{
    auto adapter = Web();
    auto first = adapter->CallPage("showInviteBox", {Value("hello")});
    auto second = adapter->CallPage("showInviteBox", {Value("again")});
    // The call's id is appended after its own arguments, counting from 0; the page returns it to
    // say which call it answers.
    const auto calls = Page.CallsOf("showInviteBox");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Arguments, (std::vector<Value>{"hello", 0}));
    EXPECT_EQ(calls[1].Arguments, (std::vector<Value>{"again", 1}));

    // The second call is answered first, which shows that answers are matched by id and not by
    // order.
    adapter->OnApiCallback(Value{{"id", 1}, {"data", "second"}});
    EXPECT_TRUE(first.IsPending());
    ASSERT_TRUE(second.IsResolved());
    EXPECT_EQ(second.Result(), "second");

    // None of these may settle a call: id 1 is already answered, -1 and 2 were not given out, one
    // answer has no id, and the last is no object. The string "0" is refused although call 0 is
    // still waiting, because an id must be a number.
    for (const Value& ignored : {Value{{"id", 1}, {"data", "twice"}}, Value{{"id", -1}}, Value{{"id", 2}},
             Value{{"data", "no id"}}, Value{{"id", "0"}}, Value("not an object")}) {
        adapter->OnApiCallback(ignored);
    }
    EXPECT_EQ(second.Result(), "second");
    EXPECT_TRUE(first.IsPending());

    adapter->OnApiCallback(Value{{"id", 0}, {"data", {{"ok", true}}}});
    ASSERT_TRUE(first.IsResolved());
    EXPECT_EQ(first.Result(), (Value{{"ok", true}}));
    EXPECT_EQ(adapter->CallPage("showInviteBox", {}).IsPending(), true);
    EXPECT_EQ(Page.CallsOf("showInviteBox").back().Arguments, std::vector<Value>{2}) << "ids are never reused";
}

TEST_F(AbstractSocialAdapterTest, AnActionGoesToTheFirstHandlerOfItsTypeOrOfABaseOfIt)
{
    auto adapter = Web();
    // Makes a handler that answers with its own name, so the result of a request tells which
    // handler took it.
    auto answer = [](const char* by) {
        return [by](const std::shared_ptr<ISocialAction>&) { return engine::Promise<Value>::Resolved(Value(by)); };
    };
    // Handlers are tried in the order they were added, across both calls. Payment and Subscription
    // both derive from SocialPurchase, so its handler takes them and the later one for Payment is
    // not reached.
    adapter->AddActionsHandlers({SocialActionHandler::Of<SocialPurchase>(answer("purchase")),
        SocialActionHandler::Of<Advertising>(answer("advert"))});
    adapter->AddActionsHandlers({SocialActionHandler::Of<Payment>(answer("payment"))});

    const auto payment = std::make_shared<Payment>("n", "d", "1", 1.0f, Value::object());
    const auto subscription = std::make_shared<Subscription>("n", "d", "1", 1.0f, Value::object());
    const auto advert = std::make_shared<Advertising>(std::string(Advertising::SHOW), Value::object());
    EXPECT_EQ(adapter->Request(payment).Result(), "purchase") << "the earlier handler of a base type wins";
    EXPECT_EQ(adapter->Request(subscription).Result(), "purchase");
    EXPECT_EQ(adapter->Request(advert).Result(), "advert");
    // No handler fits this type, so the promise is rejected, and with a null error: code that
    // describes the error must cope with that.
    auto refused = adapter->Request(std::make_shared<SocialRequest>("m", "1,2", std::nullopt, "", ""));
    EXPECT_TRUE(refused.IsRejected());
    EXPECT_EQ(refused.Error(), nullptr);
}

TEST_F(AbstractSocialAdapterTest, ThePageCallbacksAnswerForTheAdapterMadeLast)
{
    // Both adapters are alive when the first question comes. The answer is empty because the newer
    // one has no cached name yet; the older one's "Ann Lee" is not used.
    auto older = Web();
    older->CacheName("Ann", "Lee");
    auto newer = Web();
    AskPage("getUserName");
    newer->CacheName("Bob", "Ray");
    AskPage("getUserName");
    AskPage("getLogString");
    // The helper asks for a response, yet this callback is expected to send none.
    AskPage("enableDisableKeyboardCapture", true);
    // Dropping the newest adapter does not hand the callbacks back to the older one, so the last
    // answer is empty again.
    newer.reset();
    AskPage("getUserName");

    EXPECT_EQ(Answers("getUserName"), (std::vector<Value>{"", "Bob Ray", ""}));
    ASSERT_EQ(Answers("getLogString").size(), 1u);
    EXPECT_TRUE(Answers("getLogString")[0].is_string());
    EXPECT_TRUE(Answers("enableDisableKeyboardCapture").empty());
}

TEST_F(AbstractSocialAdapterTest, TheScreenshotIsTheFinishedFrameInBase64)
{
    // The dummy driver lets SDL start on a machine without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::unique_ptr<engine::Renderer> screen = engine::CreateRenderer(engine::RendererKind::Headless, 32, 24, "test");
    ASSERT_TRUE(screen);
    auto adapter = Web();
    // The capture waits for the end of the frame, so the request alone yields nothing. Here no
    // renderer is registered either, and the finished frame still sends no answer.
    AskPage("getScreenshot");
    EXPECT_TRUE(Answers("getScreenshot").empty()) << "not before the frame has ended";
    Frame();
    EXPECT_TRUE(Answers("getScreenshot").empty()) << "no picture without a screen";

    engine::ScreenCapture::SetRenderer(screen.get());
    // A frame must be complete before the capture, since the picture is taken from the last
    // finished one.
    screen->BeginFrame(engine::Color::FromBytes(10, 20, 30));
    screen->EndFrame();
    AskPage("getScreenshot");
    Frame();
    // The capture holds a plain pointer to a renderer this test owns, so it is cleared before the
    // assertions, which may leave the test early.
    engine::ScreenCapture::SetRenderer(nullptr);
    const auto answers = Answers("getScreenshot");
    ASSERT_EQ(answers.size(), 1u);
    const std::string png = Utils::Base64Decode(answers[0].get<std::string>());
    // These eight bytes open every PNG file; the next check compares the whole picture.
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png, *screen->ScreenshotPng());
}

TEST_F(AbstractSocialAdapterTest, ADialogsConfirmationSettlesItOnceByItsWord)
{
    struct Case {
        const char* Name;
        Value Word;
        bool Paid;
    };
    // Both the boolean true and the word "true" confirm a payment. False, the number 0 and an
    // unknown word all reject it, so an unclear answer never counts as paid.
    const Case cases[] = {
        {"true", true, true},
        {"\"true\"", "true", true},
        {"false", false, false},
        {"0", 0, false},
        {"a word that is no boolean", "maybe", false},
    };
    auto adapter = Web();
    for (const Case& c : cases) {
        auto payment = adapter->OpenPayment();
        auto subscription = adapter->OpenSubscription();
        adapter->ConfirmPayment(c.Word);
        adapter->ConfirmSubscription(c.Word);
        EXPECT_EQ(payment.IsResolved(), c.Paid) << c.Name;
        EXPECT_EQ(subscription.IsResolved(), c.Paid) << c.Name;
        if (!c.Paid) {
            EXPECT_EQ(engine::DescribeException(payment.Error()), "Payment was not successful") << c.Name;
            EXPECT_EQ(engine::DescribeException(subscription.Error()), "Subscription was not successful") << c.Name;
        }
        // The second confirmation says the opposite of the first. It must leave the outcome alone
        // and add no log line, as the dialog's promise is already used up.
        const std::size_t lines = Log.Lines().size();
        adapter->ConfirmPayment(!c.Paid);
        adapter->ConfirmSubscription(!c.Paid);
        EXPECT_EQ(payment.IsResolved(), c.Paid) << c.Name << ": a second word does nothing";
        EXPECT_EQ(Log.Lines().size(), lines) << c.Name;
    }
    // A request has no notion of success: false, null and a word each resolve it, and the value is
    // passed on unchanged.
    for (const Value& word : {Value(false), Value(), Value("sent")}) {
        auto request = adapter->OpenRequest();
        adapter->ConfirmRequest(word);
        ASSERT_TRUE(request.IsResolved()) << word;
        EXPECT_EQ(request.Result(), word);
    }
}

TEST_F(AbstractSocialAdapterTest, FriendsArePagedByThePageSize)
{
    std::vector<std::string> uids;
    for (int i = 0; i < 120; ++i) {
        uids.push_back(std::to_string(i));
    }
    struct Case {
        std::int32_t PageSize;
        std::int32_t Page;
        std::size_t Count;
        std::string First;
    };
    // With 120 uids and pages of 50, page 2 starts at 2 * 50 = 100 and holds the remaining 20,
    // while page 3 would start at 150, past the end, and is empty. A size of zero or below turns
    // paging off: the full list comes back whatever the page number.
    const Case cases[] = {{50, 0, 50, "0"}, {50, 2, 20, "100"}, {50, 3, 0, ""}, {0, 1, 120, "0"}, {-1, 0, 120, "0"}};
    auto adapter = Web();
    for (const Case& c : cases) {
        adapter->PageSize = c.PageSize;
        const auto page = adapter->FriendsPage(uids, c.Page);
        EXPECT_EQ(page.size(), c.Count) << c.PageSize << " " << c.Page;
        EXPECT_EQ(page.empty() ? "" : page.front(), c.First) << c.PageSize << " " << c.Page;
    }
}

TEST_F(AbstractSocialAdapterTest, AnAdapterIsReadyOneFrameLaterUnlessItWasDroppedAndTheReloadIsAskedOfThePage)
{
    int ready = 0;
    auto params = Params();
    params->AddInitCallBack([&ready](const std::shared_ptr<AbstractSocialAdapter>&) { ++ready; });
    auto kept = AbstractSocialAdapter::Create<WebAdapter>(params);
    // The result is not kept, so this adapter is destroyed at the end of the statement, before the
    // frame that would make it ready. It shares params with the kept one, so a report from it
    // would raise the count to 2.
    AbstractSocialAdapter::Create<WebAdapter>(params);
    EXPECT_EQ(ready, 0);
    Frame();
    EXPECT_EQ(ready, 1) << "the dropped adapter reports nothing";
    EXPECT_EQ(Page.CallsOf("onAdapterInit").size(), 1u);

    // The promise resolves as soon as the page has been asked, without waiting for an answer from
    // it.
    auto reload = kept->ReloadPage();
    ASSERT_TRUE(reload.IsResolved());
    EXPECT_EQ(reload.Result(), (Value{{"result", true}}));
    EXPECT_EQ(Page.CallsOf("reloadPage").size(), 1u);
}

} // namespace
