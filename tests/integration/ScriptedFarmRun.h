#pragma once
// The built client played headless by an input script against a development
// server of its own: the run's exit status and log, and the player's record
// as the server saved it afterwards. The run's folder goes with the object.

#include "integration/DevServerProcess.h"

#include "engine/json/Value.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

class ScriptedFarmRun {
public:
    explicit ScriptedFarmRun(const std::string& name)
        : _folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(std::random_device{}())))
    {
        _server.Start();
    }
    ~ScriptedFarmRun()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    ScriptedFarmRun(const ScriptedFarmRun&) = delete;
    ScriptedFarmRun& operator=(const ScriptedFarmRun&) = delete;

    // Runs the client with the script for up to 40 s; the exit status, and the log in `output`.
    int Play(const std::string& script, std::string& output)
    {
        std::filesystem::create_directories(_folder);
        std::ofstream(_folder / "play.txt") << script;
        const std::string farm = std::string(FARM_BINARY_DIR) + "/apps/farm/farm";
        const std::string command = "'" + farm + "' --server " + _server.BaseUrl() + " --data-dir '" +
            (_folder / "client").string() + "' --headless --seconds 40 --input-script '" + (_folder / "play.txt").string() +
            "' >'" + (_folder / "farm.log").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream log(_folder / "farm.log");
        std::stringstream text;
        text << log.rdbuf();
        output = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The player's record as the server saved it; an empty object without one.
    engine::json::Value SavedRecord() const
    {
        std::ifstream file(_server.DataFolder() / "players.json");
        std::stringstream text;
        text << file.rdbuf();
        auto saved = engine::json::Value::parse(text.str(), nullptr, false);
        if (saved.is_discarded() || !saved.contains("players") || saved["players"].empty()) {
            return engine::json::Value::object();
        }
        return saved["players"][0]["record"];
    }

private:
    DevServerProcess _server;
    std::filesystem::path _folder;
};
