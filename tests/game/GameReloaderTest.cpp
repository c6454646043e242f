// The focus, pause and reload controller: when the game counts as active, the
// update locks, the decision to reload after an absence, and the two reloads.

#include "game/GameStartFixture.h"

#include "Events/GameEvents.h"
#include "Network/Queries/Operations/Api/Session/OnlineOperation.h"
#include "UI/Screens/InfoScreen.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"

#include "engine/render/ApplicationEvents.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Frames between a focus or pause report and the moment the reloader applies it.
constexpr int REPORT_FRAMES = 3;

// A reloader on a bare Game's object, a loaded player and a request manager
// that records what is queued; the device clock is the test's.
class GameReloaderTest : public GameStartFixture {
protected:
    // Built without the main scene: IsLoaded is set by hand because no load runs here, and the
    // reloader is added last, when network, player and clock are in place.
    GameReloaderTest()
    {
        Game& game = Game::Create();
        UseNetwork();
        Game::User = MakePlayer("u1");
        Game::IsLoaded.SetValue(true);
        GameTime::SetDeviceClock([this] { return Clock; });
        Reloader = &game.GetGameObject().AddComponent<GameReloader>();
    }

    // Steps one frame more than the delay, so the report has been applied when this returns.
    void Report(bool focus)
    {
        engine::ApplicationEvents::Focus.Invoke(focus);
        Frames(REPORT_FRAMES + 1);
    }

    // Away for that many seconds and back.
    void Absent(std::int64_t seconds)
    {
        // The leave is applied before the clock moves and the return is reported after, so the
        // measured absence is exactly the given seconds.
        Report(false);
        Clock += seconds;
        Report(true);
    }

    bool Logged(const LogRecord& log, const std::string& text) const
    {
        for (const auto& [level, line] : log.Lines()) {
            if (line == text) {
                return true;
            }
        }
        return false;
    }

    std::int64_t Clock = 1'700'000'000;
    GameReloader* Reloader = nullptr;
};

