/*
 * Checks the pool of sound emitters that play effects at a place on the map. A sound takes a free
 * emitter or makes a new one, the emitter follows its object while it plays, and it returns to the
 * pool when the clip or the loop ends. Tests read the starts from the recorded output, and compare
 * all emitters with the free ones to see which are in use. The last test turns positional sound
 * off and expects the sound manager's rules instead.
 */
#include "game/Core/Sound/SoundFixture.h"

#include "Core/Sound/SoundEnvironmentManager.h"
#include "IsoEngine/IsoViewPort.h"
#include "game/Map/InstantMapLoader.h"
#include "Static/Areas/Area.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/Map/UserMap.h"

#include "engine/scene/Camera.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

class SoundEnvironmentTest : public SoundFixture {
protected:
    SoundEnvironmentTest() : Pool(SoundEnvironmentManager::Create())
    {
        // The lengths matter to the timings below: "long" outlasts "click" by half a second, and a
        // loop of "hum" restarts every 0.4 seconds.
        AddClip("click", 0.5);
        AddClip("hum", 0.5);
        AddClip("long", 1.0);
    }

    ~SoundEnvironmentTest() override
    {
        Game::MapLoader.reset();
        Game::Static.reset();
    }

    // Makes an object at the given place and returns its transform, which a test can move later to
    // see the emitter follow.
    engine::Transform& Building(const char* name, engine::Vector3 place)
    {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(place);
        return object.GetTransform();
    }

    // Lists the emitters under the pool's object, busy or free, whereas Pool.Pool() holds just the
    // free ones.
    std::vector<SoundEnvironment3d*> Emitters() const
    {
        return Pool.GetGameObject().GetComponentsInChildren<SoundEnvironment3d>();
    }

    SoundEnvironmentManager& Pool;
};

TEST_F(SoundEnvironmentTest, EachSoundTakesAFreeEmitterAndTheFirstBackIsTheFirstReused)
{
    Pool.PlaySound("click", &Building("mill", {1, 2, 0}));
    Pool.PlaySound("long", &Building("barn", {5, 5, 0}));
    Frames(2);
    ASSERT_EQ(Emitters().size(), 2U);
    EXPECT_TRUE(Emitters()[0]->IsBusy() && Emitters()[1]->IsBusy());
    // After 0.6 seconds the 0.5 second "click" is over and "long" is not, so one emitter is back.
    // Another 0.5 seconds passes the end of "long" too.
    Advance(0.6);
    ASSERT_EQ(Pool.Pool().size(), 1U);
    EXPECT_EQ(Pool.Pool()[0].Get(), Emitters()[0]);
    Advance(0.5);
    ASSERT_EQ(Pool.Pool().size(), 2U);

    Pool.PlaySound("click", &Building("well", {0, 0, 0}));
    EXPECT_EQ(Emitters().size(), 2U) << "no new emitter while one is free";
    ASSERT_EQ(Pool.Pool().size(), 1U);
    EXPECT_EQ(Pool.Pool()[0].Get(), Emitters()[1]) << "the one that came back first was taken";
}

TEST_F(SoundEnvironmentTest, PositionalLoopSoundsEachRepetitionOnceUntilItsPromiseSettles)
{
    engine::Promise<void> working;
    Pool.PlaySoundLoop("hum", &Building("factory", {3, 4, 0}), working);
    Frames(2);
    ASSERT_EQ(Starts("hum").size(), 1U) << "the first repetition sounds once";
    const double t0 = Starts("hum").front();
    // The 0.5 second clip restarts 0.1 seconds before its end, so 0.85 seconds hold starts at 0,
    // 0.4 and 0.8.
    Advance(0.85);
    const auto starts = Starts("hum");
    ASSERT_EQ(starts.size(), 3U);
    EXPECT_NEAR(starts[1] - t0, 0.4, FRAME);
    EXPECT_NEAR(starts[2] - t0, 0.8, FRAME);

    working.Resolve();
    Advance(1);
    EXPECT_EQ(Starts("hum").size(), 3U);
    EXPECT_EQ(Pool.Pool().size(), 1U);
    EXPECT_FALSE(Emitters()[0]->IsBusy());
}

