// The phone's adapter: the login kind chosen from the stored "adapter", the
// process-wide login flag, and the switch to another kind.

#include "game/Platform/Adapter/Implements/MobileFixture.h"

#include "Platform/Adapter/Implements/CodeMobileAdapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Follows the phone adapter as it picks, keeps and replaces the child that does the real login.
// The choice is read from the device store while the adapter is made, so tests store a kind first
// and call MakeMobile afterwards. The login flag and the store outlive a single adapter, which is
// why loops call Clear before each case. Switching goes through ChangeAdapter, whose promise gives
// the child in use.
class MobileAdapterTest : public test::MobileFixture {};

TEST_F(MobileAdapterTest, TheStoredKindChoosesTheChild)
{
    // A known stored kind is restored as signed in. "fb_2" is not known: the child falls back to
    // vk, signed out, yet the stored text is left as it was. For "mscode" a second key names the
    // web network, and "ok" stands in when that key is missing.
    const struct {
        std::optional<std::string> stored;
        std::optional<std::string> codeSn;
        std::string sn;
        bool loggedIn;
        std::optional<std::string> storedAfter;
        std::string webSn;
    } cases[] = {
        {std::nullopt, std::nullopt, "vk", false, std::nullopt, ""},
        {"gsi", std::nullopt, "gsi", true, "gsi", ""},
        {"mscode", std::nullopt, "mscode", true, "mscode", "ok"},
        {"mscode", "mm", "mscode", true, "mscode", "mm"},
        {"fb_2", std::nullopt, "vk", false, "fb_2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("none"));
        Clear();
        if (c.stored) {
            StoreKind(*c.stored);
        }
        if (c.codeSn) {
            engine::Settings::Instance().SetString(CodeMobileAdapter::SnKey, *c.codeSn);
        }
        auto mobile = MakeMobile();
        EXPECT_EQ(mobile->SN(), c.sn);
        EXPECT_EQ(mobile->IsLoggedIn().Value(), c.loggedIn);
        EXPECT_EQ(StoredKind(), c.storedAfter);
        // The cast gives null for the kinds that are not code children, and those are compared as
        // having no web network.
        auto* code = dynamic_cast<CodeMobileAdapter*>(mobile->ChildAdapter().get());
        EXPECT_EQ(code != nullptr ? code->CurSn : std::string(), c.webSn);
        EXPECT_EQ(mobile->AccessToken().value_or(""), "") << "a restored kind holds no account yet";
    }
}

TEST_F(MobileAdapterTest, AVkServiceWithASignedInUserSignsTheFirstStartIn)
{
    // The service must be signed in before the adapter is made, because the login is taken over
    // during construction, with no Login call.
    MobileSignInService::Of("vk").SignedIn = true;
    auto mobile = MakeMobile();
    EXPECT_TRUE(mobile->IsLoggedIn().Value());
    EXPECT_EQ(StoredKind(), "vk");
    EXPECT_EQ(mobile->AccessToken(), "token-vk");
}

TEST_F(MobileAdapterTest, AChildLogoutForgetsTheKindAndTheNextStartIsVk)
{
    StoreKind("gpg");
    auto mobile = MakeMobile();
    ASSERT_TRUE(mobile->IsLoggedIn().Value());
    mobile->Logout();
    EXPECT_FALSE(mobile->IsLoggedIn().Value());
    EXPECT_EQ(StoredKind(), std::nullopt);
    EXPECT_EQ(MakeMobile()->SN(), "vk");
}

TEST_F(MobileAdapterTest, TheLoginFlagIsSharedByEveryMobileAdapterOfTheProcess)
{
    auto first = MakeMobile();
    // Stored after the first adapter was made, so the first one started signed out and can only
    // learn of the login through the shared flag.
    StoreKind("hsi");
    auto second = MakeMobile();
    EXPECT_TRUE(first->IsLoggedIn().Value()) << "the second adapter's restored login counts for the first";
    EXPECT_EQ(&first->IsLoggedIn(), &second->IsLoggedIn());
}

TEST_F(MobileAdapterTest, ChangeAdapterReplacesTheChildOnlyForAnotherKind)
{
    struct Case {
        std::optional<std::string> stored;
        std::string sn;
        bool replaced;
        std::string snAfter;
    };
    // "mm" on a stored "mscode" keeps the child, since one code child serves both "ok" and "mm".
    // Asking for the current kind or an unknown one also changes nothing and raises no error.
    const Case cases[] = {
        {std::nullopt, "gpg", true, "gpg"},
        {std::nullopt, "vk", false, "vk"},
        {"mscode", "mm", false, "mscode"},
        {std::nullopt, "ok", true, "mscode"},
        {std::nullopt, "fb_2", false, "vk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sn);
        Clear();
        if (c.stored) {
            StoreKind(*c.stored);
        }
        auto mobile = MakeMobile();
        // Lets the ready report of the first child arrive before the list is cleared; a late one
        // would look like a report from the switch and fail the check below.
        Frames(2);
        Ready.clear();
        // Holding the old child keeps its address in use, so a new child can't be mistaken for it.
        const std::shared_ptr<AbstractSocialAdapter> before = mobile->ChildAdapter();
        auto changed = mobile->ChangeAdapter(c.sn);
        EXPECT_EQ(mobile->ChildAdapter() != before, c.replaced);
        EXPECT_EQ(mobile->SN(), c.snAfter);
        EXPECT_EQ(changed.IsPending(), c.replaced) << "a kept child answers at once";
        Frames(2);
        ASSERT_TRUE(changed.IsResolved());
        EXPECT_EQ(changed.Result(), mobile->ChildAdapter());
        EXPECT_TRUE(Ready.empty()) << "the switch's own callback took the ready report";
        // The request is logged under the name asked for, even when the child is kept.
        const std::vector<std::string> debug = Log.Texts(engine::LogLevel::Debug);
        EXPECT_NE(std::find(debug.begin(), debug.end(), "[MobileAdapter] change adapter to " + c.sn), debug.end());
    }
}

TEST_F(MobileAdapterTest, ACodeChildKeepsItsWebNetworkWhenTheOtherIsAsked)
{
    auto mobile = MakeMobile();
    mobile->ChangeAdapter("ok");
    // The second request leaves the web network at "ok" in both the child and the store.
    // ChangeAdapter alone does not move a player from "ok" to "mm".
    mobile->ChangeAdapter("mm");
    auto* code = dynamic_cast<CodeMobileAdapter*>(mobile->ChildAdapter().get());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->CurSn, "ok");
    EXPECT_EQ(engine::Settings::Instance().GetString(CodeMobileAdapter::SnKey), "ok");
    EXPECT_EQ(StoredKind(), "mscode") << "a code child signs in as it is made";
    EXPECT_TRUE(mobile->IsLoggedIn().Value());
}

TEST_F(MobileAdapterTest, AReplacedChildNoLongerReportsToItsOwner)
{
    StoreKind("gsi");
    auto mobile = MakeMobile();
    // This reference keeps the replaced child alive so that it can still be told to log out.
    std::shared_ptr<AbstractSocialAdapter> old = mobile->ChildAdapter();
    mobile->ChangeAdapter("apple");
    old->Logout();
    // Apple has not signed in yet, so the store still names gsi. If the old child still reported
    // to its owner, its logout would delete that key.
    EXPECT_EQ(StoredKind(), "gsi") << "the freed Google child's logout is not the player's";
}

} // namespace
