// The party submarine's tutorial: its stage bits, the lobby's launch text
// alone on a first opening, a start short of fuel that still stores the
// launch, the later upgrade and fuel stages, the run's animated tutorial and
// battery counter, its item texts queued in collection order, with a run
// without a flow leaving that stage open, and a tutorial disposed mid-stage
// that leaves neither the lobby locked nor the run paused.

#include "game/Tutors/Events/SubmarineTutorFixture.h"

#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Tutors/Party/PartySubmarineTutor.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameController.h"
#include "UI/Screens/Party/Submarine/PartySubmarineFuelItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineFuelView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameAnimTutorWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineMainView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineUpgradePanel.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using test::RunProbe;
using Stage = PartySubmarineTutor::PartySubmarineTutors;

// Plays the submarine tutorial stage by stage from a saved bit mask in which a set bit means a
// finished stage. Most tests save a mask with just the stages they want left open, start the
// tutorial, and only then open the lobby or a run, because it is on that opening that stages are
// armed. Lobby tests tap buttons and read the text line and the hand; run tests put a probe
// controller into the run window and feed it items or the halfway event. Finished stages are read
// back from the same mask, and Flashes records what was stored.
constexpr int ALL_STAGES = (1 << PartySubmarineTutor::TUTORS_COUNT) - 1;

// Takes bit positions, not masks. With ten stages the full mask is 1023, so Without({0, 3}) clears
// 1 and 8 and gives 1014. An empty list gives the full mask, and a repeated stage changes nothing.
constexpr int Without(std::initializer_list<int> stages)
{
    int state = ALL_STAGES;
    for (int stage : stages) {
        state &= ~(1 << stage);
    }
    return state;
}

