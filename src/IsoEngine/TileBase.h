#pragma once
// A map tile asset: what a cell of the map is made of, known to the code by
// its name. Tiles are shared, so one tile object stands for every cell of it.

#include "engine/scene/TileAsset.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

class TileBase : public engine::TileAsset {
public:
    explicit TileBase(std::string name, std::optional<Look> look = std::nullopt)
        : engine::TileAsset(std::move(name), look)
    {
    }
};

using Tile = std::shared_ptr<const TileBase>;
