/*
 * Draws placeholder shapes for the ground, map objects, walkers, move arrows and guide marks as
 * coloured polygons on a ShapeRenderer. For an object, LookOf picks a shape and colour from the
 * entity's type and crop stage and adds the label, and Fill turns that look into polygons on the
 * footprint. SetTouchShape copies those polygons into a collider, so it has to run after Fill.
 * CreateInnerWorld chains all three and adds a small ground tilemap. Helpers that take a footprint
 * share one frame: the pivot is its top corner at (0, 0), y grows upwards, and sizes scale with
 * the grid's cell.
 */
#include "Map/MapPlaceholders.h"

#include "IsoEngine/IsoGrid.h"
#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/IsoRandomMovableLogic.h"
#include "IsoEngine/TileBase.h"
#include "Map/PlaceholderLabels.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Entities/EntityType.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/Renderable.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/Tilemap.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string_view>
#include <utility>

namespace {

// A tile that is not a TileBase, or whose name is not in the table, comes out purple, so an
// unlisted kind stands out on the map instead of vanishing.
engine::Color TileColor(const engine::TileAsset* tile)
{
    static const std::map<std::string, engine::Color, std::less<>> colors{
        {"ground", {0.42f, 0.66f, 0.27f, 1}},
        {"sand", {0.86f, 0.78f, 0.50f, 1}},
        {"water", {0.25f, 0.50f, 0.80f, 1}},
        {"road", {0.62f, 0.60f, 0.56f, 1}},
        {"car_road", {0.45f, 0.45f, 0.45f, 1}},
        {"teleport", {0.50f, 0.72f, 0.40f, 1}},
        {"fence", {0.55f, 0.42f, 0.26f, 0.85f}},
    };
    const auto* named = dynamic_cast<const TileBase*>(tile);
    auto found = named != nullptr ? colors.find(named->Name()) : colors.end();
    return found != colors.end() ? found->second : engine::Color{0.7f, 0.3f, 0.7f, 1};
}

struct BlockCorners {
    engine::Vector2 Top;
    engine::Vector2 Left;
    engine::Vector2 Right;
    engine::Vector2 Bottom;
};

// The footprint's diamond below the pivot; an entity without a size still shows one cell.
BlockCorners CornersOf(const IsoGrid& grid, IsoCell footprint)
{
    const IsoCell size{std::max(footprint.x, 1), std::max(footprint.y, 1)};
    const engine::Vector2 half = grid.CellSize() / 2.0f;
    const auto sx = static_cast<float>(size.x);
    const auto sy = static_cast<float>(size.y);
    // Each step of x goes left and down, each step of y right and down, by half a cell. With half
    // = (1, 0.5) and a 2 by 1 footprint: Left (-2, -1), Right (1, -0.5), Bottom (-1, -1.5), which
    // is Left plus Right.
    return {{0, 0}, {-sx * half.x, -sx * half.y}, {sy * half.x, -sy * half.y}, {(sy - sx) * half.x, -(sx + sy) * half.y}};
}

// Alpha is left alone, so a translucent tile stays as translucent. Nothing is clamped; the callers
// here pass factors of at most 1.
engine::Color Shade(engine::Color color, float factor)
{
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// How far the shape rises above its footprint: a building by its smaller side,
// so a big house stands taller than a shed.
float PlaceholderRiseOf(const IsoGrid& grid, IsoCell footprint, MapPlaceholders::Shape form)
{
    const float cell = grid.CellSize().y;
    const auto side = static_cast<float>(std::max(std::min(footprint.x, footprint.y), 1));
    // The shorter edge, at least 1. A 3 by 2 Box rises 0.6 + 0.5 * 2 = 1.6 cell heights, a 1 by 1
    // Box 1.1.
    switch (form) {
    case MapPlaceholders::Shape::Flat: return 0;
    case MapPlaceholders::Shape::Box: return cell * (0.6f + 0.5f * side);
    case MapPlaceholders::Shape::Low: return cell * 0.3f;
    case MapPlaceholders::Shape::Tree: return cell * (1.1f + 0.6f * side);
    case MapPlaceholders::Shape::Figure: return cell * 0.75f;
    }
    return cell;
}

using PlaceholderPolygons = std::vector<engine::Renderable::Polygon>;

// Builds the three faces a viewer sees: the two front walls, darkened to 75% and 60% so that the
// edges read, and the lid in the full colour. The back walls are left out, as these faces would
// hide them.
void AddPlaceholderBlock(PlaceholderPolygons& polygons, const BlockCorners& base, float rise, engine::Color body)
{
    const engine::Vector2 lift{0, rise};
    polygons.push_back({{base.Left, base.Bottom, base.Bottom + lift, base.Left + lift}, Shade(body, 0.75f)});
    polygons.push_back({{base.Bottom, base.Right, base.Right + lift, base.Bottom + lift}, Shade(body, 0.6f)});
    polygons.push_back({{base.Top + lift, base.Left + lift, base.Bottom + lift, base.Right + lift}, body});
}

// The footprint shrunk about its centre.
BlockCorners ShrunkFootprint(const BlockCorners& base, float factor)
{
    // The diagonals of a parallelogram halve each other, so this point is the centre of uneven
    // footprints too. With a factor of 0.86 each corner keeps 86% of its distance from it.
    const engine::Vector2 centre = (base.Top + base.Bottom) / 2.0f;
    auto toward = [&](engine::Vector2 point) { return centre + (point - centre) * factor; };
    return {toward(base.Top), toward(base.Left), toward(base.Right), toward(base.Bottom)};
}

engine::Renderable::Polygon PlaceholderEllipse(engine::Vector2 centre, engine::Vector2 radii, engine::Color fill)
{
    constexpr int Points = 16;
    engine::Renderable::Polygon polygon{{}, fill};
    for (int index = 0; index < Points; ++index) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / Points;
        polygon.Points.push_back(centre + engine::Vector2{radii.x * std::cos(angle), radii.y * std::sin(angle)});
    }
    return polygon;
}

// The darker full diamond goes in first and the 86% one after it, which leaves a rim between
// neighbouring flat objects. Swapped, the full one would cover the inner.
void AddPlaceholderFlat(PlaceholderPolygons& polygons, const BlockCorners& base, engine::Color body)
{
    polygons.push_back({{base.Top, base.Left, base.Bottom, base.Right}, Shade(body, 0.8f)});
    const BlockCorners inner = ShrunkFootprint(base, 0.86f);
    polygons.push_back({{inner.Top, inner.Left, inner.Bottom, inner.Right}, body});
}

// The crown's centre sits one vertical radius below rise, so its top is exactly rise above the
// footprint's centre. For a 1 by 1 tree rise is 1.7 cell heights: the crown's vertical radius is
// 0.544 and it spans 0.612 to 1.7, overlapping the trunk, whose lid is centred at 0.765.
void AddPlaceholderTree(PlaceholderPolygons& polygons, const IsoGrid& grid, const BlockCorners& base, float rise, engine::Color crown)
{
    const float cell = grid.CellSize().y;
    AddPlaceholderBlock(polygons, ShrunkFootprint(base, 0.22f), rise * 0.45f, {0.45f, 0.30f, 0.17f, 1});
    const engine::Vector2 centre = (base.Top + base.Bottom) / 2.0f;
    const float width = std::abs(base.Right.x - base.Left.x);
    const engine::Vector2 radii{width * 0.36f, std::max(rise * 0.32f, cell * 0.4f)};
    polygons.push_back(PlaceholderEllipse(centre + engine::Vector2{0, rise - radii.y}, radii, crown));
}

// Stacked up from the footprint's centre: a faint ground shadow, the body, then the head. With
// rise at 0.75 cell heights the body covers 0 to 0.45 and the head, 0.15 in radius, 0.45 to 0.75,
// so the two just touch. That holds while the factors 0.3 and 0.2 add up to half.
void AddPlaceholderFigure(PlaceholderPolygons& polygons, const IsoGrid& grid, const BlockCorners& base, float rise, engine::Color body)
{
    const engine::Vector2 feet = (base.Top + base.Bottom) / 2.0f;
    const float cell = grid.CellSize().y;
    const engine::Vector2 bodyRadii{cell * 0.3f, rise * 0.3f};
    polygons.push_back(PlaceholderEllipse(feet, {cell * 0.28f, cell * 0.1f}, {0, 0, 0, 0.25f}));
    polygons.push_back(PlaceholderEllipse(feet + engine::Vector2{0, bodyRadii.y}, bodyRadii, body));
    const float head = rise * 0.2f;
    polygons.push_back(PlaceholderEllipse(feet + engine::Vector2{0, rise - head}, {head, head}, Shade(body, 0.92f)));
}

// Type goes before form: a type named here has its own colour whatever its shape, and the rest get
// one colour per shape. Box leaves the switch by its break and takes the last return.
engine::Color PlaceholderBodyOf(MapPlaceholders::Shape form, std::string_view type)
{
    if (type == EntityType::ROAD) {
        return {0.70f, 0.68f, 0.62f, 1};
    }
    if (type == EntityType::SILO || type == EntityType::SHED) {
        return {0.72f, 0.36f, 0.30f, 1};
    }
    if (type == EntityType::COTE) {
        return {0.80f, 0.70f, 0.48f, 1};
    }
    if (type == EntityType::PRESET) {
        return {0.62f, 0.62f, 0.64f, 1};
    }
    switch (form) {
    case MapPlaceholders::Shape::Flat: return {0.48f, 0.56f, 0.30f, 1};
    case MapPlaceholders::Shape::Low: return {0.66f, 0.50f, 0.32f, 1};
    case MapPlaceholders::Shape::Tree: return {0.30f, 0.60f, 0.25f, 1};
    case MapPlaceholders::Shape::Figure: return MapPlaceholders::PetBody;
    case MapPlaceholders::Shape::Box: break;
    }
    return {0.80f, 0.62f, 0.42f, 1};
}

// Ready once any crop is ripe, growing while one grows, else bare.
engine::Color FieldColorByStage(const UserMapObject& object, engine::Color bare)
{
    const auto* field = dynamic_cast<const UserMapObjectProduction*>(&object);
    if (field == nullptr) {
        return bare;
    }
    bool growing = false;
    // A running slot does not end the loop, since a later slot may be ripe and ripe wins. Null
    // slots count as neither, and a field with no slots stays bare.
    for (const auto& slot : field->Slots) {
        if (slot != nullptr && slot->IsReady()) {
            return MapPlaceholders::ReadyField;
        }
        growing = growing || (slot != nullptr && slot->IsRunning());
    }
    return growing ? MapPlaceholders::GrowingField : bare;
}

// An arrow lying on the ground from the side's middle outwards, a little clear
// of it: a shaft and a head, each convex, as the renderer fills polygons.
void AddMoveArrowOut(PlaceholderPolygons& polygons, engine::Vector2 centre, engine::Vector2 sideMiddle, float length)
{
    const engine::Vector2 out = sideMiddle - centre;
    // The floor on the length avoids dividing by zero when the side's middle falls on the centre;
    // the direction is then zero and the arrow shrinks to a point.
    const engine::Vector2 along = out / std::max(out.Magnitude(), 0.0001f);
    const engine::Vector2 across{-along.y, along.x};
    // For length 1 the shaft runs from 0.25 to 0.75 beyond the side's middle and the tip reaches
    // 1.25. The head is 0.8 wide against 0.36 for the shaft.
    const engine::Vector2 base = sideMiddle + along * (length * 0.25f);
    const engine::Vector2 neck = base + along * (length * 0.5f);
    const engine::Vector2 shaft = across * (length * 0.18f);
    const engine::Vector2 head = across * (length * 0.4f);
    polygons.push_back({{base + shaft, neck + shaft, neck - shaft, base - shaft}, MapPlaceholders::MoveArrowsBody});
    polygons.push_back({{neck + head, base + along * length, neck - head}, MapPlaceholders::MoveArrowsBody});
}

} // namespace

