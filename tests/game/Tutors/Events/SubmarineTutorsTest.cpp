// The submarine event's tutorials on the player's farm: when each is due, the
// start that ends at once or waits, the first run's three texts and its key
// stored alone, the second run's fuel wait, the item texts of a run, party
// runs left alone, the upgrade and the fuel tab.

#include "game/Tutors/Events/SubmarineTutorFixture.h"

#include "Tutors/Events/Submarine1Tutor.h"
#include "Tutors/Events/Submarine2Tutor.h"
#include "Tutors/Events/SubmarineBatteryTutor.h"
#include "Tutors/Events/SubmarineBoostTutor.h"
#include "Tutors/Events/SubmarineFuelTutor.h"
#include "Tutors/Events/SubmarineUpgradeTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineEndGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelTicketItem.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowFuel.h"
#include "UI/Screens/MiniGames/SubmarineUpgradeWindow/SubmarineUpgradeItemClip.h"
#include "UI/Screens/MiniGames/SubmarineUpgradeWindow/SubmarineUpgradeWindow.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameController.h"
#include "Core/Controllers/SubmarineEventController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using test::KindItem;
using test::RunProbe;

// Each test plays one path through the real windows: a room is set, earlier keys are marked, a
// tutorial is started, and then the lobby, a run or the end window opens and the tutorial reacts.
// What it did is read back from outside, as the text key of the line window, the place of the
// hand, the pause of the run and the keys queued in Flashes. Keys and room decide whether a
// tutorial is due, so they are set before it is made. Where a line is shown, CloseLine is the step
// that lets the tutorial go on, so the stored key is checked only after it.
class SubmarineTutorsTest : public test::SubmarineTutorFixture {};

// Walks a table of key sets and asks the static NeedTutor of all six tutorials, without making any
// of them.
TEST_F(SubmarineTutorsTest, EachTutorialIsDueOnItsOwnKeysWhileTheEventHasARoom)
{
    struct Case {
        std::vector<const char*> keys;
        bool first, second, battery, boost, upgrade, fuel;
    };
    // Must come before Room: no key is set yet, so only the absent room can make both answers
    // false.
    EXPECT_FALSE(Submarine1Tutor::NeedTutor() || SubmarineFuelTutor::NeedTutor()) << "no room yet";
    Room(R"("next_map": 2)");
    // The rows grow step by step. With no key the first and the fuel tutorial are due; sub_1_tut
    // brings in the second and the battery one, and sub_2_tut is needed as well for boost and
    // upgrade. Battery and fuel stay due in the third row because their own keys are still unset.
    for (const Case& c : {Case{{}, true, false, false, false, false, true},
             Case{{"sub_1_tut"}, false, true, true, false, false, true},
             Case{{"sub_1_tut", "sub_2_tut"}, false, false, true, true, true, true},
             Case{{"sub_1_tut", "sub_2_tut", "sub_bat_tut", "sub_bst_tut", "sub_upg_tut", "sub_fuel_tut"}, false, false,
                 false, false, false, false}}) {
        // Clears the keys before the row's own are set, so a row does not depend on the rows
        // before it.
        Game::User->Settings->ResetSubmarineTutors();
        for (const char* key : c.keys) {
            Game::User->Settings->Set(key, 1, false);
        }
        // The number of keys names the failing row (0, 1, 2 or 6), which works while no two rows
        // have the same number.
        const std::string keys = std::to_string(c.keys.size()) + " keys";
        EXPECT_EQ(Submarine1Tutor::NeedTutor(), c.first) << keys;
        EXPECT_EQ(Submarine2Tutor::NeedTutor(), c.second) << keys;
        EXPECT_EQ(SubmarineBatteryTutor::NeedTutor(), c.battery) << keys;
        EXPECT_EQ(SubmarineBoostTutor::NeedTutor(), c.boost) << keys;
        EXPECT_EQ(SubmarineUpgradeTutor::NeedTutor(), c.upgrade) << keys;
        EXPECT_EQ(SubmarineFuelTutor::NeedTutor(), c.fuel) << keys;
    }
}

