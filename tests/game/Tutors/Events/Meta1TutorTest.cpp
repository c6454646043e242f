// The workshop event's tutorials: the introduction that waits for the level
// of the story islands and whose scene ends in the workshop window, and the
// end on the zoo map with its two lines and the end request, which ends once
// the lemur aviary can be unlocked (at once when it is unlocked or missing)
// and ends, giving the HUD back, when a line of it is refused;
// the old marker the start check lists.

#include "game/Tutors/Events/MetaTutorFixture.h"

#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapObjects/MapObjectAviary.h"
#include "Map/MapObjects/MapObjectStoryOfferWorkshopBaloon.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/ItemCount.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "Tutors/Events/Meta1EndZooTutor.h"
#include "Tutors/Events/Meta1Tutor.h"
#include "Tutors/Events/Meta1Tutor_OBSOLETE.h"
#include "UI/Screens/LetterboxScreen.h"
#include "User/Expedition/UserExpedition.h"
#include "User/Offers/UserStoryOfferMeta1.h"


#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Follows the workshop offer from its introduction on the home map to its end on the zoo map. The
// statuses given to Workshop decide how far it gets: the end runs when both are "end" and is
// refused while one is "active". Tests of the end load the zoo, take the tutorial from EndTutor,
// close its lines with DismissLines and move the lemur aviary between states with SetLemurState.
// HudCalls shows whether the hidden HUD was given back, which goes together with the tutorial's
// end.
constexpr int WORKSHOP = 1634;

class Meta1TutorTest : public test::MetaTutorFixture {
protected:
    std::shared_ptr<UserStoryOfferMeta1> Workshop(const std::vector<std::string>& statuses)
    {
        return Offer<UserStoryOfferMeta1>(WORKSHOP, "master", statuses);
    }
    static std::shared_ptr<GameLevel> Level(int id)
    {
        auto level = std::make_shared<GameLevel>();
        level->Id = id;
        return level;
    }
    // Null when the map has no object with this id or when the object is not an aviary, so callers
    // check it before use.
    static MapObjectAviary* Aviary() { return dynamic_cast<MapObjectAviary*>(Game::Map()->GetById(LEMUR_AVIARY_ID)); }
    // The end tutorial of the zoo's load: the offer's own when it made one, else one made as it would.
    std::shared_ptr<Meta1EndZooTutor> EndTutor(UserStoryOfferMeta1& offer)
    {
        // The offer gets three frames to make its own tutorial, and one is added only if it did
        // not, so there are never two. The pointer returned is a second owner beside the offer's
        // field; tests about lifetime have to drop both.
        Frames(3);
        if (offer.EndZooTutor == nullptr) {
            offer.EndZooTutor = std::make_shared<Meta1EndZooTutor>();
        }
        return offer.EndZooTutor;
    }
    // What the zoo computes for the lemur aviary, as it does every second: unlocked
    // through the expedition, unlockable when the unlock costs nothing, else locked.
    static void SetLemurState(int state)
    {
        // A new expedition forgets an unlock made by an earlier call. Without this the aviary
        // could not go from unlocked back to locked, as the first case of the table below asks.
        Game::User->Expedition = std::make_shared<UserExpedition>();
        MapObjectAviary* aviary = Aviary();
        ASSERT_NE(aviary, nullptr);
        ASSERT_NE(aviary->zooAnimalType, nullptr);
        if (state == MapObjectAviary::STATE_UNLOCKED) {
            Game::User->Expedition->UnlockAviary(aviary->zooAnimalType->Id);
        }
        // The list of costs is emptied first and gets one entry only for the locked state. An
        // empty list means the unlock costs nothing, which gives the unlockable state.
        aviary->zooAnimalType->UnlockItems.clear();
        if (state == MapObjectAviary::STATE_LOCKED) {
            aviary->zooAnimalType->UnlockItems.push_back(ItemCount{1, 5});
        }
        aviary->UpdateState(-1);
        // The state is worked out by UpdateState and not set by hand, so this confirms that the
        // setup above led to the one asked for.
        ASSERT_EQ(aviary->State, state);
    }
    // Keeps just these two calls in the order they came, so a test can compare the whole list and
    // notice a second hide or a missing show.
    std::vector<std::string> HudCalls() const { return Log.Only({"HUD.Hide def", "HUD.Show def"}); }
};

