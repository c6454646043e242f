#pragma once
// Plain clients of the development server's wire, as a test would use them:
// signed HTTP posts, raw bytes, the TCP push channel and a WebSocket pool. The
// networking code sits in DevServerWire.cpp, so that the tests that use these
// clients do not compile it again.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devserver_wire {

using Json = nlohmann::ordered_json;

inline constexpr const char* DefaultSalt = "farmdevsalt20261226";

std::string Signed(const std::string& json, const std::string& salt = DefaultSalt);
std::string SignedJson(const Json& request);
std::string ReadFile(const std::filesystem::path& path);

struct HttpResult {
    bool Answered = false; // false when the connection ended without a response
    unsigned Status = 0;
    std::string Body;
    std::chrono::milliseconds Elapsed{0};

    // Each non-empty line parsed; a line that is not JSON becomes a discarded value.
    std::vector<Json> Lines() const;
    Json First() const;
};

HttpResult Post(std::uint16_t port, const std::string& target, const std::string& body);
HttpResult Get(std::uint16_t port, const std::string& target);

// Writes raw bytes and reads whatever comes back until the server closes.
std::string RawExchange(std::uint16_t port, const std::string& bytes);

// The client side of the TCP push channel.
class PushClient {
public:
    explicit PushClient(std::uint16_t port);
    ~PushClient();
    PushClient(const PushClient&) = delete;
    PushClient& operator=(const PushClient&) = delete;

    void Send(const std::string& bytes);
    // The body of the next frame, or nothing on time-out or close.
    std::optional<std::string> ReadFrame(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // True once the server has closed the connection.
    bool WaitForClose(std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
};

// The client side of a WebSocket push pool.
class WebSocketClient {
public:
    WebSocketClient(std::uint16_t port, const std::string& target);
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    bool IsOpen() const;
    std::optional<std::string> ReadMessage(std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
};

} // namespace devserver_wire
