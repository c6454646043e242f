#pragma once
// The real client, headless, against the development server on a copy of the
// sample data, as scripts/run starts them: each Start runs the client on a
// fresh device folder with an input script and reads its log until a marker
// line, timing it from the client's start and reading its memory then, whole
// and by where it lies. The binaries are those of the build folder the
// benchmark runs from.

#include "LocalDevServer.h"

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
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
        // The resident memory by part (ResidentParts), in kB.
        std::map<std::string, long> PartsKb;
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
                result.PartsKb = ResidentParts(pid);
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
    // Each mapping's resident kB, by what it holds: the client's own code (the
    // program and the libraries built with it), its read-only data (constants,
    // unwinding tables, symbol tables and what the loader fills in once), its
    // written data; the system libraries' code and data; the
    // heap with the anonymous mappings (large blocks, thread stacks); the
    // stack; and any other mapped file.
    static std::map<std::string, long> ResidentParts(pid_t pid)
    {
        // The program is <build>/apps/farm/farm.
        const std::string build =
            std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe").parent_path().parent_path().parent_path().string() + "/";
        std::map<std::string, long> parts;
        std::ifstream maps("/proc/" + std::to_string(pid) + "/smaps");
        std::string part;
        for (std::string line; std::getline(maps, line);) {
            std::istringstream fields(line);
            std::string first;
            std::string permissions;
            fields >> first >> permissions;
            if (first == "Rss:") {
                long kb = 0;
                std::istringstream(permissions) >> kb;
                parts[part] += kb;
            } else if (first.find('-') != std::string::npos && permissions.size() == 4) {
                std::string offset;
                std::string device;
                std::string inode;
                std::string path;
                fields >> offset >> device >> inode;
                std::getline(fields >> std::ws, path);
                part = PartOf(path, permissions, build);
            }
        }
        return parts;
    }

    static std::string PartOf(const std::string& path, const std::string& permissions, const std::string& build)
    {
        const std::string kind = permissions[2] == 'x' ? "code" : permissions[1] == 'w' ? "data" : "read_only";
        if (path.starts_with(build)) {
            return "client_" + kind;
        }
        if (path.empty() || path == "[heap]") {
            return "heap_and_anonymous";
        }
        if (path.starts_with("[")) {
            return "stack_and_kernel";
        }
        if (path.find(".so") != std::string::npos) {
            return "libraries_" + kind;
        }
        return "other_files";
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

    LocalDevServer _server;
    int _runs = 0;
};

} // namespace bench
