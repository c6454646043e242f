// The pass track and its rows: opening while tokens fly, the bar shares with
// equal needs, the opening animation from the old token count, the premium
// look following the purchase, the close at the pass's end and the input lock
// of an entity flight.

#include "game/GameStartFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/FarmerPass/FarmerPassItemView.h"
#include "UI/Screens/FarmerPass/FarmerPassWindow.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the pass track from opening to close and checks its rows, animation, locks and premium
// look. Two numbers steer it: the tokens held by the user and the count the pass last animated to.
// When they are equal the track opens still, and when the held count is higher the bars run from
// the old count to the new one. Tests set both, open the track, let frames pass and then find rows
// by threshold id.
constexpr int TOKEN = 40;

// The least a window root needs here, a rect and a canvas group, so a test can put another window
// on the screen without a real layout.
void PlainWindowTemplate(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root);
    root.AddComponent<engine::CanvasGroup>();
}

// Holds a running pass with needs 4, 8, 8 and 12, the last one premium. The expected fills and
// states in the tests follow from these numbers, so a change to them changes the tables too.
class FarmerPassWindowTest : public GameStartFixture {
protected:
    FarmerPassWindowTest()
    {
        engine::Resources::Register("Windows/FarmerPassEnterWindow", PlainWindowTemplate);
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Game::Static = std::make_shared<StaticData>();
        // The id 40 must equal TOKEN: the catalogue entry names the token item, and Hold and the
        // drop calls count that same id. The other three entries belong to the further counters on
        // the top bar.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"40": {"id": 40, "#id": "FarmerToken"},
            "41": {"id": 41, "#id": "FarmerDoubleToken"}, "42": {"id": 42, "#id": "FarmerCarOrder"},
            "43": {"id": 43, "#id": "FarmerTrain"}}})"}}));
        Frames(40);
        UserSettings::Data done;
        done.insert_or_assign("fp_n_tut_1", engine::json::Value(1));
        _settings.Update(&done);
        Game::Tutor()->FarmerPass->Update(done, _settings);
        // Thresholds 2 and 3 need the same count: the interval between them is empty.
        Pass = std::make_shared<UserOfferFarmerPass>(7);
        Pass->Update(*engine::json::FromText<ServerOfferFarmPass>(
            R"({"id": 7, "stp": 1, "stage": {"1": {"t": 4}, "2": {"t": 8}, "3": {"t": 8}, "4": {"t": 12, "prm": 1}}})"));
        Pass->TimeEnd = GameTime::Now() + 3600;
        UserOfferFarmerPass::CUR_FARMER_PASS = Pass;
    }

    ~FarmerPassWindowTest() override
    {
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        UserOfferFarmerPass::ALL_FARMER_PASS.clear();
        // The registered template is global as well, so it is removed along with the passes.
        engine::Resources::Clear();
    }

    // Sets the count and does not add to it: the table of bar fills goes from 8 down to 7 between
    // two cases.
    static void Hold(int count)
    {
        const std::map<int, int> counts{{TOKEN, count}};
        Game::User->Items->Update(&counts, 1);
    }

    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    // Looks the window up afresh on each call and gives null when no track is open, so a closed
    // track is not mistaken for a live one.
    FarmerPassWindow* Track() const { return Windows->GetOpenWindow<FarmerPassWindow>(); }

    // Searches by threshold id because the scroll view reuses its rows, so a row's place in the
    // list says little about what it shows. Rows without a threshold are skipped, and null means
    // that no row shows this id now.
    static FarmerPassItemView* Row(int thresholdId)
    {
        for (FarmerPassItemView* view : FarmerPassWindow::ScrollItems()) {
            if (view->Threshold() != nullptr && view->Threshold()->Id == thresholdId) {
                return view;
            }
        }
        return nullptr;
    }

    // Opens the track with `tokens` held and already shown, so nothing animates.
    FarmerPassWindow* OpenStill(int tokens)
    {
        Hold(tokens);
        Pass->wasLastAnimTokens = tokens;
        FarmerPassWindow::Of();
        Frames(5);
        return Track();
    }

    std::shared_ptr<UserOfferFarmerPass> Pass;

private:
    UserSettings _settings;
};

