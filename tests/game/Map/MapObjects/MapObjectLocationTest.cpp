// The small location scene objects: the estate object's kept scale, the
// dynamite's own model and art, and the UI state that starts a skeletal
// animation.

#include "game/Map/MapSceneFixture.h"
#include "game/Utils/AnimationController/AnimationTestSupport.h"

#include "IsoEngine/IsoWorld.h"
#include "Map/MapObjects/MapObjectDynamite.h"
#include "Map/MapObjects/MapObjectEstate.h"
#include "Static/Entities/Entity.h"
#include "UI/Animations/SkeletalAnimationUI.h"
#include "User/Map/UserMapObjectEstate.h"

#include "engine/scene/AnimationState.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/TrackEntry.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace {

// The tests create single objects directly in the world of a loaded farm and give them art by
// hand, so no asset loading is involved. Estate builds an estate object in the order its scale
// depends on: model first, then the art with its own scale, then SetContent. The dynamite test
// without a map and the animation test set up their own nodes instead of using the farm's.
class MapObjectLocationTest : public test::MapSceneFixture {
protected:
    // EXPECT is used because the ASSERT macros cannot return from a constructor.
    MapObjectLocationTest() { EXPECT_TRUE(Load(Farm())); }

    MapObjectEstate& Estate(const std::string& modelId, float artScale)
    {
        auto& estate = Home().CreateIsoObject<MapObjectEstate>({1, 1});
        // The model id alone decides how the object treats scale; the helicopter's id gets a rule
        // of its own.
        auto model = std::make_shared<UserMapObjectEstate>(40, Entity::GetFake(modelId), &Farm());
        estate.UpdateByUserMapObject(model, false, false);
        auto& art = engine::GameObject::Create("art", &estate.GetGameObject());
        // The art is scaled before it is handed over, so that the object can read this scale when
        // it receives its content.
        art.GetTransform().SetLocalScale({artScale, artScale, artScale});
        estate.SetContent(&art);
        return estate;
    }

    // Reading y is enough, as the art is given the same scale on all three axes.
    static float ArtScale(const MapObjectEstate& estate) { return estate.Content()->GetTransform().LocalScale().y; }
};

TEST_F(MapObjectLocationTest, AnEstateObjectKeepsItsScaleOverStateUpdatesAndIgnoresOne)
{
    MapObjectEstate& estate = Estate("estate_house", 1.0f);

    estate.UpdateContentScale(1.5f);
    EXPECT_FLOAT_EQ(ArtScale(estate), 1.5f);
    // The art is set back to 1 behind the object's back, so a result of 1.5 can only come from
    // UpdateState applying the stored value.
    estate.Content()->GetTransform().SetLocalScale({1, 1, 1});
    estate.UpdateState();
    EXPECT_FLOAT_EQ(ArtScale(estate), 1.5f) << "a state update applies the kept scale again";
    // Both 1 and 0 leave the stored 1.5 alone, so calling with 1 does not bring the object back to
    // its natural size.
    estate.UpdateContentScale(1.0f);
    EXPECT_FLOAT_EQ(estate.Scale, 1.5f);
    estate.UpdateContentScale(0.0f);
    EXPECT_FLOAT_EQ(estate.Scale, 1.5f);
    EXPECT_FLOAT_EQ(ArtScale(estate), 1.5f);
}

// Here the scale runs the other way: Scale takes the art's 0.7, and the requested 1.5 reaches
// neither the object nor its art.
TEST_F(MapObjectLocationTest, TheEstateHelicoptersScaleFollowsItsArt)
{
    MapObjectEstate& helicopter = Estate(MapObjectEstate::HELICOPTER_MODEL_ID, 0.7f);

    helicopter.UpdateContentScale(1.5f);
    EXPECT_FLOAT_EQ(helicopter.Scale, 0.7f);
    EXPECT_FLOAT_EQ(ArtScale(helicopter), 0.7f) << "its art is never scaled";
}

