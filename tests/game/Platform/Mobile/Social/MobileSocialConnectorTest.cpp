// Linking the phone game to an account and unlinking it, against a scripted
// server: the lookup, the farm choice, "changeuid", the name and avatar saves,
// the reload, the failure path, and the avatar refresh on each return.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Network/Queries/Operations/Api/Login/GetSNUserInfoOperation.h"
#include "Platform/Adapter/Implements/CodeMobileAdapter.h"
#include "Platform/Adapter/Implements/MobileAdapter.h"
#include "Platform/Mobile/Social/MobileSignInService.h"
#include "Platform/Mobile/Social/MobileSocialConnector.h"
#include "UI/Screens/ChooseFarmWindow.h"
#include "User/UserRegisterData.h"

#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

engine::Settings& Store() { return engine::Settings::Instance(); }

class MobileSocialConnectorTest : public QueryManagerFixture {
protected:
    MobileSocialConnectorTest()
    {
        // The stored kind has to be gone before the adapter is made, because a new MobileAdapter
        // picks up the login kind it finds in the settings.
        ClearLogins();
        _server.SetDefault({200, "{}"});
        UseLocker();
        Mobile = std::make_shared<MobileAdapter>(std::make_shared<SocialAdapterParams>());
        Game::Social->Adapter = Mobile;
        Game::Social->Network = "and_ru";
    }
    ~MobileSocialConnectorTest() override
    {
        // The answerer holds references to locals of the test that set it, and both it and the
        // loading promise are static, so neither may outlive the test.
        ChooseFarmWindow::Answerer = nullptr;
        MobileSocialConnector::UserLoadingPromise.reset();
        ClearLogins();
    }

    static void ClearLogins()
    {
        MobileSignInService::ResetAll();
        for (std::string_view key : {MobileAdapter::ADAPTER_KEY, CodeMobileAdapter::SnKey, UserRegisterData::CodeUidKey,
                 UserRegisterData::CodeAuthKey, UserRegisterData::UID_KEY, UserRegisterData::AUTH_KEY_KEY}) {
            Store().DeleteKey(key);
        }
        MobileAdapter::LoggedIn().SetValue(false);
    }

    // The mobile adapter switched to `sn`, then the link run to its end.
    void Link(const std::string& sn)
    {
        Mobile->ChangeAdapter(sn);
        Frames(2);
        auto connector = std::make_shared<MobileSocialConnector>();
        connector->Connect(sn);
        // A failed ASSERT leaves only this helper, not the calling test, whose own checks still
        // run afterwards.
        ASSERT_TRUE(RunUntil([] { return !MobileSocialConnector::IsLoading(); }, "the link's end"));
        Settle();
    }

    static std::string File(const test::ReceivedHttpRequest& request)
    {
        // "/a/auth.php?x=1" becomes "auth.php". Without a '?' the whole target is kept, and
        // without a '/' rfind gives npos, which plus one wraps to 0 and again keeps everything.
        const std::string path = request.Target.substr(0, request.Target.find('?'));
        return path.substr(path.rfind('/') + 1);
    }
    // The files and game commands the server received, in order.
    std::vector<std::string> Received() const
    {
        std::vector<std::string> received;
        for (const auto& request : _server.Requests()) {
            const std::string file = File(request);
            const Value sent = SentJson(request);
            if (file != "api.php") {
                received.push_back(file);
            } else if (sent.contains("requests")) {
                // Game commands may travel in one batch: an api.php body whose "requests" hold
                // "uname" and "changeuid" adds two names here, not one.
                for (const Value& command : sent["requests"]) {
                    received.push_back(command.value("action", ""));
                }
            } else {
                received.push_back(sent.value("action", ""));
            }
        }
        return received;
    }
    // Returns the first match only. For a batched command that is the command's own object,
    // without the fields the batch carries beside "requests".
    std::optional<Value> SentOf(const std::string& name) const
    {
        for (const auto& request : _server.Requests()) {
            const Value sent = SentJson(request);
            if (File(request) == name || sent.value("action", "") == name) {
                return sent;
            }
            if (sent.contains("requests")) {
                for (const Value& command : sent["requests"]) {
                    if (command.value("action", "") == name) {
                        return command;
                    }
                }
            }
        }
        return std::nullopt;
    }
    long Count(const std::string& name) const
    {
        const std::vector<std::string> all = Received();
        return std::count(all.begin(), all.end(), name);
    }
    bool Received(const std::string& name) const { return Count(name) > 0; }
    bool Reloaded() const
    {
        // A reload is recognised by its exact log line, so a change of that text in the reloader
        // breaks every check that uses this.
        return std::any_of(Log.Lines().begin(), Log.Lines().end(),
            [](const auto& line) { return line.second == "[RELOADER] Start Reload Game"; });
    }
    static void StoreKind(const std::string& kind) { Store().SetString(MobileAdapter::ADAPTER_KEY, kind); }
    static std::optional<std::string> StoredKind()
    {
        // Keeps a missing key apart from a stored empty string, since signing out must delete the
        // key.
        return Store().HasKey(MobileAdapter::ADAPTER_KEY) ? std::optional(Store().GetString(MobileAdapter::ADAPTER_KEY))
                                                          : std::nullopt;
    }