class PartySubmarineTutorTest : public test::SubmarineTutorFixture {
protected:
    PartySubmarineTutorTest()
    {
        ShowFarm();
        // The hull's second level costs 5 parts; a dive on map 1 burns 2 fuel.
        Hawaii->Static = std::make_shared<PartyStaticData>();
        // Five held parts pay exactly for the hull's second level, so Hold(PART, 5) is what makes
        // an upgrade affordable in a test. A start on map 1 asks for 2 fuel, which the launch test
        // does not have.
        Hawaii->Static->LoadWithCrc(*test::AnswerPart({{"party_submarine_settings.json",
            R"({"link_items": {"data": {"coin": {"item": 1602}}}, "fuel_item": {"data": {"1": {"item": 1601}}},
            "upgrade_items": {"data": {"1": {"item": 1606}}}})"},
            {"party_submarine.json", R"({"1": {"id": 1, "#id": "Hull",
            "levels": {"1": {"sub": [10]}, "2": {"sub": [20], "in_its": {"0": {"id": 1606, "cnt": 5}}}}}})"},
            {"party_submarine_maps.json", R"({"1": {"id": 1, "fuel": 2}})"}}));
        // The end lies after NOW, so the party is still running during the tests.
        Hawaii->TimeEnd = NOW + 86'400;
        Game::User->Offers = std::make_shared<UserOffers>();
        // The same shared object goes into the player's offers and into the lobby's Init, so an
        // event a test raises on Hawaii reaches the offer the game is using.
        Game::User->Offers->All.push_back(Hawaii);
        // The run's animated tutorial is a window of its own; with this plain template it can
        // open, and the run test can then close it.
        RegisterPlainWindows({"PartySubmarineGameAnimTutorWindow"});
    }
    // The static pointer would outlive the window and carry over into the next test.
    ~PartySubmarineTutorTest() override { PartySubmarineWindow::Instance = {}; }

    // Writes the settings directly and leaves Flashes empty, so whatever shows up there was stored
    // by the tutorial.
    static void SetState(int state) { Game::User->Settings->Set(std::string(PartySubmarineTutor::KEY), state, false); }
    static int State() { return PartySubmarineTutor::State(); }

    PartySubmarineWindow& OpenLobby()
    {
        // The lobby gets its offer inside the callback, as part of being opened; the 40 frames
        // after that let the opening finish before a test reads it.
        auto* window = Windows->ScreenChange<PartySubmarineWindow>(
            false, [this](PartySubmarineWindow& lobby) { lobby.Init(Hawaii, nullptr); }, false);
        EXPECT_NE(window, nullptr);
        Frames(40);
        return *window;
    }

    // A party run whose controller is `probe`.
    PartySubmarineGameWindow* OpenPartyRun(SubmarineGameController& probe)
    {
        // The probe is borrowed by address, so it has to outlive the window. The result can be
        // null, which the tests assert against.
        auto config = std::make_shared<SubmarineGameConfig>();
        return Windows->ScreenChange<PartySubmarineGameWindow>(false,
            [config, &probe](PartySubmarineGameWindow& window) {
                // The qualified name calls the base window's Init with a bare map and config, not
                // one the party window may declare itself.
                window.SubmarineGameWindow::Init(std::make_shared<SubmarineGameMap>(), config);
                // Set after Init, so the probe replaces whatever controller Init left there.
                window._gameController = &probe;
            },
            true);
    }

    // Climbs the parents and compares each with the ancestor until the root's null parent ends the
    // walk. It starts at the parent, so an element is not within its own object.
    static bool Within(const engine::Component& element, const engine::GameObject& ancestor)
    {
        for (const engine::GameObject* node = element.GetGameObject().Parent(); node != nullptr; node = node->Parent()) {
            if (node == &ancestor) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<UserStoryOfferPartyHawaii> Hawaii = std::make_shared<UserStoryOfferPartyHawaii>(1551);
};

TEST_F(PartySubmarineTutorTest, TheStageBitsTellWhatIsDoneAndAllTenEndTheTutorial)
{
    struct Case {
        int state;
        bool launch;
        bool ingredient;
        bool left;
    };
    // State 1 is bit 0, the launch, and 8 is bit 3, the ingredient. With one stage missing the
    // tutorial is still needed; only the full mask ends it.
    for (const Case& c : {Case{0, false, false, true}, Case{1, true, false, true}, Case{8, false, true, true},
             Case{Without({Stage::AnimTutor}), true, true, true}, Case{ALL_STAGES, true, true, false}}) {
        SetState(c.state);
        EXPECT_EQ(PartySubmarineTutor::WasTutor(Stage::LaunchTutor), c.launch) << c.state;
        EXPECT_EQ(PartySubmarineTutor::WasTutor(Stage::IngredientTutor), c.ingredient) << c.state;
        EXPECT_EQ(PartySubmarineTutor::NeedTutor(), c.left) << c.state;
    }
    // Relies on the loop's last case, which left the full mask saved.
    const auto done = StartTutor<PartySubmarineTutor>();
    EXPECT_TRUE(done->Disposed) << "all ten stages done";
    EXPECT_FALSE(done->IsAlreadyActive());
    EXPECT_TRUE(Flashes.empty()) << "nothing stored";
}

TEST_F(PartySubmarineTutorTest, AFirstOpeningShowsOnlyTheLaunchAndAStartShortOfFuelStillStoresIt)
{
    // Enough for an upgrade, so the missing upgrade stage further down is due to the first opening
    // and not to a lack of parts.
    Hold(PART, 5);
    const auto tutor = StartTutor<PartySubmarineTutor>();
    PartySubmarineWindow& lobby = OpenLobby();
    EXPECT_EQ(LineText(), "submarine_tut_start");
    EXPECT_FALSE(lobby.CanClose.Value()) << "locked until the start";
    EXPECT_FALSE(lobby.mainView->openUpgradeButton->ButtonEnabled());
    ButtonText& start = *lobby.mainView->startButton;
    // The button is moved under the text line to stand above the backdrop; the parent check after
    // the tap shows that it was put back.
    EXPECT_EQ(start.GetGameObject().Parent(), &Line()->GetGameObject()) << "the start button above the backdrop";
    EXPECT_TRUE(HandOn(*tutor, start));
    ASSERT_NE(tutor->TutorHand.Get(), nullptr);
    EXPECT_TRUE(Within(*tutor->TutorHand, Line()->GetGameObject())) << "the hand is drawn under the lifted button it points at";
    // An empty callback means the stage was not armed, so opening that panel or view shows no
    // text.
    EXPECT_FALSE(static_cast<bool>(lobby.mainView->upgradePanel->OpenCallback)) << "no upgrade stage on this opening";
    EXPECT_FALSE(static_cast<bool>(lobby.fuelView->OnShowCallback)) << "no fuel stage on this opening";

    Tap(start);
    Frames(3);
    EXPECT_EQ(lobby.CurrentView(), PartySubmarineWindow::FUEL_VIEW) << "short of fuel";
    // The whole mask is compared, so no other stage was stored along with the launch.
    EXPECT_EQ(State(), 1 << Stage::LaunchTutor) << "stored before the fuel check";
    EXPECT_EQ(Flashes, (std::vector<std::vector<std::string>>{{"party_sub_tut"}}));
    EXPECT_TRUE(lobby.CanClose.Value());
    EXPECT_TRUE(lobby.mainView->openUpgradeButton->ButtonEnabled());
    EXPECT_EQ(LineText(), "") << "the start took the text away, and the fuel view has none this time";
    EXPECT_TRUE(Within(start, lobby.mainView->GetGameObject())) << "the start button is back";
    EXPECT_FALSE(tutor->Disposed);
}

TEST_F(PartySubmarineTutorTest, AfterTheLaunchWithNothingAffordableOnlyTheFuelStageIsArmed)
{
    SetState(1 << Stage::LaunchTutor);
    StartTutor<PartySubmarineTutor>();
    PartySubmarineWindow& lobby = OpenLobby();
    EXPECT_EQ(LineText(), "");
    // No parts are held here, so there is no upgrade to point at.
    EXPECT_FALSE(static_cast<bool>(lobby.mainView->upgradePanel->OpenCallback));
    ASSERT_TRUE(static_cast<bool>(lobby.fuelView->OnShowCallback));
    ASSERT_FALSE(lobby.fuelView->AllItems().empty());
    engine::GameObject* container = lobby.fuelView->itemsContainer;
    // Remembered before the fuel view opens, because the stage moves the container and has to
    // return it to this parent.
    engine::GameObject* parent = container->Parent();

    lobby.OpenFuel();
    Frames(40);
    EXPECT_EQ(LineText(), "party_sub_tut_fuel");
    EXPECT_EQ(container->Parent(), &Line()->GetGameObject()) << "the fuel items above the backdrop";
    // Fully transparent here, unlike the battery text in a run, where the backdrop stays visible.
    EXPECT_EQ(Line()->BlockTanner->GetColor().a, 0);
    // The last item and not the first, to show that the stage does not wait for one particular
    // item.
    Tap(*lobby.fuelView->AllItems().back()->Button());
    Frames(3);
    EXPECT_EQ(LineText(), "") << "a tap on any fuel item takes the text away";
    EXPECT_EQ(container->Parent(), parent);
    // The fuel bit is added to the launch bit already saved, not written over it.
    EXPECT_EQ(State(), (1 << Stage::LaunchTutor) | (1 << Stage::FuelTutor));
}

TEST_F(PartySubmarineTutorTest, AnAffordableElementPointsAtTheUpgradeAndItsFirstUpgradeStoresTheStage)
{
    // The launch is already done, so the upgrade and fuel stages can both be armed on one opening.
    SetState(Without({Stage::UpgradeTutor, Stage::FuelTutor}));
    Hold(PART, 5);
    const auto tutor = StartTutor<PartySubmarineTutor>();
    PartySubmarineWindow& lobby = OpenLobby();
    EXPECT_EQ(LineText(), "submarine_tut_upgrade");
    ButtonTextIcon& open = *lobby.mainView->openUpgradeButton;
    EXPECT_EQ(open.GetGameObject().Parent(), &Line()->GetGameObject());
    EXPECT_TRUE(HandOn(*tutor, open));
    EXPECT_TRUE(static_cast<bool>(lobby.fuelView->OnShowCallback)) << "both stages armed on one opening";

    Frames(40);
    Tap(open);
    Frames(3);
    EXPECT_EQ(LineText(), "");
    PartySubmarineUpgradePanel& panel = *lobby.mainView->upgradePanel;
    EXPECT_TRUE(HandOn(*tutor, *panel.okButton)) << "the hand moves to the panel's button";
    // Opening the panel only moves the hand; the stage stays open until an element is really
    // upgraded.
    EXPECT_FALSE(PartySubmarineTutor::WasTutor(Stage::UpgradeTutor));

    // Raised by hand in place of a purchase. The bit is stored and the hand removed within this
    // call, with no frame in between.
    Hawaii->Submarine->OnElementUpgrade.Invoke();
    EXPECT_TRUE(PartySubmarineTutor::WasTutor(Stage::UpgradeTutor));
    EXPECT_EQ(tutor->TutorHand.Get(), nullptr);
    EXPECT_FALSE(PartySubmarineTutor::WasTutor(Stage::FuelTutor)) << "the fuel view was not shown";
}

TEST_F(PartySubmarineTutorTest, ARunShowsTheAnimatedTutorialThenTheBatteryCounterOverTheWindowsOwnBackdrop)
{
    SetState(Without({Stage::AnimTutor, Stage::EnergyTutor}));
    const auto tutor = StartTutor<PartySubmarineTutor>();
    auto& run = MakeProbe<PartySubmarineGameController>();
    PartySubmarineGameWindow* window = OpenPartyRun(run);
    ASSERT_NE(window, nullptr);
    Frames(3);
    auto* anim = Windows->GetOpenWindow<PartySubmarineGameAnimTutorWindow>();
    ASSERT_NE(anim, nullptr);
    // The stage is stored on closing and not on showing, so the test closes the window itself and
    // gives it 40 frames.
    anim->Close();
    Frames(40);
    EXPECT_TRUE(PartySubmarineTutor::WasTutor(Stage::AnimTutor)) << "stored when the animated tutorial closes";

    // The battery counter's text waits for the halfway point, so its action has to be registered
    // before ReachHalf can trigger it.
    ASSERT_TRUE(run.HasHalfAction());
    // The counter's whole group is moved, not the counter alone, so the group and its first parent
    // are noted before the move.
    engine::GameObject& group = *window->CollectBattery->GetGameObject().Parent();
    engine::GameObject* groupParent = group.Parent();
    run.ReachHalf();
    Frames(3);
    EXPECT_TRUE(run.IsPaused());
    EXPECT_EQ(LineText(), "submarine_tut_battery_count");
    // The group goes under the backdrop image itself, whereas the lobby's buttons go under the
    // text line.
    EXPECT_EQ(group.Parent(), &Line()->BlockTanner->GetGameObject()) << "the battery group above the backdrop";
    EXPECT_GT(Line()->BlockTanner->GetColor().a, 0) << "the backdrop keeps its colour";
    EXPECT_TRUE(HandOn(*tutor, *window->_batteryText));
    EXPECT_TRUE(Upturned(*tutor));
    // Closing the text undoes the stage: the run goes on, the group returns to its parent, the
    // run's own hint is set and the bit is stored.
    CloseLine();
    EXPECT_FALSE(run.IsPaused());
    EXPECT_EQ(group.Parent(), groupParent);
    EXPECT_EQ(window->_tutorText->GetText(), "submarine_ingame_tut_text");
    EXPECT_TRUE(PartySubmarineTutor::WasTutor(Stage::EnergyTutor));
}

TEST_F(PartySubmarineTutorTest, ABatteryAndAnIngredientTogetherGiveTwoTextsInCollectionOrder)
{
    SetState(Without({Stage::BatteryTutor, Stage::IngredientTutor, Stage::BoostTutor, Stage::FlowTutor}));
    const auto tutor = StartTutor<PartySubmarineTutor>();
    auto& run = MakeProbe<PartySubmarineGameController>();
    ASSERT_NE(OpenPartyRun(run), nullptr);
    EXPECT_EQ(run.CollectActions(), 4u) << "one action per open item stage";
    // A coin has no stage of its own, so the first text is the battery's although the coin came
    // first.
    run.AddToCollected(MakeItem("coin"));
    run.AddToCollected(MakeItem("battery"));
    run.AddToCollected(MakeItem("ingredient"));
    Frames(3);
    EXPECT_EQ(LineText(), "submarine_tut_battery");
    EXPECT_TRUE(run.IsPaused());
    EXPECT_TRUE(Upturned(*tutor)) << "a hand points up at the battery";
    // Both arrive while the battery's text is open. The second battery adds no text, and the boost
    // is turned away without using up its stage.
    run.AddToCollected(MakeItem("battery"));
    run.AddToCollected(MakeItem("boost"));
    CloseLine();
    EXPECT_TRUE(PartySubmarineTutor::WasTutor(Stage::BatteryTutor));
    EXPECT_EQ(LineText(), "party_sub_tut_ingredient") << "the second text after the first";
    CloseLine();
    EXPECT_EQ(LineText(), "") << "no second battery text, and the boost came while a hand showed";
    EXPECT_TRUE(PartySubmarineTutor::WasTutor(Stage::IngredientTutor));
    EXPECT_FALSE(run.IsPaused());
    // Two texts have closed and two stores were made; the ignored battery and boost stored
    // nothing.
    EXPECT_EQ(Flashes.size(), 2u) << "each text stores its own bit";
    run.AddToCollected(MakeItem("boost"));
    Frames(3);
    EXPECT_EQ(LineText(), "submarine_tut_boost") << "the refused boost left its stage armed";
    CloseLine();

    EXPECT_FALSE(PartySubmarineTutor::WasTutor(Stage::FlowTutor)) << "no flow in this run: still open";
    EXPECT_FALSE(tutor->Disposed);
    // Battery, ingredient and boost are stored by now, so a new run registers a single action, the
    // flow's.
    auto& next = MakeProbe<PartySubmarineGameController>();
    ASSERT_NE(OpenPartyRun(next), nullptr);
    EXPECT_EQ(next.CollectActions(), 1u) << "the next run arms the flow again";
    next.AddToCollected(MakeItem("flow"));
    Frames(3);
    EXPECT_EQ(LineText(), "party_sub_tut_flow");
    CloseLine();
    // The flow's bit was the last one missing, and storing it completes the mask and disposes the
    // tutorial in the same step.
    EXPECT_EQ(State(), ALL_STAGES);
    EXPECT_TRUE(tutor->Disposed) << "the last stage ends the tutorial";
}

// The submarine event's end disposes every tutorial whose key holds "sub_", this one included.
TEST_F(PartySubmarineTutorTest, ATutorialDisposedMidStageStillGivesTheLobbyAndTheRunBack)
{
    const auto launch = StartTutor<PartySubmarineTutor>();
    PartySubmarineWindow& lobby = OpenLobby();
    ButtonText& start = *lobby.mainView->startButton;
    ASSERT_EQ(start.GetGameObject().Parent(), &Line()->GetGameObject());
    // Disposing does not undo the open stage at once: the start button is still lifted, and it is
    // the tap that unlocks the lobby and puts it back.
    Tutor->DisposeTutorsByKeyPart("sub_");
    ASSERT_TRUE(launch->Disposed);
    Tap(start);
    Frames(3);
    EXPECT_TRUE(lobby.CanClose.Value()) << "the start unlocks the lobby all the same";
    EXPECT_TRUE(Within(start, lobby.mainView->GetGameObject())) << "and the start button is back";
    // The clean-up still runs after disposal, but the stage is not marked as done, so it can be
    // shown again.
    EXPECT_EQ(State(), 0) << "nothing stored by a disposed tutorial";
    // Closed before the second half, so the run opens without the lobby behind it.
    lobby.Close();
    Frames(40);

    SetState(Without({Stage::BatteryTutor}));
    const auto item = StartTutor<PartySubmarineTutor>();
    auto& run = MakeProbe<PartySubmarineGameController>();
    ASSERT_NE(OpenPartyRun(run), nullptr);
    run.AddToCollected(MakeItem("battery"));
    Frames(3);
    ASSERT_TRUE(run.IsPaused());
    // Disposed while the text is open and the run paused; closing the text must still lift the
    // pause.
    Tutor->DisposeTutorsByKeyPart("sub_");
    CloseLine();
    EXPECT_FALSE(run.IsPaused()) << "the run goes on";
    EXPECT_FALSE(PartySubmarineTutor::WasTutor(Stage::BatteryTutor));
    // Covers both halves: neither the launch nor the battery stage was stored.
    EXPECT_TRUE(Flashes.empty());
}

} // namespace
