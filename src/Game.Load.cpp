// Game's full load and what runs once it is complete; the soft load shares the
// steps after the consent checks.

#include "Game.h"

#include "BuildSettings/BuildSettings.h"
#include "Core/BasePrefabs.h"
#include "Core/DesignedWaits.h"
#include "Core/Controllers/IdleController.h"
#include "Core/Locker.h"
#include "Events/EventController.h"
#include "GameServices.h"
#include "Map/MapBase.h"
#include "Map/MapEvents.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/ConsentController.h"
#include "Platform/Mobile/Permissions/Permission.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"
#include "Platform/Mobile/Tapjoy/TapjoyController.h"
#include "PreloaderScreen.h"
#include "Static/Settings.h"
#include "Tutors/TutorController.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/IHud.h"
#include "UI/OffersController.h"
#include "UI/Screens/FarmEditor/MainMenuWindow.h"
#include "UI/Screens/GDPRWindow.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Ad/UserAds.h"
#include "User/Buffs/UserBuffs.h"
#include "User/DataLoader/DataLoader.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Friends/UserFriends.h"
#include "User/Gifts/UserGifts.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Rating/UsersRating.h"
#include "User/SessionData.h"
#include "User/Support/UserSupport.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRegisterData.h"
#include "Utils/Utils.h"

#include "UI/Screens/InfoScreen.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"

#include <optional>
#include <stdexcept>

namespace {

constexpr float SECONDS_BEFORE_ATLAS_CHECK = 10.0f;
constexpr std::string_view DEBUG_CONSOLE_OBJECT = "DebugConsole";
constexpr std::string_view MAIN_CANVAS = "Canvas";
constexpr const char* LOST_SAVE_TITLE = "lost_save_title";
constexpr const char* LOST_SAVE_TEXT = "lost_save_desc";

// The device's saved game could not be read and a new guest was registered:
// the player learns it, and the log says where the old files are kept.
void TellOfLostSaveOnDevice()
{
    // Instance() is asked only once IsConfigured() has said yes. Without lost copies there is
    // nothing to tell.
    if (!engine::Settings::IsConfigured() || engine::Settings::Instance().LostStoreCopies().empty()) {
        return;
    }
    auto& store = engine::Settings::Instance();
    std::string kept;
    for (const auto& copy : store.LostStoreCopies()) {
        // The separator is added only when a path already stands before it: copies a and b give
        // "a, b".
        kept += (kept.empty() ? "" : ", ") + copy.string();
    }
    engine::Log::Write(engine::LogLevel::Warning,
        "[Game] the saved game on this device could not be read and a new one was started; the old files are kept as "
            + kept);
    // The copies are forgotten only when a screen was really made; without one they stay listed,
    // and a later load tells the player again.
    if (InfoScreen* screen = InfoScreen::Of(LOST_SAVE_TITLE, LOST_SAVE_TEXT, true, false, false)) {
        screen->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok")).FinishAddingButtons();
        store.ForgetLostStoreCopies();
    }
}

// Goes through the root objects in order and returns the first match, or null when no root has
// one.
template <typename T>
T* FindInScene(bool includeInactive = false)
{
    for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

// Compares the names of root objects only; an object of that name deeper in the scene is not
// found.
engine::GameObject* FindRoot(std::string_view name)
{
    for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
        if (root->Name() == name) {
            return root;
        }
    }
    return nullptr;
}

// The preloader of the base templates, under the main canvas.
PreloaderScreen* MakePreloader()
{
    ::BasePrefabs* prefabs = Game::BasePrefabs.Get();
    // Without the templates there is no preloader, and callers get null. InitializePreloader then
    // lets the load go on without showing progress.
    if (prefabs == nullptr || !prefabs->PreloaderScreen) {
        return nullptr;
    }
    return prefabs->PreloaderScreen->Instantiate(FindRoot(MAIN_CANVAS)).GetComponent<PreloaderScreen>();
}

// Reads one part of the player through a member pointer. A missing player and a missing part both
// give null, so callers need a single check, and the returned shared pointer keeps the part alive
// while they use it.
template <typename Member>
std::shared_ptr<Member> Part(const std::shared_ptr<UserData>& user, std::shared_ptr<Member> UserData::*member)
{
    return user != nullptr ? (*user).*member : nullptr;
}

} // namespace