void MapPlaceholders::FillGround(engine::ShapeRenderer& renderer, const engine::Tilemap& tilemap, const IsoGrid& grid)
{
    renderer.Polygons.clear();
    renderer.SetSortingOrder(GroundOrder);
    const engine::Vector2 half = grid.CellSize() / 2.0f;
    const auto low = tilemap.CellBoundsMin();
    const auto high = tilemap.CellBoundsMax();
    // The upper bounds are exclusive, and a cell without a tile leaves a gap. Cells may be
    // negative: (x + y) % 2 is then 0 or -1, so comparing with 0 still alternates the checker.
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const auto& tile = tilemap.GetTile({x, y, 0});
            if (tile == nullptr) {
                continue;
            }
            // A faint checker keeps the cells apart.
            const engine::Color fill = Shade(TileColor(tile.get()), (x + y) % 2 == 0 ? 1.0f : 0.93f);
            // CellToWorld gives the diamond's bottom corner, and the right, top and left corners
            // are built up from it. CornersOf goes the other way, down from the top corner.
            const engine::Vector2 bottom = grid.CellToWorld(IsoCell{x, y});
            renderer.Polygons.push_back({{bottom, bottom + engine::Vector2{half.x, half.y}, bottom + engine::Vector2{0, half.y * 2},
                                            bottom + engine::Vector2{-half.x, half.y}},
                fill});
        }
    }
}

