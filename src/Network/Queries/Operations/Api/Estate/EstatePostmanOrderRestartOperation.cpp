/*
 * Hands the base operation a plain BaseApiRequest that carries just the restart action.
 */
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderRestartOperation.h"

#include <memory>

EstatePostmanOrderRestartOperation::EstatePostmanOrderRestartOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("estate2_order_restart"));
}
