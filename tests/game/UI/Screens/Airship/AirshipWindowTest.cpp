// The airship fair's window: the first-visit tutorial before the refresh, the
// fair's end, loading and the send lock, the load bar's glow, and the rating
// table's rows, cups and scroll.

#include "game/UI/Hints/GameHintBuilder.h"
#include "game/UI/Screens/Airship/AirshipWindowFixture.h"

#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButtonLongClickDisable.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Screens/Airship/AirshipBox.h"
#include "UI/Screens/Airship/AirshipMainContent.h"
#include "UI/Screens/Airship/AirshipRatingContent.h"
#include "UI/Screens/Airship/AirshipRatingPlayerTableCell.h"
#include "UI/Screens/Airship/AirshipRatingTopTableCell.h"
#include "UI/Screens/Airship/AirshipRightLoadIntoContent.h"
#include "UI/Screens/Airship/AirshipRightSendContent.h"
#include "UI/Screens/Airship/AirshipWindowTutor.h"
#include "User/Airship/UserAirshipOrder.h"
#include "User/Airship/UserAirshipPlayer.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Opens the fair's window on a room record and compares its parts with that record. A window test
// loads the room and sets the tutorial flag before Open, because both decide what the window does
// as it opens. Taps and plus or minus clicks go straight to their handlers, while time passes only
// through stepped frames and the replaced clock. The room, settings and clock hang on global
// state, so a test that loops closes its window and resets what it changed before the next pass.
class AirshipWindowTest : public test::AirshipWindowFixture {
protected:
    // Each row as "top N" or "player N" (its place), in table order.
    static std::vector<std::string> Rows(const AirshipRatingContent& rating)
    {
        std::vector<std::string> rows;
        for (const auto& row : rating.Items()) {
            // The two kinds of row are told apart by their type. A row of neither kind adds
            // nothing, so the list can be shorter than the table.
            if (const auto* top = dynamic_cast<const AirshipRatingTopTableCell*>(row.Get())) {
                rows.push_back("top " + std::to_string(top->Place()));
            } else if (const auto* player = dynamic_cast<const AirshipRatingPlayerTableCell*>(row.Get())) {
                rows.push_back("player " + std::to_string(player->Player()->Place()));
            }
        }
        return rows;
    }
    // The window of a one-room fair whose tutorial was seen: it refreshes at once.
    AirshipWindow* OpenPastTheTutorial()
    {
        Room({1});
        TutorialSeen(true);
        return Open();
    }
    // Hands an empty click event straight to the overlay, so neither the pointer's position nor
    // what lies under it matters.
    static void Tap(AirshipWindowTutor& tutor)
    {
        engine::PointerEventData click;
        tutor.OnPointerClick(click);
    }
};

TEST_F(AirshipWindowTest, TheFirstVisitTutorialShowsASampleRewardAndHoldsTheRefreshUntilItsLastPage)
{
    Room({1});
    TutorialSeen(false);
    AirshipWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->_tutor.Get(), nullptr);
    AirshipWindowTutor& tutor = *window->_tutor.Get();
    EXPECT_TRUE(tutor.GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->ListenersOn()) << "nothing refreshes while the tutorial runs";

    // No box has been loaded, so these amounts belong to the tutorial's sample. Slot 0 carries the
    // score, and the next two carry items with their counts.
    const auto& slots = window->MainContent()->LoadIntoContent()->RewardItems();
    ASSERT_GE(slots.size(), 3u);
    EXPECT_EQ(slots[0]->Count(), 10) << "the score of the sample";
    ASSERT_NE(slots[1]->GetItem(), nullptr);
    EXPECT_EQ(slots[1]->GetItem()->Id, EXP);
    EXPECT_EQ(slots[1]->Count(), 15);
    ASSERT_NE(slots[2]->GetItem(), nullptr);
    EXPECT_EQ(slots[2]->GetItem()->Id, COINS);
    EXPECT_EQ(slots[2]->Count(), 8);

    Seconds(1);
    const std::size_t steps = tutor.tutorSteps.size();
    ASSERT_GT(steps, 0u);
    EXPECT_TRUE(tutor.tutorSteps[0].stepRect->ActiveSelf()) << "the first page once the window has shrunk";
    // Each tap shows one page and hides the one before. With n pages the loop taps n - 1 times,
    // which leaves the last page showing.
    for (std::size_t step = 1; step < steps; ++step) {
        Tap(tutor);
        EXPECT_TRUE(tutor.tutorSteps[step].stepRect->ActiveSelf()) << "page " << step;
        EXPECT_FALSE(tutor.tutorSteps[step - 1].stepRect->ActiveSelf()) << "page " << step - 1;
    }
    // On the last page the refresh is still held and the tutorial still counts as unseen. Only the
    // tap that leaves this page changes both.
    EXPECT_FALSE(window->ListenersOn());
    EXPECT_FALSE(Game::User->Settings->WasAirshipTutor());
    Tap(tutor);
    Frame();
    EXPECT_TRUE(window->ListenersOn());
    EXPECT_TRUE(Game::User->Settings->WasAirshipTutor());
}