// The full load runs as a chain: find the preloader, initialize it, run the data loader, wait some
// frames, then OnLoadComplete. Missing services throw before any state has changed.
void Game::StartLoad(bool needChangeSsk, bool needSplash)
{
    if (_services == nullptr) {
        throw std::logic_error("[Game] A load needs the Game's services");
    }
    // On this path the value turns true again only in OnLoadComplete, so a load that fails leaves
    // it false.
    IsLoaded.SetValue(false);
    // Must come before InitializePreloader, which uses the _preloader found or made here.
    PreInit(false);
    // The steps below run later, when this Game may be gone. Each one asks the handle first and
    // does nothing with the Game if it is empty.
    engine::Handle<Game> self(this);
    InitializePreloader(needSplash)
        .Then([self, needChangeSsk] {
            return self ? self->MakeDataLoader(needChangeSsk, false) : engine::Promise<void>::Resolved();
        })
        .Then([] { return Utils::NextFrame(DesignedWaits::Frames(FRAMES_BEFORE_COMPLETION)); })
        .Done(
            [self] {
                if (Game* game = self.Get()) {
                    game->OnLoadComplete();
                }
            },
            // The loader has logged the failed step; nothing may complete on missing data.
            [](const std::exception_ptr&) {});
}

engine::Promise<void> Game::InitializePreloader(bool needSplash)
{
    PreloaderScreen* preloader = _preloader.Get();
    if (preloader == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "[Game] No preloader screen: the load shows no progress");
        return engine::Promise<void>::Resolved();
    }
    return preloader->Initialize(needSplash);
}

engine::Promise<void> Game::MakeDataLoader(bool needChangeSsk, bool soft)
{
    engine::Handle<Game> self(this);
    // The loader reports the main scene through this callback, and MainSceneLoaded in turn reads
    // _dataLoader.
    _dataLoader = _services->MakeDataLoader(needChangeSsk, [self, soft] {
        if (Game* game = self.Get()) {
            game->MainSceneLoaded(soft);
        }
    });
    // A second owner keeps the loader alive during the call, even if _dataLoader is replaced
    // meanwhile.
    std::shared_ptr<::DataLoader> loader = _dataLoader;
    return soft ? loader->SoftLoad(_preloader.Get()) : loader->Load(_preloader.Get());
}

// Runs at the start of a load and again from MainSceneLoaded. References that are still set are
// kept and only gaps are filled, so the second run picks up what the new scene brought.
void Game::PreInit(bool soft)
{
    if (!BasePrefabs) {
        BasePrefabs = FindInScene<::BasePrefabs>();
    }
    if (PreloaderScreen* preloader = _preloader.Get()) {
        preloader->GetGameObject().SetActive(true);
    } else {
        // A preloader already in the scene is preferred. MakePreloader needs BasePrefabs, which is
        // why the templates are looked up first.
        PreloaderScreen* found = FindInScene<PreloaderScreen>();
        _preloader = found != nullptr ? found : MakePreloader();
    }
    // A full load looks the console up every time and updates it; a soft load looks only when none
    // is known and never updates it.
    if (!soft || !DebugConsole) {
        if (engine::GameObject* console = FindRoot(DEBUG_CONSOLE_OBJECT)) {
            DebugConsole = console;
            if (!soft) {
                UpdateDebugConsole();
            }
        }
    }
    // The player may not exist yet on the first run; the uid is then set by a later one.
    if (PreloaderScreen* preloader = _preloader.Get(); preloader != nullptr && User != nullptr) {
        preloader->SetUID(User->Uid());
    }
}

