// The farmer pass entry: the first season starts before the window opens, the
// two-step introduction holds the window until it is read (and gives way to
// a season change), the cards by season state, and the continue window's days.

#include "game/GameStartFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/Operations/Api/Offers/OfferEntryRequest.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Static/FarmerPass/FarmerPass.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/FarmerPass/FarmerPassContinueWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassEnterWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassSeasonView.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Starts a game with three seasons, two active and the third switched off, and catches the
// season-start requests in Inits as they are queued. A test first builds the player's past with
// Seen, Running and Done, then opens the window and reads its step, texts and cards. The past has
// to be set before opening, because that is when the window decides whether to start season 1, run
// the introduction or announce a season change. Part of this state is static and outlives a test,
// so the constructor and the destructor both reset it.
class FarmerPassEnterWindowTest : public GameStartFixture {
protected:
    FarmerPassEnterWindowTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        // Loaded after StartGame so that it replaces whatever catalogue the start used. A season's
        // "action" is the offer id its start request carries: 101 for season 1, 102 for season 2.
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"},
                "40": {"id": 40, "#id": "FarmerToken"}, "44": {"id": 44, "#id": "Egg"}}})"},
            {"fp_seasons.json", R"({"1": {"id": 1, "action": 101, "active": 1}, "2": {"id": 2, "action": 102, "active": 1},
                "3": {"id": 3, "action": 103, "active": 0}})"}}));
        Frames(40);
        UseNetwork();
        // Subscribed after the start's frames, so requests from the start itself are not
        // collected. Operations of other kinds fail the cast and are skipped; matching ones are
        // copied, so the tests can read them after the operation is gone.
        _inits = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            if (const auto* init = dynamic_cast<const OfferEntryRequest*>(operation->RequestObject())) {
                Inits.push_back(*init);
            }
        });
        FarmerPassEnterWindow::ResetClassState();
        UserOfferFarmerPass::WAS_SEASON = 0;
        TutorFarmerPass::isFPMapTutor = false;
    }

    ~FarmerPassEnterWindowTest() override
    {
        // Disposed first, since the callback captures this fixture and must not be called once it
        // starts to go away.
        _inits.Dispose();
        FarmerPassEnterWindow::ResetClassState();
        UserOfferFarmerPass::WAS_SEASON = 0;
        TutorFarmerPass::isFPMapTutor = false;
    }

    // The tutorial keys the player has done.
    void Done(const std::vector<std::string>& keys)
    {
        // Each key is stored with the value 1. A key given twice is harmless, as the second simply
        // overwrites the first.
        UserSettings::Data done;
        for (const std::string& key : keys) {
            done.insert_or_assign(key, engine::json::Value(1));
        }
        // The tutorial is handed both the keys and the settings object, so the settings are
        // updated before it.
        _settings.Update(&done);
        Game::Tutor()->FarmerPass->Update(done, _settings);
    }

    // A pass seen with the given record fields; with stages it is the current one.
    static std::shared_ptr<UserOfferFarmerPass> Seen(int offerId, const std::string& fields)
    {
        // The fields are a bare list of JSON members; the id and the braces are added here. Some
        // callers drop the returned pass and need only what Update records about the season having
        // been played.
        auto pass = std::make_shared<UserOfferFarmerPass>(offerId);
        pass->Update(*engine::json::FromText<ServerOfferFarmPass>(R"({"id": )" + std::to_string(offerId) + ", " + fields + "}"));
        return pass;
    }

    // Season 1 running.
    std::shared_ptr<UserOfferFarmerPass> Running()
    {
        auto pass = Seen(101, R"("ttl": 100, "season": 1, "stp": 1, "stage": {"1": {"t": 5}})");
        // Set after Update, so the pass ends an hour from the current clock and is still running
        // for the whole test.
        pass->TimeEnd = GameTime::Now() + 3600;
        return pass;
    }

    // Null while the window is not open, which the tests use to see that it waits or has closed.
    FarmerPassEnterWindow* Entry() const { return Windows->GetOpenWindow<FarmerPassEnterWindow>(); }

    // Returns null when the window holds back for a season's start. The promise is let go here;
    // the test of the first start calls Of itself to watch it.
    FarmerPassEnterWindow* Open()
    {
        FarmerPassEnterWindow::Of().Done();
        Frames(3);
        return Entry();
    }

    static void Tap(ButtonText* button) { button->onClick().OnNext(engine::Unit{}); }

    static std::string DescOf(const FarmerPassEnterWindow& window) { return window.Desc->GetText(); }

    // The card of each season, filled once the list has come up.
    std::vector<FarmerPassSeasonView*> Cards()
    {
        // The window must be open already. The cards appear only after some time, hence the thirty
        // frames on every call.
        Frames(30);
        std::vector<FarmerPassSeasonView*> cards;
        for (auto* card : Entry()->GetGameObject().GetComponentsInChildren<FarmerPassSeasonView>()) {
            cards.push_back(card);
        }
        return cards;
    }

    FarmerPassSeasonView* CardOf(int seasonId)
    {
        for (FarmerPassSeasonView* card : Cards()) {
            // A card may exist before it has been given a season, so the season is checked before
            // its id is read.
            if (card->Season != nullptr && card->Season->Id == seasonId) {
                return card;
            }
        }
        return nullptr;
    }

    std::vector<OfferEntryRequest> Inits;

