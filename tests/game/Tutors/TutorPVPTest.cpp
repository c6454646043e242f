// The PvP airship tutorial kept by the controller: the settings flags it
// follows, and its pages over the rating and airship windows, shown only
// while a contest slot runs and the player's airship waits.

#include "game/GameStartFixture.h"

#include "Core/GameTime.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorPVP.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Pvp2/PVPAirshipWindowTutor.h"
#include "UI/Screens/Pvp2/PvpAirshipWindow.h"
#include "UI/Screens/Pvp2/PvpRatingWindow.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPOrder.h"
#include "User/PvP/UserPVPPlayer.h"
#include "User/PvP/UserPVPTime.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Plays the PvP airship tutorial in a started game against a contest built by hand. The fixture
// sets the server time, opens a one-hour slot and enters the player with one order on offer and
// nothing loaded, the state in which pages may show. The tests then open the rating and airship
// windows, close the pages that come and follow TutorPVP::Step. That step is static and outlives a
// test, so it is reset both before and after each one.
constexpr std::int64_t PVP_NOW = 1'700'000'000;

// Gives out the fixture's contest by reference, not a copy, so a slot or order changed in the
// middle of a test is seen without installing the features again.
class ContestFeatures : public MapObjectFeatures {
public:
    explicit ContestFeatures(UserPVP& contest) : _contest(contest) {}
    UserPVP* PVP() const override { return &_contest; }

private:
    UserPVP& _contest;
};

class TutorPVPTest : public GameStartFixture {
protected:
    TutorPVPTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        UseNetwork();
        GameTime::UpdateFromServer(PVP_NOW);
        TutorPVP::Step = 0;
        SlotStartsIn(0);
        Contest.Offer = std::make_shared<UserPVPOffer>();
        Player = std::make_shared<UserPVPPlayer>(1, Contest.Offer.get());
        Player->User = Game::User;
        Contest.Offer->Players.push_back(Player);
        Contest.Offer->Orders.push_back(std::make_shared<UserPVPOrder>(1, Contest.Offer.get()));
        MapObjectFeatures::SetInstance(std::make_unique<ContestFeatures>(Contest));
    }
    ~TutorPVPTest() override
    {
        // The installed features refer to Contest, so they are removed here while it still exists:
        // the fixture's members are destroyed only after this body has run.
        MapObjectFeatures::SetInstance(nullptr);
        TutorPVP::Step = 0;
    }

    // Replaces the whole list of slots, so one slot exists at a time. The end stays at PVP_NOW +
    // 3600 whatever the start: 0 gives a slot already running, 60 one that begins a minute from
    // now. Both times, about 1.7 billion, fit a 32-bit int.
    void SlotStartsIn(int seconds)
    {
        ServerSchedule slot;
        slot.Id = 1;
        slot.StartTime = static_cast<int>(PVP_NOW + seconds);
        slot.EndTime = static_cast<int>(PVP_NOW + 3600);
        Contest.AllTimes = {std::make_shared<UserPVPTime>(slot)};
    }
    static TutorPVP& Pvp() { return Game::Tutor()->PvP(); }
    PVPAirshipWindowTutor* Page() const { return Windows->GetOpenWindow<PVPAirshipWindowTutor>(); }
    // Closes the tutorial page shown and lets the next one come.
    void ClosePage()
    {
        ASSERT_NE(Page(), nullptr);
        Page()->Close();
        Frames(30);
    }

    UserPVP Contest;
    std::shared_ptr<UserPVPPlayer> Player;
};

TEST_F(TutorPVPTest, TheSettingsSetOnlyTheFlagsTheyHold)
{
    // One tutor takes all the rows in turn, so their order matters. The second row names none of
    // the flags and must find those of the first unchanged; the third clears them with 0 and null,
    // and its 0.5 does not count as set. The last row sets its flag from a string and leaves the
    // other two cleared.
    TutorPVP tutor;
    const struct {
        const char* Settings;
        bool Pvp;
        bool Pvp2;
        bool Pvp2Tutor;
    } cases[] = {
        {R"({"pvpTutor": 1, "pvp2Tutor": "2"})", true, false, true},
        {R"({"other": 1})", true, false, true},
        {R"({"pvpTutor": 0, "pvpTutor2": 0.5, "pvp2Tutor": null})", false, false, false},
        {R"({"pvpTutor2": "1"})", false, true, false},
    };
    for (const auto& c : cases) {
        const auto data = engine::json::FromText<UserSettings::Data>(c.Settings);
        ASSERT_TRUE(data.has_value()) << c.Settings;
        tutor.Update(*data);
        EXPECT_EQ(tutor.pvpTutor, c.Pvp) << c.Settings;
        EXPECT_EQ(tutor.pvpTutor2, c.Pvp2) << c.Settings;
        EXPECT_EQ(tutor.WasPVP2Tutor(), c.Pvp2Tutor) << c.Settings;
    }
}

