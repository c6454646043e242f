// What runs once the loading chain has ended: the full completion with its
// consent, data-protection and editor roads, and the lighter soft completion.

#include "game/GameStartFixture.h"

#include "Map/MapEvents.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Static/Settings.h"
#include "UI/Screens/GDPRWindow.h"
#include "UI/Screens/FarmEditor/MainMenuWindow.h"
#include "User/ServerDataUpdater.h"
#include "User/SessionData.h"
#include "User/UserRegisterData.h"

#include <gtest/gtest.h>

namespace {

// Chain() keeps just these names out of the log. The result follows the order in which the steps
// were recorded, not the order here: the soft load test expects StartSoftLoad first, although it
// stands last in this list. A step that isn't named here can't make a Chain() comparison fail.
const std::vector<std::string> CHAIN = {"Purchases.OnGameLoad", "HUD.HudInit", "Idle.OnLoad", "Friends.Load",
    "GatherConsent", "Ads.CheckInterstitial", "Rating.onCheckPrize", "FarmerPass.CheckAlarmThresholds",
    "GlobalRacing.CheckLastRacingTask", "Items.CheckBuildTickets", "Tutor.OnGameLoad", "Offers.OnGameLoad",
    "ServerWindows.CheckQueue", "GlobalRacing.OnGameLoad", "UserGifts.AddListener", "Buffs.CheckBuffItems",
    "Tapjoy.CheckConvert", "MapShown", "HUD.UpdateButtonsVisibility", "SoftLoad", "FinishSoftLoad", "StartSoftLoad"};

class GameLoadCompleteTest : public GameStartFixture {
protected:
    // The recorders go in before Start(), so the game comes up with them in place. They are stored
    // in static members, which belong to no single test, so each test sets them anew.
    GameLoadCompleteTest()
    {
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("u1");
        Game::Mobile = std::make_shared<PlatformMobile>();
        Game::Mobile->Purchases = std::make_shared<RecordingPurchases>(Log);
        UserOfferFarmerPass::CUR_FARMER_PASS = std::make_shared<RecordingFarmerPass>(Log);
    }

    ~GameLoadCompleteTest() override
    {
        // The listener's lambda captures this fixture, so it has to be gone before the fixture is.
        // The null check covers a test that ends with no controller. MapShown() builds a new
        // delegate on each call, so the one passed here isn't the object that was added; what the
        // two share is the owner, this.
        if (EventController::Instance() != nullptr) {
            EventController::RemoveListener(MapShown());
        }
    }

    // The game up to its completion chain, with the server's window queue and the map event recorded.
    Game& Start()
    {
        // The window queue and the listener are put in after StartGame() but before the test's
        // first Frames() call. Both record late steps of the chain, CheckQueue and MapShown.
        Game& game = StartGame();
        Game::ServerWindowsController = std::make_shared<RecordingServerWindows>(Log);
        EventController::AddListener(MapShown());
        return game;
    }

    EventController::EventDelegate<MapEvents::MapFullyLoadedAndShowedEvent> MapShown()
    {
        return {this, [this](const MapEvents::MapFullyLoadedAndShowedEvent&) { Log.Add("MapShown"); }};
    }

