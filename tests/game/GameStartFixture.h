/*
 * Replaces chosen neighbours of the game with subclasses that write a short text into a shared
 * Journal, while the other makers still hand out the real objects of GameServices. A test arranges
 * what it needs with BuildMainScene, UseSettings, UseNetwork or MakePlayer, adjusts promises and
 * flags on the recorders, and then calls StartGame. Game::Create receives the RecordingServices
 * and asks them for controllers, so both the makers and the objects they return report to the same
 * Journal. The fixture owns that Journal, and the recorders hold only a reference or pointer to
 * it. Game keeps its state in static members, so the fixture clears them before and after each
 * test.
 */
#pragma once
// A game made with recording services on a stepped main loop: every maker of
// the start-up and every neighbour the loads and reloads reach notes its call
// in one journal, so tests read the order of the whole road. The load itself
// is a scripted loader that finishes when told. Class-wide state is put back
// after each test.

#include "game/GameLoopFixture.h"

#include "BuildSettings/BuildSettings.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Controllers/IdleController.h"
#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "GameReloader.h"
#include "GameServices.h"
#include "Map/MapLoader.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/ConsentController.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Purchases/StoreIAP.h"
#include "Platform/Mobile/RateUs/RateUsController.h"
#include "Platform/Mobile/Tapjoy/TapjoyController.h"
#include "Platform/Mobile/WatchDog/WatchDogController.h"
#include "PreloaderScreen.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/IHud.h"
#include "UI/MapLoaderView.h"
#include "UI/OffersController.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Ad/UserAds.h"
#include "User/AllUsers.h"
#include "User/Buffs/UserBuffs.h"
#include "User/Chat/UserChat.h"
#include "User/DataLoader/DataLoader.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Friends/UserFriends.h"
#include "User/Gifts/UserGifts.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Rating/UsersRating.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/io/NetworkPoller.h"
#include "engine/io/Settings.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

// An append-only list of call names, compared as whole strings. An entry with an argument, such as
// "HUD.Show" followed by a key, is found only when the key is given too.
class Journal {
public:
    void Add(std::string entry) { _entries.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return _entries; }
    bool Has(const std::string& entry) const { return IndexOf(entry) >= 0; }
    // -1 when absent.
    int IndexOf(const std::string& entry) const
    {
        // Finds the first occurrence, so a call noted twice reports its earlier position.
        auto found = std::find(_entries.begin(), _entries.end(), entry);
        return found == _entries.end() ? -1 : static_cast<int>(found - _entries.begin());
    }
    // The entries that are in `wanted`, in the order they happened.
    std::vector<std::string> Only(const std::vector<std::string>& wanted) const
    {
        // Repeats are kept and the order of `wanted` has no effect: entries A, B, A, C with wanted
        // {C, A} give A, A, C. A comparison with an expected list therefore catches a call made
        // twice as well as one made out of order.
        std::vector<std::string> kept;
        std::copy_if(_entries.begin(), _entries.end(), std::back_inserter(kept),
            [&](const std::string& entry) { return std::find(wanted.begin(), wanted.end(), entry) != wanted.end(); });
        return kept;
    }
    // Lets a test drop the entries of the start and look only at what a later step, such as a
    // reload, adds.
    void Clear() { _entries.clear(); }

private:
    std::vector<std::string> _entries;
};

// A load that runs the main-scene hook at once and ends when the test says so.
class ScriptedDataLoader : public DataLoader {
public:
    // The hook moves into the base class, which is where CallMainSceneLoaded is inherited from.
    // The finish promise is taken by value, so each loader keeps the one it was made with.
    ScriptedDataLoader(GameServices& services, bool needChangeSsk, MainSceneLoaded hook, Journal& journal,
        engine::Promise<void> finish)
        : DataLoader(services, needChangeSsk, std::move(hook))
        , _journal(journal)
        , _finish(std::move(finish))
    {
    }

