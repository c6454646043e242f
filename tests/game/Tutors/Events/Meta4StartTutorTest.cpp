// The tortoise event's opening on the home farm: when it is due at all, the
// run between cinema bars up to the hand over the sport camp, the tap that
// moves the event on, and what a run that stops midway gives back.

#include "game/Tutors/Events/MetaTutorFixture.h"

#include "Map/MapObjects/MapObjectStoryOfferSportCamp.h"
#include "Tutors/Events/Meta4StartTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/Screens/LetterboxScreen.h"
#include "User/Offers/UserStoryOfferTortoise.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int TORTOISE = 1630;

class Meta4StartTutorTest : public test::MetaTutorFixture {
protected:
    // The state is saved before the offer is added, because the offer makes its opening while it
    // is being added and looks at the state then.
    std::shared_ptr<UserStoryOfferTortoise> Camp(Meta4State state)
    {
        UserStoryOfferTortoise::SaveState(state);
        return Offer<UserStoryOfferTortoise>(TORTOISE, "tortoise", {"", "", "", "", ""});
    }
    // The cast gives null both when the plot has no building and when the building is of another
    // type, so the tests assert the result before they use it.
    static MapObjectStoryOfferSportCamp* SportCamp() { return dynamic_cast<MapObjectStoryOfferSportCamp*>(Building()); }
    // Runs the opening up to the hand: the bars, the camera, the three lines.
    std::vector<std::string> RunToHand()
    {
        // The bars and the camera come before the first line, hence up to 400 frames of waiting
        // for each line instead of the usual 200.
        std::vector<std::string> said = DismissLines(3, 400);
        Frames(5);
        return said;
    }
    // Keeps just these two entries of the log, so a comparison shows their number and order
    // whatever else was recorded.
    std::vector<std::string> HudCalls() const { return Log.Only({"HUD.Hide def", "HUD.Show def"}); }
};

TEST_F(Meta4StartTutorTest, AnEventPastItsFirstStateOrWithoutItsOfferNeedsNoOpening)
{
    struct Case {
        const char* Name;
        bool WithOffer;
        Meta4State State;
    };
    // The first two cases have the offer but a later state. The third has the right state but no
    // offer, so the state alone does not make the opening due.
    const std::vector<Case> cases = {
        {"the first task's intro", true, Meta4State::Task1Intro},
        {"a later task", true, Meta4State::Task3Active},
        {"no tortoise offer", false, Meta4State::Intro},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Game::User->Offers->All.clear();
        if (test.WithOffer) {
            Camp(test.State);
        }
        // The case without an offer never goes through Camp, so this is the only place that stores
        // its state.
        UserStoryOfferTortoise::SaveState(test.State);
        Meta4StartTutor tutor;
        // No frame runs after the constructor, so an opening that is not due has to resolve and
        // dispose itself while it is being made.
        EXPECT_TRUE(tutor.TutorPromise.IsResolved());
        EXPECT_TRUE(tutor.Disposed);
        EXPECT_FALSE(tutor.IsAlreadyActive());
    }
}

TEST_F(Meta4StartTutorTest, OffTheFarmMapTheOpeningIsRefused)
{
    Game::MapLoader->UnloadCurrentMap().Done();
    Frames(2);
    Meta4StartTutor tutor;
    // Rejected and not resolved: a caller can tell an opening that could not run from one that was
    // not needed.
    EXPECT_TRUE(tutor.TutorPromise.IsRejected());
}

