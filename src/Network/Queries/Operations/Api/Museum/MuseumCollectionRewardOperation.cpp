/*
 * Passes the id and the fixed "collrwrd" command to the shared request.
 */
#include "Network/Queries/Operations/Api/Museum/MuseumCollectionRewardOperation.h"

#include <memory>

MuseumCollectionRewardOperation::MuseumCollectionRewardOperation(std::int32_t id)
{
    SetRequestObject(std::make_shared<Request>("collrwrd", id));
}