TEST_F(GameReloaderTest, AnAbsenceLongerThanTheLimitReloadsAndALongOneOtherwiseSendsTheOnlineMark)
{
    enum class Outcome { None, Soft, Hard };
    struct Case {
        int DelayedExitTime;
        std::int64_t Absence;
        bool SoftReboot;
        Outcome Expected;
        bool OnlineMark;
    };
    // A reload needs an absence strictly over the limit: 600 of 600 stays, 601 reloads. A limit of
    // 0 turns reloading off, even after 100,000 seconds. Without a reload, more than 60 seconds
    // away sends the online mark, so 60 does not and 61 does; a reload goes without the mark.
    const std::vector<Case> cases = {
        {600, 600, true, Outcome::None, true},
        {600, 601, true, Outcome::Soft, false},
        {600, 601, false, Outcome::Hard, false},
        {1, 2, false, Outcome::Hard, false},
        {1, 1, false, Outcome::None, false},
        {0, 100'000, false, Outcome::None, true},
        {0, 60, false, Outcome::None, false},
        {0, 61, false, Outcome::None, true},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE("limit " + std::to_string(item.DelayedExitTime) + ", away " + std::to_string(item.Absence)
            + (item.SoftReboot ? ", soft" : ", hard"));
        Settings settings;
        settings.DELAYED_EXIT_TIME = item.DelayedExitTime;
        settings.SOFT_REBOOT = item.SoftReboot;
        UseSettings(settings);
        // A reload in the row before may have dropped the player and cleared IsLoaded, so both are
        // set again for each row.
        Game::User = MakePlayer("u1");
        Game::IsLoaded.SetValue(true);
        Queued.clear();
        LogRecord log;

        Absent(item.Absence);

        const bool soft = Logged(log, "[RELOADER] Start Soft Game Reload");
        const bool hard = Logged(log, "[RELOADER] Start Reload Game");
        EXPECT_EQ(soft, item.Expected == Outcome::Soft);
        EXPECT_EQ(hard, item.Expected == Outcome::Hard);
        EXPECT_EQ(WasQueued("online"), item.OnlineMark);
        EXPECT_TRUE(WasQueued("sleep")) << "the pause time goes out on every return";
        EXPECT_TRUE(Reloader->Active());
        // Lets a reload that has begun run on before the next row swaps the settings and the
        // player under it.
        Frames(30);
    }
}

TEST_F(GameReloaderTest, NoReloadIsJudgedWithoutSettingsBeforeLoadingOrAfterASessionFailure)
{
    Settings settings;
    settings.DELAYED_EXIT_TIME = 1;
    UseSettings(settings);
    Game::IsLoaded.SetValue(false);
    LogRecord notLoaded;
    Absent(10);
    EXPECT_TRUE(Logged(notLoaded, "[RELOADER] !Game.Instance.IsLoaded.Value"));
    EXPECT_FALSE(Logged(notLoaded, "[RELOADER] Start Reload Game"));

    // The settings go away with Static. IsLoaded is set back to true so that an unfinished load
    // cannot be what stops the decision this time.
    Game::Static.reset();
    Game::IsLoaded.SetValue(true);
    LogRecord noSettings;
    Absent(10);
    EXPECT_TRUE(Logged(noSettings, "[RELOADER] Game.Settings == null"));
    EXPECT_FALSE(WasQueued("online")) << "without settings no online mark either";
}

TEST_F(GameReloaderTest, FocusChangesApplyThreeFramesLaterAndRaiseTheirEvents)
{
    std::vector<std::string> heard;
    auto unfocus = Reloader->ApplicationUnFocus.Subscribe([&] { heard.push_back("unfocus"); });
    auto focus = Reloader->ApplicationFocusWithTime.Subscribe(
        [&](std::int64_t seconds) { heard.push_back("focus " + std::to_string(seconds)); });

    engine::ApplicationEvents::Pause.Invoke(true);
    // Checked on both sides of the delay: after 2 frames the pause is not applied yet, after 2
    // more, 4 in all, it is.
    Frames(REPORT_FRAMES - 1);
    EXPECT_TRUE(Reloader->Active());
    Frames(2);
    EXPECT_FALSE(Reloader->Active());
    EXPECT_FALSE(Game::Active());

    // The time handed to the focus event comes from the device clock, not from the frames stepped:
    // 42 seconds here against a handful of short frames.
    Clock += 42;
    engine::ApplicationEvents::Pause.Invoke(false);
    Frames(REPORT_FRAMES + 1);
    EXPECT_TRUE(Reloader->Active());
    EXPECT_EQ(heard, (std::vector<std::string>{"unfocus", "focus 42"}));
    // The handlers write to the local heard and the reloader outlives the test body, so they are
    // removed here.
    unfocus.Dispose();
    focus.Dispose();
}

TEST_F(GameReloaderTest, ALockHeldWhileTheScreenIsHandedOverKeepsTheGameActive)
{
    LogRecord log;
    Reloader->OnApplicationFocus(true);
    Reloader->UpdateLock("Reward show");
    Report(false);
    EXPECT_TRUE(Reloader->Active()) << "the advert's focus loss does not count";

    // Released after the focus came back: nothing changes.
    Report(true);
    Reloader->UpdateUnlock("Reward show");
    EXPECT_TRUE(Reloader->Active());
    // With the focus back before the unlock there is nothing to catch up on, so the unlock logs no
    // change.
    EXPECT_FALSE(Logged(log, "[RELOADER] UpdateActiveAfterLock = True"));

    // Released while the engine still reports no focus: inactive at once.
    Reloader->UpdateLock("Reward show");
    Report(false);
    // The unlock itself applies the focus loss that the lock held back; no frame is stepped before
    // Active is read.
    Reloader->UpdateUnlock("Reward show");
    EXPECT_FALSE(Reloader->Active());
    EXPECT_TRUE(Logged(log, "[RELOADER] UpdateActiveAfterLock = False"));
}

TEST_F(GameReloaderTest, LocksAreKeptOncePerKey)
{
    Reloader->UpdateLock("UserBank");
    Reloader->UpdateLock("UserBank");
    Reloader->UpdateLockOnce("MainTutor");
    EXPECT_TRUE(Reloader->IsUpdateLockedByKey("UserBank"));
    EXPECT_FALSE(Reloader->IsUpdateLockedByKey(""));
    EXPECT_FALSE(Reloader->IsUpdateLockedByKey(std::nullopt));

    // Locks are kept as a set of keys, not as a count, so one unlock undoes both calls for
    // UserBank. The game as a whole stays locked while MainTutor is held.
    Reloader->UpdateUnlock("UserBank");
    EXPECT_FALSE(Reloader->IsUpdateLockedByKey("UserBank")) << "a key held twice is still one lock";
    EXPECT_TRUE(Reloader->IsUpdateLocked());
    Reloader->UpdateUnlockAll("MainTutor");
    EXPECT_FALSE(Reloader->IsUpdateLocked());
}

TEST_F(GameReloaderTest, WaitActivateResolvesAtOnceWhileActiveElseAtTheNextFocusOnce)
{
    bool atOnce = false;
    Reloader->WaitActivate().Then([&] { atOnce = true; });
    EXPECT_TRUE(atOnce);

    Report(false);
    int resolved = 0;
    // While inactive the promise waits on ApplicationFocus. Its handler takes itself off when it
    // fires, or a later return would call it again.
    Reloader->WaitActivate().Then([&] { ++resolved; });
    EXPECT_EQ(resolved, 0);
    Report(true);
    EXPECT_EQ(resolved, 1);
    EXPECT_FALSE(Reloader->ApplicationFocus.HasHandlers()) << "the waiting handler removed itself";
}

// The reloads on a full game with its main scene.
class GameReloadTest : public GameStartFixture {
protected:
    GameReloadTest()
    {
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("u1");
        UseNetwork();
    }

    // Gives the start 40 frames and then empties the journal, so what a test reads there comes
    // from its reload. The recording windows controller is set once StartGame has returned.
    Game& Loaded()
    {
        Game& game = StartGame();
        Game::ServerWindowsController = std::make_shared<RecordingServerWindows>(Log);
        Frames(40);
        Log.Clear();
        return game;
    }
};

TEST_F(GameReloadTest, TheHardReloadDropsTheGameInOrderAndLoadsAnewBehindTheLoadingScreen)
{
    Loaded();
    InfoScreen* window = InfoScreen::Of("title", "text", true, false, false);
    ASSERT_NE(window, nullptr);
    // Taken before the reload closes the window, so the promise can still be asked once the window
    // is gone.
    const engine::Promise<void> windowClosed = window->ClosePromise();
    int deleted = 0;
    const EventController::EventDelegate<GameEvents::DeleteDataOnGameReload> onDelete(
        this, [&](const GameEvents::DeleteDataOnGameReload&) { ++deleted; });
    EventController::AddListener(onDelete);
    InputLocker->Lock("window");
    bool done = false;

    // The first argument comes out as the value recorded in LoaderSsk; the second forces the
    // reload, which then neither waits for answers nor lets the manager go on sending. The checks
    // before Frames hold without a single frame having run.
    GameReloader::Reload(true, true).Then([&] { done = true; });
    EXPECT_FALSE(Game::IsLoaded.Value());
    EXPECT_FALSE(Game::WaitingForLastUpdates) << "a forced reload waits for no answer";
    EXPECT_FALSE(Manager().IsValid) << "a forced reload stops sending at once";
    EXPECT_TRUE(LoaderView->IsActive());
    EXPECT_EQ(LoaderView->LastMapId(), 0);
    Frames(20);

    EXPECT_TRUE(done);
    // The parts of the running game are let go before the new loader is made; the list checks that
    // order as well as the names.
    EXPECT_EQ(Log.Only({"Offers.Clear", "ServerWindows.Dispose", "Idle.Free", "Tutor.Dispose", "HUD.DestroyContent",
                  "MakeDataLoader", "Load"}),
        (std::vector<std::string>{"Offers.Clear", "ServerWindows.Dispose", "Idle.Free", "Tutor.Dispose",
            "HUD.DestroyContent", "MakeDataLoader", "Load"}));
    EXPECT_EQ(Services->LoaderSsk.back(), true);
    EXPECT_TRUE(windowClosed.IsResolved());
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Game::User, nullptr) << "the scripted load makes no new player";
    EXPECT_TRUE(Manager().IsValid) << "the request manager was reset for the new load";
    EXPECT_FALSE(LoaderView->IsActive());
    EXPECT_FALSE(InputLocker->IsLockedByKey("window"));
    EXPECT_FALSE(static_cast<engine::Component&>(*InputLocker).Enabled());
    EventController::RemoveListener(onDelete);
}

