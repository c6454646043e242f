// The shapes the map draws for objects without art: chosen by the entity's
// kind, their height by the footprint, their label clear above them.

#include "Map/MapPlaceholders.h"

#include "IsoEngine/IsoMovableLogic.h"
#include "Map/MapObjects/CarMovableLogic.h"
#include "Map/MapObjects/EstatePostmanMovableLogic.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/MapObjects/PersMovableLogic.h"
#include "Map/MapObjects/RestorerPersMovableLogic.h"
#include "IsoEngine/IsoGrid.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Entities/EntityType.h"
#include "Core/GameTime.h"
#include "Static/Contracts/Contract.h"
#include "User/Map/Production/UserMapObjectField.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
        {EntityStory::TYPE_NPC, Shape::Figure},
        {EntityEstate::TYPE_FLOOR, Shape::Flat},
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
// entity is named by its model id as the key.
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

// A character the catalogue does not list (its entity has no kind) is told
// from a building by how it moves: who strolls on foot stands as a figure
// under its name; what drives or stands still keeps the block.
TEST_F(MapPlaceholdersTest, ACharacterWithoutACatalogueKindStandsAsAFigureAndABuildingAsABlock)
{
    using MakeLogic = std::function<std::unique_ptr<IsoMovableLogic>(MapObjectEstatePostman&)>;
    struct Case {
        const char* ModelId;
        MakeLogic Logic;
        Shape Expected;
    };
    const std::vector<Case> cases{
        {"estate_postman",
            [](MapObjectEstatePostman& postman) { return std::make_unique<EstatePostmanMovableLogic>(1.0f, true, postman); },
            Shape::Figure},
        {"postman", [](MapObjectEstatePostman&) { return std::make_unique<PersMovableLogic>(1.0f, true); }, Shape::Figure},
        {"estate_restorer", [](MapObjectEstatePostman&) { return std::make_unique<RestorerPersMovableLogic>(1.0f, true); },
            Shape::Figure},
        {"party_guest", [](MapObjectEstatePostman&) { return std::make_unique<PlayerMoveLogic>(1.0f, 2.0f); }, Shape::Figure},
        {"delivery_car", [](MapObjectEstatePostman&) { return std::make_unique<CarMovableLogic>(1.0f, false); }, Shape::Box},
        {"workshop", nullptr, Shape::Box},
    };
    for (const Case& item : cases) {
        auto& object = engine::GameObject::Create(item.ModelId).AddComponent<MapObjectEstatePostman>();
        if (item.Logic) {
            object.SetMovableLogic(item.Logic(object));
        }
        const UserMapObject model(-1, Entity::GetFake(item.ModelId), nullptr);
        const auto look = MapPlaceholders::LookOf(model, false, MapPlaceholders::WalksOnFoot(object));
        EXPECT_EQ(look.Form, item.Expected) << item.ModelId;
        EXPECT_EQ(look.Label, item.ModelId) << item.ModelId;
        engine::Object::DestroyImmediate(&object.GetGameObject());
    }
}

// Only low decor and story objects that walkers cross (a path, a flower bed,
// planks over a ditch) lie flat, in the colour they have standing; buildings
// and figures keep their shape.
TEST_F(MapPlaceholdersTest, WhatWalkersCrossLiesFlatInItsOwnColour)
{
    struct Case {
        std::string_view Type;
        Shape Standing;
        Shape Walkable;
    };
    for (const Case c : {Case{EntityType::DECOR, Shape::Low, Shape::Flat}, Case{EntityType::PAY_DECOR, Shape::Low, Shape::Flat},
             Case{EntityType::PRODUCTION, Shape::Box, Shape::Box}, Case{EntityType::PET, Shape::Figure, Shape::Figure},
             Case{EntityType::FRUIT_TREE, Shape::Tree, Shape::Tree},
             Case{EntityStory::TYPE_INTERACTION, Shape::Box, Shape::Flat}}) {
        auto entity = Entity::GetFake("decor_path");
        entity->Id = 400;
        entity->Type = std::string(c.Type);
        const UserMapObject object(1, entity, nullptr);
        const auto standing = MapPlaceholders::LookOf(object);
        const auto walkable = MapPlaceholders::LookOf(object, true);
        EXPECT_EQ(standing.Form, c.Standing) << c.Type;
        EXPECT_EQ(walkable.Form, c.Walkable) << c.Type;
        EXPECT_EQ(walkable.Body, standing.Body) << c.Type;
    }
}

// The middle of a polygon's points, inside it for the convex polygons the shapes are made of.
engine::Vector2 MiddleOf(const engine::Renderable::Polygon& polygon)
{
    engine::Vector2 sum;
    for (const engine::Vector2 point : polygon.Points) {
        sum = sum + point;
    }
    return sum / static_cast<float>(polygon.Points.size());
}