// Nobody hands this object a model; it makes one when it is created on a map, with the largest int
// as its id.
TEST_F(MapObjectLocationTest, DynamiteOnAMapHasAModelOfItsOwnAndItsArtHalfACellLower)
{
    auto& dynamite = Home().CreateIsoObject<MapObjectDynamite>({1, 1});

    ASSERT_NE(dynamite.UserMapObject, nullptr);
    EXPECT_EQ(dynamite.UserMapObject->Id, std::numeric_limits<int>::max());
    EXPECT_EQ(dynamite.GetCurrentContentAssetName(), MapObjectDynamite::EXPLODE_CONTENT);
    EXPECT_FALSE(dynamite.IsRepresentInMatrix());
    EXPECT_TRUE(dynamite.CanPlaceOnTileType(TileBaseType::Ground));
    EXPECT_FALSE(dynamite.CanPlaceOnTileType(TileBaseType::Road));
    auto& art = engine::GameObject::Create("art", &dynamite.GetGameObject());
    dynamite.SetContent(&art);
    // The shift depends on the map's cell height, so a height of 2 would put the art at -1.
    EXPECT_FLOAT_EQ(art.GetTransform().LocalPosition().y, -0.5f * Home().TileMatrix->CellSize().y);
}

// The bare world has no user map behind it, which leaves the dynamite without a model and with an
// empty asset name.
TEST_F(MapObjectLocationTest, DynamiteOutsideAMapHasNoModelAndNoArt)
{
    auto& node = engine::GameObject::Create("World");
    // The container, grid and matrix nodes are made before IsoWorld is added, so the world has
    // them from the start.
    engine::GameObject::Create("ObjectsContainer", &node);
    engine::GameObject::Create("Matrix", &engine::GameObject::Create("Grid", &node)).AddComponent<engine::Tilemap>();
    auto& world = node.AddComponent<IsoWorld>();
    auto& dynamite = world.CreateIsoObject<MapObjectDynamite>({1, 1});

    EXPECT_EQ(dynamite.UserMapObject, nullptr);
    EXPECT_TRUE(dynamite.GetCurrentContentAssetName().empty());
}

// The component starts its animation only when the animator enters the state whose name equals
// stateName. The animator and the skeleton sit on the same node, which is where the component
// looks for the skeleton.
TEST_F(MapObjectLocationTest, EnteringItsStateLoopsTheNamedSkeletalAnimationAtItsSpeed)
{
    auto& button = engine::GameObject::Create("button");
    auto& skeleton = button.AddComponent<engine::SkeletonGraphic>();
    skeleton.SetSkeletonData(animtest::MillData());
    auto& state = button.AddComponent<SkeletalAnimationUI>();
    state.stateName = "open";
    state.animationName = "work";
    state.speed = 2.0f;
    auto& animator = button.AddComponent<engine::Animator>();
    animator.SetController(animtest::GateData());
    // One frame lets the skeleton and the animator get ready before the first Play.
    Frame();

    // The track may be missing when nothing has been played, so the helper gives an empty name in
    // that case instead of following a null pointer.
    auto current = [&skeleton] {
        std::shared_ptr<engine::TrackEntry> track = skeleton.GetAnimationState()->GetCurrent(0);
        return track != nullptr ? track->AnimationName() : std::string();
    };
    animator.Play("close");
    EXPECT_NE(current(), "work") << "another state starts nothing";
    // No frame is stepped after this call, so the animation must already be on track 0 when Play
    // returns.
    animator.Play("open");
    std::shared_ptr<engine::TrackEntry> track = skeleton.GetAnimationState()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->AnimationName(), "work");
    EXPECT_TRUE(track->Loop());
    EXPECT_FLOAT_EQ(track->TimeScale(), 2.0f);

    // An animator without a skeleton beside it is left alone.
    auto& plain = engine::GameObject::Create("plain").AddComponent<engine::Animator>();
    // The state name matches, so only the missing skeleton can stop the start. There is nothing to
    // compare afterwards; the call just has to return without failing.
    state.OnStateEnter(plain, "open", 0);
}

} // namespace
