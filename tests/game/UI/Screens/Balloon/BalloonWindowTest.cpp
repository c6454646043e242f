// What leaving the balloon window does, since the map's balloon cancels on it:
// a free step hands out its free bomb, any other step or the end form runs the
// close action, once however often the window is closed.

#include "game/UI/WindowsSystem/WindowsFixture.h"

#include "UI/Screens/Balloon/BalloonWindow.h"
#include "User/Map/Balloon/UserBalloonMerged.h"

#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class BalloonWindowTest : public WindowsFixture {
protected:
    BalloonWindowTest()
    {
        engine::Resources::Register("Windows/BalloonWindow", windowstest::WindowBuilder);
    }

    static UserBalloonBomb Bomb(int id, bool free, int advertPoint)
    {
        UserBalloonBomb bomb;
        bomb.Id = id;
        bomb.IsFree = free;
        bomb.AdvertPoint = advertPoint;
        return bomb;
    }

    // What the window's actions received: "close", or "bomb <id>" with " ad" for an advert.
    std::vector<std::string> Calls;
    BalloonWindow::CloseAction OnClose() { return [this] { Calls.push_back("close"); }; }
    BalloonWindow::ButtonAction OnButton()
    {
        return [this](UserBalloonBomb& bomb, bool byAd) {
            Calls.push_back("bomb " + std::to_string(bomb.Id) + (byAd ? " ad" : ""));
        };
    }
};

TEST_F(BalloonWindowTest, LeavingTakesAFreeStepsBombElseSendsTheBalloonAwayOnce)
{
    struct Case {
        const char* Name;
        std::vector<UserBalloonBomb> Bombs; // none for the end form
        std::function<void(BalloonWindow&)> Act;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"leaving a free step", {Bomb(1, true, 0)}, [](BalloonWindow& w) { w.OnByeClick(); }, {"bomb 1"}},
        {"leaving a paid step", {Bomb(2, false, 9)}, [](BalloonWindow& w) { w.OnByeClick(); }, {"close"}},
        {"the back key on a free step", {Bomb(1, true, 0)}, [](BalloonWindow& w) { w.Back(); }, {"bomb 1"}},
        {"leaving the end form", {}, [](BalloonWindow& w) { w.OnByeClick(); }, {"close"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Calls.clear();
        UserBalloonMerged merged(nullptr, 5);
        merged.Bombs = test.Bombs;
        BalloonWindow* window = Windows->ScreenChange<BalloonWindow>(true, [&](BalloonWindow& opened) {
            if (test.Bombs.empty()) {
                opened.InitAsDone(OnClose());
            } else {
                opened.Init(&merged, OnClose(), OnButton());
            }
        });
        ASSERT_NE(window, nullptr);
        test.Act(*window);
        window->Close();
        EXPECT_EQ(Calls, test.Expected) << "a second close calls nothing";
        Frames(30);
    }
}

} // namespace