    engine::Promise<void> Load(PreloaderScreen* preloader) override
    {
        _journal.Add("Load");
        // BeginLoad comes before the hook, so the base loader has begun its load by the time the
        // main-scene callback runs. The hook runs inside this call, before the caller has the
        // promise in hand.
        BeginLoad(preloader);
        CallMainSceneLoaded();
        return _finish;
    }

    engine::Promise<void> SoftLoad(PreloaderScreen* preloader) override
    {
        // A soft load has its own entry and, unlike Load, does not call the main-scene hook.
        _journal.Add("SoftLoad");
        BeginLoad(preloader);
        return _finish;
    }

private:
    Journal& _journal;
    engine::Promise<void> _finish;
};

// Stands in for the consent dialogue: asking is noted, and the answer is the promise given at
// construction. A pending promise keeps whoever waits for consent waiting.
class RecordingConsent : public ConsentController {
public:
    explicit RecordingConsent(Journal& journal, engine::Promise<void> answer) : _journal(journal), _answer(answer) {}
    engine::Promise<void> GatherConsent() override
    {
        _journal.Add("GatherConsent");
        return _answer;
    }

private:
    Journal& _journal;
    engine::Promise<void> _answer;
};

// Turns the tutor's checks, load hook and disposal into journal entries. IsMainTutor still
// consults the real controller, so only a raised MainTutor flag changes its answer.
class RecordingTutor : public TutorController {
public:
    explicit RecordingTutor(Journal& journal) : _journal(journal) {}
    // Set by a test whose player is in the main tutorial without running it.
    bool MainTutor = false;
    bool IsMainTutor() const override { return MainTutor || TutorController::IsMainTutor(); }
    void Check() override { _journal.Add("Tutor.Check"); }
    void CheckHelicopterTutor() override { _journal.Add("Tutor.CheckHelicopterTutor"); }
    void OnGameLoad() override { _journal.Add("Tutor.OnGameLoad"); }
    engine::Promise<void> Dispose() override
    {
        // Disposal is complete as soon as it is noted, so a caller waiting on this promise is not
        // held up by tutor clean-up.
        _journal.Add("Tutor.Dispose");
        return engine::Promise<void>::Resolved();
    }

private:
    Journal& _journal;
};

class RecordingIdle : public IdleController {
public:
    explicit RecordingIdle(Journal& journal) : _journal(journal) {}
    void OnLoad() override { _journal.Add("Idle.OnLoad"); }
    void Free() override { _journal.Add("Idle.Free"); }

private:
    Journal& _journal;
};

// The factory handed to Game::Create. Some makers note the call and pass on the real object, while
// those for consent, loading, the tutor and idling return recorders. Two kinds of order result:
// the Create methods write their entry before the base method runs, whereas makers that go through
// Note write it after the base maker has returned.
class RecordingServices : public GameServices {
public:
    RecordingServices(engine::NetworkPoller& poller, std::filesystem::path folder, Journal& journal)
        : GameServices(poller, std::move(folder))
        , _journal(journal)
    {
    }

    // What the next loads end with; resolved unless a test holds it.
    engine::Promise<void> LoadFinish = engine::Promise<void>::Resolved();
    // Copied into the consent controller when that is made, so a test that wants to hold the
    // consent step must replace it before StartGame.
    engine::Promise<void> ConsentAnswer = engine::Promise<void>::Resolved();
    // The needChangeSsk argument of each loader made, in order of making. A start followed by a
    // reload therefore leaves two values, and a test can tell which load asked for which.
    std::vector<bool> LoaderSsk;

