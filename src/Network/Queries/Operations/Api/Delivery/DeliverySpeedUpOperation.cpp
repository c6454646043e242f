/*
 * Sends scarup as a bare command with no price or item.
 */
#include "Network/Queries/Operations/Api/Delivery/DeliverySpeedUpOperation.h"

#include <memory>

DeliverySpeedUpOperation::DeliverySpeedUpOperation() { SetRequestObject(std::make_shared<BaseApiRequest>("scarup")); }
