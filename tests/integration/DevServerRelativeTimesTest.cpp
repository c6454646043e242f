// Moments of the sample data written relative to now ("now+SECONDS"): a new
// player gets Unix times that far from its registration, from the player file
// and from a scenario's patches alike, as a live server starts a new player's
// offers when it creates the player; the static files a scenario patches count
// from the server's start. Plain Unix times and other texts stay as they are;
// the sample itself holds no Unix time years ahead.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

class DevServerRelativeTimesTest : public DevServerTest {
protected:
    static constexpr const char* SCENARIO = "relative-times";

    void SetUp() override
    {
        EditDataFile(Server.DataFolder() / "player.json", [](Json& player) {
            player["action"]["501"]["tm"] = "now+7200";
            player["action"]["502"]["tm"] = "now-600";
            player["action"]["504"]["tm"] = 2000000000;
            player["action"]["1371"]["tm"] = "now+2h";
            player["action"]["1372"]["tm"] = "now+99999999999999999999";
            player["action"]["1373"]["tm"] = "later now+60";
        });
        std::ofstream(Server.DataFolder() / "scenarios" / (std::string(SCENARIO) + ".json"), std::ios::binary)
            << R"({"player": [{"op": "add", "path": "/action/1374/tm", "value": "now+86400"},
                              {"op": "add", "path": "/wish_tree/deep", "value": [{"end": "now+30"}]}],
                   "static": {"sett.json": [{"op": "add", "path": "/sample_end", "value": "now+45"}]}})";
        StartedBefore = WallSecondsNow();
        Server.Start({{"--scenario", SCENARIO}, WithDefaultSalt.Environment});
        StartedAfter = WallSecondsNow();
        // A player who comes later than the server's start: its moments must not count from the start.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        RegisteredBefore = WallSecondsNow();
        Player = Register();
        RegisteredAfter = WallSecondsNow();
    }

    Json Record()
    {
        return Api({{"action", "info"}, {"os", "test"}}).First()["users"][Player.Uid];
    }

    // The time lies `offset` seconds from some moment between `from` and `to`.
    static void ExpectWithin(const Json& time, std::int64_t from, std::int64_t to, std::int64_t offset)
    {
        ASSERT_TRUE(time.is_number_integer()) << time.dump();
        EXPECT_GE(time.get<std::int64_t>(), from + offset);
        EXPECT_LE(time.get<std::int64_t>(), to + offset);
    }
    void ExpectFromRegistration(const Json& time, std::int64_t offset) const
    {
        ExpectWithin(time, RegisteredBefore, RegisteredAfter, offset);
    }
    void ExpectFromStart(const Json& time, std::int64_t offset) const
    {
        ExpectWithin(time, StartedBefore, StartedAfter, offset);
    }

    std::int64_t StartedBefore = 0;
    std::int64_t StartedAfter = 0;
    std::int64_t RegisteredBefore = 0;
    std::int64_t RegisteredAfter = 0;
};

TEST_F(DevServerRelativeTimesTest, ANewPlayerGetsUnixTimesCountedFromItsRegistration)
{
    const Json record = Record();
    const Json& actions = record["action"];

    ExpectFromRegistration(actions["501"]["tm"], 7200);
    ExpectFromRegistration(actions["502"]["tm"], -600);
    ExpectFromRegistration(actions["1374"]["tm"], 86400);
    ExpectFromRegistration(record["wish_tree"]["deep"][0]["end"], 30);
    EXPECT_EQ(actions["504"]["tm"], 2000000000) << "a Unix time stays";
    EXPECT_EQ(actions["1371"]["tm"], "now+2h") << "only whole seconds count";
    EXPECT_EQ(actions["1372"]["tm"], "now+99999999999999999999") << "an offset past any timer";
    EXPECT_EQ(actions["1373"]["tm"], "later now+60");
}

TEST_F(DevServerRelativeTimesTest, AScenariosStaticFileGetsUnixTimesCountedFromTheServersStart)
{
    const Json files = Json::array({{{"name", "sett.json"}, {"crc32", 0}}});
    ExpectFromStart(Api({{"action", "getfiles"}, {"files", files}}).First()["files"]["sett.json"]["data"]["sample_end"], 45);
}

// A Unix time years ahead shows the player a timer of thousands of days: the
// sample's moments to come are relative ones.
TEST(DevServerSampleTimes, NoMomentOfTheSampleLiesYearsAhead)
{
    constexpr std::int64_t YEARS_AHEAD = 1900000000; // 2030
    const DevServerProcess server;
    std::vector<std::filesystem::path> files;
    for (const char* name : {"player.json", "player_tutor.json", "communities.json", "neighbours.json", "newspaper.json"}) {
        files.push_back(server.DataFolder() / name);
    }
    for (const auto& entry : std::filesystem::directory_iterator(server.DataFolder() / "scenarios")) {
        files.push_back(entry.path());
    }
    for (const auto& file : files) {
        if (!std::filesystem::exists(file)) {
            continue;
        }
        SCOPED_TRACE(file.filename().string());
        std::vector<std::string> far;
        std::function<void(const devserver_wire::Json&, const std::string&)> visit
            = [&](const devserver_wire::Json& value, const std::string& path) {
                  if (value.is_number_integer() && value.get<std::int64_t>() > YEARS_AHEAD) {
                      far.push_back(path);
                  }
                  if (value.is_object()) {
                      for (const auto& [key, member] : value.items()) {
                          visit(member, path + "/" + key);
                      }
                  } else if (value.is_array()) {
                      for (std::size_t i = 0; i < value.size(); ++i) {
                          visit(value[i], path + "/" + std::to_string(i));
                      }
                  }
              };
        visit(devserver_wire::Json::parse(devserver_wire::ReadFile(file)), "");
        EXPECT_TRUE(far.empty()) << far.size() << " far moments, the first at " << far.front();
    }
}

} // namespace
