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

template <>
struct engine::json::Mapping<GetServerRequest> {
    using R = GetServerRequest;
    static constexpr auto Fields =
        RequestFields<BaseApiRequest>([] { return std::make_tuple(Field("deviceInfo", &R::deviceInfo)); });
};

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

template <>
struct engine::json::Mapping<GetServerResponse::SocketServer> {
    using R = GetServerResponse::SocketServer;
    static constexpr auto Fields = std::make_tuple(Field("host", &R::Host), Field("port", &R::Port));
};

template <>
struct engine::json::Mapping<GetServerResponse::SocketServers> {
    using R = GetServerResponse::SocketServers;
    static constexpr auto Fields = std::make_tuple(Field("servers", &R::Servers), Field("cmd", &R::Cmd));
};

template <>
struct engine::json::Mapping<GetServerResponse::WebSocketServer> {
    using R = GetServerResponse::WebSocketServer;
    static constexpr auto Fields =
        std::make_tuple(Field("host", &R::Host), Field("port", &R::Port), Field("vhost", &R::VHost));
};

template <>
struct engine::json::Mapping<GetServerResponse> {
    using R = GetServerResponse;
    static constexpr auto Fields = std::tuple_cat(Mapping<BaseApiResponse>::Fields,
        std::make_tuple(Field("server", &R::Server), Field("native_quit", &R::NativeQuit),
            Field("attempts_timeout", &R::AttemptsTimeout), Field("timeout", &R::Timeout),
            Field("attempts", &R::Attempts), Field("crashlog_tm", &R::CrashlogTm), Field("fb_og_url", &R::FbOgUrl),
            Field("fb_invite_url", &R::FbInviteUrl), Field("partsurl", &R::PartsUrl),
            Field("addressables", &R::Addressables), Field("preload_catalogs", &R::PreloadCatalogs),
            Field("msrv", &R::Msrv), Field("fps", &R::Fps), Field("tablet_scale", &R::TabletScale),
            Field("pc_scale", &R::PcScale), Field("ping_int", &R::PingInt), Field("show_uid", &R::ShowUid),
            Field("consent", &R::Consent), Field("is_test_suite", &R::IsTestSuite),
            Field("advert_start_show", &R::AdvertStartShow), Field("simple_animation", &R::SimpleAnimation),
            Field("intro", &R::Intro), Field("load_map_target_fps", &R::LoadMapTargetFps),
            Field("new_touch", &R::NewTouch), Field("prod_load", &R::ProdLoad), Field("sub_renew", &R::SubRenew),
            Field("del_cach", &R::DelCach), Field("wss", &R::Wss), Field("socket_type", &R::SocketType),
            Field("crash_url", &R::CrashUrl), Field("max_crash_for_session", &R::MaxCrashForSession),
            Field("fast_load_2", &R::FastLoad2), Field("parse_server_resp_tm", &R::ParseServerRespTm),
            Field("new_map", &R::NewMap)));
};

class GetServerOperation : public BaseApiOperation<GetServerRequest, GetServerResponse> {
public:
    using Request = GetServerRequest;
    using Response = GetServerResponse;

    explicit GetServerOperation(const ServerDeviceInfo& device);
};
