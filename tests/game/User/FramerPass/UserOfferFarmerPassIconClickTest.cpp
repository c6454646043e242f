// The pass icon's tap, or the game's call, picks the pass's window by the
// state of the pass: the season entry, the pass itself, the premium offer,
// or taking the prizes of a finished or timed-out pass.

#include "game/GameStartFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetThresholdOperation.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Static/Bank/UserBankItem.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "UI/Screens/FarmerPass/FarmerPassWindow.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Gives a window root just a RectTransform and a CanvasGroup. The tests look at which windows open
// and not at their content, so one bare template serves all four window names.
void PlainWindowTemplate(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root);
    root.AddComponent<engine::CanvasGroup>();
}

// Starts the game on the main scene, then taps the icon and compares two results: the classes of
// the open windows and the prize claims put in the operation queue. Pass() sets up the state to
// tap on, Click() runs the tap and some frames, and SentClaims() turns the recorded claims into
// plain numbers.
class UserOfferFarmerPassIconClickTest : public GameStartFixture {
protected:
    UserOfferFarmerPassIconClickTest()
    {
        for (const char* name : {"FarmerPassWindow", "FarmerPassEnterWindow", "FarmerPassPremiumThresholdsWindow",
                 "FarmerPassContinueWindow"}) {
            engine::Resources::Register(std::string("Windows/") + name, PlainWindowTemplate);
        }
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        // The pass tutorials are played: the entry's introduction would hold its window open.
        UserSettings::Data done;
        done.insert_or_assign("fp_n_tut_1", engine::json::Value(1));
        _settings.Update(&done);
        // The tutorial controller is given the same data as the settings, so both agree that the
        // introduction was played.
        Game::Tutor()->FarmerPass->Update(done, _settings);
        UseNetwork();
        // Subscribed after the game has started, so operations queued during the start are not
        // recorded as claims.
        _claims = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            if (const auto* claim = dynamic_cast<const OfferGetThresholdRequest*>(operation->RequestObject())) {
                Claims.push_back(*claim);
            }
        });
    }

    ~UserOfferFarmerPassIconClickTest() override
    {
        // Ends the callback before Claims is destroyed, then empties the static pass state and the
        // registered templates, which outlive the fixture.
        _claims.Dispose();
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        UserOfferFarmerPass::ALL_FARMER_PASS.clear();
        engine::Resources::Clear();
    }

    // A current pass with a taken free prize, a free one and a premium one.
    static std::shared_ptr<UserOfferFarmerPass> Pass(bool running)
    {
        // The stages make the new pass the current one, so a test may drop the returned pointer.
        // Prize 1 is marked taken by "end", which leaves free prize 2 and premium prize 3.
        auto pass = std::make_shared<UserOfferFarmerPass>(7);
        pass->Update(*engine::json::FromText<ServerOfferFarmPass>(
            R"({"id": 7, "stp": 1, "stage": {"1": {"t": 0, "end": 1}, "2": {"t": 5}, "3": {"t": 9, "prm": 1}}})"));
        // One second in the past is enough for a timed-out pass.
        pass->TimeEnd = GameTime::Now() + (running ? 3600 : -1);
        pass->premiumPos = std::make_shared<UserBankItem>(3, "fp");
        return pass;
    }

    Strings OpenClasses() const
    {
        Strings classes;
        for (AbstractWindow* window : Windows->OpenWindows()) {
            classes.push_back(window->ClassName());
        }
        return classes;
    }

    Strings Click(bool byUser)
    {
        // The empty failure handler takes a rejected promise quietly, because the tests judge a
        // tap by its windows and claims. The frames run before the windows are read.
        UserOfferFarmerPass::onIconClick(byUser).Done([] {}, [](const std::exception_ptr&) {});
        Frames(5);
        return OpenClasses();
    }

    // The pass's claims sent, as (offer id, threshold id, close).
    std::vector<std::vector<int>> SentClaims() const
    {
        std::vector<std::vector<int>> sent;
        for (const OfferGetThresholdRequest& claim : Claims) {
            // Claiming all prizes of pass 7 and closing it reads {7, 0, 1}: threshold id 0 means
            // that no single prize is named.
            sent.push_back({claim.OfferId, claim.ThresholdId, claim.Close});
        }
        return sent;
    }

    std::vector<OfferGetThresholdRequest> Claims;

