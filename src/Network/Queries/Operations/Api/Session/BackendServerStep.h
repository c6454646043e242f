#pragma once
// The loader's start-up step: asks the server for this client's address and
// settings ("server") and applies the answer to the request manager, the
// logger, the asset manager, the push channels and the game's switches. An
// answer naming another address is discarded and the question asked again
// there, at most MAX_REDIRECTS times: a server that keeps redirecting ends the
// step with the connection error.

#include "Network/Queries/Operations/Api/Session/GetServerOperation.h"
#include "Network/Queries/Operations/Api/Session/ServerDeviceInfo.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QueryManager;

class BackendServerStep {
public:
    static constexpr int MAX_REDIRECTS = 3;
    static constexpr std::string_view TOO_MANY_REDIRECTS = "Too many server redirects";

    // What the answer sets beyond the request manager and Game's switches. A
    // link that is empty (its part not made yet) is skipped.
    struct Targets {
        // The device facts sent with each question; this machine without a kept id when empty.
        std::function<ServerDeviceInfo()> Device;
        // GameLogger.Init with "max_crash_for_session" and "crash_url".
        std::function<void(int maxCrashForSession, const std::string& crashUrl)> InitLogger;
        // The asset manager's PARTS_URL, ResourcesLoadServerPath and PreloadCatalogs, absent values included.
        std::function<void(const GetServerResponse& answer)> ConfigureAssets;
        // AssetsManager.FAST_LOAD = true.
        std::function<void()> SwitchFastLoadOn;
        // The advert network adapter's test-suite switch.
        std::function<void(bool)> SetAdvertTestSuite;
        // UserData.NeedSendShowAdvert.
        std::function<void(bool)> SetNeedSendShowAdvert;
        // UserSockets.PingInterval.
        std::function<void(int seconds)> SetPingInterval;
        // UserSockets.Init with "msrv", "wss" and "socket_type".
        std::function<void(const GetServerResponse& answer)> StartSockets;
    };

    // Sends "server" alone with input locked and applies the answer. Rejected
    // (and logged "GetBackendServer Error") when the command fails, its answer
    // carries an error, or the redirects run out.
    static engine::Promise<void> GetBackendServer(QueryManager& manager, Targets targets);

    // The answer's settings, in the loader's order; the address is taken as it is.
    static void Apply(const GetServerResponse& answer, QueryManager& manager, const Targets& targets);

private:
    static engine::Promise<void> Ask(QueryManager& manager, std::shared_ptr<const Targets> targets, int redirects);
    static void ApplyToManager(const GetServerResponse& answer, QueryManager& manager);
    static void ApplyToGame(const GetServerResponse& answer);
    static void ApplyToPlayer(const GetServerResponse& answer, const Targets& targets);
};
