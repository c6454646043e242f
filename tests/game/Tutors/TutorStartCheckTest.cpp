// The start check's rows on the fake clock: which feature tutorials one check
// starts and in which order, the maps and the main tutorial that keep them
// away, the first story offer taking over, and what only a first check does.

#include "game/Tutors/FeatureTutorFixture.h"

#include "Map/MapHome.h"
#include "Map/MapKind.h"
#include "Map/MapLoader.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/Entity.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/StaticData.h"
#include "Tutors/Events/Meta1Tutor_OBSOLETE.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "Tutors/TutorSpeedUpHouse.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/LevelUp/LevelUpGoatAnimation.h"
#include "UI/Screens/LevelUp/LevelUpScreen.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "User/UserData.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Log.h"
#include "engine/core/Unit.h"
#include "engine/json/Parser.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Every settings key the rows read, at a value that means "shown".
const std::vector<std::pair<std::string, int>> ALL_SHOWN = {{"panda_new_tut", 1}, {"tutor_tresher", 1},
    {"tutor_pumpHouse", 1}, {"tutor_vagon", 1}, {"tutor_teletype", 1}, {"tutor_market", 1}, {"tutor_delivery", 1},
    {"academy_tut", 1}, {"tutor_naighbour", 1}, {"tutor_train", 1}, {"tutor_community", 1}, {"tutor_community2", 1},
    {"tutor_racing", 1}, {"pet_tutor", 1}, {"tutor_notif", 1}, {"est_t", 1}, {"tutor_animal_upgrader", 1},
    {"tutor2_animal_upgrader", 1}, {"est_ht", 1}, {"airship_tut", 1}, {"fish_storage_tutor", 1},
    {"fish_storage_tutor_2", 1}, {"sm_t", 1}, {"buffTutor", 1}, {"expansion_tutor", 3}};

// The racing animals are not modelled: this stand-in says a clothing hint is due.
class ClothingHintDue : public GameChecks {
public:
    // Answers true whatever the game's state, which leaves the upgrader on the farm as the
    // condition that the donkey shirt test varies.
    bool IsNeedAnimalUpgraderBonusTutor() const override { return true; }
};

// Starts from a state in which no row is due: the main tutorial is over, every key says shown and
// the level is 10. A test then makes single rows due by changing keys, levels or maps, calls Check
// and compares Started, which is filled from the log in the order in which the tutorials start.
class TutorStartCheckTest : public FeatureTutorFixture {
protected:
    // Both ids must exist in the areas parsed in the constructor, where 2000 has type 2 and 50 has
    // type 1.
    static constexpr int ESTATE_AREA = 2000;
    static constexpr int ISLAND_AREA = 50;

    TutorStartCheckTest()
        : _sink(engine::Log::AddSink([this](engine::LogLevel, std::string_view text) {
              constexpr std::string_view prefix = "Started tutor: ";
              // Other log lines are ignored. "Started tutor: TutorMarket" is stored as
              // "TutorMarket", copied into a string of its own because text is only a view.
              if (text.starts_with(prefix)) {
                  Started.emplace_back(text.substr(prefix.size()));
              }
          }))
    {
        const auto areas = engine::json::Parse(R"({"1": {"id": 1}, "999": {"id": 999},
            "2000": {"id": 2000, "type": 2}, "50": {"id": 50, "type": 1}})");
        Game::Static->Areas = std::make_shared<Areas>(&*areas);
        // Check looks at the main tutorial before the rows, so its step must be at the end or no
        // row would run.
        Tutor->MainTutorStep = TutorController::MAIN_TUTOR_END_STEP;
        for (const auto& [key, value] : ALL_SHOWN) {
            Game::User->Settings->SetInt(key, value);
        }
        SetLevel(10);
        ShowFarm();
        // Drops whatever was logged while the farm was being shown, so a test sees just what its
        // own steps start.
        Started.clear();
    }
    ~TutorStartCheckTest() override
    {
        // The sink writes into Started through this, so it must be gone before the fixture's
        // members are destroyed.
        engine::Log::RemoveSink(_sink);
        Game::Social.reset();
    }

    static void SetLevel(int id)
    {
        auto level = std::make_shared<GameLevel>();
        level->Id = id;
        // Puts in a new level object and leaves the old one unchanged for whoever still holds it.
        Game::User->Level = level;
    }
    static void SetKey(const std::string& key, int value) { Game::User->Settings->SetInt(key, value); }
    // A reference to the shared settings, so a threshold written through it stays until it is
    // written again; the table test resets its two before each row.
    static Settings& GameSettings() { return *Game::Static->Settings; }
    // Loads the user's map of the given area and runs a few frames, so that Check finds the new
    // map as the current one.
    void ShowMap(MapKind kind, int areaId)
    {
        Game::MapLoader->Load(kind, *(*Game::User->Maps)[areaId], nullptr).Done();
        Frames(3);
    }

    // Declared before _sink, so it is constructed before the sink that writes into it is added.
    std::vector<std::string> Started;