    std::vector<std::string> Chain() const { return Log.Only(CHAIN); }
};

TEST_F(GameLoadCompleteTest, TheChainRunsInOrderAndFadesThePreloaderOnlyOnceConsentIsGathered)
{
    // Left unresolved, so the chain meets a consent form that stays open. The copy given to
    // Services shares its state with this one, which is why resolving the local promise further
    // down moves the game on.
    engine::Promise<void> consent;
    Services->ConsentAnswer = consent;
    Start();
    Frames(40);

    // IsLoaded turns true while consent is still pending, so it doesn't mean that the preloader
    // has gone. The steps from Ads.CheckInterstitial to Tutor.OnGameLoad don't wait for the answer
    // either; Offers.OnGameLoad and what follows it do.
    EXPECT_TRUE(Game::IsLoaded.Value());
    EXPECT_EQ(Chain(), (std::vector<std::string>{"Purchases.OnGameLoad", "HUD.HudInit", "Idle.OnLoad", "Friends.Load",
                           "GatherConsent", "Ads.CheckInterstitial", "Rating.onCheckPrize",
                           "FarmerPass.CheckAlarmThresholds", "GlobalRacing.CheckLastRacingTask",
                           "Items.CheckBuildTickets", "Tutor.OnGameLoad"}));
    EXPECT_TRUE(Preloader->GetGameObject().ActiveSelf()) << "the consent form is still open";

    consent.Resolve();
    Frames(2);
    EXPECT_FALSE(Preloader->GetGameObject().ActiveSelf());
    EXPECT_EQ(Chain(), (std::vector<std::string>{"Purchases.OnGameLoad", "HUD.HudInit", "Idle.OnLoad", "Friends.Load",
                           "GatherConsent", "Ads.CheckInterstitial", "Rating.onCheckPrize",
                           "FarmerPass.CheckAlarmThresholds", "GlobalRacing.CheckLastRacingTask",
                           "Items.CheckBuildTickets", "Tutor.OnGameLoad", "Offers.OnGameLoad", "ServerWindows.CheckQueue", "GlobalRacing.OnGameLoad",
                           "UserGifts.AddListener", "Buffs.CheckBuffItems", "Tapjoy.CheckConvert", "MapShown"}));
}

TEST_F(GameLoadCompleteTest, WithConsentSwitchedOffByTheServerTheFormIsNeverAsked)
{
    Game::ShowConsent = false;
    // This promise is never resolved, so a chain that did ask for consent would stall before
    // MapShown and fail the check below.
    Services->ConsentAnswer = engine::Promise<void>();
    LogRecord log;
    Start();
    Frames(40);

    EXPECT_FALSE(Log.Has("GatherConsent"));
    EXPECT_TRUE(Log.Has("MapShown")) << "the consent step passes at once";
    const auto infos = log.Texts(engine::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "[GoogleMobileAdsConsentController] Consent disabled by server"),
        infos.end());
}

TEST_F(GameLoadCompleteTest, TheDataProtectionWindowOpensOnlyWhenTheServerNeedsItAndThePlayerHasNotConfirmed)
{
    struct Case {
        bool Confirmed;
        bool NeedFromServer;
        bool Opens;
    };
    // No frames are run here: the test calls CheckGDPR() itself instead of waiting for the chain
    // to reach it.
    Game& game = Start();
    for (const Case& item : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(std::string("confirmed ") + (item.Confirmed ? "yes" : "no") + ", needed "
            + (item.NeedFromServer ? "yes" : "no"));
        UserRegisterData::SetIsGDPRConfirmed(item.Confirmed);
        Settings settings;
        settings.NEED_GDPR_FROM_SERVER = item.NeedFromServer;
        UseSettings(settings);
        bool passed = false;
        // The flag tells a check that went straight on from one that waits for the window. With
        // confirmed false and needed true it stays false until Close(); in the other two cases it
        // is already true when the call returns.
        game.CheckGDPR().Then([&] { passed = true; });
        const auto windows = Windows->OpenWindows();
        const bool opened = !windows.empty() && windows.back()->ClassName() == "GDPRWindow";
        EXPECT_EQ(opened, item.Opens);
        EXPECT_EQ(passed, !item.Opens);
        if (opened) {
            // Closing the window does two things that the next lines check: it lets the waiting
            // promise go on and it stores the player's confirmation.
            windows.back()->Close();
            EXPECT_TRUE(passed) << "the check goes on once the window's flow ends";
            EXPECT_TRUE(UserRegisterData::IsGDPRConfirmed());
        }
        // Clears the screens between cases, so that windows.back() can't be a window left by the
        // case before.
        Windows->CloseAllScreensPromise("test");
    }
}