// The constructor alone is under test here: nothing is handed to the tutorial controller, and
// Disposed is read straight after the object is made.
TEST_F(SubmarineTutorsTest, ASetKeyEndsTheTutorialUnsavedAndOffTheFarmItNeitherStartsNorEnds)
{
    Room(R"("next_map": 2)");
    // Functions rather than objects, since every tutorial has to be constructed twice, once before
    // the farm is shown and once after.
    const std::vector<std::function<std::shared_ptr<AbstractTutor>()>> makers{
        [] { return std::make_shared<Submarine1Tutor>(); }, [] { return std::make_shared<Submarine2Tutor>(); },
        [] { return std::make_shared<SubmarineBatteryTutor>(); }, [] { return std::make_shared<SubmarineBoostTutor>(); },
        [] { return std::make_shared<SubmarineUpgradeTutor>(); }, [] { return std::make_shared<SubmarineFuelTutor>(); }};
    // Has to run before ShowFarm. The room is there and no key is set, so the absent farm is what
    // holds these tutorials back.
    for (const auto& make : makers) {
        const auto waiting = make();
        EXPECT_FALSE(waiting->Disposed) << waiting->ToString() << " off the farm";
        EXPECT_FALSE(waiting->IsAlreadyActive()) << waiting->ToString() << " off the farm";
    }
    ShowFarm();
    Game::User->Settings->CompleteSubmarineTutors();
    // Emptied after the keys are completed, so that anything queued by that call is not taken for
    // something a constructor stored.
    Flashes.clear();
    for (const auto& make : makers) {
        const auto done = make();
        EXPECT_TRUE(done->Disposed) << done->ToString();
        EXPECT_FALSE(done->IsAlreadyActive()) << done->ToString();
    }
    EXPECT_TRUE(Flashes.empty()) << "nothing stored";
}