private:
    int _sink;
};

TEST_F(TutorStartCheckTest, EachDueTutorialStartsInRowOrderAndOnlyWhenItsConditionHolds)
{
    // Each row names the mistake it would catch, changes the reset state through arrange and lists
    // the tutorials expected, in order. An empty list means that nothing may start.
    struct Case {
        const char* catches;
        std::function<void()> arrange;
        std::vector<std::string> started;
    };
    const Case cases[] = {
        {"a tutorial started although every key says shown", [] {}, {}},
        {"the speed-up house skipped for one key of 2",
            [] { SetKey("tutor_pumpHouse", 2); }, {"TutorSpeedUpHouse"}},
        {"the neighbour's tutorial at level 3", [] { SetLevel(3), SetKey("tutor_naighbour", 0); }, {}},
        {"the neighbour's tutorial missed at level 4", [] { SetLevel(4), SetKey("tutor_naighbour", 0); }, {"TutorAlice"}},
        {"the notification tutorial at level 12", [] { SetLevel(12), SetKey("tutor_notif", 0); }, {}},
        {"the notification tutorial missed at level 13", [] { SetLevel(13), SetKey("tutor_notif", 0); }, {"TutorNotify"}},
        {"the estate tutorial while the estate's level is 0", [] { SetKey("est_t", 0); }, {}},
        {"the estate tutorial missed past its level", [] {
             // The level is 10, so a threshold of 5 is passed. The row before has the same key at
             // 0 but a threshold of 0, and there the estate tutorial must not start.
             GameSettings().LEVEL_NEED_ESTATE = 5;
             SetKey("est_t", 0);
         }, {"EstateTutor"}},
        {"several due tutorials out of their rows' order", [] {
             // The keys are cleared in exactly the reverse of the expected order, so the result
             // cannot simply follow the order in which they were set.
             for (const char* key : {"fish_storage_tutor_2", "tutor_racing", "tutor_market", "tutor_teletype", "panda_new_tut"}) {
                 SetKey(key, 0);
             }
         }, {"TutorPanda", "TutorTeletype", "TutorMarket", "TutorRacing", "TutorFishFarm"}},
        {"a level-gated tutorial below its level", [] {
             // One above the player's level of 10, so the market's tutorial stays away although
             // its key is 0.
             GameSettings().LEVEL_NEED_MARKET = 11;
             SetKey("tutor_market", 0);
         }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catches);
        // Thresholds, keys and level all go back before arrange runs; a row such as the one at
        // level 3 would otherwise change the rows after it.
        GameSettings().LEVEL_NEED_ESTATE = 0;
        GameSettings().LEVEL_NEED_MARKET = 0;
        for (const auto& [key, value] : ALL_SHOWN) {
            SetKey(key, value);
        }
        SetLevel(10);
        Game::Social.reset();
        c.arrange();
        // Comes after arrange and right before Check, so the list holds this check's starts and
        // nothing earlier.
        Started.clear();
        Tutor->Check(false);
        EXPECT_EQ(Started, c.started);
        // Ends the tutorials this row started; one still running could change what the next row's
        // check does.
        Tutor->Dispose().Done();
        Frames(2);
    }
}

TEST_F(TutorStartCheckTest, TheDonkeyShirtRowWaitsForTheUpgraderOnTheOwnFarm)
{
    // The hint is due through the whole test, so the two checks differ in the farm: first without
    // an upgrader, then with one.
    Game::Checks = std::make_shared<ClothingHintDue>();
    Tutor->Check(false);
    EXPECT_TRUE(Started.empty()) << "a clothing hint due without an upgrader on the farm";
    Tutor->Dispose().Done();
    Frames(2);

    // Object 12 of entity 182 is the upgrader. The farm is shown again because the first one had
    // none.
    ShowFarm("[[12,182,50,60,0]]");
    UserMapObject& upgrader = *Home()->GetById(12)->UserMapObject;
    // Works on the map object's own record, raising it to the last level its entity has before the
    // check looks at it.
    upgrader.SetLevel(upgrader.Entity->GetLastLevel());
    // Showing the farm may have logged starts of its own; they must not be mixed with those of the
    // check below.
    Started.clear();
    Tutor->Check(false);
    EXPECT_EQ(Started, std::vector<std::string>{"DonkeyShirtTutor"});
}

