/*
 * Wraps the order id in an IdRequest for the "guestorderdel" command.
 */
#include "Network/Queries/Operations/Api/Orders/PersOrderRemoveOperation.h"

#include <memory>

PersOrderRemoveOperation::PersOrderRemoveOperation(std::int32_t id)
{
    SetRequestObject(std::make_shared<Request>("guestorderdel", id));
}
