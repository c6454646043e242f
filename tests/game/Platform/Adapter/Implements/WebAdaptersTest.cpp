// What every page adapter shares: a dialog confirmed twice settles once, and
// a page call the page rejects settles the friend and profile calls waiting on it.

#include "game/Platform/Adapter/Implements/WebAdapterFixture.h"

#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Actions/SocialRequest.h"
#include "Platform/Adapter/Actions/Subscription.h"
#include "Platform/Adapter/Implements/FBSocialAdapter.h"
#include "Platform/Adapter/Implements/GMRSocialAdapter.h"
#include "Platform/Adapter/Implements/MMSocialAdapter.h"
#include "Platform/Adapter/Implements/OKSocialAdapter.h"
#include "Platform/Adapter/Implements/VKSocialAdapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;
using Maker = std::function<std::shared_ptr<AbstractSocialAdapter>(std::shared_ptr<SocialAdapterParams>)>;

// Hides the concrete adapter type behind one function signature, so adapters of different classes
// can stand in the same case table.
template <class T>
Maker MakerOf()
{
    return [](std::shared_ptr<SocialAdapterParams> params) { return AbstractSocialAdapter::Create<T>(std::move(params)); };
}

class WebAdaptersTest : public test::WebAdapterFixture {};

TEST_F(WebAdaptersTest, ADialogConfirmedTwiceIsSettledOnce)
{
    // The three actions are shared by all cases; each case sends one of them through a new
    // adapter.
    const auto payment = std::make_shared<Payment>("Coins", "d", "1", 1.0f, Value::object());
    const auto subscription = std::make_shared<Subscription>("Club", "d", "2", 1.0f, Value::object());
    const auto request = std::make_shared<SocialRequest>("hi", "5", "key", "", "");
    struct Case {
        const char* Name;
        Maker Make;
        std::shared_ptr<ISocialAction> Action;
        const char* Confirmation;
        Value Answer;
    };
    // Each row pairs an action with the callback its page uses to confirm it: a VK payment waits
    // for onPayment, an OK payment for confirmPayment. Payments and subscriptions are confirmed
    // with true, requests with a text.
    const Case cases[] = {
        {"VK payment", MakerOf<VKSocialAdapter>(), payment, "onPayment", true},
        {"VK subscription", MakerOf<VKSocialAdapter>(), subscription, "onSubscription", true},
        {"VK request", MakerOf<VKSocialAdapter>(), request, "onRequest", "sent"},
        {"OK payment", MakerOf<OKSocialAdapter>(), payment, "confirmPayment", true},
        {"OK request", MakerOf<OKSocialAdapter>(), request, "confirmRequest", "sent"},
        {"My World payment", MakerOf<MMSocialAdapter>(), payment, "onPayment", true},
        {"My World request", MakerOf<MMSocialAdapter>(), request, "onRequest", "sent"},
        {"games portal payment", MakerOf<GMRSocialAdapter>(), payment, "onPayment", true},
        {"Facebook payment", MakerOf<FBSocialAdapter>(), payment, "onPayment", true},
        {"Facebook subscription", MakerOf<FBSocialAdapter>(), subscription, "onSubscription", true},
    };
    for (const Case& c : cases) {
        auto adapter = c.Make(Params());
        auto dialog = adapter->Request(c.Action);
        // The dialog must still be open here; otherwise the confirmation below would prove
        // nothing.
        ASSERT_TRUE(dialog.IsPending()) << c.Name;
        PageCallback(c.Confirmation, c.Answer);
        ASSERT_TRUE(dialog.IsResolved()) << c.Name;
        // The counts are taken after the first confirmation, so the comparison covers only what
        // the second one logs. Earlier cases and the adapter's own start may have logged lines
        // already.
        const std::size_t warnings = Log.Texts(engine::LogLevel::Warning).size();
        const std::size_t errors = Log.Texts(engine::LogLevel::Error).size();
        // The repeat says false, the opposite of the first answer, so a dialog settled again would
        // show up as a changed state or a new log line.
        PageCallback(c.Confirmation, false);
        EXPECT_TRUE(dialog.IsResolved()) << c.Name;
        EXPECT_EQ(Log.Texts(engine::LogLevel::Warning).size(), warnings) << c.Name << ": nothing open, nothing said";
        EXPECT_EQ(Log.Texts(engine::LogLevel::Error).size(), errors) << c.Name;
    }
}

TEST_F(WebAdaptersTest, ARejectedPageCallSettlesEveryFriendAndProfileCall)
{
    // The page answers every call without data.
    for (const char* function : {"api", "ui"}) {
        // A default Value is null, so the callback arrives with the right call id but null data.
        // Both page functions are set up because the adapters in the table share this one
        // arrangement.
        AnswerThroughCallback(function, [](const std::vector<Value>&) { return Value(); });
    }
    struct Case {
        const char* Name;
        Maker Make;
    };
    const Case cases[] = {
        {"VK", MakerOf<VKSocialAdapter>()},
        {"My World", MakerOf<MMSocialAdapter>()},
        {"Facebook", MakerOf<FBSocialAdapter>()},
    };
    for (const Case& c : cases) {
        // Both viewer_id and vid are given, so one set of parameters serves every adapter in the
        // table.
        auto adapter = c.Make(Params(Value{{"viewer_id", "1"}, {"vid", "1"}}));
        EXPECT_TRUE(adapter->GetFriends(0).IsRejected()) << c.Name;
        EXPECT_TRUE(adapter->GetAppFriends().IsRejected()) << c.Name;
        // The friend calls above have already failed on this same adapter; the profile call must
        // still settle by itself and not stay pending.
        auto profile = adapter->GetProfile();
        ASSERT_TRUE(profile.IsRejected()) << c.Name;
        EXPECT_EQ(engine::DescribeException(profile.Error()), "data is null") << c.Name;
        // A failed profile call leaves nothing in the cache, so callers must expect an empty
        // cached profile.
        EXPECT_FALSE(adapter->GetProfileCached()) << c.Name;
    }
    // Facebook invitations and requests also wait on a page call, so the same null data has to
    // reject them at once.
    auto facebook = AbstractSocialAdapter::Create<FBSocialAdapter>(Params());
    EXPECT_TRUE(facebook->Invite("m", std::nullopt).IsRejected());
    EXPECT_TRUE(facebook->Request(std::make_shared<SocialRequest>("m", "1", std::nullopt, "", "")).IsRejected());
}

} // namespace
