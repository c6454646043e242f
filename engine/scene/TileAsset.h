#pragma once
// What a tile map paints on a cell. The game derives its tile kinds from it;
// one asset is shared by every cell painted with it.

namespace engine {

class TileAsset {
public:
    virtual ~TileAsset() = default;
};

} // namespace engine