TEST_F(GameLoadCompleteTest, AnAnswersAskForConsentOutlivesTheSettingsFileLoadedAfterIt)
{
    Game& game = Start();
    UseNetwork();
    Game::Session = std::make_shared<SessionData>();
    UserRegisterData::SetIsGDPRConfirmed(false);
    BaseApiResponse answer;
    answer.GDPR = true;
    Game::ServerDataUpdater->Update(answer);
    // The order is the point of the test: the settings are replaced after the server's answer was
    // applied, and the answer's request must still open the window.
    UseSettings(Settings{});

    game.CheckGDPR();
    const auto windows = Windows->OpenWindows();
    EXPECT_TRUE(!windows.empty() && windows.back()->ClassName() == "GDPRWindow");
    Windows->CloseAllScreensPromise("test");
    // Session is static and would otherwise stay set for the tests that follow.
    Game::Session.reset();
}

TEST_F(GameLoadCompleteTest, TheEditorBuildOpensItsMenuAndFadesThePreloaderWithoutTheChecks)
{
    // The game type is set before Start(), because it decides which road the completion takes.
    BuildSettings::SetGameType(GameTypeEnum::FarmEditor);
    Start();
    Frames(40);

    // Only() keeps repeats, so the two entries for SetContentActive mean that the content is
    // switched off twice on this road.
    EXPECT_EQ(Log.Only({"HUD.Hide editor", "HUD.SetContentActive off"}),
        (std::vector<std::string>{"HUD.Hide editor", "HUD.SetContentActive off", "HUD.SetContentActive off"}));
    const auto windows = Windows->OpenWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows.front()->ClassName(), "MainMenuWindow");
    EXPECT_FALSE(Preloader->GetGameObject().ActiveSelf());
    for (const char* step : {"GatherConsent", "Ads.CheckInterstitial", "Offers.OnGameLoad", "MapShown"}) {
        EXPECT_FALSE(Log.Has(step)) << step;
    }
}

TEST_F(GameLoadCompleteTest, TheSoftCompletionSkipsTheFullLoadsOwnStepsAndSaysWhenItIsDone)
{
    Game& game = Start();
    // The full load has to end first. Clearing the log afterwards leaves just the soft load's
    // steps for the comparison.
    Frames(40);
    Log.Clear();
    auto started = Game::OnStartSoftLoad.Subscribe([this] { Log.Add("StartSoftLoad"); });
    auto finished = Game::OnFinishSoftLoad.Subscribe([this] { Log.Add("FinishSoftLoad"); });
    bool resolved = false;
    game.StartSoftLoad().Then([&] { resolved = true; });
    // Checked before a frame has run: StartSoftLoad() itself takes IsLoaded back to false, and it
    // turns true again once the soft load is through.
    EXPECT_FALSE(Game::IsLoaded.Value());
    Frames(40);

    EXPECT_TRUE(resolved);
    EXPECT_TRUE(Game::IsLoaded.Value());
    // Compared with the full chain, HUD.HudInit, Idle.OnLoad, Friends.Load and Tapjoy.CheckConvert
    // are missing, while SoftLoad and HUD.UpdateButtonsVisibility are added. FinishSoftLoad comes
    // after MapShown.
    EXPECT_EQ(Chain(), (std::vector<std::string>{"StartSoftLoad", "SoftLoad", "Purchases.OnGameLoad",
                           "HUD.UpdateButtonsVisibility", "GatherConsent", "Ads.CheckInterstitial",
                           "Rating.onCheckPrize", "FarmerPass.CheckAlarmThresholds",
                           "GlobalRacing.CheckLastRacingTask", "Items.CheckBuildTickets", "Tutor.OnGameLoad",
                           "Offers.OnGameLoad", "ServerWindows.CheckQueue", "GlobalRacing.OnGameLoad", "UserGifts.AddListener",
                           "Buffs.CheckBuffItems", "MapShown", "FinishSoftLoad"}));
    EXPECT_FALSE(Log.Has("MakeTutorController")) << "the soft load keeps the tutorial and idle controllers";
    // Both lambdas capture this fixture while the events are static members of Game, so the
    // subscriptions must end with the test.
    started.Dispose();
    finished.Dispose();
}

} // namespace