    // The real logger is made first, because arguments are evaluated before the body of Note runs.
    // A maker that throws leaves no entry.
    std::shared_ptr<GameLogger> MakeLogger() override { return Note("MakeLogger", GameServices::MakeLogger()); }
    std::unique_ptr<ConsentController> MakeConsentController() override
    {
        _journal.Add("MakeConsentController");
        return std::make_unique<RecordingConsent>(_journal, ConsentAnswer);
    }
    void CreateEventBus() override
    {
        _journal.Add("CreateEventBus");
        GameServices::CreateEventBus();
    }
    void CreateAssetsManager() override
    {
        _journal.Add("CreateAssetsManager");
        GameServices::CreateAssetsManager();
    }
    void CreateSoundEnvironment() override
    {
        _journal.Add("CreateSoundEnvironment");
        GameServices::CreateSoundEnvironment();
    }
    // The advertising controller the game gets, when a test gives its own.
    std::function<std::unique_ptr<AdvertisingController>()> MakeAdverts;
    std::unique_ptr<AdvertisingController> MakeAdvertisingController() override
    {
        // An empty std::function converts to false, so without a test's own maker the real
        // controller is made. The entry is the same either way.
        return Note("MakeAdvertisingController", MakeAdverts ? MakeAdverts() : GameServices::MakeAdvertisingController());
    }
    std::unique_ptr<WatchDogController> MakeWatchDogController() override
    {
        return Note("MakeWatchDogController", GameServices::MakeWatchDogController());
    }
    std::unique_ptr<RateUsController> MakeRateUsController() override
    {
        return Note("MakeRateUsController", GameServices::MakeRateUsController());
    }
    std::shared_ptr<DataLoader> MakeDataLoader(bool needChangeSsk, std::function<void()> hook) override
    {
        _journal.Add("MakeDataLoader");
        LoaderSsk.push_back(needChangeSsk);
        // Hands over the LoadFinish of this moment. Assigning another promise to LoadFinish later
        // affects the next loader, not one already made.
        return std::make_shared<ScriptedDataLoader>(*this, needChangeSsk, std::move(hook), _journal, LoadFinish);
    }
    std::unique_ptr<TutorController> MakeTutorController() override
    {
        _journal.Add("MakeTutorController");
        return std::make_unique<RecordingTutor>(_journal);
    }
    std::unique_ptr<IdleController> MakeIdleController() override
    {
        _journal.Add("MakeIdleController");
        return std::make_unique<RecordingIdle>(_journal);
    }

private:
    template <typename T>
    T Note(const std::string& entry, T made)
    {
        _journal.Add(entry);
        return made;
    }

    Journal& _journal;
};

// Notes the load and clear calls and does no offer work. The promise from OnGameLoad is already
// resolved, so a step waiting for the offers can go on.
class RecordingOffers : public OffersController {
public:
    explicit RecordingOffers(Journal& journal) : _journal(journal) {}
    engine::Promise<void> OnGameLoad() override
    {
        _journal.Add("Offers.OnGameLoad");
        return engine::Promise<void>::Resolved();
    }
    void Clear() override { _journal.Add("Offers.Clear"); }

private:
    Journal& _journal;
};

// Notes the queue check without looking at its flag, so the journal does not show which value was
// passed.
class RecordingServerWindows : public ServerWindowsController {
public:
    explicit RecordingServerWindows(Journal& journal) : _journal(journal) {}
    engine::Promise<void> CheckQueue(bool) override
    {
        _journal.Add("ServerWindows.CheckQueue");
        return engine::Promise<void>::Resolved();
    }
    void Dispose() override { _journal.Add("ServerWindows.Dispose"); }

private:
    Journal& _journal;
};

// The HUD with the operations the start-up asks of it; its map loading screen,
// input locker and offer icons sit below it as in the game.
class RecordingHud : public HUD {
public:
    // A pointer rather than a reference, because AddComponent builds the HUD without arguments.
    // The recording overrides dereference it unchecked, so it must be set before the game calls
    // any of them; BuildMainScene does this right after adding the component.
    Journal* Log = nullptr;
    // Owned by the HUD, while OffersController() gives out a plain pointer to it, null until this
    // is filled. That method shares its name with the class, hence the leading :: in its return
    // type.
    std::unique_ptr<RecordingOffers> Offers;

