/*
 * Turns JSON text into a tree of game objects in a scene. Build parses the text and hands each
 * entry of "objects" to a Context, which lives for that one call and carries the reader, the tile
 * lookup and the tiles already asked for. FillNode then sets a node's position and tag, adds its
 * components, runs the game's member readers and recurses into the children. The member readers
 * sit in one process-wide map shared by all descriptions.
 */
#include "engine/scene/SceneDescription.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tilemap.h"

#include <map>
#include <optional>
#include <utility>

namespace engine {

namespace {

using Json = DescriptionReader::Json;

constexpr float MaxCoordinate = DescriptionReader::MaxCoordinate;

// Up to three numbers of an array member within ±limit; missing ones keep the
// fallback, and so does one that is not a number. None (logged) when the member
// is not an array or holds a number beyond the limit.
std::optional<Vector3> ReadNumbers(const DescriptionReader& reader, const Json& object, const char* key,
    Vector3 fallback, float limit)
{
    auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_array()) {
        reader.Warn(std::string(key) + " is not an array of numbers");
        return std::nullopt;
    }
    // Starts from the fallback so that gaps stay filled: with fallback (0, 0, 0), the array [3,
    // "a"] gives (3, 0, 0).
    float values[3] = {fallback.x, fallback.y, fallback.z};
    for (std::size_t index = 0; index < 3 && index < found->size(); ++index) {
        const Json& value = (*found)[index];
        if (!value.is_number()) {
            reader.Warn(std::string(key) + " holds something that is not a number");
            continue;
        }
        std::optional<float> number = reader.Bounded(value, key, -limit, limit);
        if (!number) {
            return std::nullopt;
        }
        values[index] = *number;
    }
    return Vector3{values[0], values[1], values[2]};
}

// A rejected member falls back as a whole: one number beyond the limit discards its valid
// neighbours too.
Vector3 Numbers(const DescriptionReader& reader, const Json& object, const char* key, Vector3 fallback)
{
    return ReadNumbers(reader, object, key, fallback, MaxCoordinate).value_or(fallback);
}

Vector2 Pair(const DescriptionReader& reader, const Json& object, const char* key, Vector2 fallback)
{
    return Numbers(reader, object, key, {fallback.x, fallback.y, 0}).XY();
}

// Fills beyond these are mistakes in a description, not maps.
constexpr float MaxCellCoordinate = 100000;
constexpr float MaxFillCells = 1000000;

// Unlike Pair, passes a rejected corner on as none, so that Fill drops the fill instead of
// painting it at the fallback.
std::optional<Vector2> Cell(const DescriptionReader& reader, const Json& object, const char* key, Vector2 fallback)
{
    auto cell = ReadNumbers(reader, object, key, {fallback.x, fallback.y, 0}, MaxCellCoordinate);
    return cell ? std::optional<Vector2>(cell->XY()) : std::nullopt;
}

std::map<std::string, SceneDescription::MemberReader>& SceneMemberReaders()
{
    // Built on first use, so AddMemberReader also works from static initialisers in other source
    // files.
    static std::map<std::string, SceneDescription::MemberReader> readers;
    return readers;
}

} // namespace

struct SceneDescription::Context {
    // Both references point at what Build and its SceneDescription hold, so a Context must not
    // outlive the Build call.
    const DescriptionReader& Reader;
    const TileLookup& Tiles;
    std::map<std::string, std::shared_ptr<const TileAsset>> TileCache;

    std::shared_ptr<const TileAsset> TileNamed(const std::string& name)
    {
        // Only the first request for a name reaches the lookup. A null answer is cached as well,
        // so an unknown tile is asked for once however many fills name it. With an empty lookup
        // function the entry stays null.
        auto [found, added] = TileCache.try_emplace(name);
        if (added && Tiles) {
            found->second = Tiles(name);
        }
        return found->second;
    }