private:
    UserSettings _settings;
    engine::Disposable _inits;
};

TEST_F(FarmerPassEnterWindowTest, ANewPlayerStartsSeasonOneBeforeTheWindowOpens)
{
    // The promise is kept, not let go, because the test checks that it stays pending until the
    // season's start is answered. This player has seen no pass, which is what triggers the start.
    const engine::Promise<void> first = FarmerPassEnterWindow::Of();
    Frames(3);
    ASSERT_EQ(Inits.size(), 1U);
    EXPECT_EQ(Inits.front().OfferId, 101);
    EXPECT_EQ(Inits.front().CarOrder, 2);
    EXPECT_TRUE(FarmerPassEnterWindow::IsCheckingFirstFP());
    EXPECT_EQ(Entry(), nullptr) << "the window waits for the season's answer";
    EXPECT_TRUE(first.IsPending());

    // The second call comes while the first still waits. It must neither send another request nor
    // open a window that skips the wait.
    const engine::Promise<void> again = FarmerPassEnterWindow::Of();
    Frames(3);
    EXPECT_FALSE(again.IsPending()) << "a second opening meanwhile resolves at once";
    EXPECT_EQ(Inits.size(), 1U);
    EXPECT_EQ(Entry(), nullptr);
}

TEST_F(FarmerPassEnterWindowTest, APlayedFirstSeasonOpensTheWindowWithoutAStart)
{
    UserOfferFarmerPass::CUR_FARMER_PASS = Running();
    // With "fp_map" done the introduction is over, so only the question of starting a season is
    // left.
    Done({"fp_map"});
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Inits.empty());
}

TEST_F(FarmerPassEnterWindowTest, TheIntroductionTakesTwoStepsThenStoresItselfAndCloses)
{
    UserOfferFarmerPass::CUR_FARMER_PASS = Running();
    // "fp_b" is done but "fp_map" is not, which leaves the introduction due.
    Done({"fp_b"});
    FarmerPassEnterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurStep(), 1);
    EXPECT_FALSE(window->CanClose.Value());
    EXPECT_TRUE(window->TutorLocker->ActiveSelf());
    EXPECT_EQ(window->BtnOk->Text(), "tutor_continue");
    EXPECT_EQ(DescOf(*window), "window_fp_text1");

    // CanClose is false at this point, so Close has no effect and the same window must still be
    // there three frames later. Only the Ok button leads on.
    window->Close();
    Frames(3);
    ASSERT_EQ(Entry(), window) << "the window cannot close during the introduction";
    Tap(window->BtnOk.Get());
    Frames(2);
    EXPECT_EQ(window->CurStep(), 2);
    EXPECT_EQ(DescOf(*window), "window_fp_text2");

    // The tap on step 2 ends the introduction: the tutorial is marked complete and the window
    // closes by itself.
    Tap(window->BtnOk.Get());
    Frames(3);
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_TRUE(Game::Tutor()->FarmerPass->isFpMapInitTutorComplete());
    // Opened again to show that the completion was kept: the step is 0 and no longer 1.
    EXPECT_NE(Open(), nullptr);
    EXPECT_EQ(Entry()->CurStep(), 0) << "the introduction never runs again";
}