    void HudInit() override { Log->Add("HUD.HudInit"); }
    void UpdateButtonsVisibility() override { Log->Add("HUD.UpdateButtonsVisibility"); }
    // The key becomes part of the entry, so hiding "Chat" is noted as "HUD.Hide Chat". The
    // explicit string conversion is needed to join a string_view to a literal.
    void Hide(std::string_view key) override { Log->Add("HUD.Hide " + std::string(key)); }
    void Show(std::string_view key) override { Log->Add("HUD.Show " + std::string(key)); }
    // Written as "HUD.SetContentActive on" or "HUD.SetContentActive off", so the two directions
    // are separate entries for Has and IndexOf.
    void SetContentActive(bool active) override { Log->Add(std::string("HUD.SetContentActive ") + (active ? "on" : "off")); }
    void DestroyContent() override { Log->Add("HUD.DestroyContent"); }
    ::OffersController* OffersController() override { return Offers.get(); }
};

class RecordingFriends : public UserFriends {
public:
    explicit RecordingFriends(Journal& journal) : _journal(journal) {}
    // Returned by LoadFriendInfo as it stands at the time of the call. A test may put a pending or
    // failed promise here to see how the game behaves while friend data is outstanding.
    engine::Promise<void> FriendInfo = engine::Promise<void>::Resolved();

