// The animation queue of a farm object: requests play one after another, loops
// and forced requests clear the queue, missing art is skipped, the idle
// animation follows, a stopped head settling late leaves the new one alone,
// and an object being disposed plays nothing.

#include "game/Map/Components/QueueAnimations.h"
#include "game/Map/MapSceneFixture.h"

#include "Map/Components/MapObjectAnimQueueComponent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Builds a farm with one object, lets it settle for two frames, then puts a recording animation
// player and the queue on it. Played lists what the queue started, with " loop" after the name of
// a looped animation, and Complete ends the one now playing, so a test steps through the queue by
// hand without waiting for real animation time.
class MapObjectAnimQueueComponentTest : public test::MapSceneFixture {
protected:
    MapObjectAnimQueueComponentTest()
    {
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        // The ASSERT macros return from the function and so can't be used in a constructor.
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
        Animations = &Shown(1).GetGameObject().AddComponent<test::QueueAnimations>();
        Queue = &Shown(1).AddMapComponent<MapObjectAnimQueueComponent>().Init(Animations);
        Queue->SetIdleAnim("idle");
        // Setting the idle may start it at once; clearing the list lets each test count only its
        // own requests.
        Animations->Played.clear();
    }

    test::QueueAnimations* Animations = nullptr;
    MapObjectAnimQueueComponent* Queue = nullptr;
};

} // namespace

TEST_F(MapObjectAnimQueueComponentTest, OneShotsPlayInTurnAndTheIdleFollowsWhenAsked)
{
    // After the name come the loop flag, whether the idle should follow, and the force flag.
    engine::Promise<void> first = Queue->PlayAnim("wave", false, true, false);
    engine::Promise<void> second = Queue->PlayAnim("jump", false, true, false);
    EXPECT_EQ(Animations->Played, std::vector<std::string>{"wave"});

    // Ending "wave" settles its promise and starts "jump"; ending "jump" leaves the queue empty,
    // and only then does the idle start.
    Animations->Complete();
    EXPECT_FALSE(first.IsPending());
    EXPECT_TRUE(second.IsPending());
    Animations->Complete();
    EXPECT_FALSE(second.IsPending());
    EXPECT_EQ(Animations->Played, (std::vector<std::string>{"wave", "jump", "idle loop"}));
}

TEST_F(MapObjectAnimQueueComponentTest, MissingArtIsSkippedItsCallerHearsBackAndAMissingIdleFallsBack)
{
    // The promise settles at once, so a caller waiting on an animation the art lacks is not left
    // hanging.
    engine::Promise<void> missing = Queue->PlayAnim("missing", false, false, false);
    EXPECT_FALSE(missing.IsPending());
    EXPECT_TRUE(Animations->Played.empty()) << "no idle either: the request did not ask for it";

    Queue->SetIdleAnim("missing");
    EXPECT_EQ(Animations->Played, std::vector<std::string>{"stay_1 loop"}) << "an idle the art lacks falls back";
    Queue->SetIdleAnim("missing");
    EXPECT_EQ(Animations->Played.size(), 1U) << "the same idle again does nothing";
}

TEST_F(MapObjectAnimQueueComponentTest, ALoopOrAForcedRequestClearsTheQueueAndALateSettlingHeadLeavesTheNewOneAlone)
{
    struct Case {
        const char* Name;
        bool Loop;
        bool Force;
        std::vector<std::string> Played;
    };
    for (const Case& c : {Case{"forced", false, true, {"wave", "dance"}}, Case{"looped", true, false, {"wave", "dance loop"}}}) {
        SCOPED_TRACE(c.Name);
        // The forced case ends with Complete, after which the idle plays, so the list has to be
        // emptied before the looped case.
        Animations->Played.clear();
        engine::Promise<void> playing = Queue->PlayAnim("wave", false, true, false);
        engine::Promise<void> waiting = Queue->PlayAnim("jump", false, true, false);

        // "jump" never shows up in Played: it is dropped while still waiting, yet its promise
        // settles like that of the stopped "wave".
        engine::Promise<void> newHead = Queue->PlayAnim("dance", c.Loop, true, c.Force);
        EXPECT_FALSE(playing.IsPending());
        EXPECT_FALSE(waiting.IsPending());
        EXPECT_EQ(Animations->Played, c.Played) << "the replaced head settled, yet nothing more played";
        // A forced one-shot stays the head until it ends. A looped request has no end to wait for,
        // so its promise is settled at once and it is not kept as the current name.
        if (c.Force) {
            EXPECT_EQ(Queue->CurName(), "dance") << "the stopped head's late settling removed the new one";
            EXPECT_TRUE(newHead.IsPending());
            Animations->Complete();
        }
        EXPECT_FALSE(newHead.IsPending());
        EXPECT_EQ(Queue->CurName(), std::nullopt);
    }
}

TEST_F(MapObjectAnimQueueComponentTest, AnObjectBeingDisposedPlaysNothingAndItsCallersHearBack)
{
    MapObject& owner = Shown(1);
    owner.Disposed = true;
    engine::Promise<void> request = Queue->PlayAnim("wave", false, true, false);
    // The name differs from the idle set before, so the call is not passed over as a repeat and
    // really tests the disposed check.
    Queue->SetIdleAnim("jump");
    // The flag is needed only during the two calls; it is taken back so that the teardown meets an
    // ordinary object.
    owner.Disposed = false;

    EXPECT_FALSE(request.IsPending());
    EXPECT_TRUE(Animations->Played.empty()) << "neither the request nor an idle reached the dying object's art";
}