TEST_F(FarmerPassWindowTest, RowsFillTheirBarsWithoutNaNWhenTwoThresholdsNeedTheSameCount)
{
    struct Case {
        int tokens;
        int threshold;
        float left, center, right;
        int state;
    };
    // Each half-bar covers half the way to the neighbouring threshold. For row 2 the way from 4 to
    // 8 has its middle at 6, so 7 tokens fill the left half by (7 - 6) / (8 - 6) = 0.5. For row 4
    // the middle of 8 to 12 is 10, so 10 tokens give 0 and 11 give 0.5. Between rows 2 and 3 the
    // width is 0, where a plain division would give NaN.
    const Case cases[] = {
        {8, 1, 1, 1, 1, FarmerPassItemView::STATE_REACHED},
        {8, 2, 1, 1, 1, FarmerPassItemView::STATE_REACHED}, // the empty interval to 3 counts as full
        {8, 3, 1, 1, 0, FarmerPassItemView::STATE_REACHED},
        {8, 4, 0, 0, 0, FarmerPassItemView::STATE_BELOW},
        {7, 2, 0.5f, 0, 0, FarmerPassItemView::STATE_BELOW},
        {7, 3, 0, 0, 0, FarmerPassItemView::STATE_BELOW}, // not reached: its empty half-bar stays empty
        {10, 4, 0, 0, 0, FarmerPassItemView::STATE_BELOW},
        {11, 4, 0.5f, 0, 0, FarmerPassItemView::STATE_BELOW},
    };
    for (const Case& c : cases) {
        ASSERT_NE(OpenStill(c.tokens), nullptr);
        const FarmerPassItemView* row = Row(c.threshold);
        ASSERT_NE(row, nullptr) << c.threshold;
        const std::string label = std::to_string(c.tokens) + " tokens, row " + std::to_string(c.threshold);
        EXPECT_FLOAT_EQ(row->LeftFill(), c.left) << label;
        EXPECT_FLOAT_EQ(row->CenterFill(), c.center) << label;
        EXPECT_FLOAT_EQ(row->RightFill(), c.right) << label;
        EXPECT_EQ(row->State(), c.state) << label;
        // Each case closes its track and lets it go, so the next one opens a new window with its
        // own token count.
        Track()->Close();
        Frames(40);
    }
}

// The scroll view hands a row that showed the end to a threshold coming into sight.
TEST_F(FarmerPassWindowTest, ARowReusedAfterTheEndShowsNoDoor)
{
    ASSERT_NE(OpenStill(8), nullptr);
    FarmerPassItemView* end = Row(FarmerPassItemView::END_ROW_ID);
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(end->Door && end->Door->GetGameObject().ActiveSelf());
    // Hands the end row a real threshold directly, as reuse would. The row keeps its active flags
    // from before, so SetData has to switch both door parts off itself.
    end->SetData(Pass->thresholds.at(1));
    EXPECT_FALSE(end->Door->GetGameObject().ActiveSelf());
    EXPECT_FALSE(end->DoorBack->GetGameObject().ActiveSelf());
}

TEST_F(FarmerPassWindowTest, SetProgressSplitsTheValueIntoTheHalfBarsAndTheCentre)
{
    ASSERT_NE(OpenStill(8), nullptr);
    FarmerPassItemView& row = *Row(1);
    // The progress value runs through three stretches: 0 to 1 fills the left half, 1 to 1 + c the
    // centre, and 1 + c to 2 + c the right half. With c = 0.2, a value of 1.1 fills half the
    // centre and 2.2 fills everything.
    const float c = row.progCenterPercent;
    // With c at 0 the centre would have no stretch of its own and the half-filled check below
    // could not hold.
    ASSERT_GT(c, 0.0f);
    row.SetProgress(0.5f);
    EXPECT_EQ((std::vector<float>{row.LeftFill(), row.CenterFill(), row.RightFill()}), (std::vector<float>{0.5f, 0, 0}));
    EXPECT_EQ(row.State(), FarmerPassItemView::STATE_BELOW);
    row.SetProgress(1 + c / 2);
    EXPECT_FLOAT_EQ(row.CenterFill(), 0.5f);
    EXPECT_EQ(row.State(), FarmerPassItemView::STATE_REACHED) << "reached before the last animation";
    row.SetProgress(2 + c);
    EXPECT_FLOAT_EQ(row.LeftFill(), 1);
    EXPECT_FLOAT_EQ(row.CenterFill(), 1);
    EXPECT_FLOAT_EQ(row.RightFill(), 1);
    // The bars stay full and only the old count drops, from 8 to 0. Threshold 1 needs 4, which now
    // lies above the old count, so the same progress gives another state.
    Pass->wasLastAnimTokens = 0;
    row.SetProgress(2 + c);
    EXPECT_EQ(row.State(), FarmerPassItemView::STATE_DONE) << "reached beyond the old count";
}

