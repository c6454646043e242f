// A balloon's firework on the fixture's island: its parabola and apex, its
// size along the flight, the end callback and the explosion at the target,
// also when the flying object goes midway.

#include "game/Map/IslandSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Map/Components/Firework.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Utils/AnimationController/AnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Positions are sums of a few floats, so 1e-4 is enough for them. The checks that run through a *
// x * x or the overshoot use 1e-3, because squaring a world coordinate magnifies its rounding
// error.
constexpr float Near = 1e-4f;
constexpr IsoCell Target{10, 10};

// An explosion whose one animation runs until the test ends it.
class HeldExplosion : public AnimationController {
public:
    // Notes the animation with a " loop" suffix when it is looped, so one comparison with Played
    // checks both the name and that it was played once through.
    engine::Promise<void> Play(const std::string& animation, bool loop) override
    {
        Played.push_back(animation + (loop ? " loop" : ""));
        return Ending;
    }
    std::vector<std::string> Played;
    // Shared by every Play, and pending until a test resolves it. Whoever waits for the animation
    // waits on this, which lets a test look at the explosion for as long as it needs.
    engine::Promise<void> Ending;
};

// Puts a balloon on a loaded island and serves the two pieces of art from the loader's cache, so
// no real asset is read. Each builder notes the object it builds, which is how the tests get hold
// of flying objects and explosions. A test sets the start with StartAt first, then makes the shot,
// then steps frames.
class FireworkTest : public test::IslandSceneFixture {
protected:
    FireworkTest()
    {
        WithoutClouds = true;
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
        // The map has to be loaded before the balloon is made, since Game::Map() is dereferenced
        // below. A constructor can't hold an ASSERT, so a failed load is reported here but doesn't
        // stop the code.
        EXPECT_TRUE(Load(Island(), MapKind::MapIsland));
        AddArt(Firework::FIREWORK_CONTENT, [this](engine::GameObject& root) { Shots.push_back(&root); });
        AddArt(Firework::EXPLODE_CONTENT, [this](engine::GameObject& root) {
            Explosions.push_back(&root);
            // Holds the latest explosion's animation and stays null until the first explosion is
            // built.
            Blast = &root.AddComponent<HeldExplosion>();
        });
        MapBase& map = *Game::Map();
        Balloon = &map.CreateIsoObject<MapObject>({1, 1});
        map.AddChild(*Balloon);
        Balloon->SetPosition({4, 4});
    }
    // The cached builders capture this fixture, so the loader that holds them must go with it; the
    // next fixture then makes a new one.
    ~FireworkTest() override { AssetsManager::Create().Loader.reset(); }

    static void AddArt(const std::string& path, engine::Template::Builder builder)
    {
        AssetsManager::Create().Loader->Cache.insert_or_assign(
            path, engine::Asset::Of(std::make_shared<const engine::Template>(path, std::move(builder))));
    }
    static engine::Vector2 TargetCentre() { return Game::Map()->TileMatrix->GetCellCenterWorld(Target).XY(); }
    // The balloon put so that the shot starts `offset` away from the target's centre.
    void StartAt(engine::Vector2 offset)
    {
        const engine::Vector2 start = TargetCentre() + offset;
        // The shot starts START_RAISE above the balloon, so the balloon is set that much lower.
        // With an offset of (-10, 0), p1 then comes out exactly 10 to the left of the target's
        // centre and level with it.
        Balloon->GetTransform().SetPosition({start.x, start.y - Firework::START_RAISE, 0.0f});
    }
    // The constructor already works out p1, p2, p3 and the parabola from where the balloon stands,
    // so the balloon must be in place before this call.
    std::shared_ptr<Firework> Shot() { return std::make_shared<Firework>(*Balloon, Target); }
    std::shared_ptr<Firework> Flying(engine::Vector2 offset)
    {
        StartAt(offset);
        auto firework = Shot();
        firework->CreateFirework().Done();
        // The art comes a little after the request, so the object is looked for only after two
        // frames. The caller uses FlyingObject() without a check of its own.
        Frames(2);
        EXPECT_NE(firework->FlyingObject(), nullptr) << "the firework's art never came";
        return firework;
    }
    // Steps the flight on, one frame per step, until it has landed or the frames run out.
    void FlyOut(const engine::Promise<void>& landing, int frames = 400) { Settle(landing, frames); }

    MapObject* Balloon = nullptr;
    // Plain pointers that aren't cleared when an object is destroyed. Read them only while the
    // object lives, or take a Handle first.
    std::vector<engine::GameObject*> Shots;
    std::vector<engine::GameObject*> Explosions;
    HeldExplosion* Blast = nullptr;
};

