// The look components of a farm object: the scale kept in its model (its own or
// a bound one's), the tint, and the extra depth, each applied again when the art
// is rebuilt.

#include "game/Map/Components/BenchFarmFixture.h"

#include "Map/Components/MapObjectColorComponent.h"
#include "Map/Components/MapObjectScaleComponent.h"
#include "Map/Components/MapObjectZIndexComponent.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"
#include "User/Map/Components/UserMapObjectScaleComponent.h"
#include "User/Map/Components/UserMapObjectZIndexComponent.h"
#include "Utils/AnimationController/AnimationController.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

// Notes each tint instead of colouring art.
class TintRecorder : public AnimationController {
public:
    // Kept in call order, so a test can tell both which tint came last and how many times the
    // component reached the art.
    std::vector<engine::Color> Tints;
    void SetColor(engine::Color color) override { Tints.push_back(color); }
};

class MapObjectLookComponentsTest : public test::BenchFarmFixture {
protected:
    MapObjectLookComponentsTest() : BenchFarmFixture(",[2,101,24,66,0]") {}

    // Gives the object a bare art node, as a loaded asset would be.
    static engine::GameObject& GiveArt(MapObject& object)
    {
        // The new node starts at scale 1 and replaces the current content, so a second call stands
        // for rebuilt art that has lost whatever scale the old node had.
        engine::GameObject& art = engine::GameObject::Create("art", &object.GetGameObject());
        object.SetContent(&art);
        return art;
    }
    // Content() is dereferenced without a check, so GiveArt has to run first.
    static engine::Vector3 ArtScale(const MapObject& object) { return object.Content()->GetTransform().LocalScale(); }
    static engine::Vector3 Uniform(float scale) { return {scale, scale, scale}; }
};

} // namespace

TEST_F(MapObjectLookComponentsTest, AScaleIsKeptInTheModelAndAppliedToTheArtOnlyWhenItChanges)
{
    MapObject& bench = Shown(1);
    GiveArt(bench);
    auto& scale = bench.AddMapComponent<MapObjectScaleComponent>();
    EXPECT_EQ(ArtScale(bench), Uniform(1.0f));

    // The art is moved to 3 without the component knowing. Its kept scale is still 1, so
    // SetScale(1) finds no change, and a needless write would show as 1 here.
    bench.Content()->GetTransform().SetLocalScale(Uniform(3.0f));
    scale.SetScale(1.0f);
    EXPECT_EQ(ArtScale(bench), Uniform(3.0f)) << "the same value leaves the art alone";

    scale.SetScale(2.0f);
    EXPECT_EQ(ArtScale(bench), Uniform(2.0f));
    EXPECT_FLOAT_EQ(bench.UserMapObject->GetUserMapComponent<UserMapObjectScaleComponent>()->Scale, 2.0f);
    EXPECT_EQ(bench.BaseScale(), Uniform(2.0f)) << "the tap bounce returns to the kept scale";

    // The fresh node does not have the 2 yet; UpdateAfterContent is the call that makes the
    // component read the model and apply it again.
    GiveArt(bench);
    bench.UpdateAfterContent();
    EXPECT_EQ(ArtScale(bench), Uniform(2.0f)) << "rebuilt art takes the stored scale";
}

