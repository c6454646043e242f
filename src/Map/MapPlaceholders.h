#pragma once
// What the map shows where its art does not exist: the ground's tiles as
// diamonds coloured by tile kind, and each object as a shape that reads as
// what it stands for, chosen from what the catalogue says of its entity (its
// kind and footprint) and, for a field, the stage of its crop.

#include "IsoEngine/IsoCell.h"

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <string>
#include <vector>

class IsoGrid;
class IsoObject;
class UserMapObject;

namespace engine {
class GameObject;
class PolygonCollider2D;
class ShapeRenderer;
class Tilemap;
} // namespace engine

class MapPlaceholders {
public:
    MapPlaceholders() = delete;

    enum class Shape {
        // Lies on the ground: fields, roads, expansions, glades.
        Flat,
        // A building whose height follows its footprint.
        Box,
        // Small decor, rocks and stumps.
        Low,
        // A trunk and a crown.
        Tree,
        // A small round figure standing on its cell: animals, pets, characters.
        Figure,
    };

    struct Look {
        Shape Form = Shape::Box;
        engine::Color Body;
        // Empty for none.
        std::string Label;
    };

    // Sorting order of the ground, below every object.
    static constexpr int GroundOrder = -1000;
    // The colours of a field by its crop's stage.
    static constexpr engine::Color BareField{0.55f, 0.40f, 0.24f, 1};
    static constexpr engine::Color GrowingField{0.50f, 0.74f, 0.30f, 1};
    static constexpr engine::Color ReadyField{0.93f, 0.78f, 0.28f, 1};
    static constexpr engine::Color AnimalBody{0.96f, 0.94f, 0.86f, 1};
    static constexpr engine::Color PetBody{0.62f, 0.45f, 0.30f, 1};
    static constexpr engine::Color BeeBody{0.98f, 0.80f, 0.20f, 1};
    static constexpr engine::Color PlayerBody{0.26f, 0.48f, 0.86f, 1};
    static constexpr engine::Color MoveArrowsBody{0.98f, 0.80f, 0.16f, 1};
    static constexpr engine::Color GuideBody{1.0f, 0.55f, 0.10f, 1};

    // The painted cells of the tile map, relative to the renderer's object.
    static void FillGround(engine::ShapeRenderer& renderer, const engine::Tilemap& tilemap, const IsoGrid& grid);
    // The look of a model object: its entity's kind and localised name (the
    // model id for a stand-in entity); a figure when it has no entity, or when
    // its entity has no kind and the object walks on foot (a postman, a
    // visitor, a guest). Low decor that walkers cross (paths, flower beds,
    // rugs) lies flat.
    static Look LookOf(const UserMapObject& object, bool walkable = false, bool onFoot = false);
    // That look without its label, which costs a lookup in the language.
    static Look UnlabelledLookOf(const UserMapObject& object, bool walkable = false, bool onFoot = false);
    // Whether the object strolls as people do, rather than drives, flies or stands.
    static bool WalksOnFoot(const IsoObject& object);
    // The name a model object's look carries, in the current language.
    static std::string LabelOf(const UserMapObject& object);
    static Shape ShapeOf(const std::string& entityType);
    // The shape on the footprint whose top corner is the object's pivot, its
    // label just above it.
    static void Fill(engine::ShapeRenderer& renderer, const IsoGrid& grid, IsoCell size, const Look& look);
    // Where a tap picks the object: the polygons the renderer draws, as they
    // stand in the world, whatever the collider's node is turned or scaled by
    // (the renderer draws at its node's position alone), so a tap lands on
    // what is drawn there and on nothing else. Set again when the drawing changes.
    static void SetTouchShape(engine::PolygonCollider2D& touch, const engine::ShapeRenderer& drawn);
    // The arrows that say an object can be moved, when their art is missing: a
    // node under the parent with one arrow on the ground out of each side of
    // the footprint whose top corner is the node's position.
    static engine::GameObject& CreateMoveArrows(engine::GameObject& parent, const IsoGrid& grid, IsoCell size);
    // The marks of a guide trail and the arrow over its goal, when their art
    // is missing: a dot lying on the cell at the node's position, and an arrow
    // standing above that point and pointing down at it.
    static engine::GameObject& CreateGuideMark(const IsoGrid& grid);
    static engine::GameObject& CreateGuideArrow(const IsoGrid& grid);

    // The content of an object whose art holds an inner world (a pen, an
    // aviary) when that art is missing: the object's look laid flat on its
    // footprint, a collider for taps on that look, "ObjectsContainer" and "Grid/Matrix" with
    // a ground cell under every cell of the footprint, placed where the object
    // stands. It comes inactive, so that a container added to it wakes on that grid.
    static engine::GameObject& CreateInnerWorld(const IsoObject& owner, const UserMapObject& object);

    // A figure on the cell of a walker of the scene with no model (an animal
    // of a house) whose art is missing, drawn at the walker's sorting order;
    // once per object, and nothing outside a container with a tile matrix.
    static void StandInFigure(IsoObject& walker, engine::Color body, int sortingOrder);
};
