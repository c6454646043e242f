// The locker of the story island's old gate against the development server:
// its rows tell a short need from a met one and stand clear of the gate's
// picture; a row's price buys what lacks into the island on a second tap;
// opened by a tester the screen stands its replay button, whose tap
// plays the entry again from the start; replaying sends nothing.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"
#include "integration/UiBoxes.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/Screens/Story/LockerItemTask.h"
#include "UI/Screens/Story/LockerScreen.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LockerScreenScriptTest : public ScreenScriptFixture {
protected:
    // The story-locker gate, for a player the server marks as a tester.
    LockerScreenScriptTest() : ScreenScriptFixture("locker-screen", "story-locker-replay") {}
};

TEST_F(LockerScreenScriptTest, ATestersReplayButtonPlaysTheEntryAgain)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view,
        "wait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
        "tap-cell 6 4\nwait-ui debugButton\nwait 1\n"))
        << "a tester's locker shows the replay button";
    LockerScreen* screen = Open<LockerScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->btnPart);
    EXPECT_FLOAT_EQ(screen->btnPart->Alpha(), 1) << "the entry has played";
    const std::size_t sent = FarmScriptRun::Commands(_server).size();

    ASSERT_TRUE(Play(*host, view, "tap-ui debugButton\n"));
    EXPECT_LT(screen->btnPart->Alpha(), 0.5f) << "the entry starts again";
    ASSERT_TRUE(Play(*host, view, "wait 1\n"));
    EXPECT_FLOAT_EQ(screen->btnPart->Alpha(), 1);
    EXPECT_EQ(FarmScriptRun::Commands(_server).size(), sent);
}

// The gate wants the shovel, not held, and two wheat, of which twelve are held.
class LockerRowsScriptTest : public ScreenScriptFixture {
protected:
    LockerRowsScriptTest() : ScreenScriptFixture("locker-rows", "story-locker") {}
};

TEST_F(LockerRowsScriptTest, AShortNeedReadsRedBesideAMetOneAndTheRowsStandClearOfThePicture)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
        "tap-cell 6 4\nwait-ui btnFinish\nwait 2\n"));
    LockerScreen* locker = Open<LockerScreen>();
    ASSERT_NE(locker, nullptr);
    ASSERT_GE(locker->LockerItems.size(), 2u);
    const ItemCountNeedView& shovel = *locker->LockerItems[0]->needCount;
    const ItemCountNeedView& wheat = *locker->LockerItems[1]->needCount;
    EXPECT_EQ(shovel.count->GetText(), "0");
    EXPECT_EQ(wheat.count->GetText(), "12");
    EXPECT_EQ(shovel.count->GetColor(), ItemCountNeedView::SHORT_RED);
    EXPECT_NE(wheat.count->GetColor(), ItemCountNeedView::SHORT_RED);

    ASSERT_TRUE(locker->leftTopPartCanv);
    for (const auto& row : {locker->LockerItems[0], locker->LockerItems[1]}) {
        const float gap = ui_boxes::VerticalGap(locker->leftTopPartCanv->GetGameObject(), row->GetGameObject());
        EXPECT_GE(gap, 20) << "a row keeps a margin from the gate's picture";
    }
}

// The sunken track wants twenty wheat, twelve held: the row sells the eight
// missing on a second tap, bought into the island's stock.
class LockerBuyScriptTest : public ScreenScriptFixture {
protected:
    LockerBuyScriptTest() : ScreenScriptFixture("locker-buy", "story-locker-train") {}
};

TEST_F(LockerBuyScriptTest, TheSecondTapOnARowsPriceBuysWhatLacksAndTheRowIsDone)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
        "tap-cell 6 4\nwait-ui slot2/element/buyFastButton\nwait 2\n"
        "tap-ui slot2/element/buyFastButton\nwait 1.5\n"));
    LockerScreen* locker = Open<LockerScreen>();
    ASSERT_NE(locker, nullptr);
    const LockerItemTask& wheat = *locker->LockerItems[1];
    EXPECT_FALSE(wheat.IsDone.Value()) << "one tap only shows its hint";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui slot2/element/buyFastButton\nwait 0.3\ntap-ui slot2/element/buyFastButton\nwait 1\n"));
    EXPECT_TRUE(wheat.IsDone.Value());
    EXPECT_EQ(wheat.needCount->count->GetText(), "20");
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("itembuy").empty(); }));
    const engine::json::Value bought = Sent("itembuy").front();
    EXPECT_EQ(bought.value("area", 0), 101) << "into the island's stock: " << bought.dump();
    ASSERT_EQ(bought["buys"].size(), 1u);
    EXPECT_EQ(bought["buys"][0].value("cnt", 0), 8);
}

} // namespace
