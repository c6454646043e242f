// devserver --port P --data DIR [--salt S] [--tcp-port P2] [--ws-port P3] [--welcome-push on|off]
//           [--tutorial on|off] [--market-tutorial on|off] [--train-station on|off] [--exit-with-parent on|off]
//           [--consent on|off] [--scenario NAME]
// The signing salt comes from --salt, else from FARM_SIGNING_SALT, else the
// development default.

#include "tools/devserver/DevServer.h"
#include "tools/devserver/DevServerOptions.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

// Turns the command line and one environment variable into a DevServerOptions, then starts and
// runs the server with it. ParseOptions walks the arguments in flag and value pairs and hands each
// pair to ApplyFlag, which stores the value and reports whether it was acceptable. One bad pair
// rejects the whole command line, so main prints the usage text and never builds a server from
// partly filled options. Exit status 2 means bad arguments, 1 a failed start.
constexpr const char* Usage =
    "usage: devserver --port P --data DIR [--salt S] [--tcp-port P2] [--ws-port P3] [--welcome-push on|off]\n"
    "       [--tutorial on|off] [--market-tutorial on|off] [--train-station on|off] [--exit-with-parent on|off]\n"
    "       [--consent on|off] [--scenario NAME]\n"
    "  port 0 picks a free port; the salt may also come from FARM_SIGNING_SALT;\n"
    "  --tutorial on: new players start the main tutorial (player_tutor.json)\n"
    "  --consent on: every answer asks the client for the player's consent (\"gdpr\" 1)\n"
    "  --market-tutorial on: new players are due the market's tutorial alone\n"
    "  --train-station on: new players have reached the train, with the station built\n"
    "  --exit-with-parent on: the server ends when the process that started it ends\n"
    "  --scenario NAME: new players start in the sample scenario DIR/scenarios/NAME.json\n";

// Accepts plain decimal digits from 0 to 65535. from_chars takes no leading space or plus sign and
// fails on empty text; the check on end refuses trailing characters, so "80a" stops at the "a" and
// gives nullopt. Parsing into the wider unsigned lets 65536 be seen and refused rather than wrap
// to 0 in the cast.
std::optional<std::uint16_t> ParsePort(std::string_view text)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// Options are written before the value is judged, so after a false return they may already be
// changed: "--tutorial yes" stores false and then fails. The caller must discard them.
bool ApplyFlag(devserver::DevServerOptions& options, std::string_view flag, std::string_view value)
{
    if (flag == "--data") {
        options.DataFolder = std::string(value);
        return !value.empty();
    }
    if (flag == "--welcome-push") {
        options.WelcomePush = value == "on";
        return value == "on" || value == "off";
    }
    if (flag == "--tutorial") {
        options.NewPlayerTutorial = value == "on";
        return value == "on" || value == "off";
    }
    if (flag == "--market-tutorial") {
        options.MarketTutorial = value == "on";
        return value == "on" || value == "off";
    }
    if (flag == "--consent") {
        options.ConsentRequired = value == "on";
        return value == "on" || value == "off";
    }
    if (flag == "--train-station") {
        options.TrainStation = value == "on";
        return value == "on" || value == "off";
    }
    if (flag == "--exit-with-parent") {
        options.ExitWithParent = value == "on";
        return value == "on" || value == "off";
    }
    if (flag == "--scenario") {
        options.Scenario = std::string(value);
        return !value.empty();
    }
    if (flag == "--salt") {
        options.Salt = std::string(value);
        return !value.empty();
    }
    // An unknown flag leaves the pointer null and fails below, just as a bad port number does.
    std::uint16_t* port = flag == "--port" ? &options.HttpPort
        : flag == "--tcp-port"             ? &options.TcpPort
        : flag == "--ws-port"              ? &options.WsPort
                                           : nullptr;
    const auto parsed = ParsePort(value);
    if (port == nullptr || !parsed) {
        return false;
    }
    *port = *parsed;
    return true;
}

std::optional<devserver::DevServerOptions> ParseOptions(int argc, char** argv)
{
    devserver::DevServerOptions options;
    // Read before the flags, so that a later --salt overwrites it. An empty variable counts as
    // unset.
    const char* salt = std::getenv(devserver::DevServerOptions::SaltVariable);
    if (salt != nullptr && *salt != '\0') {
        options.Salt = salt;
    }
    for (int i = 1; i < argc; i += 2) {
        // A flag without a value fails: with "--port 8080 --data", argc is 4 and the index 3 has
        // no partner.
        if (i + 1 >= argc || !ApplyFlag(options, argv[i], argv[i + 1])) {
            return std::nullopt;
        }
    }
    if (options.DataFolder.empty()) {
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << Usage;
        return 2;
    }
    if (options->ExitWithParent) {
        const pid_t parent = getppid();
        // The parent may have gone before the signal was asked for.
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) {
            return 1;
        }
    }
    devserver::DevServer server(*options);
    std::string error;
    if (!server.Start(error)) {
        std::cerr << "devserver: " << error << '\n';
        return 1;
    }
    // Printed only once Start has succeeded; endl flushes, so a process reading through a pipe
    // gets the line before Run takes over.
    std::cout << server.ListeningLine() << std::endl;
    server.Run();
    return 0;
}
