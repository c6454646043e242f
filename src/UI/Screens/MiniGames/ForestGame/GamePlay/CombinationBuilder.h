#pragma once
// Which cell views a forest boost hits when it is used on a cell: the
// secateurs the cell alone, the lawnmower its column up and down until a rock
// or a bush it cannot pass, the poison the eight cells around.

#include <memory>
#include <vector>

class ForestFieldCellView;
class ForestGameFieldView;
class IForestGameData;
class Item;

class CombinationBuilder {
public:
    CombinationBuilder() = delete;

    // With `forBlink`, cleared cells are left out (the secateurs' target excepted).
    static std::vector<ForestFieldCellView*> GetAffectedByCombination(ForestFieldCellView* cellView,
        const ForestGameFieldView& fieldView, const std::shared_ptr<Item>& boost, bool forBlink);
    // 1, 2 or 3 for the game's first, second and third boost; 0 for anything else.
    static int BoostNumber(const IForestGameData* data, const std::shared_ptr<Item>& boost);
};
