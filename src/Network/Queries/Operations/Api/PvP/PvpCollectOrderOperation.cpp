/*
 * Builds the "fairordend" request, which needs no fields of its own.
 */
#include "Network/Queries/Operations/Api/PvP/PvpCollectOrderOperation.h"

#include <memory>

PvpCollectOrderOperation::PvpCollectOrderOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("fairordend"));
}
