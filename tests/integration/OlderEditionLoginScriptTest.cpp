// The built client against the development server: a device that still holds
// the older edition's login file ("user.amf" in the package's local store)
// starts the game for the first time. The registration carries the file's uid
// and key, so the player keeps that account when the server knows it; the
// file is deleted once read, whether or not the server took it.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "BuildSettings/GameConsts.h"
#include "Utils/Amf/CAmf3Helper.h"
#include "Utils/Amf/CNameObjDict.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

engine::json::Value ReadJson(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return engine::json::Value::parse(text.str(), nullptr, false);
}

std::filesystem::path LoginFile(const std::filesystem::path& clientFolder)
{
    const std::string package = GameConsts::GetAppId();
    return clientFolder / package / package / "Local Store" / "user.amf";
}

void WriteLoginFile(const std::filesystem::path& path, const std::string& uid, const std::string& authKey)
{
    auto object = std::make_shared<CNameObjDict>();
    object->insert_or_assign("uid", uid);
    object->insert_or_assign("auth_key", authKey);
    const auto bytes = CAmf3Helper::GetBytes(object);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::size_t PlayerCount(const DevServerProcess& server)
{
    const engine::json::Value saved = ReadJson(server.DataFolder() / "players.json");
    return saved.is_object() && saved.contains("players") ? saved["players"].size() : 0;
}

class OlderEditionLoginScriptTest : public ::testing::Test {
protected:
    OlderEditionLoginScriptTest()
    {
        _server.Start();
        // The older edition's account: a player the server already knows.
        std::string output;
        EXPECT_EQ(_older.Play(_server, "wait-loaded\nquit\n", 120, output), 0) << output;
        const engine::json::Value prefs = ReadJson(_older.ClientFolder() / "prefs.json");
        _uid = prefs.value("uid", std::string());
        _authKey = prefs.value("auth_key", std::string());
    }

    DevServerProcess _server;
    FarmScriptRun _older{"older-edition"};
    std::string _uid;
    std::string _authKey;
};

TEST_F(OlderEditionLoginScriptTest, TheLoginFileKeepsTheAccountTheServerKnows)
{
    ASSERT_FALSE(_uid.empty());
    ASSERT_EQ(PlayerCount(_server), 1u);
    struct Case {
        const char* Name;
        bool RightKey;
        std::size_t Players;
    };
    for (const Case& c : {Case{"the right key", true, 1}, Case{"a wrong key", false, 2}}) {
        FarmScriptRun device{"older-edition-device"};
        const std::filesystem::path file = LoginFile(device.ClientFolder());
        WriteLoginFile(file, _uid, c.RightKey ? _authKey : _authKey + "0");

        std::string output;
        ASSERT_EQ(device.Play(_server, "wait-loaded\nquit\n", 120, output), 0) << c.Name << ": " << output;

        const std::string uid = ReadJson(device.ClientFolder() / "prefs.json").value("uid", std::string());
        EXPECT_EQ(uid == _uid, c.RightKey) << c.Name << ": the device plays as " << uid;
        EXPECT_EQ(PlayerCount(_server), c.Players) << c.Name;
        EXPECT_FALSE(std::filesystem::exists(file)) << c.Name << ": the file is deleted once read";
    }
}

} // namespace
