// The two fatal conditions the server reports (a client too old, a second copy
// of the game), quitting, and the switches the server's answers set.

#include "game/GameStartFixture.h"

#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/UpdateAvailableWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class GameFailuresTest : public GameStartFixture {
protected:
    GameFailuresTest()
    {
        // The scene, the settings and the player are set before StartGame(), and the frames after
        // it let the start run on, so each test begins with a started game.
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }

    // Dereferences the instance, so it may be called only while a game exists.
    Game& TheGame() { return *Game::Instance(); }
};

TEST_F(GameFailuresTest, ASecondCopyBeforeLoadingOnlyWarnsAndAfterLoadingShowsTheQuitWindowOnce)
{
    // Set by hand, since the same error has different results on the two sides of loading.
    Game::IsLoaded.SetValue(false);
    LogRecord log;
    TheGame().OnSskError();
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"!!!WRONG SESSION KEY!!!"});
    EXPECT_FALSE(Game::IsSskError()) << "a later answer after loading still shows the window";
    EXPECT_TRUE(Windows->OpenWindows().empty());

    Game::IsLoaded.SetValue(true);
    InfoScreen* earlier = InfoScreen::Of("title", "text", true, false, false);
    ASSERT_NE(earlier, nullptr);
    // Taken before the error, because the window itself may no longer be usable once the error has
    // closed it.
    const engine::Promise<void> earlierClosed = earlier->ClosePromise();
    TheGame().OnSskError();
    EXPECT_TRUE(Game::IsSskError());
    EXPECT_TRUE(earlierClosed.IsResolved()) << "the others are closed";
    const auto windows = Windows->OpenWindows();
    ASSERT_EQ(windows.size(), 1u);
    auto* screen = dynamic_cast<InfoScreen*>(windows.front());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Title(), "attention");
    EXPECT_EQ(screen->Main(), "second_game_copy");
    // The player cannot dismiss the window, which leaves its one button as the way out.
    EXPECT_FALSE(screen->CanClose.Value());
    ASSERT_EQ(screen->Buttons().size(), 1u);
    EXPECT_EQ(screen->Buttons().front().Kind, ButtonPrefab::GreenSquareButtonWithText);
    EXPECT_EQ(screen->Buttons().front().Text, "ok");

    TheGame().OnSskError();
    // Both failures share the IsSskError flag, so a version error that follows the session error
    // opens no second window.
    TheGame().OnVersionError();
    EXPECT_EQ(Windows->OpenWindows().size(), 1u) << "once shown, later failures change nothing";

    EXPECT_FALSE(_application.IsQuitRequested());
    screen->Click(0);
    EXPECT_TRUE(_application.IsQuitRequested()) << "closing the window quits";
}

TEST_F(GameFailuresTest, AnOldClientDuringLoadingKeepsLoadingAndAfterLoadingIsAskedToUpdate)
{
    Game::IsLoaded.SetValue(false);
    TheGame().OnVersionError();
    EXPECT_FALSE(Game::IsSskError());
    EXPECT_TRUE(Windows->OpenWindows().empty());

    Game::IsLoaded.SetValue(true);
    TheGame().OnVersionError();
    // The flag is the one the second copy sets, despite its name.
    EXPECT_TRUE(Game::IsSskError());
    const auto windows = Windows->OpenWindows();
    ASSERT_EQ(windows.size(), 1u);
    auto* update = dynamic_cast<UpdateAvailableWindow*>(windows.front());
    ASSERT_NE(update, nullptr);
    EXPECT_FALSE(update->NeedCloseBtn);
}

TEST_F(GameFailuresTest, QuitEndsTheApplicationAlsoWhenTheServerAsksForTheNativeQuit)
{
    for (bool native : {false, true}) {
        // A fresh application for each pass takes the quit request, so the second pass cannot
        // succeed on the request of the first.
        engine::Application application;
        Game::IsNativeQuit = native;
        LogRecord log;
        Game::Quit();
        EXPECT_TRUE(application.IsQuitRequested());
        EXPECT_EQ(log.Texts(engine::LogLevel::Info).back(),
            std::string("Application quit. IsNativeQuit: ") + (native ? "True" : "False"));
    }
    // The switch is static and would stay on for later tests.
    Game::IsNativeQuit = false;
}

TEST_F(GameFailuresTest, TheApplicationsQuitRaisesItsEventThenDisposesAndLogs)
{
    std::vector<std::string> order;
    // The handler notes whether the game was alive at the moment of the event, which proves that
    // the event comes before the disposal.
    auto subscription = Game::ApplicationQuit.Subscribe([&] { order.push_back(Game::Alive ? "raised alive" : "raised"); });
    LogRecord log;
    TheGame().OnApplicationQuit();
    EXPECT_EQ(order, std::vector<std::string>{"raised alive"});
    EXPECT_FALSE(Game::Alive);
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug).back(), "Application Quit");
    subscription.Dispose();
}

// What they touch on release (the event bus, the engine log's sinks) is gone
// by the time the process's statics are destroyed.
TEST_F(GameFailuresTest, QuittingReleasesThePlayersAndTheLoggerWhileTheBusStillExists)
{
    ASSERT_NE(Game::GameLogger, nullptr);
    ASSERT_NE(EventController::Instance(), nullptr);
    // Weak pointers watch the objects without holding them. A shared pointer kept here would keep
    // its object alive, and the checks for expiry would fail.
    std::weak_ptr<GameLogger> logger = Game::GameLogger;
    std::weak_ptr<UserData> user = Game::User;
    std::weak_ptr<AllUsers> allUsers = Game::AllUsers;

    TheGame().OnApplicationQuit();
    EXPECT_TRUE(logger.expired());
    EXPECT_TRUE(user.expired());
    EXPECT_TRUE(allUsers.expired());
    EXPECT_NE(EventController::Instance(), nullptr);
    EXPECT_EQ(Game::GameLogger, nullptr);
}

TEST_F(GameFailuresTest, TheDebugConsoleShowsOnlyWhenAllowedAndSwitchedOn)
{
    engine::GameObject& console = engine::GameObject::Create("DebugConsole");
    Game::DebugConsole = &console;
    struct Case {
        bool Need;
        bool Switch;
        bool Shown;
    };
    // The third case tells the two switches apart: with NeedDebugConsole off the console stays
    // hidden, yet the player's choice is still stored as 1.
    for (const Case& item : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        Game::NeedDebugConsole = item.Need;
        Game::SetIsDebugConsole(item.Switch);
        EXPECT_EQ(console.ActiveSelf(), item.Shown);
        EXPECT_EQ(engine::Settings::Instance().GetInt("debug_console"), item.Switch ? 1 : 0);
    }
    // Puts the static switch back on for the tests that follow.
    Game::NeedDebugConsole = true;
}

} // namespace
