#pragma once
// The loopback ports the server listens on, known once they are bound.

#include <cstdint>
#include <string>

namespace devserver {

struct ServerAddresses {
    static constexpr const char* Host = "127.0.0.1";

    std::uint16_t HttpPort = 0;
    std::uint16_t TcpPort = 0;
    std::uint16_t WsPort = 0;

    std::string BaseUrl() const { return std::string("http://") + Host + ":" + std::to_string(HttpPort) + "/"; }
};

} // namespace devserver