TEST_F(Meta1TutorTest, BelowTheStoryIslandsLevelTheIntroductionWaitsForTheLevelUpThatReachesIt)
{
    Game::Static->Settings->LEVEL_NEED_STORY_ISLANDS = 5;
    Game::User->Level = Level(3);
    auto workshop = Workshop({"", ""});
    ASSERT_NE(workshop->Tutor, nullptr);
    EXPECT_TRUE(workshop->Tutor->IsAlreadyActive()) << "started by its offer at step 0";
    // Either sign counts as a start, the bars or the tutorial's lock, so the test does not depend
    // on which comes first.
    const auto introduced = [] { return LetterboxScreen::IsOn() || Locked(Meta1Tutor::KEY); };
    Frames(30);
    EXPECT_FALSE(introduced());
    ASSERT_NE(Building(), nullptr);
    EXPECT_FLOAT_EQ(Building()->Alpha(), 0.0f) << "the workshop waits unseen";

    // The test leaves Game::User->Level at level 3; the new level reaches the listeners as the
    // event's second argument. Level 4 is still under the 5 set above.
    Game::User->LevelUpEvent.Invoke(Level(3), Level(4));
    Frames(30);
    EXPECT_FALSE(introduced()) << "level 4 is not enough";

    Game::User->LevelUpEvent.Invoke(Level(4), Level(5));
    bool started = false;
    // Looked at after each frame because the bars and the lock are gone again when the scene ends;
    // one look after 60 frames could miss them.
    for (int frame = 0; frame < 60 && !started; ++frame) {
        Frame();
        started = introduced();
    }
    EXPECT_TRUE(started);
}

TEST_F(Meta1TutorTest, TheIntroductionsSceneLeavesNoBalloonNorBarsAndOpensTheWorkshopWindowWithStepOne)
{
    Game::Static->Settings->LEVEL_NEED_STORY_ISLANDS = 1;
    Game::User->Level = Level(5);
    auto workshop = Workshop({"", ""});
    ASSERT_NE(workshop->Tutor, nullptr);
    // Waits for the bars to appear first. Otherwise the later check that they are gone would also
    // pass for a scene that never began.
    for (int frame = 0; frame < 100 && !LetterboxScreen::IsOn(); ++frame) {
        Frame();
    }
    ASSERT_TRUE(LetterboxScreen::IsOn()) << "the scene has begun";
    Frames(60);
    EXPECT_FALSE(LetterboxScreen::IsOn());
    EXPECT_EQ(Home().GetByType<MapObjectStoryOfferWorkshopBaloon>(), nullptr);
    EXPECT_FALSE(Locked(Meta1Tutor::KEY));
    EXPECT_FLOAT_EQ(Building()->Alpha(), 1.0f);
    EXPECT_EQ(Game::User->Settings->Meta1TutorStep(), 1);
    const auto* deferreds = Home().GetMapComponent<MapDeferredsComponent>();
    ASSERT_NE(deferreds, nullptr);
    // The tutorial's own lock is already free here, but its cut scene key is still held on the
    // map, so the two must not be taken for one another.
    EXPECT_TRUE(deferreds->HasCutSceneKey(Meta1Tutor::KEY)) << "until the workshop window closes";
}

TEST_F(Meta1TutorTest, TheEndIsRefusedOnTheZooBeforeEveryWorkshopTaskIsComplete)
{
    auto workshop = Workshop({"end", "active"});
    LoadZoo(true);
    auto tutor = EndTutor(*workshop);
    EXPECT_TRUE(tutor->TutorPromise.IsRejected());
    EXPECT_TRUE(tutor->Disposed);
    EXPECT_TRUE(Line().empty());
    // The refusal comes before the HUD is touched, so there is no hide that would need a matching
    // show.
    EXPECT_TRUE(HudCalls().empty());
}

