#pragma once
// The start-up question ("server"): the server's address for this client and
// the client settings (time-outs, content addresses, push servers, switches).

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/Operations/Api/Session/ServerDeviceInfo.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct GetServerRequest : BaseApiRequest {
    GetServerRequest() : BaseApiRequest("server") {}
    engine::json::Value Write() const override;

    engine::json::OrderedMap<std::string, std::string> deviceInfo;
};

ENGINE_JSON_RECORD(GetServerRequest);

struct GetServerResponse : BaseApiResponse {
    // One TCP push server.
    struct SocketServer {
        std::string Host;
        std::int32_t Port = 0;
    };
    // The TCP push servers by id, and the command words ("subscribe", "unsubscribe").
    struct SocketServers {
        engine::json::OrderedMap<std::string, SocketServer> Servers;
        engine::json::OrderedMap<std::string, std::string> Cmd;
    };
    struct WebSocketServer {
        std::string Host;
        std::int32_t Port = 0;
        std::string VHost;
    };

    std::string Server;
    bool NativeQuit = false;
    std::optional<float> AttemptsTimeout;
    std::int32_t Timeout = 0;
    std::int32_t Attempts = 0;
    std::int32_t CrashlogTm = 0;
    // Read and not used.
    std::string FbOgUrl;
    std::string FbInviteUrl;
    std::optional<std::string> PartsUrl;
    std::optional<std::string> Addressables;
    std::optional<std::vector<std::string>> PreloadCatalogs;
    SocketServers Msrv;
    std::int32_t Fps = 0;
    float TabletScale = 0.0f;
    float PcScale = 0.0f;
    std::int32_t PingInt = 0;
    bool ShowUid = false;
    std::optional<bool> Consent;
    std::optional<bool> IsTestSuite;
    std::optional<bool> AdvertStartShow;
    std::int32_t SimpleAnimation = 0;
    std::int32_t Intro = 0;
    std::int32_t LoadMapTargetFps = 0;
    std::int32_t NewTouch = 0;
    std::int32_t ProdLoad = 0;
    std::int32_t SubRenew = 0;
    std::optional<bool> DelCach;
    WebSocketServer Wss;
    std::int32_t SocketType = 0;
    std::string CrashUrl;
    std::int32_t MaxCrashForSession = 0;
    bool FastLoad2 = false;
    float ParseServerRespTm = 0.0f;
    std::optional<std::int32_t> NewMap;
};

ENGINE_JSON_RECORD(GetServerResponse::SocketServer);

ENGINE_JSON_RECORD(GetServerResponse::SocketServers);

ENGINE_JSON_RECORD(GetServerResponse::WebSocketServer);

ENGINE_JSON_RECORD(GetServerResponse);

class GetServerOperation : public BaseApiOperation<GetServerRequest, GetServerResponse> {
public:
    using Request = GetServerRequest;
    using Response = GetServerResponse;

    explicit GetServerOperation(const ServerDeviceInfo& device);
};
