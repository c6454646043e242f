// The farmer pass's tutorials: the flags that follow the settings sections
// (absent keys, 0, entry 1 of either list), the hints' hooks with checkOnly,
// the start check's stops and its guard, the cut scene (a refused start gives
// the HUD's pass button back, and the entry window's hand-over joins the
// running scene, whose end the board part's last step brings whatever the
// outcome) and the tutorial car trip, refused by a car still on its way.

#include "game/GameStartFixture.h"
#include "game/Map/InstantMapLoader.h"
#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/Components/MapDeferredsComponent.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "Static/Areas/Areas.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/TutorBegin/TutorSceneBase.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/FarmerPass/FarmerPassWindowTutor.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/UserSettings.h"

#include "engine/core/RoutineRunner.h"
#include "engine/json/Parser.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using PassSection = std::vector<std::pair<std::string, engine::json::Value>>;

// The section as the settings model takes it, then the tutorial.
void ApplyPassSection(TutorFarmerPass& pass, UserSettings& store, const PassSection& section)
{
    // A fresh map for each call, so a key from an earlier section is absent from the next one
    // unless the test names it again.
    UserSettings::Data data;
    for (const auto& [key, value] : section) {
        // A key listed twice keeps its last value.
        data.insert_or_assign(key, value);
    }
    // The settings take the section first, because the tutorial's update is handed the store along
    // with the same section and should find both in agreement.
    store.Update(&data);
    pass.Update(data, store);
}

// Every query that the first pass-tutorial test answers for the whole set.
std::vector<bool> WholeSetQueries(const TutorFarmerPass& pass)
{
    // Ten answers, matching the ten-element vector the list test compares with. The museum build
    // query is left out because that test expects it to stay false even when the rest are done.
    return {pass.isFpMapInitTutorComplete(), pass.isFpMapCompleteTutorComplete(), pass.isFpBorderTutor(),
        pass.isFpTokenTutor(), pass.isFpFirstRewardTutor(), pass.isFpRewardsTutor(), pass.isFpDoubleTokenTutor(),
        pass.isFpMuseumCollTutor(), pass.isFpPremiumTutor(), pass.isFpOrdersTutor()};
}

TEST(TutorFarmerPassFlagsTest, AnAbsentKeyKeepsItsFlagAndZeroClearsIt)
{
    UserSettings store;
    TutorFarmerPass pass;
    // One value is a number and the other is text: "2" must be read as 2 and count as set, so
    // neither the JSON type nor a value other than 1 matters here.
    ApplyPassSection(pass, store, {{"fp_b", 1}, {"fp_fr", "2"}});
    EXPECT_TRUE(pass.isFpBorderTutor());
    EXPECT_TRUE(pass.isFpFirstRewardTutor()) << "a value is read as a whole number";
    ApplyPassSection(pass, store, {{"fp_token", 1}});
    EXPECT_TRUE(pass.isFpBorderTutor()) << "a section without the key leaves the flag";
    EXPECT_TRUE(pass.isFpTokenTutor());
    // Only fp_b is named, with 0. It clears that flag, while fp_token, set by the section before
    // and absent here, stays set.
    ApplyPassSection(pass, store, {{"fp_b", 0}});
    EXPECT_FALSE(pass.isFpBorderTutor());
    EXPECT_TRUE(pass.isFpTokenTutor());
}

