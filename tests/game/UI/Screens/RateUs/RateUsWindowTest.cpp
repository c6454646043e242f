// The rate-us window: five stars go to the store, fewer open a feedback form
// that sends only with both fields filled, and the rating is stored at the
// first press of the action button.

#include "game/GameStartFixture.h"

#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/RateUs/RateUsWindow.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

namespace {

// Opens the window through RateUsWindow::Of with three callbacks that each append a line to
// Journal, so a test checks which of them ran and in what order. The tests press the one action
// button or call the window's methods, then read the effect from the nodes under Content/Panel and
// from the rating in the player's settings.
class RateUsWindowTest : public GameStartFixture {
protected:
    RateUsWindowTest()
    {
        BuildMainScene();
        UseSettings(Settings());
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        UseNetwork();
    }

    RateUsWindow* Open()
    {
        // The callbacks write to Journal through this, so the window must not fire them once the
        // fixture is gone.
        RateUsWindow* window = RateUsWindow::Of([this] { Journal.push_back("store"); },
            [this](int stars, const std::string& email, const std::string& message) {
                Journal.push_back("feedback " + std::to_string(stars) + " " + email + " " + message);
            },
            [this] { Journal.push_back("exit"); });
        Frames(2);
        return window;
    }
    static bool Shown(const RateUsWindow& window, const std::string& path)
    {
        // A missing node counts as not shown, so a mistyped path would satisfy an EXPECT_FALSE.
        // The tests therefore also expect the same path to be shown at another moment.
        engine::GameObject* node = window.GetGameObject().Find("Content/Panel/" + path);
        return node != nullptr && node->ActiveSelf();
    }
    // One button serves both steps: it first rates and, once the form is open, sends.
    static engine::Button& Action(const RateUsWindow& window)
    {
        return *window.GetGameObject().Find("Content/Panel/sendBtn")->GetComponent<engine::Button>();
    }
    static int Stored() { return Game::User->Settings->RateUs(); }

    std::vector<std::string> Journal;
};

TEST_F(RateUsWindowTest, FiveStarsGoToTheStoreAndTheWindowIsNotShownAgain)
{
    RateUsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SetStars(5);
    EXPECT_TRUE(Shown(*window, "rateContent/happyPig"));
    window->SetStars(2);
    EXPECT_FALSE(Shown(*window, "rateContent/happyPig")) << "fewer stars hide the happy pig again";
    window->SetStars(5);
    Action(*window).OnClick().OnNext({});
    EXPECT_EQ(Stored(), 5);
    EXPECT_TRUE(window->WasClose());
    // The window exits before the store callback runs; on the feedback way the order is the
    // reverse, feedback and then exit.
    EXPECT_EQ(Journal, (std::vector<std::string>{"exit", "store"}));
    EXPECT_FALSE(RateUsWindow::ShowRateUs());
}

TEST_F(RateUsWindowTest, FewerStarsOpenAFeedbackFormThatSendsOnlyWhenFilled)
{
    RateUsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Action(*window).OnClick().OnNext({});
    // A press without a star stores 0 but leaves the star page up, so the player can still choose.
    EXPECT_EQ(Stored(), 0) << "no star: stored as 0";
    EXPECT_TRUE(Shown(*window, "rateContent"));

    window->SetStars(3);
    Action(*window).OnClick().OnNext({});
    EXPECT_EQ(Stored(), 3);
    EXPECT_FALSE(Shown(*window, "rateContent"));
    EXPECT_TRUE(Shown(*window, "sendEmail"));
    EXPECT_FALSE(Action(*window).Interactable());
    window->Email()->SetText("me@example.org");
    EXPECT_FALSE(Action(*window).Interactable()) << "the message is still empty";
    window->Comment()->SetText("More cows");
    EXPECT_TRUE(Action(*window).Interactable());
    Action(*window).OnClick().OnNext({});
    EXPECT_EQ(Journal, (std::vector<std::string>{"feedback 3 me@example.org More cows", "exit"}));
    EXPECT_TRUE(window->WasClose());
}

TEST_F(RateUsWindowTest, TheStandardFeedbackThanksThePlayerAndIsAskedOnlyOnce)
{
    // ShowRateUs brings its own callbacks, so Journal stays empty here and the thanks show up as
    // an InfoScreen.
    ASSERT_TRUE(RateUsWindow::ShowRateUs());
    Frames(2);
    auto* window = Windows->GetOpenWindow<RateUsWindow>();
    ASSERT_NE(window, nullptr);
    window->SetStars(1);
    window->Rate();
    window->Email()->SetText("me@example.org");
    window->Comment()->SetText("Too slow");
    window->Send();
    Frames(2);
    EXPECT_NE(Windows->GetOpenWindow<InfoScreen>(), nullptr);
    EXPECT_FALSE(RateUsWindow::ShowRateUs());
}

} // namespace