void Game::MainSceneLoaded(bool soft)
{
    PreInit(soft);
    IsMainSceneLoaded = true;
    // PreInit may have just put another preloader in place. It takes over the progress reached so
    // far, and the loader is then pointed at it.
    if (PreloaderScreen* preloader = _preloader.Get(); preloader != nullptr && _dataLoader != nullptr) {
        preloader->SetProgress(_dataLoader->Progress());
        _dataLoader->SetPreloader(preloader);
    }
    if (!BasePrefabs) {
        BasePrefabs = FindInScene<::BasePrefabs>();
    }
    if (!_windows) {
        _windows = FindInScene<WindowsController>();
    }
    if (!HUD) {
        HUD = FindInScene<::HUD>();
    }
    // The locker's layer lies beside the HUD and is switched off while nothing is locked.
    Locker = HUD ? FindInScene<::Locker>(true) : nullptr;
    if (!_floatingPanels) {
        _floatingPanels = FindInScene<FloatingPanelsManager>();
    }
    // A soft load keeps its tutor and idle controllers; only a full load makes new ones and
    // connects the server logs to the windows and panels.
    if (soft) {
        return;
    }
    if (_windows && _floatingPanels) {
        ServerLogs::OnMainSceneLoaded(*_windows, *_floatingPanels);
    }
    _tutorController = _services->MakeTutorController();
    _idleController = _services->MakeIdleController();
}

// Purchases, player, HUD and idle controller are told of the load before IsLoaded turns true, so
// code that reacts to that value finds these steps done.
void Game::OnLoadComplete()
{
    engine::Log::Write(engine::LogLevel::Debug, "OnLoadComplete");
    ServerLogs::LoadGame();
    if (Mobile != nullptr) {
        Mobile->Purchases->OnGameLoad();
    }
    if (User != nullptr) {
        User->OnLoad();
    }
    if (IHud* hud = HudOperations()) {
        hud->HudInit();
    }
    if (_idleController != nullptr) {
        _idleController->OnLoad();
    }
    IsLoaded.SetValue(true);
    TellOfLostSaveOnDevice();
    StartSupportAnswerRequest();
    if (auto friends = Part(User, &UserData::Friends)) {
        friends->Load(true).Done();
    }
    // The editor ends here with its own menu and without the permission, consent and prize checks.
    // As FinishAfterLoad does not run either, the preloader is faded out on the spot.
    if (BuildSettings::GameType() == GameTypeEnum::FarmEditor) {
        HideByEditor();
        if (IHud* hud = HudOperations()) {
            hud->SetContentActive(false);
        }
        MainMenuWindow::Of();
        if (PreloaderScreen* preloader = _preloader.Get()) {
            preloader->FadeOut();
        }
        return;
    }
    // The order is permission request, checks, consent, finish, with a pause of some frames before
    // the checks and another after them.
    engine::Handle<Game> self(this);
    Utils::NextFrame(DesignedWaits::Frames(FRAMES_BETWEEN_CHECKS))
        .Then([] {
            if (!Permission::HasUserAuthorizedPermission(Permission::PostNotifications)) {
                Permission::RequestUserPermission(Permission::PostNotifications);
            }
        })
        .Then([self] { return self ? self->RunChecksAfterLoad() : engine::Promise<void>::Resolved(); })
        .Then([] { return Utils::NextFrame(DesignedWaits::Frames(FRAMES_BETWEEN_CHECKS)); })
        .Then([self] {
            Game* game = self.Get();
            // CheckConsent only started the gathering; this step waits for it, so the preloader
            // stays until the consent is settled. An unset promise counts as settled.
            return game != nullptr && game->_consentPromise ? *game->_consentPromise : engine::Promise<void>::Resolved();
        })
        .Then([self] { return self ? self->FinishAfterLoad(false) : engine::Promise<void>::Resolved(); })
        .Done();
}

// Shared by the full and the soft load. The GDPR window is answered first, then the consent is
// started, then the interstitial is checked, and the prize, racing, item and tutor checks come
// last.
engine::Promise<void> Game::RunChecksAfterLoad()
{
    engine::Handle<Game> self(this);
    // Holding the player here makes the later steps work on the same one, even if User is replaced
    // while a window is open.
    auto user = User;
    return CheckGDPR()
        .Then([self] {
            if (Game* game = self.Get()) {
                game->CheckConsent();
            }
            // Resolved at once: the next step does not wait for the consent, which is kept in
            // _consentPromise.
            return engine::Promise<void>::Resolved();
        })
        .Then([user] {
            auto ads = Part(user, &UserData::Ads);
            return ads != nullptr ? ads->CheckInterstitial() : engine::Promise<void>::Resolved();
        })
        .Then([user, self] {
            if (auto rating = Part(user, &UserData::Rating)) {
                rating->onCheckPrize();
            }
            if (UserOfferFarmerPass::CUR_FARMER_PASS != nullptr) {
                UserOfferFarmerPass::CUR_FARMER_PASS->CheckAlarmThresholds();
            }
            if (auto racing = Part(user, &UserData::GlobalRacing)) {
                racing->CheckLastRacingTask();
            }
            if (auto items = Part(user, &UserData::Items)) {
                items->CheckBuildTickets();
            }
            if (Game* game = self.Get(); game != nullptr && game->_tutorController != nullptr) {
                game->_tutorController->OnGameLoad();
            }
        });
}

