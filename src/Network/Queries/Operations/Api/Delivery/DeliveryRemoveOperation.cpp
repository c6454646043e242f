/*
 * Sends scarcancel as a bare command with no delivery id.
 */
#include "Network/Queries/Operations/Api/Delivery/DeliveryRemoveOperation.h"

#include <memory>

DeliveryRemoveOperation::DeliveryRemoveOperation() { SetRequestObject(std::make_shared<BaseApiRequest>("scarcancel")); }