// A type that is not listed becomes a Box, so a new kind shows as a building until it is added
// here. UnlabelledLookOf deals with walkers that have no type before it asks.
MapPlaceholders::Shape MapPlaceholders::ShapeOf(const std::string& entityType)
{
    static const std::map<std::string, Shape, std::less<>> shapes{
        {std::string(EntityType::FIELD), Shape::Flat},
        {std::string(EntityType::ROAD), Shape::Flat},
        {std::string(EntityType::BORDER), Shape::Flat},
        {std::string(EntityType::ISLAND), Shape::Flat},
        {std::string(EntityType::LOCATION), Shape::Flat},
        {std::string(EntityType::TRUFFEL_GLADE), Shape::Flat},
        {std::string(EntityEstate::TYPE_FLOOR), Shape::Flat},
        {std::string(EntityType::MUSHROOM_GLADE), Shape::Flat},
        // An animal house is a pen its animals are seen standing in.
        {std::string(EntityType::COTE), Shape::Low},
        {std::string(EntityType::DECOR), Shape::Low},
        {std::string(EntityType::PAY_DECOR), Shape::Low},
        {std::string(EntityType::PRESET), Shape::Low},
        {std::string(EntityType::REWARD_BOX), Shape::Low},
        {std::string(EntityType::BEAGLE_CHEST), Shape::Low},
        {std::string(EntityType::FRUIT_TREE), Shape::Tree},
        {std::string(EntityType::BUSH), Shape::Tree},
        {std::string(EntityType::BEE_HIVE_TREE), Shape::Tree},
        {std::string(EntityType::HONEY_FLOWER), Shape::Tree},
        {std::string(EntityType::PEANUT_BUSH), Shape::Tree},
        {std::string(EntityType::WISH_TREE), Shape::Tree},
        {std::string(EntityType::PET), Shape::Figure},
        {std::string(EntityType::DECOR_PET), Shape::Figure},
        {std::string(EntityType::BEAGLE), Shape::Figure},
        // The characters of story islands and estates.
        {std::string(EntityStory::TYPE_NPC), Shape::Figure},
    };
    const auto found = shapes.find(entityType);
    return found != shapes.end() ? found->second : Shape::Box;
}

