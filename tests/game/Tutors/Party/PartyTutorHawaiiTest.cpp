// The Hawaii party tutorial on the party map: the main run's order and saves
// (a failed step saved too), nothing off the party map, the main guest only at
// its stage, the cooking skipped with the drink in stock, the leaderboard held
// back until the pass's third row is taken, and no input lock left held by a
// guest who never comes or by a map left in the middle of a step.

#include "game/Map/IslandSceneFixture.h"
#include "game/Tutors/TutorMapFixture.h"
#include "game/UI/HUD/PartyStarBar.h"

#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Map/MapParty.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/ItemCount.h"
#include "Tutors/Party/PartyTutorHawaii.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButtonWithAlarm.h"
#include "UI/HUD/PartyHUD.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Party/PartyDrinkWindow.h"
#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/Party/GuestTask.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/Party/PartyProgress.h"
#include "User/Offers/Party/RewardItem.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each step of the main run notes the flags saved when it starts; one may fail.
class ScriptedHawaii : public PartyTutorHawaii {
public:
    // Overriding the step methods keeps the base class's own ordering and saving in play, while
    // each step settles at once and needs no dialogue, guest or hand.
    engine::Promise<void> TutorInit() override { return Note("Init"); }
    engine::Promise<void> TutorGuest1() override { return Note("Guest1"); }
    engine::Promise<void> TutorGuest2() override { return Note("Guest2"); }
    engine::Promise<void> TutorGuest2Complete() override { return Note("Guest2Complete"); }
    engine::Promise<void> TutorBattlePass() override { return Note("BattlePass"); }
    engine::Promise<void> TutorAfterGuests() override { return Note("AfterGuests"); }
    engine::Promise<void> LeaderBoardTutor() override { return Note("LeaderBoard"); }
    engine::Promise<void> TutorMainGuest() override { return Note("MainGuest"); }

    // Pairs a step's name with the flags stored at the moment it started, so one comparison checks
    // both the order and the time of saving.
    std::vector<std::pair<std::string, int>> Runs;
    // Name of the step whose promise is rejected, spelled as passed to Note.
    std::string Failing;

private:
    // Reads the saved flags before the step settles, so the step's own flag is not yet among them:
    // Guest1 is noted with 1, the flag of Init alone.
    engine::Promise<void> Note(const std::string& step)
    {
        Runs.emplace_back(step, TutorsData());
        return step == Failing ? engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(step)))
                               : engine::Promise<void>::Resolved();
    }
};

class PartyTutorHawaiiTest : public test::TutorMapFixture<test::IslandSceneFixture> {
protected:
    static constexpr int DRINK = MILK;

    // Gives the tutorial what it works on: fresh settings, an input locker and a party offer
    // listed among the user's offers. It runs before a test builds its tutor, so these are in
    // place when the tutor first reacts to a map.
    PartyTutorHawaiiTest()
    {
        Game::User->Settings = std::make_shared<UserSettings>();
        InputLocker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
        Game::Locker = InputLocker;
        Party_ = std::make_shared<UserStoryOfferParty>(5);
        Party_->Type = "party";
        Game::User->Offers->All.push_back(Party_);
    }
    // These are static and outlive the fixture; left set, they would carry a dialogue, hand or HUD
    // of a finished test into the next one.
    ~PartyTutorHawaiiTest() override
    {
        PartyTutor::currentDialogue = {};
        PartyTutor::Hand = {};
        Game::HUD = {};
    }

    // Adds a guest who wants one piece of the item. The task is put into the guest's list before
    // Init gets the guest as a raw pointer, and AllGuests then keeps that guest alive.
    std::shared_ptr<GuestTask> AddGuest(int id, int item = DRINK)
    {
        auto guest = std::make_shared<PartyGuest>();
        guest->Id = id;
        guest->Party = Party_.get();
        guest->ModelId = "guest_" + std::to_string(id);
        guest->ScriptId = -1;
        auto task = std::make_shared<GuestTask>();
        task->Type = GuestTask::Coctail;
        task->Price = {ItemCount(item, 1)};
        guest->SubTasks.push_back(task);
        task->Init(guest.get());
        Party_->AllGuests.push_back(guest);
        return task;
    }

    bool LoadParty() { return Load(Party(), MapKind::MapParty); }
    // A change of map as the game makes it: announced, the shown map unloaded, the next loaded.
    bool LoadIsland()
    {
        Leave(Island());
        return Load(Island(), MapKind::MapIsland);
    }
    bool ReloadParty()
    {
        Leave(Party());
        return LoadParty();
    }
    // The announcement comes while the old map is still the current one, so listeners can let go
    // of it before it is unloaded. With no map shown it does nothing, which lets LoadIsland serve
    // as a test's first load.
    void Leave(const UserMap& next)
    {
        if (Game::Map() != nullptr) {
            Game::MapLoader->BeforeChange(&next);
            Settle(Game::MapLoader->UnloadCurrentMap());
        }
    }
    // The cast cuts off a part frame, so one frame is added to cover at least the time asked for.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }

    static int Saved() { return PartyTutorHawaii::TutorsData(); }
    // Writes the flags straight into the settings, so a test starts as if those steps had been
    // done in an earlier session.
    static void Save(int flags) { Game::User->Settings->SetInt(PartyTutorHawaii::KEY, flags); }
    // Looks at the tutorial's general lock; the cooking part has a key of its own,
    // TUTOR_2_LOCK_KEY, which has to be checked separately.
    bool Locked() const { return InputLocker->IsLockedByKey(PartyTutorHawaii::KEY); }

    // The pass with `rows` free rows, each taken when asked.
    void PassRows(int rows, bool taken)
    {
        // Replaces the rows instead of adding to them: after two rows, asking for three leaves
        // three, not five.
        Party_->BattlePass->Rewards.clear();
        for (int k = 0; k < rows; ++k) {
            auto row = std::make_shared<RewardItem>();
            row->IsTaken = taken;
            Party_->BattlePass->Rewards.push_back(row);
        }
    }

    Locker* InputLocker = nullptr;
    std::shared_ptr<UserStoryOfferParty> Party_;
};

TEST_F(PartyTutorHawaiiTest, TheMainRunShowsItsStepsInOrderAndSavesEachAlsoAFailedOne)
{
    // The tutor is built before the map loads and no test here calls its run directly; loading the
    // party map is what starts it.
    ScriptedHawaii tutor;
    tutor.Failing = "Guest2";
    ASSERT_TRUE(LoadParty());
    Frames(5);

    // The number grows by the flag of the step before: 1, 2, 4 and 8 for the first four, then 64
    // for BattlePass (15 + 64 = 79) and 16 for AfterGuests (79 + 16 = 95). Guest2 fails, yet its 4
    // is in the 7 that the next step sees.
    const std::vector<std::pair<std::string, int>> expected = {{"Init", 0}, {"Guest1", 1}, {"Guest2", 3},
        {"Guest2Complete", 7}, {"BattlePass", 15}, {"AfterGuests", 79}, {"LeaderBoard", 95}};
    EXPECT_EQ(tutor.Runs, expected);
    // 95 plus 1024, the leaderboard's flag. The main guest's 32 is missing because that step waits
    // for its party stage.
    EXPECT_EQ(Saved(), 1119);

    tutor.Runs.clear();
    ASSERT_TRUE(ReloadParty());
    Frames(5);
    EXPECT_TRUE(tutor.Runs.empty()) << "a reload shows nothing saved before";
}

TEST_F(PartyTutorHawaiiTest, AReloadResumesAtTheFirstOpenFlagAndNothingRunsOffThePartyMap)
{
    // 7 marks Init, Guest1 and Guest2 as done, so the first open flag is 8, that of
    // Guest2Complete.
    Save(1 | 2 | 4);
    ScriptedHawaii tutor;
    ASSERT_TRUE(LoadIsland());
    Frames(5);
    EXPECT_TRUE(tutor.Runs.empty());

    ASSERT_TRUE(ReloadParty());
    Frames(5);
    ASSERT_FALSE(tutor.Runs.empty());
    EXPECT_EQ(tutor.Runs.front(), (std::pair<std::string, int>{"Guest2Complete", 7}));
}

TEST_F(PartyTutorHawaiiTest, OnlyTheMainGuestStageShowsTheMainGuestOnce)
{
    // 2047 - 32 = 2015: everything but the main guest counts as shown, so the main run adds
    // nothing to Runs and what appears there comes from the stage events.
    Save(0x7FF & ~32);
    ScriptedHawaii tutor;
    ASSERT_TRUE(LoadParty());
    for (PartyStage stage : {PartyStage::StarsCollect, PartyStage::CoolDown}) {
        // A copy carries the stage, so the offer's own progress keeps its value between the
        // events.
        auto progress = std::make_shared<PartyProgress>(*Party_->Progress);
        progress->Stage = stage;
        EventController::TriggerEvent(PartyEvents::StageChanged(progress));
    }
    EXPECT_TRUE(tutor.Runs.empty()) << "another stage shows nothing";

    auto mainGuest = std::make_shared<PartyProgress>(*Party_->Progress);
    mainGuest->Stage = PartyStage::MainGuest;
    EventController::TriggerEvent(PartyEvents::StageChanged(mainGuest));
    // The same event again, with no frame between. The first one has already saved 32, so this one
    // must find nothing to show.
    EventController::TriggerEvent(PartyEvents::StageChanged(mainGuest));
    ASSERT_EQ(tutor.Runs.size(), 1u);
    EXPECT_EQ(tutor.Runs.front().first, "MainGuest");
    EXPECT_EQ(Saved(), 0x7FF);
}

