#pragma once
// The real client, headless, against the development server on a copy of the
// sample data, as scripts/run starts them: each Start runs the client on a
// fresh device folder with an input script and reads its log until a marker
// line, timing it from the client's start and reading its memory then. The
// binaries are those of the build folder the benchmark runs from.

#include "LocalDevServer.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bench {

class LocalFarmRun {
public:
    struct Result {
        double SecondsToMarker = 0;
        // The client's resident memory when the marker came, now and at its peak.
        long ResidentKb = 0;
        long PeakResidentKb = 0;
    };

    explicit LocalFarmRun(const std::string& script)
    {
        std::ofstream(_server.Folder() / "play.txt") << script;
    }

    LocalFarmRun(const LocalFarmRun&) = delete;
    LocalFarmRun& operator=(const LocalFarmRun&) = delete;

    // Runs the client to its end, `arguments` added to its command line;
    // throws std::runtime_error when the marker never came or the client failed.
    Result Run(std::string_view marker, const std::string& arguments = "")
    {
        auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        FILE* client = LocalDevServer::Open("'" + (LocalDevServer::BuildFolder() / "apps/farm/farm").string() +
            "' --server " + _server.Url() + " --data-dir '" + (_server.Folder() / ("client-" + std::to_string(++_runs))).string() +
            "' --headless --seconds 120 --input-script '" + (_server.Folder() / "play.txt").string() + "' " + arguments + " 2>&1",
            pid);
        Result result;
        bool marked = false;
        for (std::string line; LocalDevServer::ReadLine(client, line);) {
            if (!marked && line.find(marker) != std::string::npos) {
                result.SecondsToMarker = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                result.ResidentKb = StatusKb(pid, "VmRSS:");
                result.PeakResidentKb = StatusKb(pid, "VmHWM:");
                marked = true;
            }
        }
        int status = pclose(client);
        if (!marked || status != 0) {
            throw std::runtime_error("the client ended with status " + std::to_string(status) + " before: " + std::string(marker));
        }
        return result;
    }

private:
    static long StatusKb(pid_t pid, std::string_view field)
    {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field)) {
                return std::stol(line.substr(field.size()));
            }
        }
        return 0;
    }

    LocalDevServer _server;
    int _runs = 0;
};

} // namespace bench
