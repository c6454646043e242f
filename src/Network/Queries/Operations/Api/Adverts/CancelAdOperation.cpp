/*
 * Sends the advert point's id under the "adprtntr_cancel" action.
 */
#include "Network/Queries/Operations/Api/Adverts/CancelAdOperation.h"

#include <memory>

CancelAdOperation::CancelAdOperation(std::int32_t pointId)
{
    SetRequestObject(std::make_shared<Request>("adprtntr_cancel", pointId));
}
