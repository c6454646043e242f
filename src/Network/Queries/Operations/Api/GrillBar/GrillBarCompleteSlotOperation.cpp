/*
 * Attaches a GrillBarSlotRequest under "grillbar_order_end", carrying the given slot id unchanged.
 */
#include "Network/Queries/Operations/Api/GrillBar/GrillBarCompleteSlotOperation.h"

#include <memory>

GrillBarCompleteSlotOperation::GrillBarCompleteSlotOperation(std::int32_t id)
{
    auto request = std::make_shared<Request>("grillbar_order_end");
    request->SlotId = id;
    SetRequestObject(request);
}
