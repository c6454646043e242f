#include "Network/Queries/Operations/Api/Session/GetServerOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value GetServerRequest::Write() const { return engine::json::ToJson(*this); }

GetServerOperation::GetServerOperation(const ServerDeviceInfo& device)
{
    auto request = std::make_shared<Request>();
    request->deviceInfo = device.ToMap();
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<GetServerRequest> {
    using R = GetServerRequest;
    static constexpr auto Fields =
        RequestFields<BaseApiRequest>([] { return std::make_tuple(Field("deviceInfo", &R::deviceInfo)); });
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

template struct engine::json::RecordCodec<GetServerRequest>;
template struct engine::json::RecordCodec<GetServerResponse::SocketServer>;
template struct engine::json::RecordCodec<GetServerResponse::SocketServers>;
template struct engine::json::RecordCodec<GetServerResponse::WebSocketServer>;
template struct engine::json::RecordCodec<GetServerResponse>;
