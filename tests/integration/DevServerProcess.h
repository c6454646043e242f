#pragma once
// Runs the built development server for a test: a data folder of its own (a
// copy of data/sample, kept until the object goes), free loopback ports, and
// a start that returns once the server accepts connections. The binary is
// tools/devserver/devserver in the build folder, the sample data/sample of the
// source tree.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class DevServerProcess {
public:
    struct Options {
        std::vector<std::string> Arguments;                            // added after the ports and --data
        std::vector<std::pair<std::string, std::string>> Environment; // set or replaced for the server
    };

    // Makes the data folder; throws std::runtime_error when the sample cannot be copied.
    DevServerProcess();
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // Throws std::runtime_error, with the server's exit status, when it does not come up.
    void Start(const Options& options);
    void Start() { Start(Options()); }

    // SIGTERM, then SIGKILL after a grace period. The exit code, or -1 when it
    // had to be killed or was not running.
    int Stop();

    std::uint16_t HttpPort() const { return _httpPort; }
    std::uint16_t TcpPort() const { return _tcpPort; }
    std::uint16_t WsPort() const { return _wsPort; }
    std::string BaseUrl() const;
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

private:
    std::string ReadListeningLine(std::chrono::milliseconds timeout);
    void WaitUntilAccepting(std::chrono::milliseconds timeout) const;
    int WaitForExit(std::chrono::milliseconds timeout);

    std::filesystem::path _dataFolder;
    pid_t _pid = -1;
    int _stdout = -1;
    std::uint16_t _httpPort = 0;
    std::uint16_t _tcpPort = 0;
    std::uint16_t _wsPort = 0;
};