TEST_F(FarmerPassWindowTest, OfWhileTokensFlyHandsOutOnePromiseAndOpensWhenTheLastLands)
{
    // Two tokens are set flying and land one at a time below, so the track must wait for the count
    // in flight to reach zero, not for the first landing.
    Game::User->Items->OnDropStart(ItemCount(TOKEN, 2), 1);
    const engine::Promise<void> first = FarmerPassWindow::Of();
    // The second call comes while the first still waits. It must join that wait, so that one
    // window opens and its close settles both promises.
    const engine::Promise<void> second = FarmerPassWindow::Of();
    Frames(3);
    EXPECT_EQ(Track(), nullptr) << "nothing opens while tokens fly";
    EXPECT_TRUE(InputLocker->IsLockedByKey(FarmerPassWindow::WAIT_LOCK_KEY));
    EXPECT_TRUE(first.IsPending());

    Game::User->Items->OnDropFinish(ItemCount(TOKEN, 1), 1);
    EXPECT_EQ(Track(), nullptr) << "one token still flies";
    Game::User->Items->OnDropFinish(ItemCount(TOKEN, 1), 1);
    Frames(5);
    ASSERT_NE(Track(), nullptr);
    EXPECT_FALSE(InputLocker->IsLockedByKey(FarmerPassWindow::WAIT_LOCK_KEY));
    EXPECT_TRUE(second.IsPending());
    Track()->Close();
    Frames(40);
    EXPECT_FALSE(first.IsPending());
    EXPECT_FALSE(second.IsPending()) << "both callers learn of the close";
}

TEST_F(FarmerPassWindowTest, TokensLandingUnderAnotherWindowReleaseTheWaitingCallersWithoutATrack)
{
    Game::User->Items->OnDropStart(ItemCount(TOKEN, 1), 1);
    const engine::Promise<void> waiting = FarmerPassWindow::Of();
    // Another window takes the screen while the token is still in the air, so the landing finds no
    // place for the track to open.
    Windows->ScreenChange("FarmerPassEnterWindow", RegisteredWindow::AttacherFor("FarmerPassEnterWindow"), nullptr,
        false, true, std::nullopt, false);
    Frames(3);
    Game::User->Items->OnDropFinish(ItemCount(TOKEN, 1), 1);
    Frames(5);
    EXPECT_EQ(Track(), nullptr);
    EXPECT_FALSE(waiting.IsPending()) << "no caller is left waiting for a window that never comes";
    // The lock has to go on this path too, since no track will open to release it and input would
    // stay blocked.
    EXPECT_FALSE(InputLocker->IsLockedByKey(FarmerPassWindow::WAIT_LOCK_KEY));
}

TEST_F(FarmerPassWindowTest, TheOpeningAnimationRunsFromTheOldCountAndHoldsTheWindowMeanwhile)
{
    Hold(8);
    // The old count of 0 against 8 held is what starts the animation.
    Pass->wasLastAnimTokens = 0;
    FarmerPassWindow::Of();
    Frames(5);
    FarmerPassWindow* track = Track();
    ASSERT_NE(track, nullptr);
    // While the bars run the window is held in three ways: its own animation flag, the ban on
    // closing and the input lock. All three must end together, as checked after the wait.
    EXPECT_TRUE(track->IsAnim());
    EXPECT_FALSE(track->CanClose.Value());
    EXPECT_TRUE(InputLocker->IsLockedByKey(FarmerPassWindow::LOCK_KEY));
    ASSERT_NE(Row(1), nullptr);
    EXPECT_EQ(Row(1)->CurrentTokens(), 0) << "rows draw the old count while the bars run";

    Seconds(15);
    // The pointer is compared with the first one, so a track that closed and opened again during
    // the wait would fail here.
    ASSERT_EQ(Track(), track);
    EXPECT_FALSE(track->IsAnim());
    EXPECT_TRUE(track->CanClose.Value());
    EXPECT_FALSE(InputLocker->IsLockedByKey(FarmerPassWindow::LOCK_KEY));
    EXPECT_EQ(Pass->wasLastAnimTokens, 8);
    // The old count has caught up with 8, so row 2, which needs 8, is no longer beyond it and
    // shows the plain reached state. Row 4 needs 12 and stays below.
    EXPECT_EQ(Row(2)->State(), FarmerPassItemView::STATE_REACHED);
    EXPECT_EQ(Row(4)->State(), FarmerPassItemView::STATE_BELOW);
}