TEST_F(Meta1TutorTest, TheEndsSecondLineWaitsForTheCameraTheFirstLineAndTheServersAnswer)
{
    // The answer is made late so that the time between the first line and the second can be seen;
    // the other tests of the end use 0.
    UseScriptedServer(4000);
    auto workshop = Workshop({"end", "end"});
    LoadZoo(true);
    // A locked aviary keeps the end from finishing by itself as soon as its lines are over.
    SetLemurState(MapObjectAviary::STATE_LOCKED);
    const auto end = EndTutor(*workshop);
    Meta1EndZooTutor& tutor = *end;
    ASSERT_TRUE(tutor.TutorPromise.IsPending());
    EXPECT_EQ(HudCalls(), std::vector<std::string>{"HUD.Hide def"});
    EXPECT_EQ(DismissLines(1, 400), std::vector<std::string>{"meta1_end_zoo_tutor1"});
    // The request is already out once the first line is dismissed, and exactly once; what the
    // second line still waits for is its answer.
    EXPECT_EQ(Sent("story_action_end"), 1);
    // Two seconds turned into a whole number of frames, with any fraction cut off.
    Frames(static_cast<int>(2.0f / FRAME));
    EXPECT_TRUE(Line().empty()) << "the camera is there and the line dismissed, but no answer yet";
    EXPECT_FALSE(tutor.WasTutor());
    EXPECT_EQ(DismissLines(1, 400), std::vector<std::string>{"meta1_end_zoo_tutor2"});
    EXPECT_TRUE(tutor.WasTutor()) << "stored once the end was answered";
    EXPECT_GE(Sent("flash"), 1);
}

TEST_F(Meta1TutorTest, AnEndWhoseFirstLineIsRefusedGivesTheHudBackAndEnds)
{
    UseScriptedServer(0);
    auto workshop = Workshop({"end", "end"});
    LoadZoo(true);
    const auto tutor = EndTutor(*workshop);
    // The run must be under way before the blocking line opens, so that the refusal meets its
    // first line and not its start.
    ASSERT_TRUE(tutor->TutorPromise.IsPending());
    // A line that may not close yet stands where the end's first line would go.
    DialogueWindow* blocking = DialogueWindow::OfLocalized("wait", {}, {}, true, false, nullptr, nullptr);
    ASSERT_NE(blocking, nullptr);
    blocking->CanClose.SetValue(false);
    Frames(static_cast<int>(2.0f / FRAME));
    EXPECT_TRUE(tutor->TutorPromise.IsRejected());
    EXPECT_TRUE(tutor->Disposed);
    EXPECT_FALSE(tutor->IsAlreadyActive()) << "the next visit to the zoo may run it again";
    // Exactly one hide and one show: the failed run gives back what it took, and does so once.
    EXPECT_EQ(HudCalls(), (std::vector<std::string>{"HUD.Hide def", "HUD.Show def"}));
    blocking->CanClose.SetValue(true);
}

TEST_F(Meta1TutorTest, OnlyAChangeToUnlockableEndsTheEndAfterItsRunAndAnUnlockedOrMissingAviaryEndsItAtOnce)
{
    struct Case {
        const char* Name;
        bool WithAviary;
        int StateAtEnd;
        std::vector<int> Changes;
        bool Ended;
    };
    // A change counts only if it leads to unlockable: going to unlocked and back to locked leaves
    // the end running. The state found when the run is over is judged differently, as unlocked or
    // no aviary at all then ends it at once.
    const std::vector<Case> cases = {
        {"locked, then unlocked and locked", true, MapObjectAviary::STATE_LOCKED,
            {MapObjectAviary::STATE_UNLOCKED, MapObjectAviary::STATE_LOCKED}, false},
        {"locked, then unlockable", true, MapObjectAviary::STATE_LOCKED, {MapObjectAviary::STATE_CAN_UNLOCK}, true},
        {"unlockable at the end", true, MapObjectAviary::STATE_CAN_UNLOCK, {}, true},
        {"unlocked at the end", true, MapObjectAviary::STATE_UNLOCKED, {}, true},
        {"no aviary", false, 0, {}, true},
    };
    UseScriptedServer(0);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The saved mark from the case before is removed; with it left in place the WasTutor check
        // further down would pass without a save.
        Game::User->Settings->Set(Meta1EndZooTutor::TUTOR_KEY, 0, false);
        Log.Clear();
        auto workshop = Workshop({"end", "end"});
        workshop->EndZooTutor.reset();
        LoadZoo(true);
        ASSERT_NE(Aviary(), nullptr);
        if (!test.WithAviary) {
            // The aviary goes before the tutorial is fetched and its lines are played, so the run
            // never finds one.
            Aviary()->RemoveFromParent();
            Frames(2);
        }
        auto tutor = EndTutor(*workshop);
        ASSERT_EQ(DismissLines(1, 400), std::vector<std::string>{"meta1_end_zoo_tutor1"});
        ASSERT_EQ(WaitForLine(), "meta1_end_zoo_tutor2");
        // Changes before the run's end point at nothing.
        if (test.WithAviary) {
            // Unlockable is set for a moment while the second line is still up, then the case's
            // own state. A tutorial that listened too early would end here and break the two
            // locked cases.
            SetLemurState(MapObjectAviary::STATE_CAN_UNLOCK);
            SetLemurState(test.StateAtEnd);
        }
        EXPECT_EQ(DismissLines(1), std::vector<std::string>{"meta1_end_zoo_tutor2"});
        Frames(30);
        for (const int state : test.Changes) {
            SetLemurState(state);
            Frames(10);
        }
        EXPECT_EQ(tutor->TutorPromise.IsResolved(), test.Ended);
        EXPECT_EQ(tutor->IsAlreadyActive(), !test.Ended);
        // The HUD comes back only when the tutorial ends, so a case left running must show a hide
        // without a show.
        const std::vector<std::string> hud = test.Ended ? std::vector<std::string>{"HUD.Hide def", "HUD.Show def"}
                                                        : std::vector<std::string>{"HUD.Hide def"};
        EXPECT_EQ(HudCalls(), hud);
        EXPECT_TRUE(tutor->WasTutor());
        // The offer's field, the local pointer and then the remaining tutors are let go, so a case
        // that is still running does not reach into the next one.
        workshop->EndZooTutor.reset();
        tutor.reset();
        AbstractTutor::FreeAllTutors();
    }
}

