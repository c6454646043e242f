/*
 * Skips the grid-wide refill when the set is already empty.
 */
#include "IsoEngine/CellSet.h"

void CellSet::clear()
{
    if (_size != 0) {
        _members.Clear();
        _size = 0;
    }
}
