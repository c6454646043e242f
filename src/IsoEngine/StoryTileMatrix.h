#pragma once
// The story island's tile matrix over the bucketed matrix, for players with
// the island optimisation: one byte per cell counts the story objects that
// have the cell inside them, and a bucket index of the story objects finds
// them, with no list per cell. A cell counts at most 255 such objects.

#include "IsoEngine/IStoryTileMatrix.h"
#include "IsoEngine/IsoTileMatrix.h"
#include "IsoEngine/ShiftedArray.h"
#include "IsoEngine/StoryInsideArea.h"
#include "IsoEngine/WideCellArray.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

class StoryTileMatrix : public IsoTileMatrix, public IStoryTileMatrix {
public:
    using IsoTileMatrix::IsoTileMatrix;

    void Load() override;
    void AddChild(IsoObject& isoObject) override;
    void RemoveChild(IsoObject& isoObject) override;
    std::vector<IsoObject*> GetStoryTileInsideObjects(IsoCell cell) const override;
    // Empty outside the bounds.
    std::vector<IsoObject*> GetStoryTileInsideObjects(int x, int y) const;

private:
    void CountInside(const StoryInsideArea& area, int change);

    std::optional<ShiftedArray<std::uint8_t>> _insideObjectsCounts;
    std::optional<WideCellArray<IsoObject>> _insideObjects;
    // The area each indexed object was counted over, so that a removal undoes
    // exactly that, whatever the object's model says by then.
    std::unordered_map<const IsoObject*, StoryInsideArea> _countedAreas;
};
