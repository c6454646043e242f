/*
 * Lends a wave its scratch memory: marks grown to cover the matrix and its sea, and emptied ring
 * lists.
 */
#include "IsoEngine/IslandWave.h"

#include "IsoEngine/IsoTileMatrixAbstract.h"

#include <cstdint>
#include <limits>

IslandWave::Scratch::Scratch() = default;

IslandWave::Lease::Lease(const IsoTileMatrixAbstract* matrix)
{
    thread_local Scratch shared;
    _scratch = shared.Busy ? &_own.emplace() : &shared;
    _scratch->Busy = true;
    if (matrix != nullptr) {
        const IsoCell margin{SEA_MARGIN, SEA_MARGIN};
        _scratch->Marks.Cover(matrix->MinTile - margin, matrix->MaxTile + margin);
    }
    // Long before the marks could wrap, they start again from zero.
    if (_scratch->Base > std::numeric_limits<std::uint32_t>::max() / 2) {
        // Marks and base must be reset together: with Base alone at zero, old marks would read as
        // cells already reached.
        _scratch->Marks.Clear();
        _scratch->Base = 0;
    }
    _scratch->Marks.ClearBeyond();
    _scratch->Current.clear();
    _scratch->Next.clear();
}

IslandWave::Lease::~Lease() { _scratch->Busy = false; }