private:
    engine::Disposable _claims;
    UserSettings _settings;
};

TEST_F(UserOfferFarmerPassIconClickTest, WithTheWindowClosedTheUsersTapOpensThePassAndTheGamesTheEntry)
{
    EXPECT_EQ(Click(true), Strings{"FarmerPassEnterWindow"}) << "without a pass";
    // Everything is closed between taps, so the next list shows just what that tap opened.
    Windows->CloseAllScreens();
    Frames(5);

    Pass(true);
    // A call from the game opens the entry even though a pass is running. The user's tap on the
    // same pass, below, opens the pass window.
    EXPECT_EQ(Click(false), Strings{"FarmerPassEnterWindow"});
    Windows->CloseAllScreens();
    Frames(5);
    EXPECT_EQ(Click(true), Strings{"FarmerPassWindow"});
    EXPECT_TRUE(FarmerPassWindow::isAtFarmerPass());
}

TEST_F(UserOfferFarmerPassIconClickTest, WithTheWindowOpenAFreePrizeLeftOpensTheEntry)
{
    Pass(true);
    // Opens the pass window directly. The tap then adds the entry to it instead of replacing it,
    // because free prize 2 has not been taken.
    FarmerPassWindow::Of();
    Frames(5);
    EXPECT_EQ(Click(true), (Strings{"FarmerPassWindow", "FarmerPassEnterWindow"}));
}

TEST_F(UserOfferFarmerPassIconClickTest, OnlyPremiumPrizesLeftOfferThePremiumPassUntilItIsBought)
{
    auto pass = Pass(true);
    // With prize 2 taken, only premium prize 3 is left, and the tap offers the purchase.
    pass->thresholds.at(2)->setEnd();
    EXPECT_EQ(Click(true), Strings{"FarmerPassPremiumThresholdsWindow"});
    Windows->CloseAllScreens();
    Frames(5);

    pass->SetPremiusBought(true);
    EXPECT_EQ(Click(true), Strings{"FarmerPassWindow"});
    // The window from the tap before is still open, so this tap follows the other branch and adds
    // the entry.
    EXPECT_EQ(Click(true), (Strings{"FarmerPassWindow", "FarmerPassEnterWindow"})) << "with the pass window open";
    // An untaken prize on a running pass is not claimed by a tap.
    EXPECT_TRUE(Claims.empty());
}

TEST_F(UserOfferFarmerPassIconClickTest, AFinishedOrTimedOutPassTakesAllItsPrizesAndCloses)
{
    auto pass = Pass(false);
    // No window opens even though prizes 2 and 3 are untaken: a pass whose time is over sends its
    // claim instead.
    EXPECT_TRUE(Click(true).empty()) << "the time is over: the prizes are taken first";
    EXPECT_EQ(SentClaims(), (std::vector<std::vector<int>>{{7, 0, 1}}));
    // Emptied so that the next comparison sees the second pass's claim alone.
    Claims.clear();

    // This pass still has an hour to run. It counts as finished because all three prizes are
    // taken, and it sends the same closing claim.
    auto finished = Pass(true);
    finished->thresholds.at(2)->setEnd();
    finished->thresholds.at(3)->setEnd();
    EXPECT_TRUE(Click(true).empty());
    EXPECT_EQ(SentClaims(), (std::vector<std::vector<int>>{{7, 0, 1}}));
    EXPECT_EQ(Click(false), Strings{"FarmerPassEnterWindow"}) << "the game's call on a finished pass";
}

} // namespace
