#include "User/DataLoader/DataLoader.h"

#include "BuildSettings/GameConsts.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "GameServices.h"
#include "Localization/GameLocalization.h"
#include "Localization/GameLocalizationServices.h"
#include "Map/MapLoader.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Login/RegisterOperation.h"
#include "Network/Queries/Operations/Api/Session/BackendServerStep.h"
#include "Network/Queries/Operations/Api/StaticData/GetFileOperation.h"
#include "Network/Queries/Operations/Api/StaticData/StaticDataOperation.h"
#include "Network/Queries/Operations/Api/User/UserInfoOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Static/StaticData.h"
#include "UI/QueryErrorScreens.h"
#include "User/AllUsers.h"
#include "User/Map/UserMaps.h"
#include "User/ServerDataUpdater.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/io/DeviceInfo.h"
#include "engine/io/NetworkPoller.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace {

constexpr const char* MAIN_SCENE = "Main";
// Real seconds between two attempts to load the main scene.
constexpr float SCENE_RETRY_DELAY = 1.0f;

void Debug(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, text); }

QueryManager& Manager() { return *Game::Network->QueryManager; }

std::string NetworkCode() { return Game::Social != nullptr ? Game::Social->Network.value_or("") : std::string(); }

BackendServerStep::Targets ServerTargets(const GameServices& services)
{
    BackendServerStep::Targets targets;
    targets.Device = [idFile = services.DeviceIdFile()] { return ServerDeviceInfo::Current(idFile); };
    targets.InitLogger = [](int maxCrashForSession, const std::string& crashUrl) {
        if (Game::GameLogger != nullptr) {
            Game::GameLogger->Init(maxCrashForSession, crashUrl);
        }
    };
    targets.ConfigureAssets = [](const GetServerResponse& answer) {
        AssetsManager::ApplyServerSettings(answer.PartsUrl, answer.Addressables, answer.PreloadCatalogs);
    };
    targets.SwitchFastLoadOn = [] { AssetsManager::SetFAST_LOAD(true); };
    targets.SetPingInterval = [](int seconds) { UserSockets::PingInterval = seconds; };
    targets.StartSockets = [](const GetServerResponse& answer) {
        UserSockets::Init(answer.Msrv, answer.Wss, answer.SocketType);
    };
    return targets;
}

} // namespace

DataLoader::DataLoader(GameServices& services, bool needChangeSsk, MainSceneLoaded onMainSceneLoaded)
    : _services(services)
    , _needChangeSsk(needChangeSsk)
    , _onMainSceneLoaded(std::move(onMainSceneLoaded))
{
}

engine::Promise<void> DataLoader::Load(PreloaderScreen* preloader)
{
    BeginLoad(preloader);
    return CreateBase();
}

engine::Promise<void> DataLoader::SoftLoad(PreloaderScreen* preloader)
{
    BeginLoad(preloader);
    return engine::Promise<void>::Resolved();
}

void DataLoader::SetPreloader(PreloaderScreen* preloader) { _preloader = preloader; }

void DataLoader::SetProgress(int value)
{
    _progress = value;
    if (PreloaderScreen* preloader = _preloader.Get()) {
        preloader->SetProgress(value);
    }
}

void DataLoader::BeginLoad(PreloaderScreen* preloader)
{
    SetPreloader(preloader);
    if (Game::IsMainSceneLoaded) {
        CallMainSceneLoaded();
    }
}

void DataLoader::CallMainSceneLoaded()
{
    auto hook = std::move(_onMainSceneLoaded);
    _onMainSceneLoaded = nullptr;
    if (hook) {
        hook();
    }
}

