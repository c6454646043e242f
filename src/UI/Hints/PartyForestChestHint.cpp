/*
 * Lays out chest rewards in rows: LayoutOf computes the grid, SetData makes the rows it asks for,
 * and Rows gives the list into which the counters are then dealt in order.
 */
#include "UI/Hints/PartyForestChestHint.h"

#include "UI/General/ItemCountView.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace {

// Rounds up for a positive divisor: 7 entries by 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int value, int by) { return (value + by - 1) / by; }

} // namespace

PartyForestChestHint::RowLayout PartyForestChestHint::LayoutOf(int entries) const
{
    if (entries <= 0) {
        return {};
    }
    RowLayout layout{CeilDiv(entries, std::max(ItemsInRaw, 1)), std::max(ItemsInRaw, 1)};
    const int maxRows = std::max(MaxRaws, 1);
    // Over the limit the rows are fixed and their width grows: 20 entries by 3 need 7 rows, so a
    // limit of 5 gives 5 rows of 4.
    if (HasMaxRaws && layout.Rows > maxRows) {
        layout = {maxRows, CeilDiv(entries, maxRows)};
    }
    return layout;
}

std::vector<engine::GameObject*> PartyForestChestHint::Rows() const
{
    std::vector<engine::GameObject*> rows;
    if (row) {
        rows.push_back(row.Get());
    }
    for (const auto& made : _rows) {
        if (made) {
            rows.push_back(made.Get());
        }
    }
    return rows;
}

void PartyForestChestHint::SetData(std::vector<ItemCount> data)
{
    MakeTransparent();
    if (counterPlace) {
        engine::Object::DestroyImmediate(counterPlace.Get());
    }
    HintViews::RemoveCounters(_views);
    HintViews::RemoveNodes(_rows);
    const RowLayout layout = LayoutOf(static_cast<int>(data.size()));
    engine::GameObject* parent = row ? row->Parent() : nullptr;
    // Starts at 1 because the resource's own row serves as the first.
    for (int i = 1; i < layout.Rows && parent != nullptr && rowCopy; ++i) {
        _rows.emplace_back(&rowCopy->Instantiate(parent));
    }
    const std::vector<engine::GameObject*> rows = Rows();
    for (std::size_t i = 0; i < data.size() && counter; ++i) {
        // With 3 per row, entry 4 goes to row index 1. PerRow is at least 1 whenever the loop
        // runs, as an empty list never enters it, and entries whose row could not be made are left
        // out.
        const std::size_t index = i / static_cast<std::size_t>(layout.PerRow);
        if (index < rows.size()) {
            const HintViews::Counters made = HintViews::MakeCounters(*counter, *rows[index], {data[i]});
            _views.insert(_views.end(), made.begin(), made.end());
        }
    }
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}
