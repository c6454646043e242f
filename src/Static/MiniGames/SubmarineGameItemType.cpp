/*
 * Tests a type against the header's two row lists by a linear, case-sensitive search; an unknown
 * name gives false.
 */
#include "Static/MiniGames/SubmarineGameItemType.h"

#include <algorithm>

bool SubmarineGameItemType::IsMiddleType(std::string_view type)
{
    return std::find(MIDDLE_TYPES.begin(), MIDDLE_TYPES.end(), type) != MIDDLE_TYPES.end();
}

bool SubmarineGameItemType::IsBottomType(std::string_view type)
{
    return std::find(BOTTOM_TYPES.begin(), BOTTOM_TYPES.end(), type) != BOTTOM_TYPES.end();
}
