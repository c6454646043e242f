#pragma once
// What the command line and the environment set for one run.

#include <cstdint>
#include <filesystem>
#include <string>

namespace devserver {

struct DevServerOptions {
    static constexpr const char* DefaultSalt = "farmdevsalt20261226";
    static constexpr const char* SaltVariable = "FARM_SIGNING_SALT";

    std::uint16_t HttpPort = 0; // 0: any free port
    std::uint16_t TcpPort = 0;
    std::uint16_t WsPort = 0;
    std::filesystem::path DataFolder;
    std::string Salt = DefaultSalt;
    bool WelcomePush = false; // greet players' push channels (WelcomePush)
};

} // namespace devserver
