/*
 * Prepares a load: picks the locale, creates the shared Game objects, connects the social network
 * and registers a user who has no uid yet. Load attaches the preloader and runs CreateBase, while
 * SoftLoad only attaches the preloader and leaves the existing objects as they are. CreateBase
 * does its own setup at once and returns a promise that waits only for the social adapter. Finish
 * closes a chain by logging its failure and passing the rejection on.
 */
#include "User/DataLoader/DataLoader.h"

#include "BuildSettings/GameConsts.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "GameServices.h"
#include "Localization/GameLocalization.h"
#include "Localization/GameLocalizationServices.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Login/RegisterOperation.h"
#include "Network/Queries/Operations/Api/Session/BackendServerStep.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/Network/AbstractAdapterNetworkManager.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/Advertising/IronSourceAdvertising.h"
#include "Static/FarmEditor/FarmEditorStaticData.h"
#include "Static/StaticData.h"
#include "UI/QueryErrorScreens.h"
#include "User/SessionData.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/io/DeviceInfo.h"
#include "engine/io/NetworkPoller.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// Builds the callbacks through which the server step passes its settings to the rest of the game.
// The device id file is captured by value, so the targets keep no reference to the services.
BackendServerStep::Targets ServerTargets(const GameServices& services)
{
    BackendServerStep::Targets targets;
    targets.Device = [idFile = services.DeviceIdFile()] { return ServerDeviceInfo::Current(idFile); };
    targets.InitLogger = [](int maxCrashForSession, const std::string& crashUrl) {
        // The logger is looked up when the callback runs, not when the targets are built; if there
        // is none, the crash settings are dropped.
        if (Game::GameLogger != nullptr) {
            Game::GameLogger->Init(maxCrashForSession, crashUrl);
        }
    };
    targets.ConfigureAssets = [](const GetServerResponse& answer) {
        AssetsManager::ApplyServerSettings(answer.PartsUrl, answer.Addressables, answer.PreloadCatalogs);
    };
    targets.SwitchFastLoadOn = [] { AssetsManager::SetFAST_LOAD(true); };
    targets.SetAdvertTestSuite = [](bool on) { IronSourceAdvertising::IsTestSuite = on; };
    targets.SetNeedSendShowAdvert = [](bool on) { UserData::NeedSendShowAdvert = on; };
    targets.SetPingInterval = [](int seconds) { UserSockets::PingInterval = seconds; };
    targets.StartSockets = [](const GetServerResponse& answer) {
        UserSockets::Init(answer.Msrv, answer.Wss, answer.SocketType);
    };
    return targets;
}

// Steps may reject with a null error, as CheckSSK does, and rethrowing a null pointer is
// undefined. Such failures, and exceptions not derived from std::exception, get only the general
// text.
void LogFailure(const std::exception_ptr& error)
{
    std::string text = "[DataLoader] The load stopped";
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            text += std::string(": ") + exception.what();
        } catch (...) {
        }
    }
    engine::Log::Write(engine::LogLevel::Error, text);
}

} // namespace

DataLoader::DataLoader(GameServices& services, bool needChangeSsk, MainSceneLoaded onMainSceneLoaded,
    std::optional<engine::json::Value> iframeVars)
    : _services(services)
    , _needChangeSsk(needChangeSsk)
    , _iframeVars(std::move(iframeVars))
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
    // The value is kept even without a preloader, because LoadMap starts its share of the bar from
    // it.
    _progress = value;
    if (PreloaderScreen* preloader = _preloader.Get()) {
        preloader->SetProgress(value);
    }
}

void DataLoader::BeginLoad(PreloaderScreen* preloader)
{
    SetPreloader(preloader);
    // With the main scene already up the hook runs now, before the objects of this load are
    // created.
    if (Game::IsMainSceneLoaded) {
        CallMainSceneLoaded();
    }
}

void DataLoader::CallMainSceneLoaded()
{
    // The hook is taken out and cleared before it is called, so it runs at most once, even if it
    // calls back into the loader. The explicit null is needed because a moved-from std::function
    // has no guaranteed state.
    auto hook = std::move(_onMainSceneLoaded);
    _onMainSceneLoaded = nullptr;
    if (hook) {
        hook();
    }
}