TEST_F(SubmarineTutorsTest, TheFirstRunShowsStartBatteryAndScoreThenStoresItsKeyAlone)
{
    ShowFarm();
    // Map 1 needs 0 fuel, so the first run is possible without any fuel being held.
    Room(R"("next_map": 1)");
    const auto tutor = StartTutor<Submarine1Tutor>();
    SubmarineMainWindow* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(LineText(), "submarine_tut_start");
    EXPECT_FALSE(lobby->CanClose.Value()) << "locked for the first run";
    EXPECT_FALSE(lobby->GetBookmark(SubmarineMainWindow::BM_FUEL)->Button()->ButtonEnabled());
    EXPECT_TRUE(HandOn(*tutor, *lobby->stationContent->startButton));
    CloseLine();

    // OpenRun puts this probe in place of the window's own controller, which lets the test trigger
    // the half-way point itself.
    auto& run = MakeProbe<SubmarineGameController>();
    SubmarineGameWindow* window = OpenRun(run);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->CollectBattery, nullptr);
    EXPECT_TRUE(lobby->CanClose.Value()) << "unlocked by the run";
    EXPECT_EQ(tutor->TutorHand.Get(), nullptr);
    // Parent and sibling index are noted before the half-way point, because the line window then
    // takes the group over. They are the only record of where it has to return to.
    engine::GameObject& group = *window->CollectBattery->GetGameObject().Parent();
    engine::GameObject* groupParent = group.Parent();
    const int groupIndex = group.GetSiblingIndex();

    run.ReachHalf();
    EXPECT_TRUE(run.IsPaused());
    EXPECT_EQ(LineText(), "submarine_tut_battery_count");
    EXPECT_EQ(group.Parent(), &Line()->GetGameObject()) << "the battery group is lifted";
    EXPECT_TRUE(HandOn(*tutor, *window->_batteryText));
    // Upturned means a negative y scale, so the hand is flipped as well as placed.
    EXPECT_TRUE(Upturned(*tutor));
    CloseLine();
    EXPECT_FALSE(run.IsPaused());
    EXPECT_EQ(group.Parent(), groupParent);
    EXPECT_EQ(group.GetSiblingIndex(), groupIndex);
    EXPECT_EQ(window->_tutorText->GetText(), "submarine_ingame_tut_text");
    EXPECT_TRUE(Flashes.empty()) << "the key waits for the score";

    // Three coins are passed because the last text points at the coin entry's count, and the
    // pointer to that entry is checked before it is used.
    SubmarineEndGameWindow* end = Windows->ScreenChange<SubmarineEndGameWindow>(
        false, [](SubmarineEndGameWindow& opened) { opened.Init({{"coin", 3}}, 10, false, nullptr); }, false);
    ASSERT_NE(end, nullptr);
    // The lock is checked before the 40 frames that bring the text, so the window cannot be closed
    // in the time between.
    EXPECT_FALSE(end->CanClose.Value());
    Frames(40);
    EXPECT_EQ(LineText(), "submarine_tut_score");
    ASSERT_NE(end->coinItemContainer.Get(), nullptr);
    EXPECT_TRUE(HandOn(*tutor, *end->coinItemContainer->count)) << "the hand points at the coins' count";
    // Starting the tutorial may have logged a check already; after this the entry can only come
    // from closing the last line.
    Log.Clear();
    CloseLine();
    EXPECT_TRUE(end->CanClose.Value());
    // Compares the whole list: exactly one operation was queued and it carries exactly one key.
    EXPECT_EQ(Flashes, (std::vector<std::vector<std::string>>{{"sub_1_tut"}}));
    EXPECT_TRUE(tutor->Disposed);
    EXPECT_TRUE(Log.Has("Tutor.Check")) << "the tutorials after it are created at once";
}

// Four tutorials are started at once, and the party controller must be left without subscriptions
// from any of them.
TEST_F(SubmarineTutorsTest, APartyRunGetsNoTextNoPauseAndNoAction)
{
    ShowFarm();
    Room(R"("next_map": 2)");
    const auto first = StartTutor<Submarine1Tutor>();
    StartTutor<Submarine2Tutor>();
    StartTutor<SubmarineBatteryTutor>();
    StartTutor<SubmarineBoostTutor>();
    auto& party = MakeProbe<PartySubmarineGameController>();
    ASSERT_NE(OpenRun(party), nullptr);
    EXPECT_EQ(party.CollectActions(), 0u);
    EXPECT_FALSE(party.HasHalfAction());
    // The absence of actions was checked above; these items, one of each kind an ordinary run
    // explains, show that nothing comes by another way either.
    for (const char* type : {"part_1", "battery", "boost"}) {
        party.AddToCollected(MakeItem(type));
    }
    EXPECT_EQ(Line(), nullptr);
    EXPECT_FALSE(party.IsPaused());
    // The party run does not use the first tutorial up, so it stays for an ordinary run.
    EXPECT_FALSE(first->Disposed);
}

TEST_F(SubmarineTutorsTest, TheSecondRunWaitsForTheNextMapsFuelAndThenPointsAtStart)
{
    ShowFarm();
    // Map 3 needs 2 fuel. With 1 held the tutorial waits, as 1 is below 2; Hold later sets the
    // amount to 2, which is just enough.
    Room(R"("next_map": 3)");
    SetKeys({"sub_1_tut"});
    Hold(FUEL, 1);
    const auto tutor = StartTutor<Submarine2Tutor>();
    SubmarineMainWindow* short1 = OpenLobby();
    ASSERT_NE(short1, nullptr);
    EXPECT_EQ(LineText(), "") << "one fuel below the need";
    EXPECT_TRUE(short1->CanClose.Value());
    EXPECT_FALSE(tutor->Disposed) << "it waits";
    // The lobby is closed fully so that the next one is a new opening. The same tutorial object
    // reacts to it, without a second start.
    short1->Close();
    Frames(40);

    Hold(FUEL, 2);
    SubmarineMainWindow* lobby = OpenLobby();
    EXPECT_EQ(LineText(), "submarine_tut_2_start");
    EXPECT_FALSE(lobby->CanClose.Value());
    EXPECT_TRUE(HandOn(*tutor, *lobby->stationContent->startButton));
}