TEST_F(FarmerPassWindowTest, ThePremiumLookFollowsAPurchaseWithinOneTick)
{
    FarmerPassWindow* track = OpenStill(8);
    ASSERT_NE(track, nullptr);
    ASSERT_FALSE(track->IsPremiumMode());
    ASSERT_TRUE(track->premiumContainer->ActiveSelf());
    EXPECT_FALSE(track->premiumBack.front()->ActiveSelf());

    Pass->premiumBought = true;
    // The test only sets the flag on the pass, and the track notices it on its timer. The extra
    // 0.05 s makes sure that the tick has fallen.
    Seconds(FarmerPassWindow::TIMER_SECONDS + 0.05f);
    EXPECT_TRUE(track->IsPremiumMode());
    EXPECT_FALSE(track->premiumContainer->ActiveSelf());
    EXPECT_TRUE(track->premiumBack.front()->ActiveSelf());
    EXPECT_FALSE(track->regularBack.front()->ActiveSelf());
}

// A bare number on the top bar tells nothing: each counter stands beside the
// item it counts, and the premium block's button shows the pass's picture.
TEST_F(FarmerPassWindowTest, TheTopBarsCountersAndTheActivateButtonShowTheirPictures)
{
    FarmerPassWindow* track = OpenStill(8);
    ASSERT_NE(track, nullptr);
    for (const char* node : {"tokenIcon", "doubleTokenIcon", "carTokenIcon", "trainTokenIcon"}) {
        // The node and its sprite are checked apart, so a failure tells a missing node from an
        // icon without a picture.
        const auto icon = WindowLayout::ImageAt(track->GetGameObject(), node);
        ASSERT_TRUE(icon) << node;
        EXPECT_TRUE(icon->GetSprite().has_value()) << node;
    }
    ASSERT_NE(track->BtnPremium->Icon(), nullptr);
    EXPECT_TRUE(track->BtnPremium->Icon()->GetSprite().has_value());
}

TEST_F(FarmerPassWindowTest, TheTrackClosesAtThePasssEndAndTakeAllWaitsForAPrize)
{
    // Two tokens lie below the first need of 4, so there is no prize that could be taken.
    FarmerPassWindow* track = OpenStill(2);
    ASSERT_NE(track, nullptr);
    EXPECT_FALSE(track->CanOpen()) << "no threshold reached";
    EXPECT_TRUE(FarmerPassWindow::isAtFarmerPass());

    // Moves the end just behind the clock. The track finds this on its next tick, and the forty
    // frames after it let the closing finish.
    Pass->TimeEnd = GameTime::Now() - 1;
    Seconds(FarmerPassWindow::TIMER_SECONDS + 0.05f);
    Frames(40);
    EXPECT_EQ(Track(), nullptr);
    EXPECT_FALSE(FarmerPassWindow::isAtFarmerPass());
}

TEST_F(FarmerPassWindowTest, AnEntityFlightHoldsInputForItsTimeOrUntilTheRowGoes)
{
    // One default entity is enough: the test is about how long the lock lasts, not about what
    // flies.
    const std::vector<std::shared_ptr<Entity>> decor{std::make_shared<Entity>()};
    ASSERT_NE(OpenStill(8), nullptr);
    Row(1)->FlyEntities(decor);
    EXPECT_TRUE(InputLocker->IsLockedByKey(FarmerPassItemView::ENTITY_FLIGHT_LOCK_KEY));
    Seconds(FarmerPassItemView::ENTITY_FLIGHT_SECONDS + 0.05f);
    EXPECT_FALSE(InputLocker->IsLockedByKey(FarmerPassItemView::ENTITY_FLIGHT_LOCK_KEY));

    // The second flight is cut short by the end of the pass. The row that set the lock goes with
    // the track, so the lock must be released as the row goes, or nothing would be left to lift
    // it.
    Row(1)->FlyEntities(decor);
    Pass->TimeEnd = GameTime::Now() - 1;
    Seconds(0.5f);
    Frames(40);
    ASSERT_EQ(Track(), nullptr) << "the pass ended mid-flight";
    EXPECT_FALSE(InputLocker->IsLockedByKey(FarmerPassItemView::ENTITY_FLIGHT_LOCK_KEY));
}

} // namespace
