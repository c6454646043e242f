#pragma once
// The development server on a copy of the sample data in a temporary folder of
// its own, on free loopback ports, as scripts/run starts it; stopped and its
// folder removed when this goes. The binary is that of the build folder the
// benchmark runs from.

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/io/AppFolders.h"

namespace bench {

class LocalDevServer {
public:
    LocalDevServer()
        : _folder(MakeFolder())
    {
        std::filesystem::copy(engine::AppFolders::RepositoryData() / "sample", _folder / "data",
            std::filesystem::copy_options::recursive);
        _server = Open("'" + (BuildFolder() / "tools/devserver/devserver").string() +
            "' --port 0 --tcp-port 0 --ws-port 0 --data '" + (_folder / "data").string() + "' 2>/dev/null", _serverPid);
        unsigned port = 0;
        std::string line;
        if (!ReadLine(_server, line) || std::sscanf(line.c_str(), "devserver listening http=%u", &port) != 1) {
            Stop();
            throw std::runtime_error("the development server did not start");
        }
        _url = "http://127.0.0.1:" + std::to_string(port) + "/";
    }

    ~LocalDevServer() { Stop(); }

    LocalDevServer(const LocalDevServer&) = delete;
    LocalDevServer& operator=(const LocalDevServer&) = delete;

    const std::string& Url() const { return _url; }
    // The temporary folder, for the clients' device folders and scripts.
    const std::filesystem::path& Folder() const { return _folder; }

    // The benchmark runs as <build>/bench/bench_<name>.
    static std::filesystem::path BuildFolder()
    {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    }

    // Runs `command` through the shell, its output read through the pipe; the
    // shell prints its id and then becomes the program, so the id is the program's.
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

private:
    void Stop()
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

    std::filesystem::path _folder;
    FILE* _server = nullptr;
    pid_t _serverPid = 0;
    std::string _url;
};

} // namespace bench
