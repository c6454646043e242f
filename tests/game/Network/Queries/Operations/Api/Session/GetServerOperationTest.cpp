/*
 * Checks the server request in both directions: the device details it sends and the answer it
 * reads back. A fixed local time and hand-set device fields go in, and the tests compare the order
 * of the keys and the texts made from the values. The last test parses an answer and looks at its
 * nested sections, its zero and false values and its absent keys.
 */
#include "Network/Queries/Operations/Api/Session/GetServerOperation.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

using Json = engine::json::Value;

// Builds the moment from local clock fields, so the expected texts are not tied to a particular
// time zone. tm_year counts from 1900 and tm_mon from 0.
std::chrono::system_clock::time_point LocalTime(int hour, int minute)
{
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 5;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = 9;
    // -1 lets mktime work out daylight saving itself.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

TEST(GetServerOperationTest, DeviceInfoKeysComeInTheServersOrder)
{
    ServerDeviceInfo device;
    device.Time = LocalTime(15, 7);
    device.ScreenWidth = 1280;
    device.ScreenHeight = 720;
    device.ProcessorCount = 8;
    GetServerOperation operation(device);
    Json json = operation.RequestObject()->Write();
    EXPECT_EQ(json["action"], "server");

    std::vector<std::string> keys;
    // The loop walks the object in the order it keeps; the expected list is not alphabetical, so
    // the JSON type must preserve insertion order.
    for (const auto& [key, value] : json["deviceInfo"].items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Time", "OperatingSystem", "OperatingSystemFamily", "SystemLanguage",
                        "size", "Platform", "BatteryLevel", "DeviceModel", "DeviceName", "ProcessorType",
                        "ProcessorCount", "MaxTextureSize", "SystemMemorySize", "GraphicsDeviceID",
                        "GraphicsDeviceName", "GraphicsMemorySize", "InstallerName", "DeviceUID"}));
    EXPECT_EQ(json["deviceInfo"]["size"], "1280x720");
    EXPECT_EQ(json["deviceInfo"]["ProcessorCount"], "8");
}

TEST(GetServerOperationTest, TimeIsOnTheTwelveHourClockAndBatteryInPercent)
{
    struct Case {
        int Hour;
        float Battery;
        std::string Time;
        std::string BatteryText;
    };
    // The hour has no AM or PM mark: 15 becomes 03, and both 0 and 12 become 12. The battery
    // fraction is multiplied by 100 and printed without trailing zeros, 0.875 giving 87.5, and -1
    // is not filtered out but sent as -100.
    for (const auto& test : std::vector<Case>{{15, -1.0f, "2026-01-05 03:07:09", "-100"},
             {0, 0.5f, "2026-01-05 12:07:09", "50"}, {12, 0.875f, "2026-01-05 12:07:09", "87.5"},
             {9, 1.0f, "2026-01-05 09:07:09", "100"}}) {
        SCOPED_TRACE(test.Hour);
        ServerDeviceInfo device;
        device.Time = LocalTime(test.Hour, 7);
        device.BatteryLevel = test.Battery;
        auto map = device.ToMap();
        EXPECT_EQ(map.at("Time"), test.Time);
        EXPECT_EQ(map.at("BatteryLevel"), test.BatteryText);
    }
}

TEST(GetServerOperationTest, TheAnswerReadsItsSections)
{
    auto answer = engine::json::FromText<GetServerResponse>(R"({
        "server": "http://127.0.0.1:9/", "attempts_timeout": 0, "timeout": 7, "preload_catalogs": ["a", "b"],
        "msrv": {"servers": {"dev": {"host": "127.0.0.1", "port": 4000}}, "cmd": {"subscribe": "sub", "unsubscribe": "unsub"}},
        "wss": {"host": "127.0.0.1", "port": 4001, "vhost": "push"}, "socket_type": 2, "consent": false, "new_map": 3})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->AttemptsTimeout, 0.0f);
    EXPECT_EQ(answer->PreloadCatalogs, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(answer->Msrv.Servers.at("dev").Port, 4000);
    EXPECT_EQ(answer->Msrv.Cmd.at("unsubscribe"), "unsub");
    EXPECT_EQ(answer->Wss.VHost, "push");
    EXPECT_EQ(answer->Consent, false);
    EXPECT_FALSE(answer->IsTestSuite);
    // An absent key leaves the address unset, unlike attempts_timeout above, whose zero was sent.
    EXPECT_FALSE(answer->PartsUrl);
    EXPECT_EQ(answer->NewMap, 3);
}

} // namespace