TEST_F(Meta4StartTutorTest, ASecondOpeningWhileOneRunsLogsItsClassAndWaits)
{
    auto camp = Camp(Meta4State::Intro);
    ASSERT_NE(camp->Tutor, nullptr) << "the camp on the home farm makes the opening";
    ASSERT_TRUE(camp->Tutor->IsAlreadyActive());
    std::vector<std::string> errors;
    // The sink is in place only while the second opening is made. It holds a reference to the
    // local list, so it must be removed before the test returns, or later log lines would write
    // into a dead vector.
    const int sink = engine::Log::AddSink([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    Meta4StartTutor second;
    engine::Log::RemoveSink(sink);
    // Searches the list instead of comparing it whole, so another error logged at the same moment
    // does not fail the test.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Meta4StartTutor tutor already active, something wrong"), errors.end());
    // The second opening neither resolves nor rejects: whoever waits on its promise goes on
    // waiting.
    EXPECT_TRUE(second.TutorPromise.IsPending());
    EXPECT_FALSE(second.Disposed);
}

TEST_F(Meta4StartTutorTest, TheOpeningPointsAtTheSportCampAloneAndItsTapMovesTheEventOn)
{
    auto camp = Camp(Meta4State::Intro);
    ASSERT_NE(camp->Tutor, nullptr);
    Frames(5);
    EXPECT_TRUE(LetterboxScreen::IsOn()) << "the bars come first";
    EXPECT_TRUE(Locked(Meta4StartTutor::LOCK_KEY));
    const std::vector<std::string> said = RunToHand();
    EXPECT_EQ(said, (std::vector<std::string>{"meta4_start_tutor_1", "meta4_start_tutor_2", "meta4_start_tutor_3"}));
    // Lock and bars must both be gone once the hand shows, since the next step is the player's own
    // tap.
    EXPECT_FALSE(Locked(Meta4StartTutor::LOCK_KEY));
    EXPECT_FALSE(LetterboxScreen::IsOn());
    EXPECT_TRUE(camp->Tutor->TutorHand.IsAlive()) << "a hand over the sport camp";
    EXPECT_EQ(HudCalls(), std::vector<std::string>{"HUD.Hide def"});

    MapObjectStoryOfferSportCamp* sportCamp = SportCamp();
    ASSERT_NE(sportCamp, nullptr);
    EXPECT_TRUE(sportCamp->IsTouchAvailable());
    for (MapObject* object : Home().MapObjects()) {
        if (object != sportCamp) {
            EXPECT_FALSE(object->IsTouchAvailable()) << "only the sport camp reacts";
        }
    }
    EXPECT_EQ(UserStoryOfferTortoise::GetState(), Meta4State::Intro) << "not before the tap";

    // Taken before the tap, which ends the opening, so the check below looks at the very promise
    // that was pending during the run.
    const engine::Promise<void> done = camp->Tutor->TutorPromise;
    sportCamp->OnClick();
    Frames(3);
    EXPECT_EQ(UserStoryOfferTortoise::GetState(), Meta4State::Task1Intro);
    EXPECT_TRUE(WasQueued("flash")) << "sent at once";
    EXPECT_TRUE(done.IsResolved());
    EXPECT_FALSE(camp->Tutor->IsAlreadyActive());
    EXPECT_EQ(HudCalls(), (std::vector<std::string>{"HUD.Hide def", "HUD.Show def"}));
    // The tap must undo the restriction on every object, not only on the sport camp.
    for (MapObject* object : Home().MapObjects()) {
        EXPECT_TRUE(object->IsTouchAvailable());
    }
}

TEST_F(Meta4StartTutorTest, AnOpeningThatStopsMidwayGivesTheMapItsTapsBackAndLeavesTheHudShown)
{
    auto camp = Camp(Meta4State::Intro);
    ASSERT_NE(camp->Tutor, nullptr);
    // Two lines are closed and the third is awaited but left open, so the sport camp disappears
    // after the talk has begun and before the hand would go to it. Closing the third line then
    // lets the opening run on to the missing building.
    ASSERT_EQ(DismissLines(2, 400).size(), 2u);
    ASSERT_EQ(WaitForLine(), "meta4_start_tutor_3");
    ASSERT_NE(SportCamp(), nullptr);
    SportCamp()->RemoveFromParent();
    Frames(2);
    DismissLines(1);
    Frames(10);
    EXPECT_FALSE(Locked(Meta4StartTutor::LOCK_KEY));
    EXPECT_FALSE(LetterboxScreen::IsOn());
    for (MapObject* object : Home().MapObjects()) {
        EXPECT_TRUE(object->IsTouchAvailable()) << "no object left untouchable";
    }
    // In the full run the hide call is logged by the time the hand shows. Here the opening stops
    // earlier, so there is no hide and also no show to balance it.
    EXPECT_TRUE(HudCalls().empty()) << "the HUD was never hidden";
    EXPECT_FALSE(camp->Tutor->TutorHand.IsAlive());
    // The state has not moved, so the event still stands at its opening.
    EXPECT_EQ(UserStoryOfferTortoise::GetState(), Meta4State::Intro);
}

} // namespace
