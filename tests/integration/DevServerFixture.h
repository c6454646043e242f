#pragma once
// A development server of its own for each test, with a registered player and
// the wire helpers the tests speak through.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A JSON file of a server's data folder as it stands: a scenario patches the
// players the server makes from it, not the file.
devserver_wire::Json ReadDataFile(const std::filesystem::path& path);

// Changes a JSON file of a server's data folder; a server started afterwards reads it.
void EditDataFile(const std::filesystem::path& path, const std::function<void(devserver_wire::Json&)>& change);

// The wall clock the server stamps its records with, in Unix seconds.
inline std::int64_t WallSecondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct Credentials {
    std::string Uid;
    std::string AuthKey;
};

// An empty FARM_SIGNING_SALT counts as unset: a salt in the caller's own
// environment must not reach these runs.
inline const DevServerProcess::Options WithDefaultSalt = {{}, {{"FARM_SIGNING_SALT", ""}}};

class DevServerTest : public testing::Test {
protected:
    using Json = devserver_wire::Json;
    using HttpResult = devserver_wire::HttpResult;

    void SetUp() override;

    Credentials Register();
    HttpResult Api(Json request, const Credentials& who);
    HttpResult Api(const Json& request) { return Api(request, Player); }
    HttpResult Control(const std::string& endpoint, const Json& body);
    std::size_t Push(const std::string& channel, const Json& payload);

    DevServerProcess Server;
    Credentials Player;
};

// The map editor's commands on the sample catalogue: a decor bench (entity 400,
// 50 coins, storable), a pump house (360, 800 coins) and a free silo (320, not
// storable); the sample player starts with 1500 coins and a small farm whose
// objects stand away from the cells used here.
class DevServerMapTest : public DevServerTest {
protected:
    static constexpr int BENCH = 400;
    static constexpr int PUMP = 360;
    static constexpr int SILO = 320;

    static Json Placement(int id, int entityId, int x, int y, bool rotated = false);
    Json Command(const std::string& action, Json request);
    // What the player record holds now, as the next login reads it.
    Json Record();
    Json Changed(const Json& answer) const { return answer["users"][Player.Uid]; }
    // The farm's row of the object in a player record; null when there is none.
    static Json FarmRow(const Json& record, int id);
    // Changes a JSON file of the server's data folder; before SetUp, the server starts with it.
    static void Edit(const std::filesystem::path& path, const std::function<void(Json&)>& change)
    {
        EditDataFile(path, change);
    }

    struct Refused {
        const char* Name;
        const char* Action;
        Json Request;
    };
    // Each command gets the error answer.
    void ExpectRefused(const std::vector<Refused>& cases);
};