TEST_F(TutorStartCheckTest, TheMainTutorialShutsTheRowsOutAndTheEstateOrAnIslandRunsNothingAtAll)
{
    int checks = 0;
    // Counts how often the rows' event is raised. The count must still be 0 after all three checks
    // of this test: one under the main tutorial and two on other maps.
    auto subscription = Tutor->OnTutorsCheck.Subscribe([&checks] { ++checks; });
    SetKey("tutor_market", 0);
    // Any step short of the end makes the main tutorial due; the market's key is 0, so a row is
    // waiting that would start if the rows ran.
    Tutor->MainTutorStep = 5;
    Tutor->Check(false);
    EXPECT_TRUE(Tutor->IsMainTutor());
    EXPECT_EQ(checks, 0) << "the rows' event is not raised while the main tutorial is due";
    EXPECT_TRUE(Started.empty()) << "the market's tutorial waits for the main tutorial";
    Tutor->DisposeMainTutor().Done();
    Frames(1);

    // The step is not set back to the end and the market's key is still 0, so on these maps both
    // the main tutorial and a row would have reason to start. That neither does comes from the
    // map.
    for (const auto& [kind, area] : {std::pair{MapKind::MapEstate, ESTATE_AREA}, std::pair{MapKind::MapIsland, ISLAND_AREA}}) {
        ShowMap(kind, area);
        Tutor->Check(false);
        EXPECT_FALSE(Tutor->IsMainTutor()) << "not even the main tutorial off the tutorials' maps";
    }
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(Started.empty());
}

TEST_F(TutorStartCheckTest, TheFirstStoryOfferStopsTheSpeedUpHouseWhoseOwnRowStartsItAgain)
{
    std::vector<std::string> stopped;
    // A second sink beside the fixture's, for endings: "Tutor disposed: TutorSpeedUpHouse" is
    // stored as "TutorSpeedUpHouse". Starts still go to Started.
    const int sink = engine::Log::AddSink([&stopped](engine::LogLevel, std::string_view text) {
        constexpr std::string_view prefix = "Tutor disposed: ";
        if (text.starts_with(prefix)) {
            stopped.emplace_back(text.substr(prefix.size()));
        }
    });
    // The other two house keys are 1, so the third house is now due. It is not on this farm, and
    // the tutorial stays active while it waits, which gives the story offer something to stop.
    SetKey("tutor_vagon", 0);
    Tutor->Check(false);
    ASSERT_TRUE(Tutor->TutorsHasType<TutorSpeedUpHouse>()) << "no house: it waits";

    // The offer is what makes the difference between the first check and the next one; no key is
    // changed.
    Game::User->Offers->All.push_back(std::make_shared<UserStoryOfferMeta1>(7));
    Started.clear();
    Tutor->Check(false);
    EXPECT_EQ(stopped, std::vector<std::string>{"TutorSpeedUpHouse"});
    // Started does not name the story offer's tutorial although it is now listed, so the test
    // looks for that one by type. The stop comes before the house's own row is reached, which is
    // why one check both ends and restarts it.
    EXPECT_EQ(Started, std::vector<std::string>{"TutorSpeedUpHouse"}) << "its own row holds again in the same check";
    EXPECT_TRUE(Tutor->TutorsHasType<Meta1Tutor_OBSOLETE>());

    // Nothing has changed since the last check. A row that stopped the house again each time would
    // make this count 2.
    Tutor->Check(false);
    EXPECT_EQ(stopped.size(), 1u) << "while the story offer's tutorial runs its row stops nothing";
    // Gives the listed tutorial the chance to end by itself before the last check is made.
    Frames(2);
    EXPECT_TRUE(Tutor->TutorsHasType<Meta1Tutor_OBSOLETE>()) << "the marker never ends by itself";
    EXPECT_TRUE(Tutor->HasAnyActiveTutor());
    Tutor->Check(false);
    EXPECT_EQ(stopped.size(), 1u) << "a listed marker makes no second one";
    EXPECT_TRUE(Tutor->TutorsHasType<TutorSpeedUpHouse>());
    engine::Log::RemoveSink(sink);
}