    engine::Promise<void> Load(bool) override
    {
        _journal.Add("Friends.Load");
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> LoadFriendInfo(const UserData& user) override
    {
        // The uid is part of the entry, so a test can tell whose data was asked for: a user with
        // uid 42 gives "Friends.LoadFriendInfo 42".
        _journal.Add("Friends.LoadFriendInfo " + user.Uid());
        return FriendInfo;
    }
    void UnsubscribeFriendsInfo() override { _journal.Add("Friends.UnsubscribeFriendsInfo"); }

private:
    Journal& _journal;
};

// Only the interstitial check is replaced, and it finishes at once, so no advertisement can delay
// the steps after it.
class RecordingAds : public UserAds {
public:
    explicit RecordingAds(Journal& journal) : _journal(journal) {}
    engine::Promise<void> CheckInterstitial() override
    {
        _journal.Add("Ads.CheckInterstitial");
        return engine::Promise<void>::Resolved();
    }

private:
    Journal& _journal;
};

class RecordingRating : public UsersRating {
public:
    explicit RecordingRating(Journal& journal) : _journal(journal) {}
    void onCheckPrize() override { _journal.Add("Rating.onCheckPrize"); }

private:
    Journal& _journal;
};

class RecordingRacing : public UserGlobalRacing {
public:
    explicit RecordingRacing(Journal& journal) : _journal(journal) {}
    void CheckLastRacingTask() override { _journal.Add("GlobalRacing.CheckLastRacingTask"); }
    void OnGameLoad() override { _journal.Add("GlobalRacing.OnGameLoad"); }

private:
    Journal& _journal;
};

class RecordingItems : public UserItems {
public:
    explicit RecordingItems(Journal& journal) : _journal(journal) {}
    void CheckBuildTickets() override { _journal.Add("Items.CheckBuildTickets"); }

private:
    Journal& _journal;
};

class RecordingGifts : public UserGifts {
public:
    explicit RecordingGifts(Journal& journal) : _journal(journal) {}
    void AddListener() override { _journal.Add("UserGifts.AddListener"); }

private:
    Journal& _journal;
};

// Notes the buff check and answers with a resolved promise, leaving the other behaviour of
// UserBuffs as it is.
class RecordingBuffs : public UserBuffs {
public:
    explicit RecordingBuffs(Journal& journal) : _journal(journal) {}
    engine::Promise<void> CheckBuffItems() override
    {
        _journal.Add("Buffs.CheckBuffItems");
        return engine::Promise<void>::Resolved();
    }

private:
    Journal& _journal;
};

class RecordingChat : public UserChat {
public:
    explicit RecordingChat(Journal& journal) : _journal(journal) {}
    void OnSoftGameReload() override { _journal.Add("Chat.OnSoftGameReload"); }

private:
    Journal& _journal;
};

// The base class needs a constructor argument, which is fixed here, so tests pass only the
// journal.
class RecordingFarmerPass : public UserOfferFarmerPass {
public:
    explicit RecordingFarmerPass(Journal& journal) : UserOfferFarmerPass(1), _journal(journal) {}
    void CheckAlarmThresholds() override { _journal.Add("FarmerPass.CheckAlarmThresholds"); }

private:
    Journal& _journal;
};

class RecordingPurchases : public StoreIAP {
public:
    explicit RecordingPurchases(Journal& journal) : _journal(journal) {}
    void OnGameLoad() override { _journal.Add("Purchases.OnGameLoad"); }

private:
    Journal& _journal;
};

// Reached through the class-wide TapjoyController instance rather than through the services, so
// the fixture installs it itself.
class RecordingTapjoy : public TapjoyController {
public:
    explicit RecordingTapjoy(Journal& journal) : _journal(journal) {}
    void CheckConvert() override { _journal.Add("Tapjoy.CheckConvert"); }

private:
    Journal& _journal;
};

// Owns the journal, the services and a private settings folder for one test. The constructor
// prepares clean state but makes no scene, player or game, so a test may also look at Game before
// it exists.
class GameStartFixture : public GameLoopFixture {
protected:
    GameStartFixture()
        : _folder(std::filesystem::temp_directory_path() / ("game-start-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(_folder);
        engine::Settings::Configure(_folder);
        // Must come before SetInstance below, since the reset sets the Tapjoy instance to null and
        // would drop the recorder.
        ResetClassWideState();
        Services = std::make_shared<RecordingServices>(_poller, _folder, Log);
        TapjoyController::SetInstance(std::make_shared<RecordingTapjoy>(Log));
    }

    ~GameStartFixture() override
    {
        // The logger is stopped while Game still points to it, because ResetClassWideState lets go
        // of that pointer. It is null when a test never started the game.
        if (Game::GameLogger != nullptr) {
            Game::GameLogger->StopLogging();
            Game::GameLogger->RemoveListeners();
        }
        // The scene goes before the static members, so scene objects that use Game while being
        // destroyed still find its state.
        engine::SceneManager::Reset();
        ResetClassWideState();
        // The error_code overload reports a failed removal here instead of throwing
        // filesystem_error out of a destructor. A folder that cannot be deleted does not fail the
        // test.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // The main scene's pieces: a preloader, the window stack and the HUD with its screens.
    void BuildMainScene()
    {
        Preloader = &engine::GameObject::Create("Preloader").AddComponent<PreloaderScreen>();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        engine::GameObject& hudObject = engine::GameObject::Create("HUD");
        Hud = &hudObject.AddComponent<RecordingHud>();
        // Connects the HUD to the journal before anything else uses it, as its overrides would
        // otherwise follow a null pointer.
        Hud->Log = &Log;
        Hud->Offers = std::make_unique<RecordingOffers>(Log);
        engine::GameObject& loaderView = engine::GameObject::Create("MapLoaderView", &hudObject);
        LoaderView = &loaderView.AddComponent<MapLoaderView>();
        // The loading view starts hidden, so a test that finds it active knows that something
        // switched it on.
        loaderView.SetActive(false);
        InputLocker = &engine::GameObject::Create("Locker", &hudObject).AddComponent<Locker>();
    }

    // The signed-in player with recording sub-models.
    std::shared_ptr<UserData> MakePlayer(const std::string& uid)
    {
        auto user = std::make_shared<UserData>();
        user->RegisterData = std::make_shared<UserRegisterData>();
        user->RegisterData->Uid = uid;
        // Init comes after the uid is set and before the recorders go in, so nothing Init puts
        // into these fields can replace them.
        user->Init(_poller);
        // The friends recorder is also kept in the fixture, so a test can change its FriendInfo
        // promise. The player itself is only returned; a test that needs it as the current user
        // must assign Game::User.
        user->Friends = Friends = std::make_shared<RecordingFriends>(Log);
        user->Ads = std::make_shared<RecordingAds>(Log);
        user->Rating = std::make_shared<RecordingRating>(Log);
        user->GlobalRacing = std::make_shared<RecordingRacing>(Log);
        user->UserGifts = std::make_shared<RecordingGifts>(Log);
        user->Items = std::make_shared<RecordingItems>(Log);
        user->Buffs = std::make_shared<RecordingBuffs>(Log);
        user->Chat = std::make_shared<RecordingChat>(Log);
        return user;
    }

    // A catalogue whose settings record is `settings`.
    static void UseSettings(const Settings& settings)
    {
        // Replaces the whole catalogue, so other static data must be filled in after this call.
        // The settings are copied, and later changes to the caller's object have no effect.
        Game::Static = std::make_shared<StaticData>();
        Game::Static->Settings = std::make_shared<Settings>(settings);
    }

    // A request manager that sends nowhere: what is queued is recorded, not sent.
    void UseNetwork()
    {
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(_poller.HttpClient());
        Manager().Server = "http://127.0.0.1:9/";
        // Subscribing here means only operations added after UseNetwork are recorded. Each is
        // stored as its text, which QueuedCount searches.
        _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Queued.push_back(operation->ToString());
        });
    }