MapPlaceholders::Look MapPlaceholders::LookOf(const UserMapObject& object, bool walkable, bool onFoot)
{
    Look look = UnlabelledLookOf(object, walkable, onFoot);
    look.Label = LabelOf(object);
    return look;
}

MapPlaceholders::Look MapPlaceholders::UnlabelledLookOf(const UserMapObject& object, bool walkable, bool onFoot)
{
    const Entity* entity = object.Entity.get();
    // A character the catalogue does not list has no kind to tell it by.
    if (entity == nullptr || (onFoot && entity->Type.empty())) {
        return {Shape::Figure, PlaceholderBodyOf(Shape::Figure, ""), ""};
    }
    const Shape kind = ShapeOf(entity->Type);
    // Laid flat, it keeps the colour of its kind. A story object that walkers
    // cross (planks over a ditch) is crossed as ground, not walked through as a block.
    const bool crossed = kind == Shape::Low || entity->Type == EntityStory::TYPE_INTERACTION;
    // A walkable DECOR turns from Low to Flat, yet its body is still the brown of Low (0.66, 0.50,
    // 0.32), not the green of Flat. Walkable trees keep their height.
    const Shape form = walkable && crossed ? Shape::Flat : kind;
    engine::Color body = PlaceholderBodyOf(kind, entity->Type);
    if (entity->Type == EntityType::FIELD) {
        body = FieldColorByStage(object, MapPlaceholders::BareField);
    } else if (entity->Type == EntityType::ORANGERY) {
        // An orangery grows its crop as a field does, and shows its stage the same way.
        body = FieldColorByStage(object, body);
    }
    return {form, body, {}};
}

bool MapPlaceholders::WalksOnFoot(const IsoObject& object)
{
    // People and animals stroll from cell to cell; cars, trains and balloons
    // follow logic of their own.
    return dynamic_cast<const IsoRandomMovableLogic*>(object.MovableLogic()) != nullptr;
}

