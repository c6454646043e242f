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

    SceneDescription(std::string source, TileLookup tiles);

    // Adds the description's root objects to the scene; false when it does not parse.
    bool Build(std::string_view text, Scene& scene) const;

private:
    struct Context;

    std::string _source;
    TileLookup _tiles;
};

} // namespace engine