TEST_F(FarmerPassEnterWindowTest, WithoutAPassThePendingIntroductionLeavesOnlyTheCloseButton)
{
    // Season 1 was played and is over: the player has no pass and nothing starts.
    Seen(101, R"("ttl": 100, "res_need": 0, "season": 1)");
    FarmerPassEnterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The introduction is still pending, as Done was not called, yet it needs a pass to run, so
    // the step stays 0.
    EXPECT_EQ(window->CurStep(), 0);
    Tap(window->BtnOk.Get());
    Frames(3);
    ASSERT_EQ(Entry(), window) << "the button does nothing";
    // The close button takes a path of its own and works where Ok did nothing.
    window->BtnClose->onClick().OnNext(engine::Unit{});
    Frames(3);
    EXPECT_EQ(Entry(), nullptr);
}

TEST_F(FarmerPassEnterWindowTest, ASeasonChangeSkipsADueIntroductionAndTheWindowStillCloses)
{
    UserOfferFarmerPass::CUR_FARMER_PASS = Running();
    // Marks a season change while the introduction is still due, so both compete for this opening.
    // The change wins: the step is 0 and the window can be closed, where the introduction would
    // have locked it.
    UserOfferFarmerPass::WAS_SEASON = 1;
    FarmerPassEnterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(FarmerPassEnterWindow::WasComplete());
    EXPECT_EQ(window->CurStep(), 0);
    EXPECT_TRUE(window->CanClose.Value());
    Tap(window->BtnOk.Get());
    Frames(3);
    EXPECT_EQ(Entry(), nullptr);
}

TEST_F(FarmerPassEnterWindowTest, ASeasonChangeShowsTheSeasonCompleteTextOnce)
{
    UserOfferFarmerPass::CUR_FARMER_PASS = Running();
    UserOfferFarmerPass::WAS_SEASON = 1;
    // The one difference from the test before: with the introduction done, the season change gets
    // its own step and text.
    Done({"fp_map"});
    FarmerPassEnterWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurStep(), FarmerPassEnterWindow::COMPLETE_STEP);
    EXPECT_EQ(DescOf(*window), "window_fp_text4");
    // Already stored while the window is still open, so closing it is not what records it. The
    // next opening therefore shows step 0.
    EXPECT_TRUE(Game::Tutor()->FarmerPass->isFpMapCompleteTutorComplete());
    window->Close();
    Frames(3);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Entry()->CurStep(), 0);
}

TEST_F(FarmerPassEnterWindowTest, CardsShowEachSeasonsState)
{
    // Season 1 left unfinished at 40 %, season 2 new, season 3 switched off.
    Seen(101, R"("ttl": 100, "res_need": 50, "res_last": 20, "season": 1)");
    Done({"fp_map"});
    ASSERT_NE(Open(), nullptr);
    const FarmerPassSeasonView* left = CardOf(1);
    const FarmerPassSeasonView* fresh = CardOf(2);
    const FarmerPassSeasonView* off = CardOf(3);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(off, nullptr);

    EXPECT_EQ(left->BackPicture(), FarmerPassSeasonView::PREV_BACK);
    // From the record above: res_last 20 / res_need 50 = 0.4, drawn as the fill and written as
    // "40%".
    EXPECT_FLOAT_EQ(left->BackFill(), 0.4f);
    EXPECT_EQ(left->Prc->GetText(), "40%");
    // The blue button belongs to a season left unfinished, the green one to a season not played
    // yet.
    EXPECT_EQ(left->BtnPicture(), FarmerPassSeasonView::BLUE_BUTTON);
    EXPECT_TRUE(left->Clickable());

    EXPECT_EQ(fresh->BackPicture(), FarmerPassSeasonView::ACTIVE_BACK);
    EXPECT_EQ(fresh->BtnPicture(), FarmerPassSeasonView::GREEN_BUTTON);
    EXPECT_TRUE(fresh->Clickable());

    // Season 3 has "active": 0, so its card carries the coming-soon text, no background and no
    // click.
    EXPECT_EQ(off->Title->GetText(), "soon_in_game");
    EXPECT_TRUE(off->BackPicture().empty());
    EXPECT_FALSE(off->Clickable());
}