    std::shared_ptr<MobileAdapter> Mobile;
    LogRecord Log;
};

struct NameCase {
    const char* Name;
    std::string FirstName;
    // Empty means that "fn" must be absent from the save, not that it is sent as an empty string.
    std::optional<std::string> SavedFirstName;
};

class MobileSocialNameTest : public MobileSocialConnectorTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(MobileSocialNameTest, ADefaultNameTakesTheAccountsNamesAndAChosenOneOnlyItsPicture)
{
    Game::User->SetFirstName(GetParam().FirstName);
    _server.Push({200, "{}"});
    // The first answer goes to the connect log's batch and this one to the account lookup. Its uid
    // is the player's own, so no farm choice comes up; it has no "fn", so the expected "Test"
    // cannot come from the server.
    _server.Push({200, Value{{"uid", "u42"}, {"akey", "k"}}.dump()});
    Link("gpg");
    const std::optional<Value> uname = SentOf("uname");
    ASSERT_TRUE(uname.has_value());
    EXPECT_EQ((*uname)["avatar"], "https://127.0.0.1/avatars/gpg.png");
    EXPECT_EQ(uname->contains("fn") ? std::optional((*uname)["fn"].get<std::string>()) : std::nullopt,
        GetParam().SavedFirstName);
}

// The generator's text becomes part of the test's name, so each Name must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Names, MobileSocialNameTest,
    ::testing::Values(NameCase{"DefaultName", "", "Test"}, NameCase{"ChosenName", "Rosa", std::nullopt}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.Name); });

TEST_F(MobileSocialConnectorTest, UnlinkingACodeLoginForgetsTheCodeUserBeforeSigningOut)
{
    UserRegisterData::SaveCodeUser("web-1", "web-key");
    Mobile->ChangeAdapter("mm");
    Frames(2);
    // Code logins are stored under the common kind "mscode" and not under their own name; "ok" in
    // the link cases below does the same.
    ASSERT_EQ(StoredKind(), "mscode");
    auto connector = std::make_shared<MobileSocialConnector>();
    connector->Disconnect();
    // No frame has run since Disconnect, so these checks prove that the logins are forgotten
    // within the call itself. Only the reload needs the frames that follow.
    EXPECT_FALSE(Store().HasKey(UserRegisterData::CodeUidKey));
    EXPECT_FALSE(Store().HasKey(UserRegisterData::CodeAuthKey));
    EXPECT_EQ(StoredKind(), std::nullopt);
    EXPECT_FALSE(Store().HasKey(CodeMobileAdapter::SnKey));
    Settle();
    EXPECT_TRUE(Reloaded());
}

TEST_F(MobileSocialConnectorTest, ReturnsToTheForegroundRefreshTheAvatarAtMostOnceInTenSeconds)
{
    MobileSocialConnector::ReloadUserInfo();
    Settle();
    EXPECT_FALSE(Received("uname")) << "nobody is signed in";

    StoreKind("gsi");
    // The adapter is made anew after the kind was stored, so that it starts as a "gsi" login, as
    // after a restart. Game::Social must get the same object, or the connector would go on using
    // the old one.
    Mobile = std::make_shared<MobileAdapter>(std::make_shared<SocialAdapterParams>());
    Game::Social->Adapter = Mobile;
    Mobile->Login();
    MobileSocialConnector::ReloadUserInfo();
    ASSERT_TRUE(RunUntil([&] { return Received("uname"); }, "the avatar save"));
    // RunUntil stops once the save has been sent; settling lets its answer arrive before the next
    // call, so a missing second save is due to the delay alone.
    Settle();
    MobileSocialConnector::ReloadUserInfo();
    Settle();
    EXPECT_EQ(Count("uname"), 1) << "the second return within 10 s";
    EXPECT_EQ(Game::User->AvatarURL, "https://127.0.0.1/avatars/gsi.png");

    // Turns the delay into frames; the cast drops a fraction, and the ten extra frames carry the
    // clock past the limit.
    Frames(static_cast<int>(MobileSocialConnector::UserReloadDelaySeconds / FRAME) + 10);
    MobileSocialConnector::ReloadUserInfo();
    Settle();
    EXPECT_EQ(Count("uname"), 2);
}

TEST_F(MobileSocialConnectorTest, AProfileWithoutAPictureKeepsTheStoredOne)
{
    Game::User->AvatarURL = "https://stored.test/me.png";
    Mobile->ChangeAdapter("apple");
    Frames(2);
    Mobile->Login();
    MobileSocialConnector::ReloadUserInfo();
    // Nothing is expected to be sent, so there is no event to wait for, and the test simply lets
    // all work run out.
    Settle();
    EXPECT_FALSE(Received("uname")) << "an empty avatar would wipe the stored picture";
    EXPECT_EQ(Game::User->AvatarURL, "https://stored.test/me.png");
}

