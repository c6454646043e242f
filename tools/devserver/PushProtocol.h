#pragma once
// Words of the push channels, shared by the start-up answer that announces
// them and the sessions that obey them.

namespace devserver::PushProtocol {

inline constexpr const char* SubscribeWord = "subscribe";
inline constexpr const char* UnsubscribeWord = "unsubscribe";
inline constexpr const char* Ping = "ping";
inline constexpr const char* Pong = "pong";

// A WebSocket pool connects to "/" + vhost + WebSocketPath + "?id=" + channels joined by ",".
inline constexpr const char* WebSocketPath = "/msub";
inline constexpr const char* DefaultVhost = "push";

} // namespace devserver::PushProtocol
