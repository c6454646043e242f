/*
 * Attaches a GrillBarSlotRequest under "grillbar_order_speedup", carrying the given slot id
 * unchanged.
 */
#include "Network/Queries/Operations/Api/GrillBar/GrillBarSpeedUpOperation.h"

#include <memory>

GrillBarSpeedUpOperation::GrillBarSpeedUpOperation(std::int32_t id)
{
    auto request = std::make_shared<Request>("grillbar_order_speedup");
    request->SlotId = id;
    SetRequestObject(request);
}