TEST_F(FarmerPassEnterWindowTest, WhileAPassExistsNoCardOffersAButton)
{
    UserOfferFarmerPass::CUR_FARMER_PASS = Running();
    Done({"fp_map"});
    ASSERT_NE(Open(), nullptr);
    const std::vector<FarmerPassSeasonView*> cards = Cards();
    // Must be exact: with an empty list the loop below would check nothing and pass.
    ASSERT_EQ(cards.size(), 3U);
    for (const FarmerPassSeasonView* card : cards) {
        EXPECT_FALSE(card->Clickable()) << card->Season->Id;
    }
}

TEST_F(FarmerPassEnterWindowTest, TappingANewSeasonsCardStartsIt)
{
    // A finished season 1 with no running pass. Opening then sends no start of its own, and season
    // 2's card is free to be tapped.
    Seen(101, R"("ttl": 100, "res_need": 0, "season": 1)");
    Done({"fp_map"});
    ASSERT_NE(Open(), nullptr);
    FarmerPassSeasonView* card = CardOf(2);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->Clickable());
    card->Btn->onClick().OnNext(engine::Unit{});
    Frames(3);
    // One request in total, so opening the window sent none and the tap sent one. It carries offer
    // 102, the action of season 2, and not the season's id.
    ASSERT_EQ(Inits.size(), 1U);
    EXPECT_EQ(Inits.front().OfferId, 102);
    EXPECT_EQ(Inits.front().CarOrder, 2);
}

// Season 1 left unfinished, continued for `price`, with `held` of the price's item.
class FarmerPassContinueWindowTest : public FarmerPassEnterWindowTest {
protected:
    FarmerPassContinueWindow* OpenFor(int itemId, int price, int held)
    {
        Seen(101, R"("ttl": 100, "res_need": 50, "res_last": 20, "season": 1, "init_tm": 90000, "init_its": {"id": )"
                + std::to_string(itemId) + R"(, "cnt": )" + std::to_string(price) + "}");
        // Sets how many of the price's own item the player holds, so the same helper serves coins
        // and other items alike.
        const std::map<int, int> counts{{itemId, held}};
        Game::User->Items->Update(&counts, 1);
        // Opened by the season's id, 1, while the record above and the request sent later use the
        // offer's id, 101.
        FarmerPassContinueWindow::Of(1).Done();
        Frames(3);
        return Windows->GetOpenWindow<FarmerPassContinueWindow>();
    }
};

TEST_F(FarmerPassContinueWindowTest, EnoughOfThePriceContinuesTheSeason)
{
    // 500 held against a price of 200. Continuing sends the same kind of request as a first start,
    // for the season's offer.
    FarmerPassContinueWindow* window = OpenFor(1, 200, 500);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Prc->GetText(), "40%");
    window->Buy();
    Frames(3);
    ASSERT_EQ(Inits.size(), 1U);
    EXPECT_EQ(Inits.front().OfferId, 101);
}

TEST_F(FarmerPassContinueWindowTest, TooFewCoinsSendNothingAndOpenNoAlert)
{
    FarmerPassContinueWindow* window = OpenFor(1, 200, 50);
    ASSERT_NE(window, nullptr);
    window->Buy();
    Frames(3);
    EXPECT_TRUE(Inits.empty());
    EXPECT_EQ(Windows->GetOpenWindow<ResourcesAlertWindow>(), nullptr) << "the coins go to the bank alone";
}

TEST_F(FarmerPassContinueWindowTest, TooFewOfAnotherItemOpenTheMissingResourcesAlert)
{
    // One of three of an item that is not money, so the missing amount is shown in the alert and
    // no request goes out.
    FarmerPassContinueWindow* window = OpenFor(44, 3, 1);
    ASSERT_NE(window, nullptr);
    window->Buy();
    Frames(3);
    EXPECT_TRUE(Inits.empty());
    EXPECT_NE(Windows->GetOpenWindow<ResourcesAlertWindow>(), nullptr);
}

TEST(FarmerPassContinueWindowDaysTest, AnyPartOfADayCountsAsADay)
{
    // Seconds are rounded up to whole days: 86400 is exactly 1, one second more makes 2, and 3 *
    // 86400 - 5 = 259195 still counts as 3. Zero stays 0, so nothing left is not shown as a day.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {86400, 1}, {86401, 2}, {3 * 86400 - 5, 3}};
    for (const auto& [seconds, days] : cases) {
        EXPECT_EQ(FarmerPassContinueWindow::DaysOf(seconds), days) << seconds;
    }
}

} // namespace
