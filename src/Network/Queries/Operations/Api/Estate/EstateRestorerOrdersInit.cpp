/*
 * Hands over a plain BaseApiRequest that names just the action.
 */
#include "Network/Queries/Operations/Api/Estate/EstateRestorerOrdersInit.h"

#include <memory>

EstateRestorerOrdersInit::EstateRestorerOrdersInit()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("estate2_restorer_orders_init"));
}