TEST(TutorFarmerPassFlagsTest, EntryOneOfEitherListCountsEveryPassTutorialDoneButTheMuseumBuild)
{
    // Both lists are tried with entry 1 and with a later entry. Only entry 1 stands for the whole
    // set; fp_n_tut_1 gives ten true answers, while fp_n_tut_2 gives ten false ones.
    const struct {
        const char* key;
        bool allDone;
    } cases[] = {{"farmer_pass_tutor_1", true}, {"fp_n_tut_1", true}, {"farmer_pass_tutor_2", false}, {"fp_n_tut_2", false},
        {"fp_n_tut_9", false}};
    for (const auto& c : cases) {
        // Store and tutorial are new for each key, since flags persist when a key is absent and
        // one case would otherwise colour the next.
        UserSettings store;
        TutorFarmerPass pass;
        ApplyPassSection(pass, store, {{c.key, 1}});
        EXPECT_EQ(WholeSetQueries(pass), std::vector<bool>(10, c.allDone)) << c.key;
        EXPECT_FALSE(pass.isFpMuseumBuildTutor()) << c.key;
        // The need for the newer tutorials is the exact opposite of the whole set being done, so
        // it stays true for entries 2 and 9.
        EXPECT_EQ(pass.needNewNewFPTutors(), !c.allDone) << c.key;
    }
}

// Starts a game with a player but no farm or pass; tests add those through BareFarm and
// RunningPass as they need them. The tutorial's progress lives in static members that outlast the
// fixture, so it is cleared on both sides of a test.
class TutorFarmerPassTest : public GameStartFixture {
protected:
    TutorFarmerPassTest()
    {
        BuildMainScene();
        UseSettings(Settings{});
        const auto areas = engine::json::Parse(R"({"1":{"id":1}})");
        Game::Static->Areas = std::make_shared<Areas>(&*areas);
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        // Done after the start and its 40 frames, so that each test begins from cleared statics
        // whatever starting the game did to them.
        ResetPassTutorial();
    }
    ~TutorFarmerPassTest() override
    {
        ResetPassTutorial();
        // The current pass and the map loader are global too, and ResetPassTutorial does not cover
        // them.
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        Game::MapLoader.reset();
    }

    static void ResetPassTutorial()
    {
        // Emptying the optional means no scene is there to be joined, which differs from holding a
        // promise that has already settled.
        TutorFarmerPass::EndCutScene.reset();
        TutorFarmerPass::wasTriedToStart = false;
        TutorFarmerPass::isFPMapTutor = false;
        TutorFarmerPass::showFPIconAboveWindows = false;
    }
    static TutorFarmerPass& Pass() { return *Game::Tutor()->FarmerPass; }
    // The step of the hint on top, 0 without one.
    int HintShown() const
    {
        const auto* hint = Windows->GetOpenWindow<FarmerPassWindowTutor>();
        return hint != nullptr ? hint->step : 0;
    }
    void CloseHint()
    {
        // Without an open hint only the frames run. With one, the 30 frames give the window time
        // to leave the stack before the next HintShown.
        if (auto* hint = Windows->GetOpenWindow<FarmerPassWindowTutor>()) {
            hint->Close();
        }
        Frames(30);
    }
    static std::shared_ptr<UserOfferFarmerPass> RunningPass(int freeCarOrders = 0)
    {
        // Each call replaces the current pass with a new initialised one, so calling it again with
        // another count changes the pending free orders. The returned pointer lets a caller alter
        // the pass afterwards, as the start check test does with inited.
        auto pass = std::make_shared<UserOfferFarmerPass>(7);
        pass->inited = true;
        pass->freeCarOrders = freeCarOrders;
        UserOfferFarmerPass::CUR_FARMER_PASS = pass;
        return pass;
    }
    // The home farm as a bare map, and a HUD content with the pass button.
    MapDeferredsComponent& BareFarm()
    {
        // Call this before using PassButton, which is null until then. The returned component is
        // the one that runs and keys cut scenes, so a test can occupy the tutorial's key or see
        // whether it is held. It belongs to the map, and the reference must not outlive it.
        auto loader = std::make_shared<test::InstantMapLoader>();
        Game::MapLoader = loader;
        loader->Load(MapKind::MapHome, *Game::User->Maps->Farm(), [](float) {}).Done();
        Frames(3);
        auto& content = engine::GameObject::Create("HudContent").AddComponent<HudContent>();
        auto& button = engine::GameObject::Create("farmerPassButton", &content.GetGameObject());
        PassButton = &button.AddComponent<engine::Button>();
        content.farmerPassButton = &button;
        // The HUD is pointed at this content so that the tutorial reaches the same button the test
        // watches through PassButton.
        Hud->Content = &content;
        return Game::Map()->AddMapComponent<MapDeferredsComponent>();
    }

