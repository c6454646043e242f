// What keeps a farm object from being tapped besides its lock keys: a locked
// zone, the clouds (fading in, holding the art back, reporting reachability),
// and the editor's arrow for objects without art.

#include "game/Map/Components/BenchFarmFixture.h"

#include "Map/Components/IMapCloudsAlpha.h"
#include "Map/Components/MapAbstractComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectLockedComponent.h"
#include "Map/Components/MapObjectNoContentContentComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

// Clouds that give every cell the same alpha.
class FlatClouds : public MapAbstractComponent, public IMapCloudsAlpha {
public:
    // Read anew on each question, so a test can open or close the clouds at any time by setting
    // it.
    float Alpha = 0.0f;
    float GetObjectAlpha(const MapObject&) const override { return Alpha; }
};

class MapObjectTouchLockComponentsTest : public test::BenchFarmFixture {
protected:
    // Adding a component that is already there gives back the same one with its keys, so this
    // reads the present lock. On an object without a lock it would attach an empty one.
    static const std::vector<std::string>& Keys(MapObject& object)
    {
        return object.AddMapComponent<MapObjectLockKeysComponent>().Keys();
    }
    // The counter may remain from an earlier call on the same object, so the result is the
    // difference over this one tap and not the total.
    static int TapsThrough(MapObject& object)
    {
        auto& counter = object.AddMapComponent<test::TapCounter>();
        const int before = counter.Taps;
        object.SimulateClick();
        return counter.Taps - before;
    }
};

} // namespace

TEST_F(MapObjectTouchLockComponentsTest, ALockedZoneHoldsItsOwnKeyAndGreysTheArtUntilItGoes)
{
    MapObject& bench = Shown(1);
    // The image sits on a child object, so the filter has to reach the art below the bench and not
    // just the bench itself.
    auto& image = engine::GameObject::Create("icon", &bench.GetGameObject()).AddComponent<engine::Image>();
    bench.AddMapComponent<MapObjectLockKeysComponent>().AddKey("static");
    auto& locked = bench.AddMapComponent<MapObjectLockedComponent>();
    EXPECT_EQ(Keys(bench), (std::vector<std::string>{"static", "lock_zone"}));

    locked.SetNeedFilter(true);
    EXPECT_NE(image.Material(), engine::UiMaterial::Normal);
    bench.RemoveMapComponent(&locked);
    EXPECT_EQ(image.Material(), engine::UiMaterial::Normal);
    EXPECT_EQ(Keys(bench), std::vector<std::string>{"static"}) << "only its own key goes";
    // The zone's key has gone, but "static" was there before it and still blocks taps.
    EXPECT_FALSE(bench.IsTouchAvailable());
}

TEST_F(MapObjectTouchLockComponentsTest, AnObjectUnderCloudsOnlyRisesTakesTapsAtFullAlphaAndHoldsItsArtWhileHidden)
{
    // Shown is the alpha the object ends with, which can differ from the Alpha asked for.
    // Available covers both the reported reachability and the touch lock.
    struct Step {
        const char* Name;
        float Alpha;
        bool Force;
        float Shown;
        bool Available;
        bool ArtAllowed;
    };
    // The steps build on each other. From 0.5 a request for 0.3 changes nothing, a forced 0.0 does
    // hide the object, and 1.0 opens it. Art is allowed at any alpha above zero here, taps only at
    // full alpha.
    const std::vector<Step> steps = {
        {"part-way", 0.5f, false, 0.5f, false, true},
        {"a lower request is ignored", 0.3f, false, 0.5f, false, true},
        {"forced lower", 0.0f, true, 0.0f, false, false},
        {"fully open", 1.0f, false, 1.0f, true, true},
    };
    MapObject& bench = Shown(1);
    auto& cloud = bench.AddMapComponent<MapObjectUnderCloudComponent>();
    int changes = 0;
    // The present value is skipped, so the counter sees changes alone. The first three steps stay
    // unavailable and only the last raises it, which gives the 1 expected below.
    engine::Disposable followed = cloud.IsAvailable.SubscribeSkipFirst([&changes](bool) { ++changes; });
    EXPECT_FLOAT_EQ(bench.Alpha(), 0.0f);
    EXPECT_FALSE(bench.CanUpdateContent()) << "hidden: the art is held back";
    EXPECT_EQ(TapsThrough(bench), 0) << "the cloud consumes the tap";

    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        // With a fade time of zero the alpha applies at once, so each step can be checked without
        // running frames.
        cloud.ToAlpha(step.Alpha, 0.0f, step.Force);
        EXPECT_FLOAT_EQ(bench.Alpha(), step.Shown);
        EXPECT_EQ(cloud.IsAvailable.Value(), step.Available);
        EXPECT_EQ(bench.IsTouchAvailable(), step.Available);
        EXPECT_EQ(bench.CanUpdateContent(), step.ArtAllowed);
    }
    EXPECT_EQ(changes, 1) << "followers hear only the change to reachable";
    EXPECT_EQ(TapsThrough(bench), 1);
    followed.Dispose();
}

