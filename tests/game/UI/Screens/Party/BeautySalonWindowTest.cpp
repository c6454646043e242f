// The beauty salon's window: the end of a game (buy-steps first without
// moves, the joyful end for a stuck board), swipes only while playable and
// on top, the move counter at 0 while the game cannot be played, the wait
// plug with its countdown and its double-click speed-up, and the party's end.

#include "game/UI/Screens/Party/BeautySalonFixture.h"

#include "Core/Locker.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/MiniGames/Play2048/Play2048Field.h"
#include "UI/Screens/Party/BeautySalonWindow.h"
#include "UI/Screens/Party/BeautySalonWindowWaitPlug.h"
#include "UI/Screens/Party/BeautySaloonBuyStepsWindow.h"
#include "UI/Screens/Party/BeautySaloonEndWindow.h"
#include "Utils/Gestures/GestureEventArgs.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the real window through its public members: swipes are handed straight to OnSwipe, and
// the board is read back as a short string. Its helpers return raw window pointers, which a test
// must not use once the window has closed.
class BeautySalonWindowTest : public test::BeautySalonFixture {
protected:
    // Runs a second of frames after opening. That is also long enough for a board without moves to
    // bring up the buy-steps window by itself.
    BeautySalonWindow* Open()
    {
        BeautySalonWindow* window = BeautySalonWindow::Of();
        Seconds(1.0f);
        return window;
    }
    static GestureEventArgs Swipe(GestureEventArgs::SwipeDirection direction)
    {
        GestureEventArgs args;
        args.Direction = direction;
        args.Distance = 100;
        return args;
    }
    // Writes one character per cell, row by row, with "_" for an empty one: the field [1, 0, 0, 2]
    // reads "1__2". This works as long as the ids have one digit.
    static std::string Board(const BeautySalonWindow& window)
    {
        std::string board;
        for (const auto& tile : window.playField->CurrentGameField()) {
            board += tile != nullptr ? std::to_string(tile->Id()) : "_";
        }
        return board;
    }
    // The marker keeps a missing text object apart from one that holds an empty string.
    static std::string Message(const BeautySaloonEndWindow& window)
    {
        return window.message.Get() != nullptr ? window.message->GetText() : "<none>";
    }
};