// A tap takes a stand-in where it is drawn and nowhere else: the middle of each
// polygon hits, and a point of the block every kind was once tapped as (one
// cell high for a flat shape, a building's height for the rest), but clear of
// the drawing, misses. The grid's cells are 1 x 0.5; a 2 x 2 footprint's top
// corner is the pivot, its bottom corner half a unit below it.
TEST_F(MapPlaceholdersTest, EachShapeIsTouchedWhereItIsDrawnAndNotInTheBlockAboveIt)
{
    struct Case {
        Shape Form;
        IsoCell Size;
        engine::Vector2 Miss;
        const char* Where;
    };
    const Case cases[] = {
        {Shape::Flat, {2, 2}, {0, 0.25f}, "above a field's top corner"},
        {Shape::Flat, {3, 2}, {-0.9f, -0.3f}, "above a road's left side"},
        {Shape::Low, {2, 2}, {0, 0.4f}, "above a rock's top"},
        {Shape::Box, {2, 2}, {0, 0.95f}, "above a house's roof"},
        {Shape::Tree, {2, 2}, {0.6f, -0.4f}, "beside a trunk, under the crown"},
        {Shape::Tree, {2, 2}, {0, 0.9f}, "above a crown"},
        {Shape::Figure, {1, 1}, {0.4f, -0.1f}, "beside a figure"},
    };
    for (const Case& c : cases) {
        engine::GameObject& node = engine::GameObject::Create("Stand-in");
        node.GetTransform().SetPosition({5, 3, 0});
        auto& drawn = node.AddComponent<engine::ShapeRenderer>();
        MapPlaceholders::Fill(drawn, _grid, c.Size, {c.Form, {1, 1, 1, 1}, "Name"});
        auto& touch = node.AddComponent<engine::PolygonCollider2D>();
        MapPlaceholders::SetTouchShape(touch, drawn);
        const engine::Vector2 origin{5, 3};
        for (const auto& polygon : drawn.Polygons) {
            const engine::Vector2 middle = MiddleOf(polygon);
            EXPECT_TRUE(touch.OverlapPoint(origin + middle)) << c.Where << ": drawn at " << middle.x << ", " << middle.y;
        }
        EXPECT_FALSE(touch.OverlapPoint(origin + c.Miss)) << c.Where;
        EXPECT_FALSE(touch.OverlapPoint(origin + engine::Vector2{0, drawn.LabelPoint.y})) << c.Where << ": the label is no part of it";
        engine::Object::DestroyImmediate(&node);
    }
}

// A turned object's node is mirrored, which the collider follows and the
// drawing does not: the touch shape still lies on the drawing, not on its mirror image.
TEST_F(MapPlaceholdersTest, ATurnedObjectIsTouchedWhereItIsDrawn)
{
    engine::GameObject& parent = engine::GameObject::Create("Map");
    engine::GameObject& node = engine::GameObject::Create("Turned", &parent);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    node.GetTransform().SetLocalPosition({1, 1, 0});
    node.GetTransform().SetLocalScale({-1, 1, 1});
    auto& drawn = node.AddComponent<engine::ShapeRenderer>();
    MapPlaceholders::Fill(drawn, _grid, {3, 1}, {Shape::Box, {1, 1, 1, 1}, ""});
    auto& touch = node.AddComponent<engine::PolygonCollider2D>();
    touch.SetOffset({0.1f, 0});
    MapPlaceholders::SetTouchShape(touch, drawn);
    const engine::Vector2 origin = node.GetTransform().Position().XY();
    for (const auto& polygon : drawn.Polygons) {
        const engine::Vector2 middle = MiddleOf(polygon);
        EXPECT_TRUE(touch.OverlapPoint(origin + middle)) << middle.x << ", " << middle.y;
    }
    const engine::Vector2 leftFace = MiddleOf(drawn.Polygons.front());
    EXPECT_FALSE(touch.OverlapPoint(origin + engine::Vector2{-leftFace.x, leftFace.y})) << "the mirror image of the left face";
    engine::Object::DestroyImmediate(&parent);
}

// The footprint's own axes of a point relative to its top corner: how far
// along its x side (toward its left corner) and its y side (toward its right).
engine::Vector2 FootprintAxesOf(const IsoGrid& grid, engine::Vector2 point)
{
    const engine::Vector2 half = grid.CellSize() / 2.0f;
    return {(-point.y / half.y - point.x / half.x) / 2.0f, (-point.y / half.y + point.x / half.x) / 2.0f};
}

// The move arrows lie on the ground around the footprint, none over it, one
// beyond each of its four sides.
TEST_F(MapPlaceholdersTest, TheMoveArrowsPointOutOfEachSideOfTheFootprint)
{
    engine::GameObject& parent = engine::GameObject::Create("Map");
    const IsoCell size{3, 2};
    const engine::GameObject& arrows = MapPlaceholders::CreateMoveArrows(parent, _grid, size);
    EXPECT_EQ(arrows.GetTransform().Parent(), &parent.GetTransform());
    const auto* shape = arrows.GetComponent<engine::ShapeRenderer>();
    ASSERT_NE(shape, nullptr);
    ASSERT_FALSE(shape->Polygons.empty());
    bool pastY = false;
    bool beforeY = false;
    bool beforeX = false;
    bool pastX = false;
    for (const auto& polygon : shape->Polygons) {
        EXPECT_EQ(polygon.Fill, MapPlaceholders::MoveArrowsBody);
        for (const engine::Vector2 point : polygon.Points) {
            const engine::Vector2 axes = FootprintAxesOf(_grid, point);
            EXPECT_FALSE(axes.x > 0 && axes.x < 3 && axes.y > 0 && axes.y < 2) << point.x << ", " << point.y << " lies over the footprint";
            beforeX = beforeX || axes.x < 0;
            pastX = pastX || axes.x > 3;
            beforeY = beforeY || axes.y < 0;
            pastY = pastY || axes.y > 2;
        }
    }
    EXPECT_TRUE(pastY && beforeY && beforeX && pastX);
    engine::Object::DestroyImmediate(&parent);
}

} // namespace