    engine::Button* PassButton = nullptr;
};

TEST_F(TutorFarmerPassTest, TheOrdersHintOpensOnceAndNeitherForACheckNorWithAFreeCarOrderPending)
{
    // One free order blocks the hint even on a real call. The pass is then replaced by one with
    // none, so the check that follows is stopped by checkOnly alone.
    RunningPass(1);
    EXPECT_FALSE(Pass().OnFPTokenObtain(false));
    EXPECT_EQ(HintShown(), 0) << "a free pass car order is pending";
    RunningPass(0);
    EXPECT_FALSE(Pass().OnFPTokenObtain(true));
    EXPECT_EQ(HintShown(), 0) << "a check opens nothing";
    // A check must leave the flag clear, or the real call below would find the hint already shown.
    EXPECT_FALSE(Pass().isFpOrdersTutor());

    // The call returns false although it opens step 7, so the result does not tell whether a hint
    // appeared; HintShown and the flag do.
    EXPECT_FALSE(Pass().OnFPTokenObtain(false));
    EXPECT_EQ(HintShown(), 7);
    EXPECT_TRUE(Pass().isFpOrdersTutor());
    CloseHint();
    Pass().OnFPTokenObtain(false);
    EXPECT_EQ(HintShown(), 0) << "shown once";
}

TEST_F(TutorFarmerPassTest, ThePrizeHintWaitsForTheRewardsStepAndACheckOnlyAnswers)
{
    // The rewards flag is clear on a new player, and that alone holds the hint back: the same call
    // succeeds once the flag is set.
    EXPECT_FALSE(Pass().OnFPPrizeObtain(false)) << "the rewards step is still pending";
    EXPECT_EQ(HintShown(), 0);
    // Set directly on the controller's tutorial, which spares the test from playing the rewards
    // step.
    Pass().fpRewardsTutor = true;
    // Here the result does carry meaning: true says the hint is due. The check leaves the
    // collection flag clear, so the real call still opens step 8, and a repeat answers false.
    EXPECT_TRUE(Pass().OnFPPrizeObtain(true));
    EXPECT_EQ(HintShown(), 0) << "a check opens nothing";
    EXPECT_FALSE(Pass().isFpMuseumCollTutor());

    EXPECT_TRUE(Pass().OnFPPrizeObtain(false));
    EXPECT_EQ(HintShown(), 8);
    CloseHint();
    EXPECT_FALSE(Pass().OnFPPrizeObtain(false)) << "shown once";
    EXPECT_EQ(HintShown(), 0);
}

TEST_F(TutorFarmerPassTest, TheStartCheckStopsWithoutTryingWhenThePassTutorialIsNotDue)
{
    // Each row fails one condition of the start. The last three have an initialised pass, so only
    // the named flag can stop them.
    const struct {
        const char* why;
        bool offer;
        bool inited;
        const char* flag;
    } cases[] = {
        {"no pass and season 1 not new", false, false, nullptr},
        {"a pass not initialised", true, false, nullptr},
        {"the whole set done", true, true, "fp_n_tut_1"},
        {"the board part done", true, true, "fp_b"},
        {"the token step done", true, true, "fp_token"},
    };
    for (const auto& c : cases) {
        // A separate tutorial object per case keeps the flags apart. The two members checked below
        // are static and shared, so a start tried in one case would show in the following ones as
        // well.
        TutorFarmerPass pass;
        if (c.offer) {
            RunningPass()->inited = c.inited;
        }
        if (c.flag != nullptr) {
            UserSettings store;
            ApplyPassSection(pass, store, {{c.flag, 1}});
        }
        pass.StartFarmerPassBoardTutor();
        EXPECT_FALSE(TutorFarmerPass::wasTriedToStart) << c.why;
        EXPECT_FALSE(TutorFarmerPass::EndCutScene.has_value()) << c.why;
        // Removed so that a later row has a pass only if it asks for one.
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
    }
}