// Both cases share the second half: one end command, the starting moves, the payout and the wait.
// They differ in how the end is reached and in its message.
TEST_F(BeautySalonWindowTest, WithoutMovesTheBuyStepsWindowComesFirstAndAStuckBoardEndsJoyfullyWithoutIt)
{
    struct Case {
        const char* What;
        int Moves;
        const char* Field;
        bool BuySteps;
        const char* EndKey;
    };
    // The first board has free cells but nothing to pay a swipe with. The second is full, with
    // rows 1 2 and 2 1, so no equal tiles touch and its 4 moves are of no use.
    const Case cases[] = {
        {"no move left", 0, "[1, 0, 0, 2]", true, "bs_no_move"},
        {"stuck with moves", 4, "[1, 2, 2, 1]", false, "bs_game_end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Hold({{MOVE, c.Moves}});
        // The previous case finished with the salon waiting for an answer, so that state is
        // cleared by hand before the new board is applied.
        Saloon().WaitingForRequest = false;
        Saloon().EndTime = 0;
        Apply(std::string(R"({"field": )") + c.Field + "}");
        // Forgets the commands of the earlier case, since the list is later compared as a whole.
        Commands.clear();
        BeautySalonWindow* window = Open();
        ASSERT_NE(window, nullptr);
        // A stuck board ends only after a swipe, while a board without moves needs none.
        if (c.Moves > 0) {
            window->OnSwipe(Swipe(GestureEventArgs::SwipeDirection::Left));
            Seconds(1.0f);
        }
        auto* buySteps = Windows->GetOpenWindow<BeautySaloonBuyStepsWindow>();
        EXPECT_EQ(buySteps != nullptr, c.BuySteps);
        if (buySteps != nullptr) {
            EXPECT_TRUE(Actions().empty()) << "the game ends only once the player declines";
            // Closing without buying is the refusal that lets the end go on.
            buySteps->Close();
            Seconds(0.5f);
        }
        auto* end = Windows->GetOpenWindow<BeautySaloonEndWindow>();
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(Message(*end), Utils::Localize(c.EndKey));
        // Exact equality also rules out a move command from the swipe on the stuck board.
        EXPECT_EQ(Actions(), (std::vector<std::string>{"party_beauty_saloon_end"}));
        // 0 + 20 in the first case and 4 + 20 in the second: moves left over are kept.
        EXPECT_EQ(Held(MOVE), c.Moves + 20) << "the starting moves come back at once";
        end->Close();
        Seconds(4.0f);
        // Each tile pays its kind's reward: 1 + 2 = 3 for the first board, 1 + 2 + 2 + 1 = 6 for
        // the second.
        EXPECT_EQ(Held(COUPON), c.Moves > 0 ? 6 : 3) << "the board's tiles pay after the end window";
        ASSERT_NE(Game::Locker, nullptr);
        EXPECT_FALSE(Game::Locker->IsLockedByKey(BeautySalonWindow::WINDOW_LOCK)) << "released after the flight";
        EXPECT_TRUE(window->waitPlug->IsOn()) << "the end's answer is awaited";
        EXPECT_EQ(window->moveCounter->Count(), 0);
        // Without this the second case would count on from the first and read 9 instead of 6.
        Hold({{COUPON, 0}});
        window->Close();
        Seconds(1.0f);
    }
}

// The reward box shows the max tile that earns it; without the tile's art the
// box's picture is the tile as the board draws it.
TEST_F(BeautySalonWindowTest, TheRewardBoxShowsTheMaxTileItsRewardIsFor)
{
    Hold({{MOVE, 4}});
    BeautySalonWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(window->RewardboxImages.empty());
    for (const auto& image : window->RewardboxImages) {
        ASSERT_NE(image.Get(), nullptr);
        ASSERT_TRUE(image->GetSprite().has_value()) << "the box's picture is left empty";
        const auto tile = engine::SpriteStandIn::FromPath(image->GetSprite()->PicturePath);
        ASSERT_TRUE(tile.has_value());
        EXPECT_EQ(tile->Label, "8");
    }
}

// The same swipe is made twice, first under another window and then on top, so only the covering
// window can account for the difference.
TEST_F(BeautySalonWindowTest, SwipesMoveTheBoardOnlyWhilePlayableAndOnTop)
{
    Hold({{MOVE, 5}});
    Apply(R"({"field": [1, 0, 0, 2]})");
    BeautySalonWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Board(*window), "1__2");
    EXPECT_EQ(window->moveCounter->Count(), 5);

    // Opened directly, just to cover the salon; no game has ended here.
    BeautySaloonEndWindow::Of(false, {});
    Seconds(0.5f);
    window->OnSwipe(Swipe(GestureEventArgs::SwipeDirection::Right));
    Seconds(1.0f);
    EXPECT_EQ(Board(*window), "1__2") << "under another window";
    Windows->GetOpenWindow<BeautySaloonEndWindow>()->Close();
    Seconds(1.0f);

    window->OnSwipe(Swipe(GestureEventArgs::SwipeDirection::Right));
    Seconds(1.0f);
    // Swiping right takes the 1 from the first cell to the second. Only the first row is compared.
    EXPECT_EQ(Board(*window).substr(0, 2), "_1");
    // A single command proves that the covered swipe queued nothing either.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"party_beauty_saloon"}));
    // One accepted swipe costs one move: 5 - 1.
    EXPECT_EQ(window->moveCounter->Count(), 4);
}