    // Dereferences Game::Network, which the reset leaves null, so UseNetwork has to run first.
    QueryManager& Manager() { return *Game::Network->QueryManager; }

    bool WasQueued(const std::string& command) const { return QueuedCount(command) > 0; }

    int QueuedCount(const std::string& command) const
    {
        // The brackets make the match exact: "load" counts an operation whose text contains
        // "[load]" but not one with "[loadMap]". An operation counts once however often the
        // command appears in its text.
        return static_cast<int>(std::count_if(Queued.begin(), Queued.end(),
            [&](const std::string& text) { return text.find("[" + command + "]") != std::string::npos; }));
    }

    Game& StartGame()
    {
        // Uses whatever Services points to now, so a test with its own services must assign them
        // first. The five frames let work spread over the main loop proceed before the test looks
        // at the result.
        Game& game = Game::Create(Services);
        Frames(5);
        return game;
    }

    // Declared ahead of Services and Friends and therefore destroyed after them, which matters
    // because the recorders refer to it.
    Journal Log;
    std::shared_ptr<RecordingServices> Services;
    std::shared_ptr<RecordingFriends> Friends;
    std::vector<std::string> Queued;
    // These five pointers do not own their objects, which belong to the scene. They stay null
    // until BuildMainScene runs.
    PreloaderScreen* Preloader = nullptr;
    WindowsController* Windows = nullptr;
    RecordingHud* Hud = nullptr;
    MapLoaderView* LoaderView = nullptr;
    Locker* InputLocker = nullptr;

private:
    static void ResetClassWideState()
    {
        // Runs from both constructor and destructor, so a test starts clean even if something
        // outside this fixture left state behind. A new static member that a start changes belongs
        // in this list, or its value leaks into the next test.
        Game::GameLogger.reset();
        Game::User.reset();
        Game::Network.reset();
        Game::Social.reset();
        Game::Static.reset();
        Game::Localization.reset();
        Game::ServerDataUpdater.reset();
        Game::AllUsers.reset();
        Game::Checks.reset();
        Game::StoryController.reset();
        Game::MapLoader.reset();
        Game::ServerWindowsController.reset();
        Game::Mobile.reset();
        Game::Consts.reset();
        Game::Locker = nullptr;
        Game::SessionKey.reset();
        Game::Alive = false;
        Game::IsMainSceneLoaded = false;
        Game::WaitingForLastUpdates = false;
        Game::ShowConsent = true;
        Game::IsLoaded.SetValue(false);
        // A start that ends before its map is shown leaves the loading curtain's flag up.
        MapLoaderView::IsVisible().SetValue(false);
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        UserOfferFarmerPass::ALL_FARMER_PASS.clear();
        BuildSettings::SetGameType(GameTypeEnum::Farm);
        TapjoyController::SetInstance(nullptr);
        engine::RenderSettings::Reset();
        GameTime::Reset();
        Utils::setMainContainer(nullptr);
    }

    std::filesystem::path _folder;
    engine::NetworkPoller _poller;
    // Holds the subscription made in UseNetwork, whose callback writes into this fixture's Queued.
    engine::Disposable _queued;
};