// Fades the preloader, wakes the parts that were waiting for the load, and announces the map once
// the buffs are checked.
engine::Promise<void> Game::FinishAfterLoad(bool soft)
{
    if (PreloaderScreen* preloader = _preloader.Get()) {
        preloader->FadeOut();
    }
    if (IHud* hud = HudOperations(); hud != nullptr && hud->OffersController() != nullptr) {
        // This chain runs beside the returned promise, which does not wait for it. The queue of
        // server windows is checked only after the offers are done.
        hud->OffersController()->OnGameLoad().Done([] {
            if (ServerWindowsController != nullptr) {
                ServerWindowsController->CheckQueue(true).Done();
            }
        });
    }
    auto user = User;
    if (auto racing = Part(user, &UserData::GlobalRacing)) {
        racing->OnGameLoad();
    }
    if (auto gifts = Part(user, &UserData::UserGifts)) {
        gifts->AddListener();
    }
    auto buffs = Part(user, &UserData::Buffs);
    engine::Handle<PreloaderScreen> preloader = _preloader;
    // With no buffs part the rest follows without a check. The map event comes before
    // OnFinishSoftLoad, and that one is raised for soft loads only.
    return (buffs != nullptr ? buffs->CheckBuffItems() : engine::Promise<void>::Resolved()).Then([soft, preloader] {
        if (!soft) {
            TapjoyController::Instance().CheckConvert();
        }
        if (EventController::Instance() != nullptr) {
            MapBase* map = Map();
            // With no current map the event still goes out, carrying null.
            EventController::TriggerEvent(MapEvents::MapFullyLoadedAndShowedEvent(map != nullptr ? &map->UserMap() : nullptr));
        }
        if (soft && OnFinishSoftLoad.HasHandlers()) {
            OnFinishSoftLoad.Invoke();
        }
        // The ten seconds are not part of the returned promise. The preloader is held by handle
        // because it may be gone by then.
        Utils::Wait(SECONDS_BEFORE_ATLAS_CHECK).Done([preloader] {
            if (PreloaderScreen* screen = preloader.Get()) {
                screen->AtlasController.Check();
            }
        });
    });
}

engine::Promise<void> Game::CheckGDPR()
{
    const ::Settings* settings = Settings();
    const std::optional<bool> answered = Session != nullptr ? Session->NeedGDPRFromServer : std::nullopt;
    // The session's answer wins, and the setting counts only when there is none: an answer of
    // false with a setting of true shows no window, while no answer with a setting of true does,
    // unless the player has confirmed before.
    const bool needed = answered.value_or(settings != nullptr && settings->NEED_GDPR_FROM_SERVER);
    if (UserRegisterData::IsGDPRConfirmed() || !needed) {
        return engine::Promise<void>::Resolved();
    }
    // The confirmation is stored only after the window's promise resolves, so an unanswered window
    // comes up again on a later load.
    return GDPRWindow::Of().Then([] { UserRegisterData::SetIsGDPRConfirmed(true); });
}

// Both branches leave _consentPromise set: to the running gathering, or to a resolved promise when
// the consent is switched off or has no controller.
void Game::CheckConsent()
{
    if (ShowConsent && _consentController != nullptr) {
        _consentPromise = _consentController->GatherConsent();
        return;
    }
    engine::Log::Write(engine::LogLevel::Info, "[GoogleMobileAdsConsentController] Consent disabled by server");
    _consentPromise = engine::Promise<void>::Resolved();
}

void Game::StartSupportAnswerRequest()
{
    if (auto support = Part(User, &UserData::Support); support != nullptr && support->IsSupportAvailable()) {
        support->StartSupportAnswerRequest();
    }
}
