#pragma once
// The built client run headless against a development server with an input
// script, as a demo or a bug report runs it, in a folder of its own that goes
// with the object; and the player's record as that server saved it.

#include "integration/DevServerProcess.h"

#include "engine/json/Value.h"

#include <filesystem>
#include <string>
#include <vector>

class FarmScriptRun {
public:
    // `name` starts the run's folder name under the temporary folder.
    explicit FarmScriptRun(const std::string& name);
    ~FarmScriptRun();
    FarmScriptRun(const FarmScriptRun&) = delete;
    FarmScriptRun& operator=(const FarmScriptRun&) = delete;

    // Plays the script until it quits or `seconds` have gone by: the exit
    // status, and the client's log in `output`. `arguments` go to the client too.
    int Play(const DevServerProcess& server, const std::string& script, int seconds, std::string& output,
        const std::vector<std::string>& arguments = {}) const;
    // The client's own data folder (device store, caches), kept until the object goes.
    std::filesystem::path ClientFolder() const { return _folder / "client"; }
    // The saved record of the server's first player; an empty object while there is none.
    static engine::json::Value SavedRecord(const DevServerProcess& server);
    // Every game command the server received, in order.
    static std::vector<std::string> Commands(const DevServerProcess& server);
    // Every command of that name the server received, with its keys, in order.
    static std::vector<engine::json::Value> Sent(const DevServerProcess& server, const std::string& action);
    // The data of every behaviour log of that name the server received, in order.
    static std::vector<engine::json::Value> Logs(const DevServerProcess& server, const std::string& name);
    // The fields of every form posted to that file of the server ("support.php"), in order.
    static std::vector<engine::json::Value> Forms(const DevServerProcess& server, const std::string& file);

    // A script played once on a server of its own, started with a sample scenario ("" for the stock sample).
    struct Played {
        int Status = -1;
        std::string Output;
        // The player's saved settings ("flash") when the run ended.
        engine::json::Value Flash;
    };
    static Played PlayScenario(const std::string& scenario, const std::string& script, int seconds);
    // The script keys that type each character into the focused field.
    static std::string Typed(const std::string& text);

private:
    std::filesystem::path _folder;
};