TEST_F(PartyTutorHawaiiTest, WithTheDrinkInStockTheCookingIsSkippedAndTheServingSpeaks)
{
    AddGuest(1);
    const auto task = AddGuest(2);
    // One piece matches the price of one set by AddGuest, so the order can be served without
    // mixing a drink.
    Game::User->Items->Set(*ItemCount(DRINK, 1).GetItem(), Areas::FARM, 1);
    // Leaves open just flag 8, the serving of the second guest.
    Save(0x7FF & ~8);
    PartyTutorHawaii tutor;
    ASSERT_TRUE(LoadParty());
    Seconds(4.0f);

    // The cooking part would hold this key; finding it free shows that the part was passed over,
    // not merely that its window is closed.
    EXPECT_FALSE(InputLocker->IsLockedByKey(PartyTutorHawaii::TUTOR_2_LOCK_KEY));
    EXPECT_EQ(Windows->GetOpenWindow<PartyDrinkWindow>(), nullptr) << "no cooking";
    DialogueWindow* line = PartyTutor::currentDialogue.Get();
    ASSERT_NE(line, nullptr) << "the serving's line";
    EXPECT_FALSE(Locked()) << "no lock while a line shows";
    // The flag is written when the step's promise settles, and here the line is still waiting for
    // the player.
    EXPECT_EQ(Saved() & 8, 0) << "saved once it settles";
}

TEST_F(PartyTutorHawaiiTest, TheLeaderBoardWaitsUntilThePassHasAThirdRowTaken)
{
    // Has to come first, since the panel is reached through Game::HUD on the next line.
    test::InstallPartyStarBar();
    auto* panel = Game::HUD->Content->partyHUD->GetComponent<PartyHUD>();
    // The button is made by hand as a child of the panel, to give the tutorial's hand a target.
    panel->leadersBtn = &engine::GameObject::Create("leadersBtn", &panel->GetGameObject()).AddComponent<BasicButtonWithAlarm>();
    PassRows(2, true);
    Save(0x7FF & ~1024);
    PartyTutorHawaii tutor;
    ASSERT_TRUE(LoadParty());
    Frames(5);
    // Changing the rows announces nothing by itself, so the test fires the end of an item drop
    // after each change to make the tutorial look again.
    Game::User->Items->OnDropFinishEvent.Invoke(ItemCount(DRINK, 1));
    Frames(5);
    EXPECT_FALSE(tutor.leadersHand.IsAlive()) << "two rows";

    // Three rows now exist but none is taken, which shows that the number of rows is not enough.
    PassRows(3, false);
    Game::User->Items->OnDropFinishEvent.Invoke(ItemCount(DRINK, 1));
    Frames(5);
    EXPECT_FALSE(tutor.leadersHand.IsAlive()) << "a third row not taken";

    // Index 2 is the third row. The first two stay untaken from the call above, so it is this
    // row's state that decides.
    Party_->BattlePass->Rewards[2]->IsTaken = true;
    Game::User->Items->OnDropFinishEvent.Invoke(ItemCount(DRINK, 1));
    Frames(5);
    EXPECT_TRUE(tutor.leadersHand.IsAlive()) << "the hand on the leaders button";
    EXPECT_EQ(Saved() & 1024, 0) << "waiting for the leaderboard window";
}

TEST_F(PartyTutorHawaiiTest, ASecondGuestWhoNeverComesHoldsNoLockAndALeftMapSavesNothing)
{
    AddGuest(1);
    // Flag 4 is open, so the second guest's step starts, but the party has just one guest.
    Save(0x7FF & ~4);
    PartyTutorHawaii tutor;
    ASSERT_TRUE(LoadParty());
    Seconds(3.0f);
    EXPECT_FALSE(Locked()) << "the second guest never came";

    ASSERT_TRUE(LoadIsland());
    Frames(5);
    // Being left is not the same as failing: a rejected step is saved, as the first test shows,
    // while a step cut off by a map change keeps its flag open and can be shown again.
    EXPECT_EQ(Saved() & 4, 0) << "a step left waiting is not done";
    EXPECT_FALSE(Locked());
}

TEST_F(PartyTutorHawaiiTest, LeavingTheMapDuringTheOpeningPanFreesItsLockAndSavesNothing)
{
    Save(0);
    PartyTutorHawaii tutor;
    ASSERT_TRUE(LoadParty());
    Seconds(1.0f);
    ASSERT_TRUE(Locked()) << "the pan holds the input";

    // Announces the change without unloading, to show that the lock goes at the announcement and
    // not later with the map. LoadIsland then announces it once more as part of the real change.
    Game::MapLoader->BeforeChange(&Island());
    EXPECT_FALSE(Locked()) << "freed as the map changes";
    ASSERT_TRUE(LoadIsland());
    // A long wait on the island, so that a continuation left over from the pan would have time to
    // save a flag or take the lock again.
    Seconds(12.0f);
    EXPECT_EQ(Saved(), 0);
    EXPECT_FALSE(Locked());
}

} // namespace