// Runs the same course for both item tutorials, with the other one's kind as the item that must be
// ignored.
TEST_F(SubmarineTutorsTest, EachItemTutorialShowsOneTextAtTheFirstItemOfItsKindOnly)
{
    ShowFarm();
    Room(R"("next_map": 2)");
    SetKeys({"sub_1_tut", "sub_2_tut"});
    struct Case {
        std::function<std::shared_ptr<AbstractTutor>()> make;
        const char* kind;
        const char* other;
        const char* text;
        const char* key;
    };
    for (const Case& c : {Case{[] { return std::make_shared<SubmarineBatteryTutor>(); }, "battery", "boost",
                              "submarine_tut_battery", "sub_bat_tut"},
             Case{[] { return std::make_shared<SubmarineBoostTutor>(); }, "boost", "battery", "submarine_tut_boost",
                 "sub_bst_tut"}}) {
        // Added by hand because StartTutor needs the type at compile time, and here it comes from
        // the table.
        auto tutor = c.make();
        Tutor->AddTutorAndStart(tutor);
        auto& run = MakeProbe<SubmarineGameController>();
        SubmarineGameWindow* window = OpenRun(run);
        ASSERT_NE(window, nullptr);
        // In the first pass the boost tutorial has not been started. In the second the battery one
        // has already stored its key, so a battery shows nothing there.
        run.AddToCollected(MakeItem(c.other));
        EXPECT_EQ(Line(), nullptr) << c.key << ": another kind";
        KindItem& first = MakeItem(c.kind);
        run.AddToCollected(first);
        EXPECT_TRUE(run.IsPaused()) << c.key;
        EXPECT_EQ(LineText(), c.text);
        EXPECT_TRUE(HandOn(*tutor, first));
        EXPECT_TRUE(Upturned(*tutor));
        Flashes.clear();
        CloseLine();
        EXPECT_FALSE(run.IsPaused()) << c.key;
        EXPECT_EQ(Flashes, (std::vector<std::vector<std::string>>{{c.key}}));
        // Closes the run and lets it go, so the next pass starts with a new window and no line
        // left over.
        window->Close();
        Frames(40);
    }
}

TEST_F(SubmarineTutorsTest, TwoPartsInARunShowOneTextAndTheNextRunShowsNone)
{
    ShowFarm();
    Room(R"("next_map": 2)");
    SetKeys({"sub_1_tut"});
    const auto tutor = StartTutor<Submarine2Tutor>();
    SubmarineMainWindow* lobby = OpenLobby();
    CloseLine();
    auto& run = MakeProbe<SubmarineGameController>();
    SubmarineGameWindow* window = OpenRun(run);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(lobby->CanClose.Value()) << "the run unlocks the lobby";
    run.AddToCollected(MakeItem("part_1"));
    // The window is kept by address, so the check after the second part also notices a line that
    // was replaced by another with the same text.
    LineTutorWindow* text = Line();
    EXPECT_EQ(LineText(), "submarine_tut_parts");
    run.AddToCollected(MakeItem("part_2"));
    EXPECT_EQ(Line(), text);
    Log.Clear();
    CloseLine();
    EXPECT_EQ(Flashes, (std::vector<std::vector<std::string>>{{"sub_2_tut"}}));
    EXPECT_TRUE(Log.Has("Tutor.Check"));
    // This part comes through the same controller after the key is stored. LineText also counts a
    // closed line as empty, so the check does not depend on the window being gone.
    run.AddToCollected(MakeItem("part_3"));
    EXPECT_EQ(LineText(), "") << "stored: the text stays away";
    EXPECT_TRUE(tutor->Disposed);
}

