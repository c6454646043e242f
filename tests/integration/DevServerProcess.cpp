#include "integration/DevServerProcess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;

std::filesystem::path MakeTemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "devserver-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

std::vector<std::string> MergedEnvironment(const DevServerProcess::Options& options)
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        variables[text.substr(0, equals)] = equals == std::string::npos ? "" : text.substr(equals + 1);
    }
    for (const auto& [name, value] : options.Environment) {
        variables[name] = value;
    }
    std::vector<std::string> merged;
    for (const auto& [name, value] : variables) {
        merged.push_back(name + "=" + value);
    }
    return merged;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

bool CanConnect(std::uint16_t port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return connected;
}

std::filesystem::path BinaryFolder()
{
    return FARM_BINARY_DIR;
}

} // namespace

DevServerProcess::DevServerProcess()
    : _dataFolder(MakeTemporaryFolder())
{
    std::filesystem::copy(std::filesystem::path(FARM_SOURCE_DIR) / "data" / "sample", _dataFolder,
        std::filesystem::copy_options::recursive);
}

DevServerProcess::~DevServerProcess()
{
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

void DevServerProcess::Start(const Options& options)
{
    const auto binary = BinaryFolder() / "tools" / "devserver" / "devserver";
    std::vector<std::string> arguments = {binary.string(), "--port", "0", "--tcp-port", "0", "--ws-port", "0",
        "--data", _dataFolder.string(), "--exit-with-parent", "on"};
    arguments.insert(arguments.end(), options.Arguments.begin(), options.Arguments.end());
    std::vector<std::string> environment = MergedEnvironment(options);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const int failed = posix_spawn(&_pid, binary.c_str(), &actions, nullptr, Pointers(arguments).data(),
        Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    _stdout = pipeEnds[0];
    if (failed != 0) {
        _pid = -1;
        throw std::runtime_error("cannot start " + binary.string());
    }
    // Generous: a sanitized server on a machine busy with other tests' processes starts slowly.
    const std::string line = ReadListeningLine(60s);
    unsigned http = 0;
    unsigned tcp = 0;
    unsigned ws = 0;
    if (std::sscanf(line.c_str(), "devserver listening http=%u tcp=%u ws=%u", &http, &tcp, &ws) != 3) {
        const int status = Stop();
        throw std::runtime_error("devserver did not come up (exit " + std::to_string(status) + "): " + line);
    }
    _httpPort = static_cast<std::uint16_t>(http);
    _tcpPort = static_cast<std::uint16_t>(tcp);
    _wsPort = static_cast<std::uint16_t>(ws);
    WaitUntilAccepting(60s);
}

int DevServerProcess::Stop()
{
    if (_pid <= 0) {
        return -1;
    }
    kill(_pid, SIGTERM);
    int status = WaitForExit(5s);
    if (status == -2) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        status = -1;
    }
    _pid = -1;
    close(_stdout);
    _stdout = -1;
    return status;
}

std::string DevServerProcess::BaseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(_httpPort) + "/";
}

std::string DevServerProcess::ReadListeningLine(std::chrono::milliseconds timeout)
{
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd watched{_stdout, POLLIN, 0};
        if (poll(&watched, 1, 50) <= 0) {
            continue;
        }
        char c = 0;
        if (read(_stdout, &c, 1) != 1 || c == '\n') {
            return line; // a line, or what came before the server ended
        }
        line.push_back(c);
    }
    return line;
}

void DevServerProcess::WaitUntilAccepting(std::chrono::milliseconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!CanConnect(_httpPort)) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("devserver does not accept connections");
        }
        std::this_thread::sleep_for(20ms);
    }
}

// The exit code, -1 for a death by signal, -2 when it is still running.
int DevServerProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return -2;
}