TEST_F(AirshipWindowTest, ASeenTutorialLetsTheRefreshStartAtOnce)
{
    AirshipWindow* window = OpenPastTheTutorial();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ListenersOn());
    // The first visit finds this handle set, so null here tells that a seen tutorial leaves no
    // overlay in the window.
    EXPECT_EQ(window->_tutor.Get(), nullptr) << "the overlay is gone";
    EXPECT_EQ(window->MainContent()->State(), AirshipMainContent::LOAD_STATE);
}

TEST_F(AirshipWindowTest, TheFairsEndClosesTheWindowAndOffersThePrizeNotYetTaken)
{
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "prize taken" : "prize not taken");
        // The player stands at place 2, which earns a prize, so the passes differ only in whether
        // it was already taken.
        Room({2, 1}, taken);
        TutorialSeen(true);
        AirshipWindow* window = Open();
        ASSERT_NE(window, nullptr);
        // A handle turns false once its window is destroyed, while the raw pointer must not be
        // used after the close.
        const engine::Handle<AirshipWindow> shown(window);
        // Both the device clock and the server time move to one second past the end, and the wait
        // below gives the window time to notice and close.
        GameTime::SetDeviceClock([] { return FAIR_END + 1; });
        GameTime::UpdateFromServer(FAIR_END + 1);
        EXPECT_LT(Offer().TimeLeft(), 1);
        Seconds(1.5f);
        EXPECT_FALSE(shown) << "closed";
        EXPECT_EQ(Windows->GetOpenWindow<AirshipRewardWindow>() != nullptr, !taken);
        DropRewardWindow();
        Windows->CloseAllScreens();
        Frames(30);
        // The next room ends at FAIR_END again, so with the clock left past it that fair would be
        // over before its window opened.
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::UpdateFromServer(NOW);
    }
}

TEST_F(AirshipWindowTest, TheSendButtonUnlocksOnlyWithSomethingLoadedAndPlusStopsAtTheStock)
{
    Room({1});
    TutorialSeen(true);
    // Two eggs in stock set the limit that the plus clicks run into.
    Items().Set(*ItemOf(EGG), 1, 2);
    AirshipWindow* window = Open();
    ASSERT_NE(window, nullptr);
    AirshipMainContent& main = *window->MainContent();
    ButtonText* send = main.LoadIntoContent()->SendButton();
    ASSERT_NE(send, nullptr);
    ASSERT_EQ(main.Boxes().size(), 2u);
    // The record lists the 5-point order first and the 3-point order second, so finding 3 in the
    // first box shows an ascending sort by score.
    EXPECT_EQ(main.Boxes()[0]->Order->Score, 3) << "boxes go by score";
    EXPECT_FALSE(send->ButtonEnabled());
    EXPECT_FALSE(main.LoadIntoContent()->RewardPanel()->ActiveSelf());

    AirshipBox& box = *main.Boxes()[0].Get();
    // The handler is called directly, so a disabled button cannot be what stops the count: the
    // limit has to hold inside the handler. Three calls give 1, 2 and 2.
    main.OnPlusClick(box, box.PlusButton());
    EXPECT_EQ(box.NeedCount(), 1);
    EXPECT_TRUE(send->ButtonEnabled());
    EXPECT_TRUE(box.MinusButton()->ButtonEnabled());
    main.OnPlusClick(box, box.PlusButton());
    main.OnPlusClick(box, box.PlusButton());
    EXPECT_EQ(box.NeedCount(), 2) << "no more than the stock";

    // Two minus clicks take the count from 2 to 0, which disables the minus button and locks
    // sending again.
    main.OnMinusClick(box, box.MinusButton());
    main.OnMinusClick(box, box.MinusButton());
    EXPECT_EQ(box.NeedCount(), 0);
    EXPECT_FALSE(box.MinusButton()->ButtonEnabled());
    EXPECT_FALSE(send->ButtonEnabled());
}

