/*
 * Exercises registration, social network user info and model operations by building them directly
 * and inspecting the JSON their request objects write. The user info test relies on the globals
 * Game::Social and Game::User, which it fills before building an operation and resets at the end.
 * The model test also reads an answer, passing the line to ReadResponse and then to OnParsed.
 */
#include "Network/Queries/Operations/Api/Login/GetModelOperation.h"
#include "Network/Queries/Operations/Api/Login/GetSNUserInfoOperation.h"
#include "Network/Queries/Operations/Api/Login/RegisterOperation.h"

#include "Game.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/UserData.h"

#include "engine/io/DeviceInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = engine::json::Value;

std::set<std::string> Keys(const Json& json)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.insert(key);
    }
    return keys;
}

TEST(RegisterOperationTest, AnEmptyOrMissingAdvertisingIdIsLeftOut)
{
    struct Case {
        std::optional<std::string> AdvertisingId;
        bool Sent;
    };
    // An empty string counts as no id: nullopt and "" both omit the key, and only "ad-7" is sent.
    for (const auto& test : std::vector<Case>{{std::nullopt, false}, {"", false}, {"ad-7", true}}) {
        SCOPED_TRACE(test.AdvertisingId.value_or("(none)"));
        RegisterOperation operation("gpg", test.AdvertisingId, std::nullopt, std::nullopt);
        Json json = operation.RequestObject()->Write();
        EXPECT_EQ(json.contains("advertising_id"), test.Sent);
        if (test.Sent) {
            EXPECT_EQ(json["advertising_id"], *test.AdvertisingId);
        }
    }
}

TEST(RegisterOperationTest, WritesItsKeysAndTheVersionWhenSent)
{
    RegisterOperation guest(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(guest.GetRequestFile(), "reg_guest.php");
    Json json = guest.RequestObject()->Write();
    EXPECT_EQ(Keys(json), (std::set<std::string>{"sn", "model", "ver"}));
    // Unlike the advertising id, a missing network keeps its key and is written as null.
    EXPECT_TRUE(json["sn"].is_null());
    EXPECT_TRUE(json["ver"].is_null());
    EXPECT_EQ(json["model"], engine::DeviceInfo::DeviceModel());

    // PrepareToSend fills in the version, so the null check has to come before it. The new value
    // is visible only because RequestObject hands back the same request on each call.
    guest.RequestObject()->PrepareToSend();
    EXPECT_EQ(guest.RequestObject()->Write()["ver"], Game::AppVersion);

    RegisterOperation older("gpg", "ad", "100", "key");
    Json olderJson = older.RequestObject()->Write();
    EXPECT_EQ(olderJson["fl_uid"], "100");
    EXPECT_EQ(olderJson["fl_auth_key"], "key");
    EXPECT_FALSE(olderJson.contains("test"));
}

TEST(GetSNUserInfoOperationTest, TheTokenTravelsUnderTheNetworksKey)
{
    Game::Social = std::make_shared<SocialNetwork>();
    Game::Social->Network = "gpg";
    Game::User = std::make_shared<UserData>();
    Game::User->RegisterData = std::make_shared<UserRegisterData>();
    Game::User->RegisterData->Uid = "u1";
    Game::User->RegisterData->AuthKey = "k1";
    struct Case {
        std::string Network;
        std::string Key;
    };
    const std::set<std::string> tokenKeys{"code", "gpg_id", "nuid", "oauth_token"};
    for (const auto& test : std::vector<Case>{
             {"apple", "code"}, {"gpg", "gpg_id"}, {"gsi", "nuid"}, {"hsi", "nuid"}, {"fb", "oauth_token"}}) {
        SCOPED_TRACE(test.Network);
        GetSNUserInfoOperation operation("token-1", test.Network, std::nullopt);
        Json json = operation.RequestObject()->Write();
        EXPECT_EQ(json[test.Key], "token-1");
        // Checking all four keys catches a token sent under a second key as well as under the
        // right one.
        for (const auto& other : tokenKeys) {
            EXPECT_EQ(json.contains(other), other == test.Key) << other;
        }
        EXPECT_EQ(json["nsn"], test.Network);
        // "sn" stays the signed-in network from Game::Social, while "nsn" follows the network
        // being queried.
        EXPECT_EQ(json["sn"], "gpg");
        EXPECT_EQ(json["uid"], "u1");
        EXPECT_EQ(json["auth_key"], "k1");
        EXPECT_EQ(json["info"], 1);
        EXPECT_FALSE(json.contains("advertising_id"));
    }
    // Resetting the globals keeps this user and network from leaking into later tests.
    Game::Social.reset();
    Game::User.reset();
}

TEST(GetModelOperationTest, TheWholeAnswerLineIsKept)
{
    GetModelOperation operation("house.json", 2);
    EXPECT_EQ(operation.RequestObject()->Write(), Json::parse(R"({"file":"house.json","model_grp":2})"));
    const std::string line = R"({"tm":0,"parts":[1,2],"name":"house"})";
    auto response = operation.ReadResponse(line);
    // Data is compared after OnParsed, which gets the raw line again; even "tm" must survive in
    // it.
    response->OnParsed(line, 0.0f);
    EXPECT_EQ(static_cast<GetModelResponse&>(*response).Data, Json::parse(line));
}

} // namespace