TEST_F(TutorFarmerPassTest, AStartRefusedByItsCutSceneIsNotTriedAgainAndHoldsNoScene)
{
    RunningPass();
    MapDeferredsComponent& deferreds = BareFarm();
    // This unresolved promise keeps a scene running under the tutorial's own key, though the
    // tutorial did not start it. The start below must therefore be refused.
    engine::Promise<void> foreign;
    deferreds.WaitCutSceneEndAndRun(TutorFarmerPass::CUT_SCENE_NAME, foreign, false).Done();
    Pass().StartFarmerPassBoardTutor();
    ASSERT_TRUE(TutorFarmerPass::wasTriedToStart);
    // The end promise exists but is settled. Were it left pending, a later hand-over would join a
    // scene that does not run.
    ASSERT_TRUE(TutorFarmerPass::EndCutScene.has_value());
    // The promise's id tells whether the second call replaced it; checking only that it is settled
    // would miss a second refused attempt.
    const int first = TutorFarmerPass::EndCutScene->Id();
    EXPECT_FALSE(TutorFarmerPass::EndCutScene->IsPending()) << "a refused scene's end is not left for a later join";
    Pass().StartFarmerPassBoardTutor();
    EXPECT_EQ(TutorFarmerPass::EndCutScene->Id(), first) << "the second check started nothing";
    // Ends the occupying scene before the fixture takes the map down.
    foreign.Resolve();
}

TEST_F(TutorFarmerPassTest, ARefusedCutSceneGivesThePassButtonBack)
{
    MapDeferredsComponent& deferreds = BareFarm();
    engine::Promise<void> foreign;
    deferreds.WaitCutSceneEndAndRun(TutorFarmerPass::CUT_SCENE_NAME, foreign, false).Done();
    bool refused = false;
    // The handler runs during this statement, as the flag is checked without a frame in between.
    // It captures a local by reference, which is valid here because the local outlives the call.
    Pass().StartCutScene().Catch([&refused](const std::exception_ptr&) { refused = true; });
    EXPECT_TRUE(refused) << "a scene of the key that is not the tutorial's own runs";
    EXPECT_TRUE(PassButton->Interactable()) << "the HUD's pass button works again";

    // The refusal must not be lasting: once the other scene ends and two frames pass, the key is
    // free and the same call can succeed.
    foreign.Resolve();
    Frames(2);
    const engine::Promise<void> started = Pass().StartCutScene();
    Frames(2);
    // Settled could mean either outcome. The key being held again, with the other scene gone, is
    // what shows that this start went through.
    EXPECT_FALSE(started.IsPending());
    EXPECT_TRUE(PassButton->Interactable());
    EXPECT_TRUE(deferreds.HasCutSceneKey(TutorFarmerPass::CUT_SCENE_NAME));
}

TEST_F(TutorFarmerPassTest, TheEntryWindowsHandOverJoinsTheRunningSceneAndTheBoardPartEndsIt)
{
    RunningPass();
    MapDeferredsComponent& deferreds = BareFarm();
    // The start check's scene, left running for the entry window.
    Pass().StartCutScene().Done();
    Frames(2);
    ASSERT_TRUE(deferreds.HasCutSceneKey(TutorFarmerPass::CUT_SCENE_NAME));
    // A copy of the promise, sharing its state. The static may be emptied or replaced by the board
    // part, and the copy still tells whether the original end was settled.
    const engine::Promise<void> pending = *TutorFarmerPass::EndCutScene;

    // The bare farm has no orders board: the board part stops at once.
    Pass().StartFarmerPassBoardTutorAfterEnterWindow();
    Frames(3);
    EXPECT_FALSE(pending.IsPending()) << "the pending end was reused and settled";
    // Asks about any scene, not just the tutorial's key, so a second scene started by the
    // hand-over instead of a join would show up here.
    EXPECT_FALSE(deferreds.IsCutScene()) << "no later cut-scene tutorial waits for it";
    EXPECT_FALSE(TutorFarmerPass::isFPMapTutor);
    // Both input locks must be free even though the board part stopped early, or the player could
    // not go on with the farm.
    for (const char* key : {TutorFarmerPass::CAR_LOCK_KEY, TutorFarmerPass::TOKENS_LOCK_KEY}) {
        EXPECT_FALSE(InputLocker->IsLockedByKey(key)) << key;
    }
}

