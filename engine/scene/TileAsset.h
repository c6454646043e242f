#pragma once
// What a tile map paints on a cell. The game derives its tile kinds from it;
// one asset is shared by every cell painted with it. A tile without art may
// carry a look, which the renderer draws as a flat diamond in its colour.

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <utility>

namespace engine {

class TileAsset {
public:
    struct Look {
        Color Fill;
        // The side, in cells, of the square the tile covers: the cells from
        // (x - Span / 2, y - Span / 2) on, so an even span reaches one cell
        // further back than forward.
        int Span = 1;
    };

    TileAsset() = default;
    explicit TileAsset(std::string name, std::optional<Look> look = std::nullopt)
        : _name(std::move(name))
        , _look(look)
    {
    }
    virtual ~TileAsset() = default;

    const std::string& Name() const { return _name; }
    // None for a tile that is not drawn (the logic layers' tiles).
    const std::optional<Look>& GetLook() const { return _look; }

private:
    std::string _name;
    std::optional<Look> _look;
};

} // namespace engine