std::string MapPlaceholders::LabelOf(const UserMapObject& object)
{
    const Entity* entity = object.Entity.get();
    if (entity == nullptr) {
        return {};
    }
    // An object that stands for no catalogue entity (a staged character) has
    // no name key of its own: its model id is the key.
    return entity->Id != 0 ? entity->Name() : Utils::Localize(entity->ModelId);
}

// Replaces whatever the renderer held, so it can be called again when the look changes, for
// example when a crop ripens. A collider set by SetTouchShape keeps the old outline until that is
// called again too.
void MapPlaceholders::Fill(engine::ShapeRenderer& renderer, const IsoGrid& grid, IsoCell size, const Look& look)
{
    const BlockCorners base = CornersOf(grid, size);
    const float rise = PlaceholderRiseOf(grid, size, look.Form);
    renderer.Polygons.clear();
    switch (look.Form) {
    case Shape::Flat: AddPlaceholderFlat(renderer.Polygons, base, look.Body); break;
    case Shape::Box:
    case Shape::Low: AddPlaceholderBlock(renderer.Polygons, base, rise, look.Body); break;
    case Shape::Tree: AddPlaceholderTree(renderer.Polygons, grid, base, rise, look.Body); break;
    case Shape::Figure: AddPlaceholderFigure(renderer.Polygons, grid, base, rise, look.Body); break;
    }
    renderer.Label = look.Label;
    if (!look.Label.empty()) {
        PlaceholderLabels::Track(renderer);
    }
    // Set before LabelPoint, which is offset by it. With a cell height of 1, a 1 by 1 Box rises
    // 1.1, the label size is 0.45 and its point lies 1.1 + 0.315 = 1.415 above the pivot.
    renderer.LabelSize = grid.CellSize().y * 0.45f;
    // Centred over the footprint, just clear of the shape's highest point.
    renderer.LabelPoint = {(base.Top.x + base.Bottom.x) / 2.0f, base.Top.y + rise + renderer.LabelSize * 0.7f};
}

// Takes each drawn point to the world by adding the drawn node's position, then into the collider
// node's space, which undoes that node's scale and turn. On a node at x = 10 mirrored by a scale
// of -1, a point drawn at x = 2 is 12 in the world and -2 for the collider. The offset is taken
// off because the collider adds it back.
void MapPlaceholders::SetTouchShape(engine::PolygonCollider2D& touch, const engine::ShapeRenderer& drawn)
{
    const engine::Transform& node = touch.GetTransform();
    const engine::Vector3 origin = drawn.GetTransform().Position();
    std::vector<std::vector<engine::Vector2>> paths;
    for (const engine::Renderable::Polygon& polygon : drawn.Polygons) {
        std::vector<engine::Vector2>& path = paths.emplace_back();
        for (const engine::Vector2 point : polygon.Points) {
            path.push_back(node.InverseTransformPoint(origin + engine::Vector3{point.x, point.y, 0}).XY() - touch.Offset());
        }
    }
    touch.SetPaths(std::move(paths));
}

// Each arrow leaves from the middle of one side. Its length goes by the cell's width, not the
// footprint, so arrows round a shed and a large house are the same size. The first entry in the
// list is spelled as std::pair to give the list its element type.
engine::GameObject& MapPlaceholders::CreateMoveArrows(engine::GameObject& parent, const IsoGrid& grid, IsoCell size)
{
    engine::GameObject& arrows = engine::GameObject::Create("replace_arrows", &parent);
    auto& renderer = arrows.AddComponent<engine::ShapeRenderer>();
    const BlockCorners base = CornersOf(grid, size);
    const engine::Vector2 centre = (base.Top + base.Bottom) / 2.0f;
    const float length = grid.CellSize().x * 0.8f;
    for (const auto& [from, to] : {std::pair{base.Top, base.Left}, {base.Left, base.Bottom}, {base.Bottom, base.Right},
             {base.Right, base.Top}}) {
        AddMoveArrowOut(renderer.Polygons, centre, (from + to) / 2.0f, length);
    }
    return arrows;
}

engine::GameObject& MapPlaceholders::CreateGuideMark(const IsoGrid& grid)
{
    engine::GameObject& mark = engine::GameObject::Create("guide_mark");
    const engine::Vector2 half = grid.CellSize() * 0.18f;
    mark.AddComponent<engine::ShapeRenderer>().Polygons.push_back(
        {{{0, half.y}, {half.x, 0}, {0, -half.y}, {-half.x, 0}}, GuideBody});
    return mark;
}

