/*
 * Prepares a bare BaseApiRequest under the action "expdtnbuyslot", adding no fields.
 */
#include "Network/Queries/Operations/Api/Expedition/ExpeditionBuySlotOperation.h"

#include <memory>

ExpeditionBuySlotOperation::ExpeditionBuySlotOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("expdtnbuyslot"));
}