engine::Promise<void> DataLoader::CreateBase()
{
    InitLocale();
    Game::Consts = std::make_shared<GameConsts>();
    Debug("GameConsts");
    if (Game::Social == nullptr) {
        Game::Social = std::make_shared<SocialNetwork>();
        Game::Social->Network = std::string(SocialNetwork::MOBILE_NETWORK);
    }
    engine::Promise<void> socialReady;
    Game::Social->Init(GameLocalization::Locale, [socialReady]() mutable { Utils::ResolveOnce(socialReady); });
    Debug("Social");
    if (Game::Network == nullptr) {
        Game::Network = std::make_shared<GameNetwork>();
    }
    Debug("GameNetwork");
    Game::Static = std::make_shared<StaticData>();
    Debug("StaticData");
    Game::User = std::make_shared<UserData>();
    Debug("UserData");
    Game::Localization = std::make_shared<GameLocalization>(GameLocalizationServices::Instance());
    Debug("GameLocalization");
    Game::Network->Init(_services.Poller().HttpClient());
    Manager().Server = GameConsts::ServerEntryPoint();
    if (Manager().ErrorScreens == nullptr) {
        Manager().ErrorScreens = std::make_shared<QueryErrorScreens>();
    }
    Debug("GameNetwork.ShowInfo");
    return socialReady;
}