TEST_F(AirshipWindowTest, TheCrystalPriceBesideItsButtonShowsTheCrystal)
{
    AirshipWindow* window = OpenPastTheTutorial();
    ASSERT_NE(window, nullptr);
    AirshipRightSendContent* send = window->MainContent()->SendContent();
    ASSERT_NE(send, nullptr);
    engine::GameObject* box = WindowLayout::Node(send->GetGameObject(), "_moneyItemCount");
    ASSERT_NE(box, nullptr);
    const auto* price = box->GetComponent<ItemCountView>();
    ASSERT_NE(price, nullptr);
    const auto* button = WindowLayout::Node(send->GetGameObject(), "_moneyButton")->GetComponent<ButtonTextIcon>();
    ASSERT_NE(button, nullptr);
    // Both sprites are optional values that the last line dereferences, so the test stops here if
    // either is empty.
    ASSERT_NE(button->Icon()->GetSprite(), std::nullopt);
    ASSERT_NE(price->icon->GetSprite(), std::nullopt) << "a blank tile beside the crystal button";
    EXPECT_EQ(price->icon->GetSprite()->PicturePath, button->Icon()->GetSprite()->PicturePath);
}

TEST_F(AirshipWindowTest, TheRatingsButtonSaysWhatItOpens)
{
    AirshipWindow* window = OpenPastTheTutorial();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ratingBtn.Get(), nullptr);
    const engine::Handle<engine::Text> label = WindowLayout::TextAt(window->ratingBtn->GetGameObject(), "text");
    ASSERT_NE(label.Get(), nullptr);
    // The expected text is looked up by the same key, so the test holds whatever wording the texts
    // give it.
    EXPECT_EQ(label->GetText(), Utils::Localize("rating_title")) << "a bare sign tells a player nothing";
}

// A press on a box's icon searches where the goods come from until the hint
// shows: both share one delay, 0.3 s unless the player's settings give another.
TEST_F(AirshipWindowTest, TheBoxIconsHintAppearsWhenAPressStopsCountingAsItsTap)
{
    // One builder serves both passes, and the hint under test is read back from it.
    HintBuilder& builder = test::GameHintBuilder(Canvas, *Hud);
    Room({1});
    TutorialSeen(true);
    // A setting of 0 stands for none and gives the built-in delay, while 0.8 replaces it. The
    // value is set before the window opens, so the boxes are built with it.
    for (const float setting : {0.0f, 0.8f}) {
        Game::User->Settings->Set("lng_clk_a", setting, false);
        AirshipWindow* window = Open();
        ASSERT_NE(window, nullptr);
        AirshipBox& box = *window->MainContent()->Boxes()[0].Get();
        const float delay = setting == 0.0f ? AirshipBox::HINT_APPEAR_DELAY_CONST : setting;
        EXPECT_FLOAT_EQ(box.itemImageButton->LongClickDisableTime, delay);
        engine::PointerEventData click;
        // The click goes to the icon's hint component, whose hint must wait exactly as long as the
        // button takes to stop counting a press as a tap.
        box.itemImage->GetGameObject().GetComponent<HintDisplayClick>()->OnPointerClick(click);
        auto* hint = dynamic_cast<ItemProductionHint*>(builder.CurrentHint());
        ASSERT_NE(hint, nullptr);
        EXPECT_FLOAT_EQ(hint->AppearDelay(), delay) << "setting " << setting;
        Windows->CloseAllScreens();
        // The wait is much longer than after other closings here, as the next pass must read its
        // own hint and not one left from this pass.
        Frames(250);
    }
}