TEST_F(FireworkTest, TheApexStandsHalfTheSpanAboveTheHigherEndButAtLeastTwo)
{
    struct Case {
        engine::Vector2 startOffset;
        // The larger of 2 and half the horizontal distance, counted from the higher end. From (6,
        // 3) that is 3 above the start, so 6 above the target; from (-4, -2) it is 2 above the
        // target.
        float apexAboveHigherEnd;
    };
    const std::vector<Case> cases{
        {{-10.0f, 0.0f}, 5.0f}, // level, 10 to the side: half the span
        {{-1.0f, 0.0f}, 2.0f},  // level, 1 to the side: the least height
        {{6.0f, 3.0f}, 3.0f},   // from above and to the right
        {{-4.0f, -2.0f}, 2.0f}, // from below
    };
    for (const Case& shot : cases) {
        StartAt(shot.startOffset);
        const auto firework = Shot();
        const engine::Vector2 end = TargetCentre();
        const engine::Vector2 start = end + shot.startOffset;
        EXPECT_NEAR(firework->p1.x, start.x, Near);
        EXPECT_NEAR(firework->p1.y, start.y, Near);
        EXPECT_NEAR(firework->p3.x, end.x, Near);
        EXPECT_NEAR(firework->p3.y, end.y, Near);
        // The middle point is halfway in x, but with ends at different heights it isn't the
        // curve's own top. For (-4, -2) the curve through (-4, -2), (-2, 2) and (0, 0) has a =
        // -0.75 and b = -2.5, and peaks near x = -1.67 at about 2.08.
        EXPECT_NEAR(firework->p2.x, (start.x + end.x) / 2.0f, Near);
        EXPECT_NEAR(firework->p2.y, std::max(start.y, end.y) + shot.apexAboveHigherEnd, Near) << shot.startOffset.x;
        for (const engine::Vector2 point : {firework->p1, firework->p2, firework->p3}) {
            EXPECT_NEAR(firework->a * point.x * point.x + firework->b * point.x + firework->c, point.y, 1e-3f)
                << "the parabola misses (" << point.x << ", " << point.y << ")";
        }
    }
}

TEST_F(FireworkTest, ItGrowsToFullSizeAtMidFlightAndFollowsTheParabola)
{
    const auto firework = Flying({-6.0f, 0.0f});
    engine::Transform& flying = firework->FlyingObject()->GetTransform();
    EXPECT_NEAR(flying.Position().x, Balloon->GetTransform().Position().x, Near) << "it starts at the balloon";
    struct Step {
        float progress;
        float scale;
    };
    // The scale is 1 minus the distance of the progress from 0.5: at 0.25 that is 1 - 0.25 = 0.75.
    // The steps must run in this order, because each height depends on the step before it.
    for (const Step step : std::vector<Step>{{0.0f, 0.5f}, {0.25f, 0.75f}, {0.5f, 1.0f}, {0.75f, 0.75f}, {1.0f, 0.5f}}) {
        // Read before the step, since the height is taken from the old x. From 6 to the side the
        // apex is 3 up; the step to 0.5 moves x to the middle but uses the x of progress 0.25,
        // which gives a height of 2.25.
        const float x = flying.Position().x;
        firework->UpdateProgress(step.progress);
        EXPECT_NEAR(flying.LocalScale().x, step.scale, Near) << step.progress;
        EXPECT_NEAR(flying.Position().x, firework->p1.x + (firework->p3.x - firework->p1.x) * step.progress, Near);
        EXPECT_NEAR(flying.Position().y, firework->a * x * x + firework->b * x + firework->c, Near)
            << "the height comes from where it stood before the step";
        EXPECT_EQ(firework->progress, step.progress);
    }
}

TEST_F(FireworkTest, AShotStraightUpOvershootsAndSettlesAndOneStraightDownFallsEvenly)
{
    const auto up = Flying({0.0f, -3.0f});
    // With both ends at the same x no parabola goes through the three points, so the coefficients
    // stay 0 and the height comes from the progress alone.
    EXPECT_EQ(up->a, 0.0f);
    EXPECT_EQ(up->b, 0.0f);
    EXPECT_EQ(up->c, 0.0f);
    const float rise = up->p3.y - up->p1.y;
    const engine::Transform& rising = up->FlyingObject()->GetTransform();
    // The shot passes its target before it settles. The rise here is 3, so at progress 1.2 / 1.4,
    // about 0.857, the object stands 3.6 above its start, and at progress 1 it is back at 3.
    up->UpdateProgress(1.2f / 1.4f);
    EXPECT_NEAR(rising.Position().y, up->p1.y + 1.2f * rise, 1e-3f) << "the top of the overshoot";
    up->UpdateProgress(1.0f);
    EXPECT_NEAR(rising.Position().y, up->p3.y, 1e-3f) << "settled on the target";

    const auto down = Flying({0.0f, 3.0f});
    const engine::Transform& falling = down->FlyingObject()->GetTransform();
    // Downwards there is no overshoot: halfway through the time it has fallen 1.5 of the 3.
    down->UpdateProgress(0.5f);
    EXPECT_NEAR(falling.Position().y, (down->p1.y + down->p3.y) / 2.0f, Near);
    EXPECT_NEAR(falling.Position().x, down->p1.x, Near);
}

