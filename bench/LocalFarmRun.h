#pragma once
// The real client, headless, against the development server on a copy of the
// sample data, as scripts/run starts them: each Start runs the client on a
// fresh device folder with an input script and reads its log until a marker
// line, timing it from the client's start and reading its memory then. The
// binaries are those of the build folder the benchmark runs from.

#include "engine/io/AppFolders.h"

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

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
        : _folder(MakeFolder())
    {
        std::filesystem::copy(engine::AppFolders::RepositoryData() / "sample", _folder / "data",
            std::filesystem::copy_options::recursive);
        std::ofstream(_folder / "play.txt") << script;
        _server = Open("'" + (BuildFolder() / "tools/devserver/devserver").string() +
            "' --port 0 --tcp-port 0 --ws-port 0 --data '" + (_folder / "data").string() + "' 2>/dev/null", _serverPid);
        unsigned port = 0;
        std::string line;
        if (!ReadLine(_server, line) || std::sscanf(line.c_str(), "devserver listening http=%u", &port) != 1) {
            StopServer();
            throw std::runtime_error("the development server did not start");
        }
        _url = "http://127.0.0.1:" + std::to_string(port) + "/";
    }

    ~LocalFarmRun() { StopServer(); }

    LocalFarmRun(const LocalFarmRun&) = delete;
    LocalFarmRun& operator=(const LocalFarmRun&) = delete;

    // Runs the client to its end, `arguments` added to its command line;
    // throws std::runtime_error when the marker never came or the client failed.
    Result Run(std::string_view marker, const std::string& arguments = "")
    {
        auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        FILE* client = Open("'" + (BuildFolder() / "apps/farm/farm").string() + "' --server " + _url + " --data-dir '" +
            (_folder / ("client-" + std::to_string(++_runs))).string() + "' --headless --seconds 120 --input-script '" +
            (_folder / "play.txt").string() + "' " + arguments + " 2>&1", pid);
        Result result;
        bool marked = false;
        for (std::string line; ReadLine(client, line);) {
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
    void StopServer()
    {
        kill(_serverPid, SIGTERM);
        pclose(_server);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    static std::filesystem::path MakeFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-farm-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        return pattern;
    }

    // The benchmark runs as <build>/bench/bench_<name>.
    static std::filesystem::path BuildFolder()
    {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    }

    // The shell prints its id and then becomes the program, so the id is the program's.
    static FILE* Open(const std::string& command, pid_t& pid)
    {
        FILE* output = popen(("echo $$; exec " + command).c_str(), "r");
        if (output == nullptr) {
            throw std::runtime_error("cannot start: " + command);
        }
        std::string line;
        ReadLine(output, line);
        pid = static_cast<pid_t>(std::stol(line));
        return output;
    }

    // The next line without its end; false at the end of the output.
    static bool ReadLine(FILE* output, std::string& line)
    {
        line.clear();
        int c = std::fgetc(output);
        for (; c != EOF && c != '\n'; c = std::fgetc(output)) {
            line.push_back(static_cast<char>(c));
        }
        return c != EOF || !line.empty();
    }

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

    std::filesystem::path _folder;
    FILE* _server = nullptr;
    pid_t _serverPid = 0;
    std::string _url;
    int _runs = 0;
};

} // namespace bench
