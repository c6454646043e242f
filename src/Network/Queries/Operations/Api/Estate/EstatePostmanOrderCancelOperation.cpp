/*
 * Hands the base operation a plain BaseApiRequest that carries just the cancel action.
 */
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderCancelOperation.h"

#include <memory>

EstatePostmanOrderCancelOperation::EstatePostmanOrderCancelOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("estate2_order_cancel"));
}
