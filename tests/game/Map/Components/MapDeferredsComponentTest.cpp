// Cut scenes on the farm map: keys held once each, the one-frame grace between
// an end and a new start, scenes queued behind one another, and the balloon and
// building-skin locks.

#include "game/Map/Components/BenchFarmFixture.h"

#include "Map/Components/MapDeferredsComponent.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class MapDeferredsComponentTest : public test::BenchFarmFixture {
protected:
    MapDeferredsComponentTest()
    {
        // The component goes onto the current map, so the base fixture must have made one by now.
        // The map owns it, and Deferreds is a plain pointer that must not be used after
        // DestroyComponent.
        Deferreds = &Game::Map()->AddMapComponent<MapDeferredsComponent>();
        Deferreds->OnStartCutScene.Add([this] { ++Starts; });
        Deferreds->OnEndCutScene.Add([this] { ++Ends; });
    }

    MapDeferredsComponent* Deferreds = nullptr;
    int Starts = 0;
    int Ends = 0;
};

} // namespace

TEST_F(MapDeferredsComponentTest, AKeyIsHeldOnceAndTheSceneEndsAFrameAfterTheLastKeyGoes)
{
    Deferreds->startCutSceneByKey("lock_action");
    // If keys were counted, this second start would need a second end, and IsCutScene() would
    // still be true after the two ends below.
    Deferreds->startCutSceneByKey("lock_action");
    Deferreds->startCutSceneByKey("wide_screen");
    engine::Promise<void> end = Deferreds->WaitCutSceneEndPromise();
    EXPECT_EQ(Starts, 1);

    Deferreds->endCutSceneByKey("lock_action");
    Frame();
    EXPECT_TRUE(Deferreds->IsCutScene()) << "the same key twice is one entry, and another key still holds";
    Deferreds->endCutSceneByKey("wide_screen");
    // The keys and the promise part ways here: IsCutScene() turns false as soon as the last key
    // goes, while the waiters and OnEndCutScene come a frame later.
    EXPECT_FALSE(Deferreds->IsCutScene());
    EXPECT_TRUE(end.IsPending()) << "the end waits one frame";
    Frame();
    EXPECT_TRUE(end.IsResolved());
    EXPECT_EQ(Ends, 1);
    EXPECT_TRUE(Deferreds->WaitCutSceneEndPromise().IsResolved()) << "nothing holds it now";
}

TEST_F(MapDeferredsComponentTest, AnEndAndANewStartInOneFrameAreOneScene)
{
    Deferreds->startCutSceneByKey("dialogue_window");
    engine::Promise<void> end = Deferreds->WaitCutSceneEndPromise();
    // The last key goes and another comes before the frame ends. The delayed end then finds a key
    // held and does nothing, so the old promise goes on waiting and neither event fires again.
    Deferreds->endCutSceneByKey("dialogue_window");
    Deferreds->startCutSceneByKey("lock_camera");
    Frames(2);

    EXPECT_TRUE(end.IsPending());
    EXPECT_EQ(Starts, 1);
    EXPECT_EQ(Ends, 0);
    Deferreds->endCutSceneByKey("ch_nm");
    Frame();
    EXPECT_TRUE(end.IsPending()) << "removing a key not held ends nothing";
}

TEST_F(MapDeferredsComponentTest, AQueuedSceneRunsAFrameAfterTheSceneBeforeItHasEnded)
{
    engine::Promise<void> firstDone;
    engine::Promise<void> secondDone;
    // Two promises are in play: the returned one resolves when the scene may begin, and the one
    // passed in is settled by the caller when the scene is over. Nothing holds the map here, so
    // the first may begin at once.
    engine::Promise<void> first = Deferreds->WaitCutSceneEndAndRun("estate", firstDone, false);
    engine::Promise<void> second = Deferreds->WaitCutSceneEndAndRun("academy", secondDone, false);
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(Deferreds->HasCutSceneKey("estate"));
    EXPECT_TRUE(second.IsPending());

    firstDone.Resolve();
    EXPECT_TRUE(second.IsPending());
    Frame();
    EXPECT_TRUE(second.IsResolved());
    EXPECT_TRUE(Deferreds->HasCutSceneKey("academy"));
    EXPECT_FALSE(Deferreds->HasCutSceneKey("estate"));
    EXPECT_TRUE(Deferreds->WaitCutSceneEndPromise().IsPending()) << "the queued scene holds a cut scene of its own";
    // One start for "estate" and one for "academy": the queued scene does not merge into the one
    // before it.
    EXPECT_EQ(Starts, 2);
}