TEST_F(GameReloadTest, TheHardReloadLetsGoOfTheOwnCommunitysMembers)
{
    // The player's community, shared by every model, with one member's model in it.
    class OwnCommunity : public UserCommunities {
    public:
        std::shared_ptr<UserCommunity> Community() const override { return Held; }
        std::shared_ptr<UserCommunity> Held = std::make_shared<UserCommunity>("7");
    };
    Loaded();
    auto communities = std::make_shared<OwnCommunity>();
    // The test keeps its own reference, so the member is not destroyed when the community lets go
    // of it. IsDisposed therefore shows an explicit dispose, not a mere release.
    const std::shared_ptr<UserData> member = MakePlayer("u2");
    communities->Held->Users.emplace("u2", member);
    Game::User->Communities = communities;

    GameReloader::Reload(false, true).Done();
    Frames(20);

    EXPECT_TRUE(communities->Held->Users.empty());
    EXPECT_TRUE(member->IsDisposed());
}

TEST_F(GameReloadTest, AnUnforcedReloadWaitsForTheAnswersUnderWayBeforeItStopsTheRequests)
{
    Loaded();
    // A fresh request manager with one answer under way; nothing polls the
    // network here, so that answer never comes.
    UseNetwork();
    Manager().RequestPromise(std::make_shared<OnlineOperation>(), false).Done();
    GameReloader::Reload(false, false).Done();
    Frames(20);
    EXPECT_TRUE(Game::WaitingForLastUpdates);
    EXPECT_TRUE(Manager().IsValid) << "the manager is stopped only once the answers are in";
    EXPECT_FALSE(Log.Has("MakeDataLoader"));

    // With nothing under way the reload stops the manager at once and goes on.
    UseNetwork();
    GameReloader::Reload(false, false).Done();
    EXPECT_FALSE(Manager().IsValid);
    Frames(20);
    // The journal held no such entry at the check above, so this one was made after the manager
    // was replaced.
    EXPECT_TRUE(Log.Has("MakeDataLoader"));
    EXPECT_EQ(Services->LoaderSsk.back(), false) << "the automatic reload keeps the session key";
}

TEST_F(GameReloadTest, TheSoftReloadKeepsThePlayerAndRepeatsTheLoadWithoutTheSplash)
{
    Loaded();
    // Holding a reference keeps the player's address from being reused, so the pointer comparison
    // at the end proves it is the same object.
    auto player = Game::User;
    bool done = false;
    GameReloader::SoftReloadAfterDisable().Then([&] { done = true; });
    // The game counts as not loaded as soon as the call returns, before any frame; IsLoaded is
    // true again only once the later frames have run.
    EXPECT_FALSE(Game::IsLoaded.Value());
    EXPECT_TRUE(LoaderView->IsActive());
    Frames(30);

    EXPECT_TRUE(done);
    EXPECT_EQ(Log.Only({"Chat.OnSoftGameReload", "SoftLoad", "Tutor.OnGameLoad"}),
        (std::vector<std::string>{"Chat.OnSoftGameReload", "SoftLoad", "Tutor.OnGameLoad"}));
    EXPECT_EQ(Game::User, player);
    EXPECT_TRUE(Game::IsLoaded.Value());
    EXPECT_FALSE(LoaderView->IsActive());
}

} // namespace
