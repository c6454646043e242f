// The connection-error window as the request manager opens it: on screen even
// over a window that cannot close, blocking other windows, and its button
// closing it and running the callback that sends the held commands again.

#include "game/GameStartFixture.h"

#include "UI/QueryErrorScreens.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/SawMill/SawMillWindow.h"

#include <gtest/gtest.h>

namespace {

// Runs against a started game with its main scene, so the error opens among real windows and not
// in an empty controller.
class ConnectionErrorWindowTest : public GameStartFixture {
protected:
    // Scene, settings and player are all in place before the game starts. The frames that follow
    // let the start run its course before a test opens anything.
    ConnectionErrorWindowTest()
    {
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }

    // The list runs from the bottom window to the top one. Null means that nothing is open or that
    // the top window is not an InfoScreen.
    InfoScreen* Top() const
    {
        const auto windows = Windows->OpenWindows();
        return windows.empty() ? nullptr : dynamic_cast<InfoScreen*>(windows.back());
    }

    QueryErrorScreens Screens;
};

} // namespace

TEST_F(ConnectionErrorWindowTest, ShowsOverAWindowThatCannotCloseAndItsButtonRunsTheCallback)
{
    SawMillWindow* locked = SawMillWindow::Of({});
    ASSERT_NE(locked, nullptr);
    locked->CanClose.SetValue(false);
    int resent = 0;
    // With no message given, the window falls back to "serverNotAvailable". Opening it also
    // switches off the creation of new windows, so the callback has to allow them again.
    Screens.OpenConnectionErrorWindow(std::nullopt, [&] {
        ++resent;
        Screens.AllowNewWindows();
    });
    Frames(2);
    InfoScreen* error = Top();
    ASSERT_NE(error, nullptr) << "a window that cannot close never keeps the error away";
    // The locked window is no longer listed: the error took its place and does not lie above it.
    EXPECT_EQ(Windows->OpenWindows().size(), 1u);
    EXPECT_EQ(error->Title(), "error_");
    EXPECT_EQ(error->Main(), "serverNotAvailable");
    EXPECT_FALSE(error->CanClose.Value());
    EXPECT_FALSE(error->CanCloseByBackButton);
    EXPECT_EQ(error->LogParams()->Params.at("key"), "serverNotAvailable");
    EXPECT_FALSE(Windows->NewWindowsCreationAvailable);
    EXPECT_EQ(SawMillWindow::Of({}), nullptr) << "only info screens open now";

    // The button closes the window although CanClose is false, which leaves it the way out for the
    // player.
    error->Click(0);
    EXPECT_EQ(resent, 1);
    EXPECT_TRUE(error->WasClose());
    EXPECT_TRUE(Windows->NewWindowsCreationAvailable);
    EXPECT_TRUE(Windows->IsFree());
}

// The block set by the first error does not stop the second, since info screens are still let
// through. The upper one is pressed first, to show that this neither closes the lower one nor runs
// its callback.
TEST_F(ConnectionErrorWindowTest, ASecondErrorOpensAboveTheFirstAndEachButtonRunsItsOwnCallback)
{
    std::vector<std::string> ran;
    Screens.OpenConnectionErrorWindow("a", [&] { ran.push_back("a"); });
    Frames(1);
    Screens.OpenConnectionErrorWindow("b", [&] { ran.push_back("b"); });
    Frames(1);
    const auto windows = Windows->OpenWindows();
    ASSERT_EQ(windows.size(), 2u);
    auto* first = dynamic_cast<InfoScreen*>(windows[0]);
    auto* second = dynamic_cast<InfoScreen*>(windows[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Main(), "b");
    second->Click(0);
    EXPECT_EQ(ran, std::vector<std::string>{"b"});
    EXPECT_FALSE(first->WasClose());
    first->Click(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a"}));
}