// A run the last player left half way (its start tried, its scene running,
// the board step showing) is not the next player's: a player loaded after it
// in the same process starts with none of it, and its own start is tried.
TEST_F(TutorFarmerPassTest, APlayerLoadedAfterAnotherFindsNoneOfItsRunningTutorial)
{
    RunningPass();
    BareFarm();
    // Nothing holds the scene key this time, so the start goes through and its end stays pending,
    // unlike in the refused start above.
    Pass().StartFarmerPassBoardTutor();
    ASSERT_TRUE(TutorFarmerPass::wasTriedToStart);
    ASSERT_TRUE(TutorFarmerPass::EndCutScene.has_value() && TutorFarmerPass::EndCutScene->IsPending()) << "its scene runs";
    // These two are set by hand to stand for a later step, so that all four static members differ
    // from their starting values before the player changes.
    TutorFarmerPass::isFPMapTutor = true;
    TutorFarmerPass::showFPIconAboveWindows = true;

    // Making and installing the second player is the only thing done between the two sets of
    // checks; the fixture's own reset is not called.
    Game::User = MakePlayer("u2");
    EXPECT_FALSE(TutorFarmerPass::wasTriedToStart);
    EXPECT_FALSE(TutorFarmerPass::EndCutScene.has_value()) << "no scene of the last player's to join";
    EXPECT_FALSE(TutorFarmerPass::isFPMapTutor);
    EXPECT_FALSE(TutorFarmerPass::showFPIconAboveWindows);

    // The second start gets its own initialised pass, and Pass() looks the tutorial up again
    // instead of keeping the first player's.
    RunningPass();
    Pass().StartFarmerPassBoardTutor();
    EXPECT_TRUE(TutorFarmerPass::wasTriedToStart) << "the new player's start is tried";
}