enum class Choice { None, Take, Keep, Cancel };

// One link and its expected outcome. Farm is the uid the lookup returns, empty for an account the
// server does not know. Answer is the player's choice, None where the window must not appear.
// UidAfter is "u42", the player's own uid, whenever the device keeps its login.
struct LinkCase {
    const char* Name;
    std::string Sn;
    std::string Farm;
    Choice Answer;
    bool Lookup;
    bool ChangeUid;
    bool Linked;
    std::string UidAfter;
};

class MobileSocialLinkTest : public MobileSocialConnectorTest, public ::testing::WithParamInterface<LinkCase> {};

// Each link ends in a reload, which drops the player: one case a test.
TEST_P(MobileSocialLinkTest, TheLinkFollowsTheAccountsFarm)
{
    const LinkCase& c = GetParam();
    Choice asked = Choice::None;
    // The lambda refers to locals of this test, which works because Link returns only after the
    // link has ended. It answers at once, from inside the window's request.
    ChooseFarmWindow::Answerer = [&](const GetSNUserInfoResponse& user, const ChooseFarmWindow::Answers& answers) {
        EXPECT_EQ(user.uid, c.Farm);
        EXPECT_EQ(user.level, 12);
        asked = c.Answer;
        (c.Answer == Choice::Take ? answers.TakeAccountFarm
                                  : c.Answer == Choice::Keep ? answers.KeepDeviceFarm : answers.Cancel)();
    };
    // A code login asks for no account, so nothing is scripted for it; a leftover answer would go
    // to some other request.
    if (c.Lookup) {
        // The connect log's batch goes first.
        _server.Push({200, "{}"});
        _server.Push({200, Value{{"uid", c.Farm}, {"akey", "k7"}, {"level", 12}, {"fn", "Farmer"}}.dump()});
    }
    // Read before the link, because the reload at its end drops the player.
    const std::string uidBefore = Game::User->Uid();
    Link(c.Sn);
    EXPECT_EQ(asked, c.Farm == "u7" ? c.Answer : Choice::None) << "the choice only for another farm";
    EXPECT_EQ(Received("auth.php"), c.Lookup);
    EXPECT_EQ(Received("changeuid"), c.ChangeUid);
    if (c.ChangeUid) {
        const Value changeUid = *SentOf("changeuid");
        EXPECT_EQ(changeUid["old_uid"], uidBefore);
        EXPECT_EQ(changeUid["nsn"], c.Sn);
    }
    if (c.Lookup) {
        const Value lookup = *SentOf("auth.php");
        EXPECT_EQ(lookup["nuid"], "1001");
        EXPECT_EQ(lookup["nsn"], c.Sn);
    }
    EXPECT_EQ(Reloaded(), c.Linked);
    // The fixture cleared the stored uid, and a link that keeps the device's farm does not write
    // one, so "u42" is expected as an empty string. Only the "u7" of a taken farm is found in the
    // settings.
    EXPECT_EQ(Store().GetString(UserRegisterData::UID_KEY), c.UidAfter == "u42" ? "" : c.UidAfter)
        << "only a taken farm replaces the device's login";
    // Three outcomes: "ok" is stored as "mscode", "gsi" as itself, and a link that failed leaves
    // no key.
    EXPECT_EQ(StoredKind(), c.Linked ? std::optional<std::string>(c.Sn == "ok" ? "mscode" : c.Sn) : std::nullopt)
        << "a failed link signs the adapter out";
    EXPECT_EQ(Mobile->IsLoggedIn().Value(), c.Linked);
}

// Keeping the device's farm and cancelling end alike: the lookup finds "u7", but no "changeuid" is
// sent, nothing reloads and the adapter is signed out. An unknown account ends so too, without a
// question. The code login is linked with neither a lookup nor a "changeuid".
INSTANTIATE_TEST_SUITE_P(Links, MobileSocialLinkTest,
    ::testing::Values(LinkCase{"CodeLogin", "ok", "", Choice::None, false, false, true, "u42"},
        LinkCase{"SameFarm", "gsi", "u42", Choice::None, true, true, true, "u42"},
        LinkCase{"AnotherFarmTaken", "gsi", "u7", Choice::Take, true, true, true, "u7"},
        LinkCase{"DeviceFarmKept", "gsi", "u7", Choice::Keep, true, false, false, "u42"},
        LinkCase{"ChoiceCancelled", "gsi", "u7", Choice::Cancel, true, false, false, "u42"},
        LinkCase{"UnknownAccount", "gsi", "", Choice::None, true, false, false, "u42"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.Name); });

} // namespace