TEST_F(SoundEnvironmentTest, LoopThatEndedBeforeItsClipCameNeverSounds)
{
    engine::Promise<void> working;
    Pool.PlaySoundLoop("hum", &Building("factory", {0, 0, 0}), working);
    // Rejected before any frame has run. A rejection ends the loop just as a resolve does, and the
    // emitter still goes back to the pool.
    working.Reject();
    Advance(1);
    EXPECT_TRUE(Starts("hum").empty());
    EXPECT_EQ(Pool.Pool().size(), 1U);
}

TEST_F(SoundEnvironmentTest, EmitterFollowsItsObjectAndTheMapCameraZoomSetsItsVolume)
{
    auto area = std::make_shared<Area>();
    UserMap home("100", area);
    Game::MapLoader = std::make_shared<test::InstantMapLoader>();
    // The map must be loaded first, because the view port is stored on Game::Map() below.
    Game::MapLoader->Load(MapKind::MapHome, home);
    GameObject& camera = GameObject::Create("camera");
    camera.SetTag(engine::Camera::MainCameraTag);
    camera.GetTransform().SetPosition({0, 0, -10});
    auto& lens = camera.AddComponent<engine::Camera>();
    Game::Map()->ViewPort = &camera.AddComponent<IsoViewPort>();

    struct Case {
        float ViewSize;
        float Volume;
    };
    // The pairs fit 3 / size capped at 1: size 6 gives 0.5, size 3 gives 1, and size 2 would give
    // 1.5 but stays at 1.
    for (const Case c : {Case{6, 0.5f}, Case{2, 1.0f}, Case{3, 1.0f}}) {
        lens.SetOrthographicSize(c.ViewSize);
        engine::Transform& mill = Building("mill", {4, 7, 2});
        Pool.PlaySound("long", &mill);
        Frames(3);
        SoundEnvironment3d* emitter = Emitters().front();
        EXPECT_FLOAT_EQ(emitter->Source().Volume(), c.Volume) << c.ViewSize;
        mill.SetPosition({6, 1, 2});
        Frame();
        // x and y come from the building's new place, but z is the camera's -10 and not the
        // building's 2.
        const engine::Vector3 place = emitter->GetTransform().Position();
        EXPECT_FLOAT_EQ(place.x, 6);
        EXPECT_FLOAT_EQ(place.y, 1);
        EXPECT_FLOAT_EQ(place.z, -10) << "at the listener's depth";
        // Outlasts the 1 second clip, so the emitter is free again and Emitters().front() is the
        // one playing in the next case.
        Advance(1.1);
    }
}

TEST_F(SoundEnvironmentTest, WithPositionalSoundOffTheSoundManagerPlaysItWithItsSameNameRule)
{
    Game::Static = std::make_shared<StaticData>();
    Game::Static->Settings = std::make_shared<Settings>();
    for (bool positional : {true, false}) {
        Game::Static->Settings->IS_3D_SOUND = positional;
        Output.ClearRecord();
        Pool.PlaySound("click", &Building("a", {0, 0, 0}));
        // Five frames of 0.02 seconds are 0.1 seconds, inside the fifth of a second for which the
        // sound manager holds back a repeated name. Positional sounds have no such hold, so both
        // start.
        Frames(5);
        Pool.PlaySound("click", &Building("b", {1, 1, 0}));
        Frames(2);
        EXPECT_EQ(Starts("click").size(), positional ? 2U : 1U) << "positional sounds of one name overlap: " << positional;
        Advance(1);
    }

    engine::Promise<void> working;
    // Positional sound is still off from the last pass above, so this loop is the sound manager's.
    // It starts at once and again 0.4 seconds later, which makes two within half a second.
    Pool.PlaySoundLoop("hum", &Building("c", {0, 0, 0}), working);
    Advance(0.5);
    const auto starts = Starts("hum").size();
    EXPECT_EQ(starts, 2U);
    working.Resolve();
    Advance(1);
    EXPECT_EQ(Starts("hum").size(), starts) << "the loop stops with its promise";
}

} // namespace