TEST_F(TutorPVPTest, ThePagesRunOverTheRatingTheAirshipAndTheRatingAgainThenItIsSaved)
{
    PvpRatingWindow* rating = PvpRatingWindow::Of();
    ASSERT_NE(rating, nullptr);
    Frames(5);
    EXPECT_EQ(TutorPVP::Step, 1) << "the rating window asked for page 1";
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->ratingWindow.Get(), rating);
    ClosePage();
    EXPECT_EQ(TutorPVP::Step, 2);

    PvpAirshipWindow* airship = PvpAirshipWindow::Of();
    ASSERT_NE(airship, nullptr);
    Frames(5);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->airWindow.Get(), airship);
    ClosePage();
    // Closing the page over the airship window moves the step from 2 straight to 5 and brings the
    // rating window back, so the next page is there without opening anything.
    EXPECT_EQ(TutorPVP::Step, 5);
    ASSERT_NE(Page(), nullptr) << "page 5 over the rating window again";
    EXPECT_EQ(Page()->ratingWindow.Get(), rating);
    EXPECT_FALSE(rating->IsMinimized());
    EXPECT_FALSE(Pvp().WasPVP2Tutor());
    ClosePage();
    EXPECT_TRUE(Pvp().WasPVP2Tutor());
    EXPECT_TRUE(WasQueued("flash"));
    EXPECT_EQ(Game::User->Settings->GetInt("pvp2Tutor"), 0) << "sent, not kept locally";
}

// The player's way: the load button borrowed by page 1 opens the airship
// window before its added click closes the page.
TEST_F(TutorPVPTest, TheLoadButtonOfPageOneLeadsToPageTwoOverTheAirshipWindowItOpens)
{
    PvpRatingWindow* rating = PvpRatingWindow::Of();
    ASSERT_NE(rating, nullptr);
    Frames(5);
    ASSERT_NE(Page(), nullptr);
    ASSERT_TRUE(rating->btnLoad);
    // Raises the click on the button's own stream, so the window's handler and the one added by
    // the page both run, as for a real tap. The frames after it let page 1 finish closing and page
    // 2 appear.
    rating->btnLoad->onClick().OnNext(engine::Unit{});
    Frames(30);
    PvpAirshipWindow* airship = Windows->GetOpenWindow<PvpAirshipWindow>();
    ASSERT_NE(airship, nullptr);
    EXPECT_EQ(TutorPVP::Step, 2);
    ASSERT_NE(Page(), nullptr) << "page 2 over the airship window";
    EXPECT_EQ(Page()->airWindow.Get(), airship);
    EXPECT_EQ(Page()->ratingWindow.Get(), nullptr);
}

// Each row spoils one condition of the state in which a page would show. The step must also stay
// as the row set it, since a step moved without a page would lose that page for the player.
TEST_F(TutorPVPTest, NoPageShowsWithoutAStartedSlotAWaitingAirshipOrOnPagesInBetween)
{
    const struct {
        const char* Why;
        int StartsIn;
        int Orders;
        int Step;
        bool Saved;
    } cases[] = {
        {"slot not started", 60, 0, 0, false},
        {"airship loaded", 0, 2, 0, false},
        {"first page still open", 0, 0, 1, false},
        {"last page", 0, 0, 5, false},
        {"already saved", 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SlotStartsIn(c.StartsIn);
        Player->AirshipOrders.clear();
        // With 0 orders the airship stays empty and waiting; the "airship loaded" row puts 2 of
        // the offer's order aboard.
        if (c.Orders > 0) {
            Player->AirshipOrders.emplace_back(Contest.Offer->Orders.front(), c.Orders);
        }
        TutorPVP::Step = c.Step;
        Pvp().pvp2Tutor = c.Saved;
        // Both windows are opened because each can ask for a page of its own.
        PvpRatingWindow* rating = PvpRatingWindow::Of();
        PvpAirshipWindow* airship = PvpAirshipWindow::Of();
        Frames(5);
        EXPECT_EQ(Page(), nullptr) << c.Why;
        EXPECT_EQ(TutorPVP::Step, c.Step) << c.Why;
        // The casts give the braced list a single element type, which two different window
        // pointers would not. The airship window, opened last, closes first, and the frames below
        // let both go before the next row.
        for (AbstractWindow* window : {static_cast<AbstractWindow*>(airship), static_cast<AbstractWindow*>(rating)}) {
            if (window != nullptr) {
                window->Close();
            }
        }
        Frames(30);
    }
}

} // namespace
