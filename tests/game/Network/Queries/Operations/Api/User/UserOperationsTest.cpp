#include "Network/Queries/Operations/Api/Session/LogOperation.h"
#include "Network/Queries/Operations/Api/Session/UserNameOperation.h"
#include "Network/Queries/Operations/Api/User/SettingsSetOperation.h"
#include "Network/Queries/Operations/Api/User/UserInfoOperation.h"

#include "engine/io/DeviceInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = engine::json::Value;
using namespace std::chrono_literals;

TEST(UserInfoOperationTest, ReloginGoesOutOnlyWhenTheSessionKeyIsKept)
{
    struct Case {
        bool NewSessionKey;
        std::optional<std::string> AdvertId;
    };
    for (const auto& test : std::vector<Case>{{false, std::nullopt}, {true, "ad-1"}}) {
        SCOPED_TRACE(test.NewSessionKey);
        UserInfoOperation operation(test.NewSessionKey, test.AdvertId);
        Json json = operation.RequestObject()->Write();
        EXPECT_EQ(json["action"], "info");
        EXPECT_EQ(json["os"], engine::DeviceInfo::OperatingSystem());
        EXPECT_EQ(json.contains("relogin"), !test.NewSessionKey);
        if (!test.NewSessionKey) {
            EXPECT_EQ(json["relogin"], 1);
        }
        EXPECT_EQ(json.contains("advert_id"), test.AdvertId.has_value());
        EXPECT_FALSE(json.contains("cheat"));
    }
}

TEST(SettingsSetOperationTest, SendsTheSettingsAsTheyWereWhenMade)
{
    SettingsSetRequest::SettingsMap settings{{"music", 1}, {"sound", 0}};
    SettingsSetOperation operation(settings);
    settings["music"] = 0;
    settings["new"] = "x";
    EXPECT_EQ(operation.RequestObject()->Write()["sett"], Json::parse(R"({"music":1,"sound":0})"));
}

TEST(UserNameOperationTest, TheTimeZoneIsTheNegatedBaseOffsetInWholeMinutes)
{
    struct Case {
        std::chrono::seconds Offset;
        std::int32_t Tz;
    };
    for (const auto& test : std::vector<Case>{{3h, -180}, {-5h - 30min, 330}, {0s, 0}, {5h + 45min, -345},
             {-(59s), 0}, {12h + 45min + 30s, -765}}) {
        SCOPED_TRACE(test.Offset.count());
        EXPECT_EQ(UserNameOperation::TimeZone(test.Offset), test.Tz);
    }
}

TEST(UserNameOperationTest, OnlyTheFilledKeysAreSent)
{
    UserNameRequest locale;
    locale.lang = "de";
    locale.tz = -60;
    Json json = UserNameOperation(locale).RequestObject()->Write();
    for (const char* key : {"clothes", "pers", "fn", "ln", "advert_id", "fcm_token", "avatar", "ref"}) {
        EXPECT_FALSE(json.contains(key)) << key;
    }
    EXPECT_EQ(json["lang"], "de");
    EXPECT_EQ(json["tz"], -60);

    UserNameRequest character;
    character.pers = 4;
    character.clothes = UserNameRequest::Outfit{{"4", {{"hat", 2}}}};
    Json outfit = UserNameOperation(character).RequestObject()->Write();
    EXPECT_EQ(outfit["clothes"], Json::parse(R"({"4":{"hat":2}})"));
    EXPECT_FALSE(outfit.contains("tz"));
}

TEST(LogOperationTest, DataIsLeftOutWhenThereIsNone)
{
    EXPECT_FALSE(LogOperation("af", std::nullopt).RequestObject()->Write().contains("data"));
    Json json = LogOperation("af", LogRequest::DataMap{{"uid", "x1"}}).RequestObject()->Write();
    EXPECT_EQ(json["act"], "af");
    EXPECT_EQ(json["data"], Json::parse(R"({"uid":"x1"})"));
}

} // namespace