// All measures are in cell widths and y points up: the shaft goes from 1.1 down to 0.55 and the
// head from there to the tip at 0.15, which leaves a gap above the goal.
engine::GameObject& MapPlaceholders::CreateGuideArrow(const IsoGrid& grid)
{
    engine::GameObject& arrow = engine::GameObject::Create("guide_arrow");
    const float cell = grid.CellSize().x;
    const float tip = cell * 0.15f;
    const float neck = cell * 0.55f;
    const float top = cell * 1.1f;
    const float shaft = cell * 0.12f;
    const float head = cell * 0.3f;
    auto& polygons = arrow.AddComponent<engine::ShapeRenderer>().Polygons;
    polygons.push_back({{{-shaft, top}, {shaft, top}, {shaft, neck}, {-shaft, neck}}, GuideBody});
    polygons.push_back({{{-head, neck}, {head, neck}, {0, tip}}, GuideBody});
    return arrow;
}

engine::GameObject& MapPlaceholders::CreateInnerWorld(const IsoObject& owner, const UserMapObject& object)
{
    const IsoObjectContainer* map = owner.Container();
    const IsoGrid grid = map != nullptr && map->TileMatrix != nullptr ? map->TileMatrix->Grid() : IsoGrid{};
    const IsoCell size{std::max(owner.Size.x, 1), std::max(owner.Size.y, 1)};
    engine::GameObject& content = engine::GameObject::Create(owner.GetGameObject().Name() + " inner world");
    // Made inactive before any component is added, so that none of them wakes while the content is
    // half built.
    content.SetActive(false);
    content.SetParent(&owner.GetGameObject(), false);
    // The owner's node is mirrored when it is turned; the footprint on the ground is not.
    const bool mirrored = owner.GetTransform().LocalScale().x < 0;
    auto unmirror = [mirrored](std::vector<engine::Vector2>& points) {
        for (engine::Vector2& point : points) {
            point.x = mirrored ? -point.x : point.x;
        }
    };
    auto& look = content.AddComponent<engine::ShapeRenderer>();
    Look flat = LookOf(object);
    flat.Form = Shape::Flat;
    Fill(look, grid, size, flat);
    for (engine::Renderable::Polygon& polygon : look.Polygons) {
        unmirror(polygon.Points);
    }
    // Copies the points as they are now, so it has to follow the loop above.
    SetTouchShape(content.AddComponent<engine::PolygonCollider2D>(), look);
    // The animals sort by their depth among themselves: as one group, standing
    // after the floor in the hierarchy, they all draw over it.
    engine::GameObject::Create("ObjectsContainer", &content).AddComponent<engine::SortingGroup>();
    engine::GameObject& matrixNode = engine::GameObject::Create("Matrix", &engine::GameObject::Create("Grid", &content));
    auto& tilemap = matrixNode.AddComponent<engine::Tilemap>();
    tilemap.SetCellSize(grid.CellSize());
    const auto ground = std::make_shared<const TileBase>("ground");
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            tilemap.SetTile({x, y, 0}, ground);
        }
    }
    // The inner anchor cell's top corner is the owner's pivot.
    const IsoGrid inner(grid.CellSize());
    // The last cell is the top one of the footprint. For a 3 by 2 owner the anchor is cell (2, 1),
    // and the matrix node is shifted until that cell's top corner meets the owner's position.
    const engine::Vector2 anchorTop = inner.CellTopWorld({size.x - 1, size.y - 1});
    const engine::Vector3 pivot = owner.GetTransform().Position();
    matrixNode.GetTransform().SetPosition({pivot.x - anchorTop.x, pivot.y - anchorTop.y, pivot.z});
    return content;
}

// The first call wins: a walker that already has a ShapeRenderer is left as it is, so another
// colour or sorting order passed later changes nothing. The label is empty, so Fill does not track
// these figures.
void MapPlaceholders::StandInFigure(IsoObject& walker, engine::Color body, int sortingOrder)
{
    const IsoObjectContainer* container = walker.Container();
    if (container == nullptr || container->TileMatrix == nullptr || walker.GetGameObject().GetComponent<engine::ShapeRenderer>() != nullptr) {
        return;
    }
    auto& figure = walker.GetGameObject().AddComponent<engine::ShapeRenderer>();
    Fill(figure, container->TileMatrix->Grid(), walker.Size, {Shape::Figure, body, ""});
    figure.SetSortingOrder(sortingOrder);
}