    void Fill(Tilemap& tilemap, const Json& fill)
    {
        std::shared_ptr<const TileAsset> tile = TileNamed(Reader.String(fill, "tile"));
        if (tile == nullptr) {
            Reader.Warn("a fill names no known tile");
            return;
        }
        const std::optional<Vector2> low = Cell(Reader, fill, "min", {});
        // "max" defaults to "min", so a fill with just "min": [2, 3] paints the single cell (2,
        // 3).
        const std::optional<Vector2> high = low ? Cell(Reader, fill, "max", *low) : std::nullopt;
        // Both corners count: min [0, 0] and max [9, 4] make 10 * 5 = 50 cells. The product is a
        // float because the widest span the limits allow, 200001 by 200001, would overflow a
        // 32-bit int.
        if (!high || (high->x - low->x + 1) * (high->y - low->y + 1) > MaxFillCells) {
            Reader.Warn("a fill lies outside the cells a map can have");
            return;
        }
        // The casts cut fractions towards zero: a min of 1.5 starts at cell 1.
        for (int y = static_cast<int>(low->y); y <= static_cast<int>(high->y); ++y) {
            for (int x = static_cast<int>(low->x); x <= static_cast<int>(high->x); ++x) {
                tilemap.SetTile({x, y, 0}, tile);
            }
        }
    }

    void AddComponents(GameObject& node, const Json& object)
    {
        if (auto camera = object.find("camera"); camera != object.end() && camera->is_object()) {
            node.AddComponent<Camera>().SetOrthographicSize(Reader.Number(*camera, "size", 5, 0, MaxCoordinate));
        }
        if (auto box = object.find("boxCollider"); box != object.end() && box->is_object()) {
            auto& collider = node.AddComponent<BoxCollider2D>();
            collider.SetSize(Pair(Reader, *box, "size", {1, 1}));
            collider.SetOffset(Pair(Reader, *box, "offset", {}));
        }
        if (auto map = object.find("tilemap"); map != object.end() && map->is_object()) {
            auto& tilemap = node.AddComponent<Tilemap>();
            tilemap.SetCellSize(Pair(Reader, *map, "cellSize", tilemap.CellSize()));
            tilemap.SetDrawn(Reader.Flag(*map, "drawn", true));
            tilemap.SetSortingOrder(Reader.Integer(*map, "sortingOrder", 0));
            for (const Json& fill : Reader.Objects(*map, "fill")) {
                Fill(tilemap, fill);
            }
        }
    }

    void ReadGameMembers(GameObject& node, const Json& object)
    {
        // The map is sorted by key, so readers run in key order, whatever the order of
        // registration or of the members in the JSON.
        for (const auto& [key, reader] : SceneMemberReaders()) {
            if (auto member = object.find(key); member != object.end()) {
                reader(node, Reader, *member);
            }
        }
    }

    // Children come after the node's own members, so a member reader sees the position, tag and
    // components set but none of the described children yet.
    void FillNode(GameObject& node, const Json& object)
    {
        node.GetTransform().SetLocalPosition(Numbers(Reader, object, "position", {}));
        node.SetTag(Reader.String(object, "tag", node.Tag()));
        AddComponents(node, object);
        ReadGameMembers(node, object);
        for (const Json& child : Reader.Objects(object, "children")) {
            FillNode(GameObject::Create(Reader.String(child, "name", "GameObject"), &node), child);
        }
        // Only false is acted on: "active": true does not switch a node back on that a member
        // reader has switched off.
        if (!Reader.Flag(object, "active", true)) {
            node.SetActive(false);
        }
    }
};

void SceneDescription::AddMemberReader(std::string key, MemberReader reader)
{
    SceneMemberReaders()[std::move(key)] = std::move(reader);
}

SceneDescription::SceneDescription(std::string source, TileLookup tiles)
    : _source(std::move(source)), _tiles(std::move(tiles))
{
}

bool SceneDescription::Build(std::string_view text, Scene& scene) const
{
    DescriptionReader reader(_source);
    std::optional<Json> document = reader.ParseObject(text);
    if (!document) {
        return false;
    }
    // One context serves the whole document, so tile maps in different nodes share the asset of a
    // tile name.
    Context context{reader, _tiles, {}};
    for (const Json& object : reader.Objects(*document, "objects")) {
        context.FillNode(scene.CreateGameObject(reader.String(object, "name", "GameObject")), object);
    }
    return true;
}

} // namespace engine
