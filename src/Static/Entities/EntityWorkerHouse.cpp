#include "Static/Entities/EntityWorkerHouse.h"

#include <algorithm>

void EntityWorkerHouse::UpdateMinLevel(int index)
{
    _minLevelIndex = std::max(_minLevelIndex, index);
}