TEST_F(MapObjectTouchLockComponentsTest, AFadeTweensTheAlphaWhileTheKeyFollowsTheAlphaAskedFor)
{
    MapObject& bench = Shown(1);
    auto& cloud = bench.AddMapComponent<MapObjectUnderCloudComponent>();
    cloud.ToAlpha(1.0f, 0.5f, false);
    // Reachability is decided by the target of the fade, here 1.0, and is already true before a
    // frame has run, while the visible alpha is still on its way.
    EXPECT_TRUE(cloud.IsAvailable.Value());
    EXPECT_LT(bench.Alpha(), 1.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(bench.Alpha(), 1.0f);
}

TEST_F(MapObjectTouchLockComponentsTest, AMoveUnderClosedCloudsLeavesASeenObjectFaintlyVisible)
{
    struct Case {
        const char* Name;
        float Before;
        float After;
    };
    // The clouds ask for 0 in both rows. An object that had been at 0.5 stops at 0.01, while one
    // that was at 0 stays fully hidden.
    const std::vector<Case> cases = {{"seen before", 0.5f, 0.01f}, {"never seen", 0.0f, 0.0f}};
    Game::Map()->AddMapComponent<FlatClouds>().Alpha = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MapObject& bench = Shown(1);
        auto& cloud = bench.AddMapComponent<MapObjectUnderCloudComponent>();
        // Forced, so that the starting alpha of the row is taken as it stands.
        cloud.ToAlpha(c.Before, 0.0f, true);

        // The move to a neighbouring cell makes the component ask the clouds for the alpha again.
        // The frames after it let the fade finish.
        bench.SetPosition({bench.Position().x + 1, bench.Position().y});
        Frames(40);
        EXPECT_FLOAT_EQ(cloud.LastAlpha(), c.After);
        EXPECT_NEAR(bench.Alpha(), c.After, 1e-5f) << "the fade has arrived";
        bench.RemoveMapComponent(&cloud);
    }
}

TEST_F(MapObjectTouchLockComponentsTest, WithObjectsBuiltBehindCloudsTheArtIsAllowedWhileInvisible)
{
    // The settings are global state shared with other tests, so the old ones are kept here and put
    // back at the end.
    std::shared_ptr<Settings> kept = Game::Static->Settings;
    Game::Static->Settings = std::make_shared<Settings>();
    Game::Static->Settings->CREATE_OBJECTS_BEHIND_CLOUDS = true;

    MapObject& bench = Shown(1);
    bench.AddMapComponent<MapObjectUnderCloudComponent>();
    EXPECT_FLOAT_EQ(bench.Alpha(), 0.0f);
    // The object is as invisible as in the test of the steps above, where the art is held back;
    // the setting alone makes the difference.
    EXPECT_TRUE(bench.CanUpdateContent());
    Game::Static->Settings = kept;
}

TEST_F(MapObjectTouchLockComponentsTest, RemovingTheCloudLeavesTheObjectVisibleTappableAndAvailable)
{
    MapObject& bench = Shown(1);
    auto& cloud = bench.AddMapComponent<MapObjectUnderCloudComponent>();
    // Leaves a half-second fade towards 0.5 under way, so the removal below has a running tween to
    // stop. At this target the object is not yet available.
    cloud.ToAlpha(0.5f, 0.5f, false);
    bool heard = false;
    engine::Disposable followed = cloud.IsAvailable.Subscribe([&heard](bool value) { heard = value; });

    bench.RemoveMapComponent(&cloud);
    EXPECT_FLOAT_EQ(bench.Alpha(), 1.0f);
    EXPECT_TRUE(bench.IsTouchAvailable());
    EXPECT_TRUE(heard) << "followers hear it become available";
    EXPECT_TRUE(bench.CanUpdateContent());
    followed.Dispose();
    // Long enough for the old fade to have ended. Had it survived the removal, it would have
    // pulled the alpha back to 0.5.
    Frames(40);
    EXPECT_FLOAT_EQ(bench.Alpha(), 1.0f) << "the stopped fade does not come back";
}

TEST_F(MapObjectTouchLockComponentsTest, TheEditorsArrowSitsOnTheObjectUnlessTheComponentWentBeforeItArrived)
{
    // The template outlives the test: it keeps the list alive itself.
    auto arrows = std::make_shared<std::vector<engine::Handle<engine::GameObject>>>();
    // The registered builder notes a handle for each arrow made. A handle turns false once its
    // object is destroyed, so the list tells both how many arrows arrived and which of them still
    // exist.
    engine::Resources::Register(MapObjectNoContentContentComponent::ARROW,
        [arrows](engine::GameObject& root) { arrows->emplace_back(&root); });
    const auto& made = *arrows;
    MapObject& bench = Shown(1);

    auto& marker = bench.AddMapComponent<MapObjectNoContentContentComponent>();
    // The arrow is not there right after the component is added; it arrives within these frames.
    Frames(5);
    ASSERT_NE(marker.Arrow(), nullptr);
    EXPECT_EQ(marker.Arrow()->Parent(), &bench.GetGameObject());
    EXPECT_NE(marker.Arrow()->GetComponent<engine::BoxCollider2D>(), nullptr) << "taps can pick it";
    bench.RemoveMapComponent(&marker);
    Frames(2);
    ASSERT_EQ(made.size(), 1U);
    EXPECT_FALSE(made[0]) << "the arrow goes with the component";

    bench.AddMapComponent<MapObjectNoContentContentComponent>();
    // Removed with no frame in between, so the arrow has been asked for but has not yet arrived.
    bench.RemoveMapComponent<MapObjectNoContentContentComponent>();
    Frames(5);
    // The second entry proves that the late arrow was really made. Without this check, the next
    // line could not tell a destroyed arrow from one that never came.
    ASSERT_EQ(made.size(), 2U);
    EXPECT_FALSE(made[1]) << "an arrow arriving late is destroyed";
}
