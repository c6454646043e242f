#pragma once
// Builds a scene's objects from its JSON description: a tree of named nodes,
// each with a position and the few components layout needs (a camera, a box
// collider, a tile map painted with named tiles). Behaviour is added by code
// that finds the nodes by name. A description that does not parse builds
// nothing and is logged; a bad member keeps its default and is logged.
//
// {"objects": [{"name": "Map", "position": [0, 0, 0], "active": true, "tag": "",
//   "camera": {"size": 3}, "boxCollider": {"size": [w, h], "offset": [x, y]},
//   "tilemap": {"cellSize": [1, 0.5], "drawn": true,
//               "fill": [{"tile": "ground", "min": [x, y], "max": [x, y]}]},
//   "children": [...]}]}
// A fill paints every cell from min to max, both included, on layer 0.
// The game adds readers for members of its own (markers that map makers place):
// a node whose description has such a member gets what its reader makes of it.

#include "engine/scene/DescriptionReader.h"
#include "engine/scene/TileAsset.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

class SceneDescription {
public:
    // The tile asset painted for a tile name; one asset per name is asked once.
    using TileLookup = std::function<std::shared_ptr<const TileAsset>(const std::string& name)>;

    // Reads one member of a node's description into the node.
    using MemberReader = std::function<void(GameObject& node, const DescriptionReader& reader,
        const DescriptionReader::Json& member)>;

    SceneDescription(std::string source, TileLookup tiles);

    // For every description built from now on; a second reader for a key replaces the first.
    static void AddMemberReader(std::string key, MemberReader reader);

    // Adds the description's root objects to the scene; false when it does not parse.
    bool Build(std::string_view text, Scene& scene) const;

private:
    struct Context;

    std::string _source;
    TileLookup _tiles;
};

} // namespace engine
