// The online bonus tutorial: one step per reached box, counted in
// "tutor_play" as the online bonus window opens, until the settings record's
// number of steps; an offer with every box opened ends it unsaved.

#include "game/Tutors/FeatureTutorFixture.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Tutors/TutorOfferOnline.h"
#include "UI/Screens/OnlineBonus/OnlineBonusWindow.h"
#include "User/Offers/UserOfferOnlineBonus.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the online bonus tutorial against an offer whose box states the tests set by hand. The
// constructor puts that offer into the player's list and keeps a second pointer to it, so
// SetStatuses changes the very object the tutorial finds there. The tests set statuses, start the
// tutorial on the shown farm, then read the thought, the hold on the character and the
// "tutor_play" flag.
class TutorOfferOnlineTest : public FeatureTutorFixture {
protected:
    TutorOfferOnlineTest()
    {
        Game::User->Offers = std::make_shared<UserOffers>();
        Offer = std::make_shared<UserOfferOnlineBonus>(7);
        Game::User->Offers->All.push_back(Offer);
    }
    // Boxes numbered from 1, a minute apart; the update raises the offer's change.
    void SetStatuses(const std::vector<std::string>& statuses)
    {
        // The ordered object keeps the boxes in the order given, where a sorted one would put "10"
        // before "2". Two statuses give the keys "1" and "2" with "tm" 60 and 120.
        nlohmann::ordered_json tasks = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            tasks[std::to_string(i + 1)] = {{"s", statuses[i]}, {"tm", 60 * (i + 1)}};
        }
        Offer->Update({{"tasks", tasks}});
    }
    void OpenAndCloseBonusWindow()
    {
        auto* window = Windows->ScreenChange<OnlineBonusWindow>();
        ASSERT_NE(window, nullptr);
        window->Close();
        Frames(30);
    }

    std::shared_ptr<UserOfferOnlineBonus> Offer;
};

TEST_F(TutorOfferOnlineTest, EachReachedBoxIsAStepUntilTheBonusWindowHasOpenedTwice)
{
    SetStatuses({"active", "closed"});
    ShowFarm();
    Tutor->AddTutorAndStart(std::make_shared<TutorOfferOnline>());
    EXPECT_EQ(Thought(), "tutor_online_text_1");
    EXPECT_TRUE(Held());

    OpenAndCloseBonusWindow();
    EXPECT_EQ(Flag("tutor_play"), 1);
    EXPECT_TRUE(Tutor->TutorsHasType<TutorOfferOnline>()) << "it waits for the next box";
    EXPECT_EQ(Thought(), "");
    EXPECT_FALSE(Held());
    Tutor->OnTutorsCheck.Invoke();
    EXPECT_EQ(Thought(), "") << "the first box, already shown, brings no step again";

    SetStatuses({"end", "active"});
    EXPECT_EQ(Thought(), "tutor_online_text_2");
    // The same statuses once more must not count as another box: after both updates, one window
    // opening moves the flag from 1 to 2.
    SetStatuses({"end", "active"});
    OpenAndCloseBonusWindow();
    EXPECT_EQ(Flag("tutor_play"), 2);
    EXPECT_FALSE(Tutor->TutorsHasType<TutorOfferOnline>());
}

TEST_F(TutorOfferOnlineTest, AnOfferWithNothingLeftToOpenOrNoOfferEndsItUnsaved)
{
    ShowFarm();
    SetStatuses({"end", "end"});
    Tutor->AddTutorAndStart(std::make_shared<TutorOfferOnline>());
    EXPECT_FALSE(Tutor->TutorsHasType<TutorOfferOnline>());

    // The fixture's own pointer keeps the offer alive, but the player's list is now empty.
    Game::User->Offers->All.clear();
    Tutor->AddTutorAndStart(std::make_shared<TutorOfferOnline>());
    EXPECT_FALSE(Tutor->TutorsHasType<TutorOfferOnline>());
    // Asks for the key itself, because a stored 0 would be a write too.
    EXPECT_FALSE(Game::User->Settings->Contains("tutor_play"));
}

} // namespace
