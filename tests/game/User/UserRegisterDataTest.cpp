// The player's login on the device: what is read at start, the login by code,
// a new login clearing the consent, and device ids reported once per change.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/SceneUiFixture.h"

#include "Game.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/UserRegisterData.h"

#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Gives the login code the two globals it works with: a settings store in a scratch folder and a
// social network holder. The folder is a member, so it is built before the constructor body asks
// for its path.
class UserRegisterDataTest : public ::testing::Test {
protected:
    UserRegisterDataTest()
    {
        engine::Settings::Configure(_folder.Path());
        Game::Social = std::make_shared<SocialNetwork>();
    }
    // The holder is global, so it is dropped here and does not carry its network and adapter into
    // the next test.
    ~UserRegisterDataTest() override { Game::Social.reset(); }

    ScratchFolder _folder;
};

// An empty optional means the key is not written at all, which differs from storing an empty
// string.
struct LoginCase {
    std::string Name;
    std::string LoginKind;
    std::optional<std::string> CodeUid;
    std::optional<std::string> CodeAuthKey;
    std::string ExpectedUid;
    std::string ExpectedAuthKey;
};

TEST_F(UserRegisterDataTest, TheStoredLoginIsReadAndACompleteCodeLoginReplacesIt)
{
    // The stored pair is u1/k1 in every row. The code pair wins in the second row alone, where the
    // login kind is "mscode" and both halves exist; half a pair must not mix with the stored one,
    // as in c1 with k1.
    const std::vector<LoginCase> cases = {
        {"ordinary network ignores the code login", "gpg", "c1", "ck1", "u1", "k1"},
        {"code login with both keys", "mscode", "c1", "ck1", "c1", "ck1"},
        {"code login without its auth key", "mscode", "c1", std::nullopt, "u1", "k1"},
        {"code login without its uid", "mscode", std::nullopt, "ck1", "u1", "k1"},
    };
    for (const LoginCase& item : cases) {
        // Without this wipe the ck1 written by the second row would complete the third row's pair,
        // and that row would read c1 instead of u1.
        engine::Settings::Instance().DeleteAll();
        engine::Settings::Instance().SetString(UserRegisterData::UID_KEY, "u1");
        engine::Settings::Instance().SetString(UserRegisterData::AUTH_KEY_KEY, "k1");
        if (item.CodeUid) {
            engine::Settings::Instance().SetString(UserRegisterData::CodeUidKey, *item.CodeUid);
        }
        if (item.CodeAuthKey) {
            engine::Settings::Instance().SetString(UserRegisterData::CodeAuthKey, *item.CodeAuthKey);
        }
        // On the phone the holder keeps the store's network; the login kind is the adapter's.
        Game::Social->Network = std::string(SocialNetwork::AND_RU);
        Game::Social->Adapter = std::make_shared<AbstractSocialAdapter>(std::optional(item.LoginKind), nullptr);
        UserRegisterData data;
        data.InitCurrent();
        EXPECT_EQ(data.Uid.value_or(""), item.ExpectedUid) << item.Name;
        EXPECT_EQ(data.AuthKey.value_or(""), item.ExpectedAuthKey) << item.Name;
        // The reactive uid is static and outlives the local record, so after the second row leaves
        // c1 in it, the third row proves that it is set back to u1.
        EXPECT_EQ(UserRegisterData::UidReactive.Value(), item.ExpectedUid) << item.Name;
    }
}

TEST_F(UserRegisterDataTest, AFirstStartHasNoLogin)
{
    UserRegisterData data;
    data.InitCurrent();
    EXPECT_FALSE(data.Uid);
    EXPECT_FALSE(data.AuthKey);
}

TEST_F(UserRegisterDataTest, ANewLoginIsStoredAndAlwaysAsksForConsentAgain)
{
    UserRegisterData data;
    data.Register("u1", "k1");
    UserRegisterData::SetIsGDPRConfirmed(true);

    // The same uid and key as before: consent is cleared by the act of registering, not by a
    // change of the values.
    data.Register("u1", "k1");

    EXPECT_FALSE(UserRegisterData::IsGDPRConfirmed());
    EXPECT_EQ(engine::Settings::Instance().GetString(UserRegisterData::UID_KEY), "u1");
    EXPECT_EQ(engine::Settings::Instance().GetString(UserRegisterData::AUTH_KEY_KEY), "k1");
    EXPECT_EQ(UserRegisterData::UidReactive.Value(), "u1");
}

TEST_F(UserRegisterDataTest, OtherPlayersRecordsNeverTouchTheStore)
{
    engine::Settings::Instance().SetString(UserRegisterData::UID_KEY, "u1");
    // Building a record with a uid moves the shared reactive value to 77, but the key in the store
    // must stay u1, or the next start would log in as someone else.
    UserRegisterData other(nullptr, std::string("77"));
    EXPECT_EQ(other.Uid, "77");
    EXPECT_EQ(UserRegisterData::UidReactive.Value(), "77");
    EXPECT_EQ(engine::Settings::Instance().GetString(UserRegisterData::UID_KEY), "u1");
}

TEST_F(UserRegisterDataTest, TheCodeLoginIsStoredAndRemovedAsAPair)
{
    UserRegisterData::SaveCodeUser("c1", "ck1");
    EXPECT_EQ(engine::Settings::Instance().GetString(UserRegisterData::CodeUidKey), "c1");
    EXPECT_EQ(engine::Settings::Instance().GetString(UserRegisterData::CodeAuthKey), "ck1");
    UserRegisterData::RemoveCodeUser();
    EXPECT_FALSE(engine::Settings::Instance().HasKey(UserRegisterData::CodeUidKey));
    EXPECT_FALSE(engine::Settings::Instance().HasKey(UserRegisterData::CodeAuthKey));
}

class DeviceIdsTest : public QueryManagerFixture {};

TEST_F(DeviceIdsTest, AnIdSetTwiceToTheSameValueIsReportedOnce)
{
    // One answer body with two empty responses, as the single request is expected to carry
    // commands for both device ids.
    _server.SetDefault({200, R"({"responses":[{},{}]})"});
    UserRegisterData& data = *Game::User->RegisterData;
    data.SetAdvertisingId("ad-1");
    data.SetAdvertisingId("ad-1");
    data.SetAppsFlyerId("af-1");

    // Waiting ends at the first request; the count is then checked again after Settle, so a second
    // report that comes late would fail the test.
    ASSERT_TRUE(RunUntil([&] { return _server.Count() == 1; }));
    Settle();

    ASSERT_EQ(_server.Count(), 1U);
    const engine::json::Value sent = SentJson(_server.Requests()[0]);
    std::vector<engine::json::Value> names;
    std::vector<engine::json::Value> logs;
    // Name commands are separated from the rest, so the repeated advertising id would show up as a
    // second entry in names.
    for (const engine::json::Value& request : sent["requests"]) {
        (request["action"] == "uname" ? names : logs).push_back(request);
    }
    ASSERT_EQ(names.size(), 1U);
    EXPECT_EQ(names[0]["advert_id"], "ad-1");
    EXPECT_FALSE(names[0].contains("fn"));
    ASSERT_FALSE(logs.empty());
    // Other log commands may precede it; the AppsFlyer entry has to be the last one.
    EXPECT_EQ(logs.back()["action"], "fllogs");
    EXPECT_EQ(logs.back()["act"], "af");
    EXPECT_EQ(logs.back()["data"]["uid"], "af-1");
}

} // namespace
