/*
 * Sends scargetit as a bare command with no arguments of its own.
 */
#include "Network/Queries/Operations/Api/Delivery/DeliveryGetOperation.h"

#include <memory>

DeliveryGetOperation::DeliveryGetOperation() { SetRequestObject(std::make_shared<BaseApiRequest>("scargetit")); }
