#pragma once
// The base of the push-channel controllers: one connection (or pool of
// connections) to one push server, channel subscription, and the events the
// player's socket list listens to.

#include "Network/Sockets/AliveGuard.h"
#include "User/Sockets/UserSocketSettings.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <vector>

class AbstractSocketController {
public:
    // Command words of the subscribe and unsubscribe lines, shared by every
    // controller; the server's start-up answer may replace them.
    static inline std::string COMMAND_SUBSCRIBE = "subscribe";
    static inline std::string COMMAND_UNSUBSCRIBE = "unsubscribe";

    // The link went down or a connection attempt failed; the text names the cause.
    engine::Event<AbstractSocketController&, const std::string&> OnDisconnect;
    engine::Event<AbstractSocketController&> OnConnect;
    // One complete pushed message as raw bytes (TCP) or as text (WebSocket).
    engine::Event<const std::vector<std::uint8_t>&> OnDataBytesReceive;
    engine::Event<const std::string&> OnDataStringReceive;

    UserSocketSettings Settings;

    explicit AbstractSocketController(UserSocketSettings settings);
    virtual ~AbstractSocketController() = default;
    AbstractSocketController(const AbstractSocketController&) = delete;
    AbstractSocketController& operator=(const AbstractSocketController&) = delete;

    // "id | host:port"
    virtual std::string ToString() const;
    virtual void Dispose();
    virtual bool IsConnectedToChannel(const std::string& channelName, const std::string& channelPool) const = 0;
    virtual void CheckConnection();
    virtual void Disconnect() = 0;
    virtual void Subscribe(const std::string& channelName, const std::string& poolName) = 0;
    virtual void Subscribe(const std::vector<std::string>& channelNames, const std::string& pool) = 0;
    virtual void Unsubscribe(const std::string& channelName, const std::string& pool) = 0;
    virtual void Unsubscribe(const std::vector<std::string>& channelNames, const std::string& pool) = 0;

protected:
    virtual void OnConnected();
    void OnDisconnected(const std::string& message);
    void OnDataBytesReceived(const std::vector<std::uint8_t>& bytes);
    void OnDataStringReceived(const std::string& text);

    // Timers and promise continuations of a controller go through this, as they
    // may fire after the controller has been dropped.
    const AliveGuard& Guard() const { return _guard; }

private:
    AliveGuard _guard;
};