engine::Promise<void> DataLoader::CreateBase()
{
    // Must come first, since the social network and the localisation below rely on the locale. If
    // Game::Social is not set yet, the choice falls to the stored locale or the device language;
    // on a repeated load the adapter decides.
    InitLocale();
    Game::Consts = std::make_shared<GameConsts>();
    Debug("GameConsts");
    // The social network and the network object survive a repeated load, while the static data,
    // user, session and localisation are created anew.
    if (Game::Social == nullptr) {
        Game::Social = SocialNetwork::OnSceneObject();
    }
    // The remaining setup does not wait for the adapter, so nothing below may depend on it being
    // ready; the caller waits through the returned promise.
    engine::Promise<void> socialReady = InitSocialNetwork();
    Debug("Social");
    if (Game::Network == nullptr) {
        Game::Network = std::make_shared<GameNetwork>();
    }
    Debug("GameNetwork");
    Game::Static = std::make_shared<StaticData>();
    Game::EditorStatic = std::make_shared<FarmEditorStaticData>();
    Debug("StaticData");
    Game::User = std::make_shared<UserData>();
    Debug("UserData");
    Game::Session = std::make_shared<SessionData>();
    Debug("SessionData");
    Game::Localization = std::make_shared<GameLocalization>(GameLocalizationServices::Instance());
    // Times, counts and prices read their unit words from the game's texts.
    TextFormatting::SetLocalizer(
        [](std::string_view key, const std::vector<std::string>& parameters) { return Game::Localize(key, parameters); });
    Debug("GameLocalization");
    AddSoundManager();
    Debug("SoundManager");
    Game::Network->Init(_services.Poller().HttpClient());
    // The shared transport holds a reference to the poller's HTTP client, so that client must
    // outlive its use.
    AbstractAdapterNetworkManager::SetSharedTransport(
        [&http = _services.Poller().HttpClient()](engine::HttpRequest request) { return http.Send(std::move(request)); });
    Manager().Server = GameConsts::ServerEntryPoint();
    if (Manager().ErrorScreens == nullptr) {
        Manager().ErrorScreens = std::make_shared<QueryErrorScreens>();
    }
    Debug("GameNetwork.ShowInfo");
    return socialReady;
}

engine::Promise<void> DataLoader::InitSocialNetwork()
{
    engine::Promise<void> ready;
    try {
        // The callback may come during Init or later, and ResolveOnce lets it come more than once.
        Game::Social->Init(GameLocalization::Locale, _iframeVars,
            [ready](const std::shared_ptr<AbstractSocialAdapter>&) mutable { Utils::ResolveOnce(ready); });
    } catch (const std::exception&) {
        // A page variable the adapter cannot read ends the load through its failure path.
        ready.Reject(std::current_exception());
        return ready;
    }
    // Only an adapter ever calls back: a page code without one would hold the load for ever.
    if (Game::Social->Adapter == nullptr && ready.IsPending()) {
        ready.Reject(std::make_exception_ptr(
            std::runtime_error("No adapter for sn " + Game::Social->Network.value_or(std::string()))));
    }
    return ready;
}

void DataLoader::AddSoundManager()
{
    Game* game = Game::Instance();
    // An existing sound manager is kept, so repeated loads do not add a second component.
    if (game != nullptr && !Game::Sound) {
        game->GetGameObject().AddComponent<SoundManager>();
    }
}

// Takes the first source available: the adapter's locale, then the stored one, then the device
// language. The adapter therefore overrides what was stored, and the result is reduced to a locale
// the game supports before it is kept.
void DataLoader::InitLocale()
{
    std::optional<std::string> stored = UserRegisterData::GetLocale();
    std::string candidate;
    if (Game::Social != nullptr && Game::Social->Adapter != nullptr) {
        candidate = Game::Social->Adapter->Locale();
    } else if (stored) {
        candidate = *stored;
    } else {
        candidate = Utils::To2LetterISOCode(static_cast<int>(engine::DeviceInfo::Language()));
        // The characters go through unsigned char because tolower is undefined for negative
        // values. A code such as DE becomes de.
        std::transform(candidate.begin(), candidate.end(), candidate.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        Debug("System language = " + candidate);
    }
    std::string locale = GameConsts::GetLocaleByCapabilities(candidate);
    // An empty optional never equals a string, so the first run saves the locale; later runs write
    // only when it changes.
    if (locale != stored) {
        UserRegisterData::SaveLocale(locale);
    }
    GameLocalization::Locale = locale;
}

// Only a user without a uid is registered; otherwise the known uid is shown and no request is
// sent. An empty advertising id counts as none.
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
            // The credentials are stored before ShowUid, which reads the uid back from the user.
            Game::User->RegisterData->Register(answer->uid, answer->auth_key);
            Game::User->WasRegisterFromServer = true;
            self->ShowUid();
        },
        [](const std::exception_ptr& error) {
            Debug("Register User Error");
            // Rethrown to keep the step rejected; returning normally would count as handled, and
            // the chain would go on without a login.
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
    Slog("getBackendServer");
    return BackendServerStep::GetBackendServer(Manager(), ServerTargets(_services));
}

// Turns the session flag into a promise that can stand between steps of a chain. The flag is read
// at the moment of the call, so it has to be asked again after a step that may change it.
engine::Promise<void> DataLoader::CheckSSK()
{
    return Game::IsSskError() ? engine::Promise<void>::Rejected(nullptr) : engine::Promise<void>::Resolved();
}


engine::Promise<void> DataLoader::Finish(engine::Promise<void> chain)
{
    return chain.Catch([](const std::exception_ptr& error) {
        LogFailure(error);
        // Rejecting again lets the caller see the failure; without it the logged error would look
        // like a finished load.
        return engine::Promise<void>::Rejected(error);
    });
}

// Neither pointer is checked, so this may be called only once CreateBase has set up Game::Network.
QueryManager& DataLoader::Manager() { return *Game::Network->QueryManager; }

void DataLoader::Debug(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, text); }
