/*
 * Plays the built farm client headless on an input script against a development server, then reads
 * back what reached that server. Play runs the client as a child process in the run's own
 * temporary folder and returns its exit code and log. The static readers work on the server alone:
 * SavedRecord reads its data folder, the others ask it over HTTP and so need it still running.
 * PlayScenario joins both halves for a test that needs a single run.
 */
#include "integration/FarmScriptRun.h"

#include "integration/DevServerWire.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

// The random suffix keeps runs of the same name out of each other's folder, which Play creates.
FarmScriptRun::FarmScriptRun(const std::string& name)
    : _folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(std::random_device{}())))
{
}

FarmScriptRun::~FarmScriptRun()
{
    // With an error code remove_all reports failure instead of throwing, which in a destructor
    // would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

int FarmScriptRun::Play(const DevServerProcess& server, const std::string& script, int seconds, std::string& output,
    const std::vector<std::string>& arguments) const
{
    // A second Play of the same run finds the first one's "client" data here, as on a restart;
    // script and log are overwritten.
    std::filesystem::create_directories(_folder);
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the client starts.
    std::ofstream(_folder / "play.txt") << script;
    const std::string farm = std::string(FARM_BINARY_DIR) + "/apps/farm/farm";
    std::string extra;
    for (const std::string& argument : arguments) {
        extra += " '" + argument + "'";
    }
    const std::string command = "'" + farm + "' --server " + server.BaseUrl() + " --data-dir '" +
        (_folder / "client").string() + "' --headless --seconds " + std::to_string(seconds) + extra + " --input-script '" +
        (_folder / "play.txt").string() + "' >'" + (_folder / "farm.log").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream log(_folder / "farm.log");
    std::stringstream text;
    text << log.rdbuf();
    output = text.str();
    // system() gives a wait status, not the exit code: on Linux an exit with 3 arrives as 768.
    // Anything but a normal exit becomes -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

engine::json::Value FarmScriptRun::SavedRecord(const DevServerProcess& server)
{
    std::ifstream file(server.DataFolder() / "players.json");
    std::stringstream text;
    text << file.rdbuf();
    // Parsing without exceptions turns a missing or broken file into a discarded value, answered
    // below with an empty object.
    auto saved = engine::json::Value::parse(text.str(), nullptr, false);
    if (saved.is_discarded() || !saved.contains("players") || saved["players"].empty()) {
        return engine::json::Value::object();
    }
    return saved["players"][0]["record"];
}

namespace {

devserver_wire::Json ReceivedRequests(const DevServerProcess& server)
{
    const auto reply = devserver_wire::Post(server.HttpPort(), "/devserver/requests", "{}");
    const auto list = devserver_wire::Json::parse(reply.Body, nullptr, false);
    // A reply without a request list counts as no requests, so the readers' loops simply do not
    // run.
    return list.is_object() && list.contains("requests") ? list["requests"] : devserver_wire::Json::array();
}

} // namespace

std::vector<std::string> FarmScriptRun::Commands(const DevServerProcess& server)
{
    std::vector<std::string> commands;
    for (const auto& entry : ReceivedRequests(server)) {
        for (const auto& command : entry.value("commands", devserver_wire::Json::array())) {
            commands.push_back(command.get<std::string>());
        }
    }
    return commands;
}

std::vector<engine::json::Value> FarmScriptRun::Sent(const DevServerProcess& server, const std::string& action)
{
    std::vector<engine::json::Value> sent;
    for (const auto& entry : ReceivedRequests(server)) {
        for (const auto& command : entry.value("sent", devserver_wire::Json::array())) {
            if (command.value("action", "") == action) {
                sent.push_back(command);
            }
        }
    }
    return sent;
}

std::vector<engine::json::Value> FarmScriptRun::Logs(const DevServerProcess& server, const std::string& name)
{
    std::vector<engine::json::Value> logs;
    for (const auto& entry : ReceivedRequests(server)) {
        for (const auto& log : entry.value("logs", devserver_wire::Json::array())) {
            if (log.value("act", "") == name) {
                // A matching log without data still adds an empty object, so the count stays
                // right.
                logs.push_back(log.value("data", devserver_wire::Json::object()));
            }
        }
    }
    return logs;
}

std::vector<engine::json::Value> FarmScriptRun::Forms(const DevServerProcess& server, const std::string& file)
{
    std::vector<engine::json::Value> forms;
    for (const auto& entry : ReceivedRequests(server)) {
        if (entry.value("file", "") == file && entry.contains("form")) {
            forms.push_back(entry["form"]);
        }
    }
    return forms;
}

FarmScriptRun::Played FarmScriptRun::PlayScenario(const std::string& scenario, const std::string& script, int seconds)
{
    DevServerProcess server;
    if (scenario.empty()) {
        server.Start();
    } else {
        server.Start({{"--scenario", scenario}, {}});
    }
    const FarmScriptRun run(scenario.empty() ? "stock" : scenario);
    Played played;
    played.Status = run.Play(server, script, seconds, played.Output);
    // Read before returning, while the local server still exists.
    played.Flash = SavedRecord(server)["flash"];
    return played;
}

std::string FarmScriptRun::Typed(const std::string& text)
{
    std::string keys;
    for (const char c : text) {
        // "a b" becomes the lines "key a", "key Space", "key b".
        keys += std::string("key ") + (c == ' ' ? std::string("Space") : std::string(1, c)) + "\n";
    }
    return keys;
}