// Sends the real orders board car on a small farm. The fixture supplies what a trip needs: a
// container to run routines, the player's car orders, the board's catalogue entry, and a locker
// for the input.
class TutorFarmerPassCarTest : public test::ProductionSceneFixture {
protected:
    TutorFarmerPassCarTest()
    {
        Utils::setMainContainer(&_host);
        Game::User->CarOrders = std::make_shared<UserCarOrders>();
        // The catalogue comes before the farm, because the farm's row refers to entity 220. That
        // row places object 12 at cell 30, 60, unrotated.
        CatalogueFixture::Load({{"entity.json", R"({"production": {"220": {"id": 220, "#id": "CarOrders", "lvls": {"1": {}}}}})"}});
        Game::Static->Settings = std::make_shared<Settings>();
        SetFarm(R"({"map":[[12,220,30,60,0]]})");
        Frames(3);
        Game::Locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
    }
    ~TutorFarmerPassCarTest() override
    {
        // Cleared in the destructor's body, while the runner it points to still exists; members
        // are destroyed only after the body ends.
        Utils::setMainContainer(nullptr);
        Game::Locker = nullptr;
        Game::User->CarOrders.reset();
    }
    static bool CarLocked() { return Game::Locker->IsLockedByKey(TutorFarmerPass::CAR_LOCK_KEY); }

    engine::RoutineRunner _host{_application};
    // The fixture's own tutorial object, not the controller's, so a trip can be sent without any
    // of the steps that lead up to it.
    TutorFarmerPass Pass;
};

TEST_F(TutorFarmerPassCarTest, TheTripGoesToTheTutorialCellWithTheMapHeldAndTheCarAloneTouchable)
{
    auto* car = TutorSceneBase::FindOnMap<MapObjectOrdersBoardCar>();
    ASSERT_NE(car, nullptr);
    // Roads open everywhere, so the car is on its way.
    car->AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand};
    car->MovableLogic()->CanMoveFunction = [](const IsoObject&, IsoCell, IsoCell, bool) { return true; };
    // Read before the send, which overwrites the car's destination for the trip.
    const IsoCell usual = car->TO_POSITION;
    const engine::Promise<void> trip = Pass.sendCar();
    // No frame has run since the send, so this and the checks below see the state at departure:
    // destination swapped, lock taken, touch narrowed to the car.
    EXPECT_TRUE(trip.IsPending());
    EXPECT_EQ(car->TO_POSITION, TutorFarmerPass::TUTOR_CAR_POSITION);
    EXPECT_TRUE(CarLocked());
    EXPECT_TRUE(car->IsTouchAvailable());
    EXPECT_FALSE(Shown(12).IsTouchAvailable()) << "the rest of the map is held";
    // Guards the destination check above: if the usual cell were the tutorial's, equality there
    // would prove nothing.
    EXPECT_NE(usual, TutorFarmerPass::TUTOR_CAR_POSITION);
}

TEST_F(TutorFarmerPassCarTest, ATripWithoutARoadToTheTutorialCellEndsAndLetsGo)
{
    auto* car = TutorSceneBase::FindOnMap<MapObjectOrdersBoardCar>();
    ASSERT_NE(car, nullptr);
    // Unlike the other trips, this one leaves the car's tiles and movement rule alone, so the bare
    // map offers it no way through.
    const IsoCell usual = car->TO_POSITION;
    const engine::Promise<void> trip = Pass.sendCar();
    Frames(3);
    // Only settling is asked for, not which way. The lock and the destination show that the
    // temporary changes were undone.
    EXPECT_FALSE(trip.IsPending()) << "the map has no road, so the trip cannot start";
    EXPECT_FALSE(CarLocked()) << "the input is not left locked";
    EXPECT_EQ(car->TO_POSITION, usual);
}

TEST_F(TutorFarmerPassCarTest, ASendRefusedByACarOnItsWayIsARejectionThatLetsGo)
{
    auto* car = TutorSceneBase::FindOnMap<MapObjectOrdersBoardCar>();
    ASSERT_NE(car, nullptr);
    // Roads open towards a cell near the parking place, so the car stays on its way.
    car->AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand};
    // A destination of the car's own, 5 columns and 3 rows from the board's cell. It also differs
    // from the tutorial's cell in purpose, as it belongs to the ordinary trip that is under way
    // when the tutorial asks.
    car->TO_POSITION = {25, 63};
    car->MovableLogic()->CanMoveFunction = [](const IsoObject&, IsoCell, IsoCell, bool) { return true; };
    // The ordinary send must be accepted, otherwise the refusal below would not come from a car on
    // its way.
    ASSERT_TRUE(car->Send(UserCarOrder::getFakeFPUserOrder(), [] {}, nullptr));
    const IsoCell driving = car->TO_POSITION;
    bool rejected = false;
    // The rejection arrives within the call, with no frames run. A promise left pending here would
    // keep the tutorial waiting, since the refused send reports nothing later.
    Pass.sendCar().Catch([&rejected](const std::exception_ptr&) { rejected = true; });
    EXPECT_TRUE(rejected) << "no send callback will come";
    EXPECT_FALSE(CarLocked()) << "the input is not left locked";
    // The refused send must put back the destination of the trip in progress, or the moving car
    // would be left with the tutorial's cell as its goal.
    EXPECT_EQ(car->TO_POSITION, driving);
}

} // namespace
