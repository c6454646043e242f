// The shapes the map draws for objects without art: chosen by the entity's
// kind, their height by the footprint, their label clear above them.

#include "Map/MapPlaceholders.h"

#include "IsoEngine/IsoGrid.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"
#include "Core/GameTime.h"
#include "Static/Contracts/Contract.h"
#include "User/Map/Production/UserMapObjectField.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using Shape = MapPlaceholders::Shape;

float HighestPoint(const engine::ShapeRenderer& renderer)
{
    float top = -1e9f;
    for (const auto& polygon : renderer.Polygons) {
        for (const engine::Vector2 point : polygon.Points) {
            top = std::max(top, point.y);
        }
    }
    return top;
}

std::shared_ptr<Entity> FieldEntity()
{
    auto entity = Entity::GetFake("Field");
    entity->Id = 200;
    entity->Type = std::string(EntityType::FIELD);
    return entity;
}

class MapPlaceholdersTest : public ::testing::Test {
protected:
    // How far the shape rises above the footprint's top corner.
    float Rise(Shape form, IsoCell size)
    {
        MapPlaceholders::Fill(Renderer(), _grid, size, {form, {1, 1, 1, 1}, "Name"});
        return HighestPoint(Renderer());
    }
    engine::ShapeRenderer& Renderer() { return *_renderer; }

    IsoGrid _grid;

private:
    engine::GameObject& _object = engine::GameObject::Create("Placeholder");
    engine::ShapeRenderer* _renderer = &_object.AddComponent<engine::ShapeRenderer>();
};

TEST_F(MapPlaceholdersTest, EachKindOfEntityHasTheShapeThatReadsAsIt)
{
    const std::vector<std::pair<std::string_view, Shape>> cases{
        {EntityType::FIELD, Shape::Flat},
        {EntityType::ROAD, Shape::Flat},
        {EntityType::TRUFFEL_GLADE, Shape::Flat},
        {EntityType::PRODUCTION, Shape::Box},
        {EntityType::SILO, Shape::Box},
        {EntityType::WORKERS_HOUSE, Shape::Box},
        {EntityType::COTE, Shape::Low},
        {EntityType::DECOR, Shape::Low},
        {EntityType::PRESET, Shape::Low},
        {EntityType::FRUIT_TREE, Shape::Tree},
        {EntityType::BUSH, Shape::Tree},
        {EntityType::PET, Shape::Figure},
        {"a kind not known yet", Shape::Box},
    };
    for (const auto& [type, shape] : cases) {
        EXPECT_EQ(MapPlaceholders::ShapeOf(std::string(type)), shape) << type;
    }
}

TEST_F(MapPlaceholdersTest, FlatShapesLieOnTheGroundAndBuildingsGrowWithTheirFootprint)
{
    EXPECT_EQ(Rise(Shape::Flat, {2, 2}), 0.0f) << "a field has no height";
    const float low = Rise(Shape::Low, {1, 1});
    const float shed = Rise(Shape::Box, {1, 1});
    const float mill = Rise(Shape::Box, {3, 3});
    EXPECT_GT(low, 0.0f);
    EXPECT_LT(low, shed) << "small decor stays lower than a building";
    EXPECT_GT(mill, shed) << "a bigger footprint stands taller";
    EXPECT_GT(Rise(Shape::Tree, {1, 1}), shed) << "a tree's crown stands above a one-cell house";
    EXPECT_EQ(Rise(Shape::Box, {0, 0}), shed) << "an entity without a size still shows one cell";
}

TEST_F(MapPlaceholdersTest, TheLabelStandsAboveTheShape)
{
    for (const Shape form : {Shape::Flat, Shape::Box, Shape::Low, Shape::Tree, Shape::Figure}) {
        const float rise = Rise(form, {2, 2});
        EXPECT_EQ(Renderer().Label, "Name");
        EXPECT_GT(Renderer().LabelPoint.y - Renderer().LabelSize / 2, rise) << static_cast<int>(form);
    }
}

// A field's colour follows its crop: bare without one, green while it grows,
// golden once ripe.
TEST_F(MapPlaceholdersTest, AFieldIsColouredByTheStageOfItsCrop)
{
    UserMapObjectField field(1, FieldEntity(), nullptr);
    auto slot = std::make_shared<UserMapObjectSlot>(1, field);
    field.Slots.push_back(slot);
    EXPECT_EQ(MapPlaceholders::LookOf(field).Body, MapPlaceholders::BareField);
    const auto wheat = std::make_shared<Contract>();
    slot->Update(wheat, GameTime::Now() + 60);
    EXPECT_EQ(MapPlaceholders::LookOf(field).Body, MapPlaceholders::GrowingField);
    slot->Update(wheat, GameTime::Now() - 1);
    EXPECT_EQ(MapPlaceholders::LookOf(field).Body, MapPlaceholders::ReadyField);
}

// A field without a crop is bare soil; an object standing for no catalogue
// entity keeps its model id as its name, with no name key to look up.
TEST_F(MapPlaceholdersTest, TheLookComesFromTheEntityAndNamesItByItsKey)
{
    const auto field = MapPlaceholders::LookOf(UserMapObject(1, FieldEntity(), nullptr));
    EXPECT_EQ(field.Form, Shape::Flat);
    EXPECT_EQ(field.Body, MapPlaceholders::BareField);
    EXPECT_EQ(field.Label, "entity_200") << "the name key, as no texts are loaded here";

    const auto car = MapPlaceholders::LookOf(UserMapObject(2, Entity::GetFake("order_car"), nullptr));
    EXPECT_EQ(car.Form, Shape::Box);
    EXPECT_EQ(car.Label, "order_car");
}

} // namespace