TEST(AirshipLoadGlowTest, TheGlowHidesAtBothEndsOfTheBar)
{
    // For a maximum of 100 the glow shows strictly between 3 and 97: both limits hide it, while
    // 3.5 and 96.5 show it. The function is static, so the test needs no window.
    const struct {
        float Value;
        bool Shown;
    } cases[] = {{0, false}, {3, false}, {3.5f, true}, {50, true}, {96.5f, true}, {97, false}, {100, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(AirshipRightLoadIntoContent::GlowShown(c.Value, 100), c.Shown) << c.Value;
    }
}

TEST_F(AirshipWindowTest, TheRatingPutsEachTopRowBeforeItsPlaceAndCupsTheFirstThree)
{
    // The player's own slot comes first with place 6, so the table has to sort by place and not by
    // slot.
    Room({6, 1, 2, 3, 4, 5});
    TutorialSeen(true);
    AirshipWindow* window = Open();
    ASSERT_NE(window, nullptr);
    AirshipRatingContent& rating = *window->RatingContent();
    // Top rows stop at the fourth place, so players 5 and 6 follow without one.
    EXPECT_EQ(Rows(rating), (std::vector<std::string>{"top 1", "player 1", "top 2", "player 2", "top 3", "player 3", "top 4",
                                "player 4", "player 5", "player 6"}));
    for (const auto& row : rating.Items()) {
        const auto* player = dynamic_cast<const AirshipRatingPlayerTableCell*>(row.Get());
        if (player == nullptr) {
            continue;
        }
        const int place = player->Player()->Place();
        SCOPED_TRACE("place " + std::to_string(place));
        EXPECT_EQ(player->_cupImage->GetGameObject().ActiveSelf(), place <= 3);
        if (place <= 3) {
            // The search includes inactive children, so the number is found even if its own object
            // is switched off.
            EXPECT_EQ(player->_cupImage->GetGameObject().GetComponentInChildren<engine::Text>(true)->GetText(), std::to_string(place));
        }
    }
}

TEST_F(AirshipWindowTest, OnlyAPlayerBelowTheTopFourScrollsTheTableToHisRow)
{
    for (int place = 1; place <= 5; ++place) {
        SCOPED_TRACE("place " + std::to_string(place));
        // The player's place goes first and the others fill the rest of 1 to 5: place 3 gives 3,
        // 1, 2, 4, 5. Each pass thus has the same five places and moves only the player.
        std::vector<int> places{place};
        for (int other = 1; other <= 5; ++other) {
            if (other != place) {
                places.push_back(other);
            }
        }
        Room(places);
        TutorialSeen(true);
        AirshipWindow* window = Open();
        ASSERT_NE(window, nullptr);
        const AirshipRatingTableCell* scrolled = window->RatingContent()->ScrolledTo();
        // ScrolledTo stays null when the table did not scroll, which is the case for places 1 to
        // 4.
        EXPECT_EQ(scrolled != nullptr, place == 5);
        Windows->CloseAllScreens();
        Frames(30);
        // Room uses the same room id each time, so a fresh airship makes the next pass start a new
        // fair instead of updating this one.
        Game::User->Airship = std::make_shared<UserAirship>(*Game::User);
    }
}

TEST_F(AirshipWindowTest, NewPlayersAddTheirRowsAndTopRowsUpToTheFourth)
{
    Room({1, 2});
    TutorialSeen(true);
    AirshipWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The same content object is read after each update, so new rows have to appear in the open
    // window without it being built again.
    AirshipRatingContent& rating = *window->RatingContent();
    EXPECT_EQ(Rows(rating), (std::vector<std::string>{"top 1", "player 1", "top 2", "player 2"}));
    window->OnTabClick(2, true);
    // A second record for the same room acts as an update: a third player brings both a top row
    // and a player row.
    Room({1, 2, 3});
    EXPECT_EQ(Rows(rating), (std::vector<std::string>{"top 1", "player 1", "top 2", "player 2", "top 3", "player 3"}));
    // Two more players add two player rows but only one top row, for the fourth place.
    Room({1, 2, 3, 4, 5});
    EXPECT_EQ(Rows(rating), (std::vector<std::string>{"top 1", "player 1", "top 2", "player 2", "top 3", "player 3", "top 4",
                                "player 4", "player 5"}));
}

TEST_F(AirshipWindowTest, RowsOfTheSamePlaceKeepTheirOrder)
{
    // Three players share place 2. Their places cannot tell them apart, so their order is followed
    // by address.
    Room({1, 2, 2, 2});
    TutorialSeen(true);
    AirshipWindow* window = Open();
    ASSERT_NE(window, nullptr);
    std::vector<const UserAirshipPlayer*> tied;
    for (const auto& row : window->RatingContent()->Items()) {
        if (const auto* player = dynamic_cast<const AirshipRatingPlayerTableCell*>(row.Get()); player != nullptr && player->Position() == 2) {
            tied.push_back(player->Player().get());
        }
    }
    // Without this check, two empty lists would compare equal and the test would prove nothing.
    ASSERT_EQ(tied.size(), 3u);
    // This is a copy of the row handles, so sorting it leaves the table's own order alone.
    std::vector<engine::Handle<AirshipRatingTableCell>> rows = window->RatingContent()->Items();
    // The sort runs three times because one that swaps equal rows might happen to restore their
    // order in a single run.
    for (int again = 0; again < 3; ++again) {
        AirshipRatingContent::SortRows(rows);
    }
    std::vector<const UserAirshipPlayer*> after;
    for (const auto& row : rows) {
        if (const auto* player = dynamic_cast<const AirshipRatingPlayerTableCell*>(row.Get()); player != nullptr && player->Position() == 2) {
            after.push_back(player->Player().get());
        }
    }
    EXPECT_EQ(after, tied);
}

} // namespace