TEST_F(TutorStartCheckTest, ClosingTheLevelUpScreenRunsTheSameRowsAndOtherWindowsRunNone)
{
    // The level-up screen is known to the controller by its class name.
    RegisterPlainWindows({"LevelUpScreen", "ShopScreen"});
    SetKey("tutor_delivery", 0);
    SetKey("tutor_market", 0);
    // The shop comes first because Started is not cleared between the rounds: it must still be
    // empty after the shop, and only then may the level-up screen fill it.
    for (const char* name : {"ShopScreen", "LevelUpScreen"}) {
        SCOPED_TRACE(name);
        // Opens the window by its name, which lets one loop body serve both screens.
        AbstractWindow* window = Windows->ScreenChange(
            name, RegisteredWindow::AttacherFor(name), nullptr, false, true, std::nullopt, false);
        ASSERT_NE(window, nullptr);
        Frames(2);
        // The rows belong to the closing and not to the opening; the frames after it let the close
        // finish before Started is read.
        window->Close();
        Frames(10);
        // The market comes before the delivery although the delivery's key was cleared first, so
        // this is the rows' own order again.
        const std::vector<std::string> expected = std::string_view(name) == "LevelUpScreen"
            ? std::vector<std::string>{"TutorMarket", "TutorDelivery"}
            : std::vector<std::string>{};
        EXPECT_EQ(Started, expected);
    }
}

TEST_F(TutorStartCheckTest, TheRealLevelUpScreenRunsTheRowsOnlyWhenItClosesAfterItsTap)
{
    SetKey("tutor_delivery", 0);
    SetKey("tutor_market", 0);
    LevelUpScreen* screen = LevelUpScreen::Of(*Windows, Game::User->Level);
    ASSERT_NE(screen, nullptr);
    Frames(40);
    // Too early: the screen has not had its tap yet and refuses, and since it stays open no row
    // may run.
    screen->Close();
    Frames(10);
    EXPECT_TRUE(Started.empty()) << "a refused close is no close";

    // The goat must exist before the next line reaches through it to its button.
    ASSERT_NE(screen->goat.Get(), nullptr);
    // The tap to continue comes first and the thank button second; after both the screen closes
    // and the rows run.
    screen->goat->tapToContBtn->onClick().OnNext(engine::Unit{});
    screen->thankBtn->onClick().OnNext(engine::Unit{});
    Frames(10);
    EXPECT_EQ(Started, (std::vector<std::string>{"TutorMarket", "TutorDelivery"}));
}

TEST_F(TutorStartCheckTest, TheFarmerPassBoardIsTriedOnlyByTheFirstCheckPastTheGate)
{
    auto pass = std::make_shared<UserOfferFarmerPass>(7);
    pass->inited = true;
    // Makes a prepared pass the current one, so there is a pass for the board to be tried with. It
    // is shared state and is taken away again at the end of the test.
    UserOfferFarmerPass::CUR_FARMER_PASS = pass;
    TutorFarmerPass::wasTriedToStart = false;
    // A controller of its own, whose first check has not been used. The fixture's has already been
    // there while the farm was shown.
    TutorController controller;
    controller.MainTutorStep = TutorController::MAIN_TUTOR_END_STEP;
    ShowMap(MapKind::MapEstate, ESTATE_AREA);
    controller.Check(false);
    EXPECT_FALSE(TutorFarmerPass::wasTriedToStart) << "a check stopped at the gate";
    // A check turned away by the map does not use up the first one, so the board still gets its
    // try once the player is on the farm.
    EXPECT_TRUE(controller.FirstTutorCheck());

    ShowFarm();
    // Cleared once more after the farm is shown, so that the value read below can come only from
    // this controller's check.
    TutorFarmerPass::wasTriedToStart = false;
    controller.Check(false);
    EXPECT_TRUE(TutorFarmerPass::wasTriedToStart);
    EXPECT_FALSE(controller.FirstTutorCheck());
    // The flag keeps its value until it is cleared, so it must be false before the second check
    // for a new try to be seen.
    TutorFarmerPass::wasTriedToStart = false;
    controller.Check(false);
    EXPECT_FALSE(TutorFarmerPass::wasTriedToStart) << "the second check past the gate";

    // The pass, the flag and the cut scene are static and would otherwise be carried into the
    // tests that run later.
    UserOfferFarmerPass::CUR_FARMER_PASS.reset();
    TutorFarmerPass::wasTriedToStart = false;
    TutorFarmerPass::EndCutScene.reset();
    controller.Dispose().Done();
}

} // namespace
