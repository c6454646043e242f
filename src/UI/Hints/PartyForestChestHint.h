#pragma once
// The rewards of a forest chest in rows of ItemsInRaw counters; with
// HasMaxRaws the rows stop at MaxRaws and each row takes more. The resource's
// row is the first row and its counter only marks the place: it is removed
// on the first filling, and a refill replaces the rows and counters it made.

#include "Static/Items/ItemCount.h"
#include "UI/Hints/HintGeneric.h"
#include "UI/Hints/HintViews.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

class PartyForestChestHint : public HintGeneric<std::vector<ItemCount>> {
public:
    struct RowLayout {
        int Rows = 0;
        int PerRow = 0;
    };

    engine::Handle<engine::GameObject> row;
    engine::Handle<engine::GameObject> counterPlace;
    // Builds the further rows and the counters.
    std::optional<engine::Template> rowCopy;
    std::optional<engine::Template> counter;
    int ItemsInRaw = 3;
    bool HasMaxRaws = false;
    int MaxRaws = 5;

    void SetData(std::vector<ItemCount> data) override;
    // The rows the entries take and the counters in each; a setting below 1
    // counts as 1.
    RowLayout LayoutOf(int entries) const;
    // The first row, then the rows made.
    std::vector<engine::GameObject*> Rows() const;
    const HintViews::Counters& Views() const { return _views; }

private:
    std::vector<engine::Handle<engine::GameObject>> _rows;
    HintViews::Counters _views;
};
