#include "Network/Queries/Operations/Api/Session/BackendServerStep.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/QueryManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

void Debug(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, text); }

template <class Value, class Link>
void CallIf(const Link& link, const std::optional<Value>& value)
{
    if (link && value) {
        link(*value);
    }
}

// A scale no larger than the smallest positive float counts as unset.
void SetIfNotZero(float& target, float value)
{
    if (std::abs(value) > std::numeric_limits<float>::denorm_min()) {
        target = value;
    }
}

void SetIfNotZero(bool& target, std::int32_t value)
{
    if (value != 0) {
        target = value > 0;
    }
}

} // namespace

engine::Promise<void> BackendServerStep::GetBackendServer(QueryManager& manager, Targets targets)
{
    return Ask(manager, std::make_shared<const Targets>(std::move(targets)), 0)
        .Then([] {}, [](const std::exception_ptr& error) {
            engine::Log::Write(engine::LogLevel::Error, "GetBackendServer Error");
            std::rethrow_exception(error);
        });
}

engine::Promise<void> BackendServerStep::Ask(QueryManager& manager, std::shared_ptr<const Targets> targets, int redirects)
{
    auto device = targets->Device ? targets->Device() : ServerDeviceInfo::Current({});
    auto operation = std::make_shared<GetServerOperation>(device);
    return manager.RequestPromise(operation, true)
        .Then([&manager, targets, redirects](const std::shared_ptr<GetServerResponse>& answer) {
            if (answer == nullptr || !answer->Error.empty()) {
                throw std::runtime_error(answer == nullptr ? "The server command has no answer" : answer->Error);
            }
            if (answer->Server.empty() || answer->Server == manager.Server) {
                Apply(*answer, manager, *targets);
                return engine::Promise<void>::Resolved();
            }
            if (redirects >= MAX_REDIRECTS) {
                manager.OnError(QueryErrorType::GameLogic, std::string(TOO_MANY_REDIRECTS), true);
                throw std::runtime_error(std::string(TOO_MANY_REDIRECTS));
            }
            manager.Server = answer->Server;
            Debug("New Entry Point " + answer->Server);
            manager.ResetManager();
            return Ask(manager, targets, redirects + 1);
        });
}

void BackendServerStep::Apply(const GetServerResponse& answer, QueryManager& manager, const Targets& targets)
{
    if (targets.InitLogger) {
        targets.InitLogger(answer.MaxCrashForSession, answer.CrashUrl);
    }
    Game::SessionKey.reset();
    if (targets.ConfigureAssets) {
        targets.ConfigureAssets(answer);
    }
    ApplyToManager(answer, manager);
    if (answer.CrashlogTm != 0) {
        GameLogger::CrashlogDelay = answer.CrashlogTm;
    }
    if (answer.Fps != 0 && engine::Application::Current() != nullptr) {
        engine::Application::Current()->SetTargetFrameRate(answer.Fps);
    }
    const bool parsedInTime = answer.ParseServerRespTm == 0.0f || answer.ParseServerRespTm > answer.ParseTime;
    if (answer.FastLoad2 && parsedInTime && targets.SwitchFastLoadOn) {
        targets.SwitchFastLoadOn();
    }
    if (answer.ShowUid) {
        manager.ShowUidInGet = true;
    }
    ApplyToPlayer(answer, targets);
    ApplyToGame(answer);
    if (targets.StartSockets) {
        targets.StartSockets(answer);
    }
    Debug("GetBackendServer");
}

void BackendServerStep::ApplyToManager(const GetServerResponse& answer, QueryManager& manager)
{
    if (!answer.Server.empty()) {
        manager.Server = answer.Server;
    }
    if (answer.Timeout != 0) {
        manager.DefaultRequestTimeout = answer.Timeout;
    }
    if (answer.AttemptsTimeout) {
        manager.BetweenAttemptsTimeout = *answer.AttemptsTimeout;
    }
    if (answer.Attempts != 0) {
        manager.Attempts = answer.Attempts;
    }
}

void BackendServerStep::ApplyToPlayer(const GetServerResponse& answer, const Targets& targets)
{
    if (answer.Consent) {
        Game::ShowConsent = *answer.Consent;
    }
    CallIf(targets.SetAdvertTestSuite, answer.IsTestSuite);
    CallIf(targets.SetNeedSendShowAdvert, answer.AdvertStartShow);
    if (answer.PingInt != 0 && targets.SetPingInterval) {
        targets.SetPingInterval(answer.PingInt);
    }
}

void BackendServerStep::ApplyToGame(const GetServerResponse& answer)
{
    SetIfNotZero(Game::TabletScale, answer.TabletScale);
    SetIfNotZero(Game::PCScale, answer.PcScale);
    if (answer.LoadMapTargetFps != 0) {
        Game::LOAD_MAP_TARGET_FPS = answer.LoadMapTargetFps;
    }
    SetIfNotZero(Game::IsSimpleProductions, answer.SimpleAnimation);
    SetIfNotZero(Game::IsNewTouchOrder, answer.NewTouch);
    SetIfNotZero(Game::IsNeedProductionLoader, answer.ProdLoad);
    SetIfNotZero(Game::IsSubscribeRenew, answer.SubRenew);
    if (answer.DelCach) {
        Game::DeleteCachedCatalogsIfError = *answer.DelCach;
    }
    if (answer.NewMap) {
        Game::MapHomeVersion = *answer.NewMap;
    }
    Game::IntrioIndex = answer.Intro;
    Game::IsNativeQuit = answer.NativeQuit;
}
