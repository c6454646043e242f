/*
 * Prepares a bare BaseApiRequest under the action "forest_map_gen", adding no fields.
 */
#include "Network/Queries/Operations/Api/Forest/ForestMapGenOperation.h"

#include <memory>

ForestMapGenOperation::ForestMapGenOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("forest_map_gen"));
}