TEST_F(BeautySalonWindowTest, WhileTheWaitRunsThePlugCountsDownAndTheCounterShowsNoMoves)
{
    Hold({{MOVE, 20}});
    // The wait ends at NOW + 90, which is the countdown expected below.
    Apply(R"({"field": [1, 0, 0, 2], "tm": 1700000090, "speed_up": {"id": 2, "cnt": 5}})");
    BeautySalonWindow* window = Open();
    ASSERT_NE(window, nullptr);
    BeautySalonWindowWaitPlug& plug = *window->waitPlug;
    EXPECT_TRUE(plug.IsOn());
    EXPECT_EQ(plug.waitTime->GetText(), TextFormatting::GetNumericTime(90));
    EXPECT_TRUE(plug.speedupButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(plug.waitTitleBig->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->moveCounter->Count(), 0) << "moves held, but no game";
    // The board has free cells and 20 moves are held, so only the running wait can refuse this
    // swipe.
    window->OnSwipe(Swipe(GestureEventArgs::SwipeDirection::Right));
    Seconds(1.0f);
    EXPECT_EQ(Board(*window), "1__2");
    EXPECT_TRUE(Commands.empty());

    // One second past the end of the wait. SetDirty has to follow, as in the fixture's setup, for
    // the new time to be picked up.
    Now = NOW + 91;
    GameTime::SetDirty();
    Seconds(1.1f);
    EXPECT_FALSE(plug.IsOn()) << "the wait is over";
    // The held moves were hidden, not spent, so all 20 are shown again.
    EXPECT_EQ(window->moveCounter->Count(), 20);
}

// Makes the same pair of taps twice, first with 3 of item 2 against a price of 5, then with 10.
TEST_F(BeautySalonWindowTest, TheSpeedUpNeedsADoubleClickAndWhenShortOpensTheBankAndTheWaitGoesOn)
{
    Hold({{MOVE, 20}, {2, 3}});
    Apply(R"({"field": [1, 0, 0, 2], "tm": 1700000900, "speed_up": {"id": 2, "cnt": 5}})");
    BeautySalonWindow* window = Open();
    ASSERT_NE(window, nullptr);
    BasicButton& speedUp = *window->waitPlug->speedupButton;

    Tap(speedUp);
    Seconds(0.3f);
    EXPECT_EQ(*Banks, 0) << "one tap only asks for the second";
    Tap(speedUp);
    Seconds(0.3f);
    // The count rises only through OpenBank, so this shows the shortage led to the bank exactly
    // once.
    EXPECT_EQ(*Banks, 1) << "short of the price";
    EXPECT_TRUE(window->waitPlug->IsOn());
    EXPECT_GT(Saloon().WaitTimeLeft(), 0);
    EXPECT_TRUE(Commands.empty());

    Hold({{2, 10}});
    // Keeps the second attempt apart from the first; it again takes two taps of its own.
    Seconds(2.5f);
    Tap(speedUp);
    Seconds(0.3f);
    Tap(speedUp);
    Seconds(0.3f);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"party_beauty_saloon_speedup"}));
    // 10 - 5, taken once although the button was tapped twice.
    EXPECT_EQ(Held(2), 5);
    // Now has not moved, so the plug goes away because of the payment and not because the time ran
    // out.
    EXPECT_FALSE(window->waitPlug->IsOn());
    EXPECT_EQ(window->moveCounter->Count(), 20);
}

TEST_F(BeautySalonWindowTest, ThePartysEndClosesTheWindowAndAnEndUnderWayThenLocksNothing)
{
    Hold({{MOVE, 5}});
    BeautySalonWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Called directly while the clock stands still, so the party's end is the only event the
    // window sees.
    Hawaii->TimerEnd();
    Seconds(1.0f);
    EXPECT_EQ(Windows->GetOpenWindow<BeautySalonWindow>(), nullptr);

    Apply(R"({"field": [1, 2, 2, 1]})");
    window = Open();
    ASSERT_NE(window, nullptr);
    window->OnSwipe(Swipe(GestureEventArgs::SwipeDirection::Left));
    Seconds(1.0f);
    auto* end = Windows->GetOpenWindow<BeautySaloonEndWindow>();
    ASSERT_NE(end, nullptr) << "the stuck board's end";
    // This time the party ends with the end window still open, between the end of the game and its
    // payout.
    Hawaii->TimerEnd();
    Seconds(1.0f);
    // Closing it resumes the end after the salon window has gone. From here on the old window
    // pointer is not used.
    end->Close();
    // As long as the payout takes in the first test, so a late payment or a lock left behind would
    // show by now.
    Seconds(4.0f);
    EXPECT_EQ(Windows->GetOpenWindow<BeautySalonWindow>(), nullptr);
    ASSERT_NE(Game::Locker, nullptr);
    EXPECT_FALSE(Game::Locker->IsLockedByKey(BeautySalonWindow::WINDOW_LOCK));
    // The board 1, 2, 2, 1 would otherwise have paid 6.
    EXPECT_EQ(Held(COUPON), 0) << "no board is left to pay from";
}

} // namespace