void DataLoader::InitLocale()
{
    std::optional<std::string> stored = UserRegisterData::GetLocale();
    std::string candidate;
    if (stored) {
        candidate = *stored;
    } else {
        candidate = Utils::To2LetterISOCode(static_cast<int>(engine::DeviceInfo::Language()));
        std::transform(candidate.begin(), candidate.end(), candidate.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        Debug("System language = " + candidate);
    }
    std::string locale = GameConsts::GetLocaleByCapabilities(candidate);
    if (locale != stored) {
        UserRegisterData::SaveLocale(locale);
    }
    GameLocalization::Locale = locale;
}

engine::Promise<void> DataLoader::RegisterUser(
    std::optional<std::string> advertisingId, std::optional<std::string> oldUid, std::optional<std::string> oldAuthKey)
{
    if (advertisingId && advertisingId->empty()) {
        advertisingId.reset();
    }
    if (!Game::User->Uid().empty()) {
        ShowUid();
        return engine::Promise<void>::Resolved();
    }
    auto operation = std::make_shared<RegisterOperation>(
        Game::Social->Network, advertisingId, std::move(oldUid), std::move(oldAuthKey));
    return Manager().RequestPromise(operation, true).Then(
        [self = shared_from_this()](const std::shared_ptr<RegisterResponse>& answer) {
            // An answer without both credentials would be kept as an empty login.
            if (answer == nullptr || answer->uid.empty() || answer->auth_key.empty()) {
                throw std::runtime_error("Register User Error: the answer has no login");
            }
            Debug("Register User " + answer->uid);
            Game::User->RegisterData->Register(answer->uid, answer->auth_key);
            Game::User->WasRegisterFromServer = true;
            self->ShowUid();
        },
        [](const std::exception_ptr& error) {
            Debug("Register User Error");
            std::rethrow_exception(error);
        });
}

void DataLoader::ShowUid()
{
    if (PreloaderScreen* preloader = _preloader.Get()) {
        preloader->SetUID(Game::User->Uid());
    }
}

engine::Promise<void> DataLoader::GetBackendServer()
{
    return BackendServerStep::GetBackendServer(Manager(), ServerTargets(_services));
}

engine::Promise<void> DataLoader::CheckSSK()
{
    return Game::IsSskError() ? engine::Promise<void>::Rejected(nullptr) : engine::Promise<void>::Resolved();
}

engine::Promise<void> DataLoader::LoadMainScene(float start, float end)
{
    if (Game::IsMainSceneLoaded) {
        CallMainSceneLoaded();
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> done;
    LoadMainSceneAttempt(done, start, end);
    return done;
}

void DataLoader::LoadMainSceneAttempt(engine::Promise<void> done, float start, float end)
{
    engine::AsyncOperation operation = engine::SceneManager::LoadScene(MAIN_SCENE);
    operation.Completion().Then(
        [self = shared_from_this(), done, start, end, operation]() mutable {
            self->SetProgress(static_cast<int>(start + (end - start) * operation.Progress()));
            Debug("Succeeded");
            self->CallMainSceneLoaded();
            done.Resolve();
        },
        [self = shared_from_this(), done, start, end](const std::exception_ptr& error) {
            engine::Log::Write(engine::LogLevel::Error,
                std::string("Failed to load scene ") + MAIN_SCENE + " (status: Failed)");
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& exception) {
                Debug(std::string("Exception: ") + exception.what());
            } catch (...) {
            }
            engine::Waits::UnscaledSeconds(SCENE_RETRY_DELAY).Done([self, done, start, end] {
                Debug(std::string("Try again load scene: ") + MAIN_SCENE);
                self->LoadMainSceneAttempt(done, start, end);
            });
        });
}

engine::Promise<void> DataLoader::LoadStaticWithCRC()
{
    auto operation = std::make_shared<StaticDataOperation>(StaticDataFiles::Files(NetworkCode()));
    return Manager().RequestWithMultiResponse(operation, true).Then([](const StaticDataOperation::ResponseList& lines) {
        engine::Log::Write(engine::LogLevel::Info, "CRC static data loaded");
        try {
            for (const auto& line : lines) {
                Game::Static->LoadWithCrc(*line);
            }
        } catch (...) {
            // Already logged by the catalogue; the chain ends here.
            return engine::Promise<void>::Rejected(nullptr);
        }
        engine::Log::Write(engine::LogLevel::Info, "CRC Static data parsed");
        return engine::Promise<void>::Resolved();
    });
}

engine::Promise<void> DataLoader::GetUserInfo(std::optional<std::string> advertisingId)
{
    auto operation = std::make_shared<UserInfoOperation>(_needChangeSsk, std::move(advertisingId));
    return Manager()
        .RequestPromise(operation, true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            return engine::Waits::NextFrame().Then([answer] { return answer; });
        })
        .Then([self = shared_from_this()](const std::shared_ptr<BaseApiResponse>& answer) {
            UserData& user = *Game::User;
            if (!Game::AllUsers->Contains(user.Uid())) {
                user.Init(self->_services.Poller());
                Game::AllUsers->Init(Game::User);
            }
            if (answer != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            self->ShowUid();
        });
}

engine::Promise<void> DataLoader::LoadLocalization()
{
    auto operation = std::make_shared<GetFileOperation<engine::json::Value>>(
        GameLocalization::MainFileName(GameLocalization::Locale));
    return Manager().RequestPromise(operation, true).Then(
        [](const std::shared_ptr<GetFileOperation<engine::json::Value>::Response>& answer) {
            const engine::json::Value* file = answer != nullptr ? answer->File() : nullptr;
            if (file == nullptr || !Game::Localization->LoadFile(engine::json::ToText(*file))) {
                GameLogger::error("[DataLoader] The localisation file did not load");
            }
        },
        [](const std::exception_ptr&) { GameLogger::error("[DataLoader] The localisation file did not load"); });
}

engine::Promise<void> DataLoader::InitMobilePlatform()
{
    if (Game::Mobile == nullptr) {
        Game::Mobile = std::make_shared<PlatformMobile>();
    }
    Debug("[DataLoaderMobile] Purchases");
    Game::Mobile->Purchases->StartInitialize();
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> DataLoader::LoadMap()
{
    UserMap* farm = Game::User->Maps != nullptr ? Game::User->Maps->Farm() : nullptr;
    if (farm == nullptr || Game::MapLoader == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "[DataLoader] No home map to load");
        return engine::Promise<void>::Resolved();
    }
    const int start = _progress;
    return Game::MapLoader->Load(MapKind::MapHome, *farm, [self = shared_from_this(), start](float fraction) {
        self->SetProgress(start + static_cast<int>(std::floor(static_cast<float>(100 - start) * fraction)));
    });
}