// The end request's answer removes the workshop offer, and its field with it:
// the running end is the tutorial controller's, kept while it runs and let go
// when it ends or when the controller goes with its player (a reload).
TEST_F(Meta1TutorTest, TheRunningEndIsKeptByTheTutorialControllerUntilItEndsOrItsPlayerGoes)
{
    UseScriptedServer(0);
    for (const bool ends : {true, false}) {
        SCOPED_TRACE(ends ? "played to its end" : "left running");
        Game::User->Settings->Set(Meta1EndZooTutor::TUTOR_KEY, 0, false);
        auto workshop = Workshop({"end", "end"});
        workshop->EndZooTutor.reset();
        LoadZoo(true);
        // With the aviary unlocked the tutorial ends right after its second line, with no further
        // change needed.
        SetLemurState(MapObjectAviary::STATE_UNLOCKED);
        // Held weakly so the test does not keep the tutorial alive. The temporary pointer is gone
        // after this statement and the field is emptied on the next line, so whatever still holds
        // it is not the offer.
        const std::weak_ptr<Meta1EndZooTutor> running = EndTutor(*workshop);
        workshop->EndZooTutor.reset();
        ASSERT_FALSE(running.expired()) << "kept while it runs";
        EXPECT_TRUE(Tutor().TutorsHasType<Meta1EndZooTutor>());
        if (ends) {
            ASSERT_EQ(DismissLines(2, 400), (std::vector<std::string>{"meta1_end_zoo_tutor1", "meta1_end_zoo_tutor2"}));
            Frames(30);
        } else {
            // What a reload runs; the fixture's own controller only records the call.
            Tutor().TutorController::Dispose().Done();
        }
        // Both ways must release it: by its own end in the first pass, and by the controller's
        // Dispose in the second, where no line was ever dismissed.
        EXPECT_TRUE(running.expired());
        EXPECT_FALSE(Tutor().TutorsHasType<Meta1EndZooTutor>());
    }
}

TEST_F(Meta1TutorTest, TheOldMarkerStaysListedAndDoesNothing)
{
    Workshop({"", ""});
    auto marker = std::make_shared<Meta1Tutor_OBSOLETE>();
    Tutor().AddTutorAndStart(marker);
    Frames(5);
    EXPECT_TRUE(Tutor().TutorsHasType<Meta1Tutor_OBSOLETE>());
    EXPECT_TRUE(Tutor().HasAnyActiveTutor());
    EXPECT_FALSE(marker->Disposed);
    // The marker holds its offer weakly, and the test did not keep the pointer Workshop returned,
    // so the offer is kept alive elsewhere.
    EXPECT_FALSE(marker->Offer.expired());
    EXPECT_EQ(Game::User->Settings->GetInt(Meta1Tutor_OBSOLETE::KEY), 0);
}

} // namespace