TEST_F(MapObjectLookComponentsTest, ABoundObjectShowsTheBindingRecordsScaleAndTheHelicopterKeepsItsOwn)
{
    MapObject& fence = Shown(2);
    GiveArt(fence);
    auto& scale = fence.AddMapComponent<MapObjectScaleComponent>();
    std::shared_ptr<UserMapObject> binding = Shown(1).UserMapObject;
    binding->AddUserMapComponent<UserMapObjectScaleComponent>().Scale = 3.0f;

    // Binding alone is enough: the art goes to the record's 3 before SetScale is called.
    scale.AddBindMapObject(binding);
    EXPECT_EQ(ArtScale(fence), Uniform(3.0f));
    scale.SetScale(4.0f);
    EXPECT_FLOAT_EQ(binding->GetUserMapComponent<UserMapObjectScaleComponent>()->Scale, 4.0f) << "stored in the binding record";
    // The fence's own record still reads 1, so neither the 3 nor the 4 was written into it.
    EXPECT_FLOAT_EQ(fence.UserMapObject->AddUserMapComponent<UserMapObjectScaleComponent>().Scale, 1.0f);

    // The exception is keyed on the entity's model id. Going from 4 to 5 is a real change, so the
    // skip for equal values cannot be what leaves the art at 0.5.
    fence.UserMapObject->Entity = Entity::EntityBuilder().SetModelId("estate_helicopter").Build();
    fence.Content()->GetTransform().SetLocalScale(Uniform(0.5f));
    scale.SetScale(5.0f);
    EXPECT_EQ(ArtScale(fence), Uniform(0.5f)) << "the helicopter's art keeps its scale";
}

TEST_F(MapObjectLookComponentsTest, ATintReachesTheArtOnChangeAndOnRebuildAndGoesWithTheComponent)
{
    MapObject& bench = Shown(1);
    auto& recorder = bench.GetGameObject().AddComponent<TintRecorder>();
    // The tint goes through this pointer, so it is set before the first SetColor.
    bench.AnimationController = &recorder;
    auto& tint = bench.AddMapComponent<MapObjectColorComponent>();
    const engine::Color locked{0.5f, 0.5f, 0.5f, 1.0f};

    tint.SetColor(locked);
    tint.SetColor(locked);
    EXPECT_EQ(recorder.Tints, std::vector<engine::Color>{locked}) << "the same four channels change nothing";

    // A rebuild repeats the tint although the colour has not changed, which makes the record
    // {locked, locked}.
    bench.UpdateAfterContent();
    EXPECT_EQ(recorder.Tints.back(), locked);
    EXPECT_EQ(recorder.Tints.size(), 2U) << "a rebuilt art is tinted again";

    bench.RemoveMapComponent(&tint);
    EXPECT_EQ(recorder.Tints.back(), engine::Color::White()) << "the art loses the tint";
}

TEST_F(MapObjectLookComponentsTest, TheExtraDepthFollowsTheModelScaledDownOnEstateMaps)
{
    struct Case {
        const char* Name;
        int AreaId;
        float Depth;
    };
    // The same stored depth of 1050 must read as 1050 on the farm and as 2 in area 2000.
    const std::vector<Case> cases = {{"farm", 0, 1050.0f}, {"estate", 2000, 2.0f}};
    UserMap& farm = Farm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UserMap area("me", Game::Static->Areas->Get(c.AreaId));
        Game::Map()->SetUserMap(c.AreaId == 0 ? farm : area, Game::Map()->Kind());
        MapObject& bench = Shown(1);
        ServerUserMapObject record;
        record.ZIndex = 1050.0f;
        // The model gets its depth before the component exists, so the component has to read the
        // current value when it is added and not wait for the next change.
        bench.UserMapObject->Update(record);

        auto& depth = bench.AddMapComponent<MapObjectZIndexComponent>();
        EXPECT_FLOAT_EQ(bench.AdditionalZIndex(), c.Depth) << "the current value at once";
        depth.UserZIndex()->SetZIndex(0.0f);
        EXPECT_FLOAT_EQ(bench.AdditionalZIndex(), 0.0f);

        // The depth is already 0 here; the later 500 would show if the component were still
        // listening to the model.
        bench.RemoveMapComponent(&depth);
        bench.UserMapObject->GetUserMapComponent<UserMapObjectZIndexComponent>()->SetZIndex(500.0f);
        EXPECT_FLOAT_EQ(bench.AdditionalZIndex(), 0.0f) << "no longer followed";
        // `area` dies at the end of this pass, so the map goes back to the farm first.
        Game::Map()->SetUserMap(farm, Game::Map()->Kind());
    }
}
