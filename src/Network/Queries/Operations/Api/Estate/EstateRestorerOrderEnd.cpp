/*
 * Passes action and order id straight to the IdRequest constructor, leaving no fields to set.
 */
#include "Network/Queries/Operations/Api/Estate/EstateRestorerOrderEnd.h"

#include <memory>

EstateRestorerOrderEnd::EstateRestorerOrderEnd(std::int32_t orderId)
{
    SetRequestObject(std::make_shared<Request>("estate2_restorer_order_end", orderId));
}