TEST_F(MapDeferredsComponentTest, ASceneAlreadyRunningUnderItsKeyIsDroppedOrJoined)
{
    engine::Promise<void> running;
    Deferreds->WaitCutSceneEndAndRun("beagle", running, false);

    // The last argument chooses what happens when the key is already held: false rejects the new
    // request, true joins it to the running scene.
    engine::Promise<void> dropped = Deferreds->WaitCutSceneEndAndRun("beagle", engine::Promise<void>(), false);
    EXPECT_TRUE(dropped.IsRejected());
    EXPECT_TRUE(Deferreds->HasCutSceneKey("beagle")) << "the running scene is left alone";

    engine::Promise<void> joinedDone;
    EXPECT_TRUE(Deferreds->WaitCutSceneEndAndRun("beagle", joinedDone, true).IsResolved());
    // The key goes although the first promise, running, is still pending, so a joined scene does
    // not wait for the one it joined.
    joinedDone.Resolve();
    EXPECT_FALSE(Deferreds->HasCutSceneKey("beagle")) << "the joined scene's end removes the key";
}

TEST_F(MapDeferredsComponentTest, ASceneWhoseEndIsRejectedStillGivesItsKeyBack)
{
    engine::Promise<void> failing;
    Deferreds->WaitCutSceneEndAndRun("fw1_tutor", failing, false);
    // A rejected end must free the key just as a resolved one does. Otherwise the map would stay
    // in a cut scene, and the repeat below would be refused for a key still held.
    failing.Reject(std::make_exception_ptr(std::runtime_error("tutorial window failed")));
    Frame();

    EXPECT_FALSE(Deferreds->IsCutScene());
    EXPECT_EQ(Ends, 1);
    EXPECT_TRUE(Deferreds->WaitCutSceneEndAndRun("fw1_tutor", engine::Promise<void>(), false).IsResolved())
        << "the same tutorial may run again";
}

TEST_F(MapDeferredsComponentTest, TheBalloonAndSkinLocksHoldTheirWaitersUntilUnlocked)
{
    EXPECT_TRUE(Deferreds->WaitBalloonOutPromise().IsResolved());
    EXPECT_TRUE(Deferreds->WaitUnlockBuildSkinPromise().IsResolved());
    EXPECT_FALSE(Deferreds->IsBalloon());

    Deferreds->LockByBalloon();
    Deferreds->LockBuildSkin();
    engine::Promise<void> balloon = Deferreds->WaitBalloonOutPromise();
    engine::Promise<void> skin = Deferreds->WaitUnlockBuildSkinPromise();
    // A second lock on top of the first must keep the promise already handed out, and it does not
    // nest: one unlock further down releases the waiter.
    Deferreds->LockByBalloon();
    EXPECT_TRUE(Deferreds->IsBalloon());
    EXPECT_FALSE(Deferreds->IsCutScene()) << "the locks are no cut scene";

    Deferreds->UnlockByBalloon();
    EXPECT_TRUE(balloon.IsResolved());
    EXPECT_FALSE(Deferreds->IsBalloon());
    EXPECT_TRUE(skin.IsPending()) << "the locks stand apart";

    // The waiter's promise is resolved by hand first, so UnlockBuildSkin() meets one that is
    // already settled and must still leave the lock open.
    skin.Resolve();
    Deferreds->UnlockBuildSkin();
    EXPECT_TRUE(Deferreds->WaitUnlockBuildSkinPromise().IsResolved());
}

TEST_F(MapDeferredsComponentTest, DestroyingRejectsEveryWaiterAndKeepsTheKeys)
{
    Deferreds->startCutSceneByKey("postman");
    Deferreds->LockByBalloon();
    Deferreds->LockBuildSkin();
    std::vector<engine::Promise<void>> waiters = {
        Deferreds->WaitCutSceneEndPromise(), Deferreds->WaitBalloonOutPromise(), Deferreds->WaitUnlockBuildSkinPromise()};
    // "postman" still holds the map, so this scene is queued and its promise is pending when the
    // component goes.
    engine::Promise<void> queued = Deferreds->WaitCutSceneEndAndRun("estate", engine::Promise<void>(), false);

    // This schedules the end for the next frame, and the component is destroyed before that frame
    // comes. The Frame() further down is where the delayed end would run.
    Deferreds->endCutSceneByKey("postman");
    Game::Map()->DestroyComponent<MapDeferredsComponent>();
    for (const auto& waiter : waiters) {
        EXPECT_TRUE(waiter.IsRejected());
    }
    EXPECT_TRUE(queued.IsRejected()) << "a queued scene does not run on a dead map";
    Frame();
    EXPECT_EQ(Ends, 0) << "the pending end finds the component gone";
}
