// The built client against the development server, the phone platform at
// work. On the sample farm, whose field grows wheat in the scenario: at start-up
// the phone platform sends the AppsFlyer id once as "af", and when the script
// quits the device holds the field's notification and the seven return
// reminders (beside what else the sample player has running), ten minutes
// apart and inside the player's hours (8 to 22 in the sample player). With a
// hen eating in the chicken pen, the notification settings' "Animals are
// ready" switch takes the pen's notification off the device. A language
// chosen in the settings gives the device's notifications its texts.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "Platform/Mobile/Analytics/Partners/AppsFlyerServiceStandIn.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* SCHEDULED = "[LocalNotificationCenter] Scheduled ";
constexpr const char* CANCELLED = "[LocalNotificationCenter] Cancelled all";

class PhonePlatformScriptTest : public ::testing::Test {
protected:
    // Each set of notification ids the device held, with their times, in the
    // order they were registered: a set ends where the device is cleared.
    static std::vector<std::map<int, std::int64_t>> DeviceSets(const std::string& output)
    {
        std::vector<std::map<int, std::int64_t>> sets(1);
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(CANCELLED) != std::string::npos && !sets.back().empty()) {
                sets.emplace_back();
            }
            const auto at = line.find(SCHEDULED);
            if (at != std::string::npos) {
                std::istringstream fields(line.substr(at + std::string(SCHEDULED).size()));
                int id = 0;
                std::string word;
                std::int64_t time = 0;
                fields >> id >> word >> time;
                sets.back()[id] = time;
            }
        }
        return sets;
    }

    // The notification ids the device holds after the last clear, with their times.
    static std::map<int, std::int64_t> DeviceSet(const std::string& output)
    {
        const std::vector<std::map<int, std::int64_t>> sets = DeviceSets(output);
        return sets.size() > 1 && sets.back().empty() ? std::map<int, std::int64_t>{} : sets.back();
    }

    // The last line that scheduled the notification id, empty without one.
    static std::string ScheduledLine(const std::string& output, int id)
    {
        const std::string head = SCHEDULED + std::to_string(id) + " ";
        std::string found;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(head) != std::string::npos) {
                found = line;
            }
        }
        return found;
    }

    // Starts the server (in the scenario, when one is named) and plays the
    // script with the debug log, which shows what the device is handed.
    void Play(const std::string& scenario, const std::string& script)
    {
        if (scenario.empty()) {
            _server.Start();
        } else {
            _server.Start({{"--scenario", scenario}, {}});
        }
        ASSERT_EQ(_run.Play(_server, script, 120, _output, {"--log-level", "debug"}), 0) << _output;
    }

    // Every "af" behaviour log the server received.
    std::vector<devserver_wire::Json> AppsFlyerLogs() const
    {
        std::vector<devserver_wire::Json> found;
        const auto requests = devserver_wire::Json::parse(
            devserver_wire::Post(_server.HttpPort(), "/devserver/requests", "{}").Body, nullptr, false);
        for (const auto& entry : requests.value("requests", devserver_wire::Json::array())) {
            for (const auto& command : entry.value("sent", devserver_wire::Json::array())) {
                if (command.value("act", "") == "af") {
                    found.push_back(command);
                }
            }
        }
        return found;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"phone-platform"};
    std::string _output;
};

TEST_F(PhonePlatformScriptTest, QuittingLeavesTheFieldAndTheWeekOfRemindersOnTheDeviceInsideTheHours)
{
    // The field's wheat ripens five minutes after the start.
    _server.Start({{"--scenario", "account-wheat-growing"}, {}});
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 3\nquit\n", 60, output, {"--log-level", "debug"});
    ASSERT_EQ(status, 0) << output;

    const auto af = AppsFlyerLogs();
    ASSERT_EQ(af.size(), 1U) << output;
    EXPECT_EQ(af[0]["data"].value("uid", ""), AppsFlyerServiceStandIn::DEFAULT_APPSFLYER_ID) << af[0].dump();

    const std::map<int, std::int64_t> held = DeviceSet(output);
    std::vector<std::int64_t> times;
    for (const auto& [id, time] : held) {
        times.push_back(time);
    }
    for (int id : {11, 201, 202, 203, 204, 205, 206, 207}) {
        EXPECT_TRUE(held.contains(id)) << id << " among the " << held.size() << " held";
    }
    std::sort(times.begin(), times.end());
    const std::int64_t now = std::time(nullptr);
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_GT(times[i], now) << i;
        if (i > 0) {
            EXPECT_GE(times[i] - times[i - 1], 600) << i;
        }
        const std::time_t time = static_cast<std::time_t>(times[i]);
        std::tm local{};
        localtime_r(&time, &local);
        EXPECT_TRUE(local.tm_hour >= 8 && local.tm_hour < 22) << "hour " << local.tm_hour << " of " << times[i];
    }
}

TEST_F(PhonePlatformScriptTest, TheAnimalsSwitchTakesThePensNotificationOffTheDevice)
{
    // A hen eats in the chicken pen for twenty minutes.
    Play("buildings-pen-boost",
        "wait-loaded\nwait 1\nbackground 1\nwait 1\n"
        "tap-ui buttons/btnSettings\nwait-text Panel/headerText Settings\n"
        "tap-ui notifyContainer/notifyBtn\nwait-text content/notify_12 Animals are ready\n"
        "tap-ui content/notify_12/toggle\nwait 7\nquit\n");

    const std::vector<std::map<int, std::int64_t>> sets = DeviceSets(_output);
    ASSERT_GE(sets.size(), 2U) << _output;
    EXPECT_TRUE(sets.front().contains(1201)) << "the pen's notification while the switch is on";
    const std::map<int, std::int64_t> held = DeviceSet(_output);
    for (int id = 1201; id <= 1208; ++id) {
        EXPECT_FALSE(held.contains(id)) << id;
    }
    EXPECT_TRUE(held.contains(201)) << "the return reminders have switches of their own";
}

TEST_F(PhonePlatformScriptTest, AChosenLanguageGivesTheDevicesNotificationsItsTexts)
{
    Play("",
        "wait-loaded\nwait 1\nbackground 1\nwait 1\n"
        "tap-ui buttons/btnSettings\nwait-text topButtonsContainer/langBtn Language\n"
        "tap-ui topButtonsContainer/langBtn\nwait-text buttonsContent/pt Português\n"
        "tap-ui buttonsContent/pt\nwait 2\nquit\n");

    EXPECT_NE(_output.find(R"(title "Your farm" text "We miss you on the farm!")"), std::string::npos) << _output;
    const std::string reminder = ScheduledLine(_output, 201);
    EXPECT_NE(reminder.find(R"(title "Sua fazenda" text "Sentimos sua falta na fazenda!")"), std::string::npos)
        << reminder;
}

} // namespace