TEST_F(SubmarineTutorsTest, TheUpgradeTutorialWaitsForAnAffordableElementAndAnyUpgradeStoresIt)
{
    ShowFarm();
    // Element 1, the hull, stands at level 1. Level 2 costs 5 of item 1606, so with 0 held nothing
    // is affordable and with 5 it just is; the 9 for level 3 play no part.
    Room(R"("next_map": 3, "upgrd": {"1": 1})");
    SetKeys({"sub_1_tut", "sub_2_tut"});
    const auto tutor = StartTutor<SubmarineUpgradeTutor>();
    SubmarineMainWindow* poor = OpenLobby();
    // Gives a late text time to appear, since an empty line checked at once would prove little.
    Frames(40);
    EXPECT_EQ(LineText(), "") << "nothing affordable";
    poor->Close();
    Frames(40);

    Hold(PART, 5);
    SubmarineMainWindow* lobby = OpenLobby();
    Frames(40);
    EXPECT_EQ(LineText(), "submarine_tut_upgrade");
    EXPECT_TRUE(HandOn(*tutor, *lobby->stationContent->upgradeButton));
    CloseLine();
    SubmarineEventController::ShowUpgradeWindow();
    auto* upgrade = Windows->GetOpenWindow<SubmarineUpgradeWindow>();
    ASSERT_NE(upgrade, nullptr);
    // The list scrolls to the row first, and the hand can be compared with the button only when
    // both have come to rest.
    Frames(120);
    ASSERT_FALSE(upgrade->Rows().empty());
    EXPECT_TRUE(HandOn(*tutor, *upgrade->Rows()[0]->button)) << "on the hull's button after the scroll";
    // Fires the upgrade event directly with no element, so the key is stored without any parts
    // being spent and whichever element was raised.
    GlobalMiniGames::TriggerEventOnSubmarineElementUpgrade(nullptr);
    EXPECT_EQ(Flashes, (std::vector<std::vector<std::string>>{{"sub_upg_tut"}}));
    EXPECT_TRUE(tutor->Disposed);
}

TEST_F(SubmarineTutorsTest, TheFuelTutorialLiftsTheTicketsTheFirstTimeTheFuelTabShows)
{
    ShowFarm();
    Room(R"("next_map": 2)");
    const auto tutor = StartTutor<SubmarineFuelTutor>();
    SubmarineMainWindow* lobby = OpenLobby();
    EXPECT_EQ(LineText(), "") << "nothing on the station";
    const SubmarineMainWindowFuel& fuel = *lobby->fuelPanel;
    ASSERT_FALSE(fuel.fuelItems.empty());
    // The group sits two levels above a ticket. It is looked up before the tap, because lifting it
    // changes its parent.
    engine::GameObject& group = *fuel.fuelItems[0]->GetGameObject().Parent()->Parent();
    engine::GameObject* groupParent = group.Parent();
    // Goes through the bookmark's own click, so the tab changes as it does for a player.
    Tap(*lobby->GetBookmark(SubmarineMainWindow::BM_FUEL)->Button());
    EXPECT_EQ(LineText(), "submarine_tut_fuel");
    EXPECT_EQ(group.Parent(), &Line()->GetGameObject());
    EXPECT_FLOAT_EQ(Line()->BlockTanner->GetColor().a, 0.5f);
    EXPECT_EQ(tutor->TutorHand.Get(), nullptr) << "no hand";
    CloseLine();
    EXPECT_EQ(group.Parent(), groupParent);
    EXPECT_EQ(Flashes, (std::vector<std::vector<std::string>>{{"sub_fuel_tut"}}));
}

} // namespace