TEST_F(FireworkTest, TheFlightEndsWithTheCallbackAndAnExplosionOnTheTarget)
{
    StartAt({-6.0f, 0.0f});
    const auto firework = Shot();
    int landings = 0;
    const engine::Promise<void> shot = firework->CreateAndDropFirework([&landings] { ++landings; });
    ASSERT_TRUE(shot.IsPending());
    // Enough frames for the art to come and be placed, yet too few to land from 6 away. The test
    // with the destroyed object leans on the same margin.
    Frames(30);
    ASSERT_EQ(Shots.size(), 1u);
    EXPECT_EQ(Shots.front()->GetComponent<engine::SortingGroup>()->SortingOrder(), Firework::SORTING_ORDER);
    EXPECT_EQ(Shots.front()->Parent(), Game::Map()->ObjectsContainer.Get());
    EXPECT_EQ(landings, 0) << "still in the air";

    // Steps singly and stops on the frame that builds the explosion, so the checks see the state
    // right at the landing. The limit keeps a shot that never lands from looping forever.
    for (int frame = 0; frame < 400 && Explosions.empty(); ++frame) {
        Frame();
    }
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(firework->progress, 1.0f);
    ASSERT_EQ(Explosions.size(), 1u);
    // A Handle can be asked whether its object still lives; the plain pointer in Explosions
    // couldn't be used after the explosion is destroyed.
    engine::Handle<engine::GameObject> explosion(Explosions.front());
    EXPECT_NEAR(explosion->GetTransform().Position().x, TargetCentre().x, Near);
    EXPECT_NEAR(explosion->GetTransform().Position().y, TargetCentre().y, Near);
    EXPECT_EQ(explosion->GetComponent<engine::SortingGroup>()->SortingOrder(), Firework::SORTING_ORDER);
    ASSERT_NE(Blast, nullptr);
    EXPECT_EQ(Blast->Played, std::vector<std::string>{Firework::EXPLODE_ANIM});
    EXPECT_EQ(firework->FlyingObject(), nullptr) << "the flying object goes when it explodes";
    EXPECT_TRUE(shot.IsPending()) << "the shot ends with the explosion's animation";

    // Blast is a component of the explosion, so it has to be resolved while that object still
    // exists and must not be touched afterwards. The two frames let the shot go on and clear the
    // explosion away.
    Blast->Ending.Resolve();
    Frames(2);
    EXPECT_TRUE(shot.IsResolved());
    EXPECT_FALSE(explosion.IsAlive());
    EXPECT_EQ(landings, 1);
}

TEST_F(FireworkTest, AFireworkDestroyedInFlightStillCallsBackAndExplodes)
{
    StartAt({-6.0f, 0.0f});
    const auto firework = Shot();
    int landings = 0;
    const engine::Promise<void> shot = firework->CreateAndDropFirework([&landings] { ++landings; });
    Frames(10);
    ASSERT_NE(firework->FlyingObject(), nullptr);
    const float stoppedAt = firework->progress;
    // Destroyed at once and not at the end of the frame, so the very next flight step already
    // finds the object gone.
    engine::Object::DestroyImmediate(firework->FlyingObject());
    Frames(3);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(firework->progress, stoppedAt) << "no step after the object went";
    ASSERT_EQ(Explosions.size(), 1u);
    // The builder sets Blast together with the entry in Explosions, so the size check above also
    // covers this pointer.
    Blast->Ending.Resolve();
    Frames(2);
    EXPECT_TRUE(shot.IsResolved());
}

TEST_F(FireworkTest, WithoutArtTheShotStillLandsAtOnce)
{
    // Drops both pieces of art, so neither a flying object nor an explosion can be built.
    AssetsManager::Create().Loader->Cache.clear();
    StartAt({-6.0f, 0.0f});
    const auto firework = Shot();
    int landings = 0;
    const engine::Promise<void> shot = firework->CreateAndDropFirework([&landings] { ++landings; });
    // Thirty frames are too few for a real flight from this distance, so landing within them shows
    // that the flight was skipped. No explosion's animation has to be resolved either.
    FlyOut(shot, 30);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(shot.IsResolved());
}

} // namespace
