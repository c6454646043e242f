#pragma once
// A map tile asset: what a cell of the map is made of, known to the code by
// its name. Tiles are shared, so one tile object stands for every cell of it.

#include "engine/scene/TileAsset.h"

#include <memory>
#include <string>
#include <utility>

class TileBase : public engine::TileAsset {
public:
    explicit TileBase(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

using Tile = std::shared_ptr<const TileBase>;
