/*
 * Sends "infotrainorders", a base request with no fields of its own.
 */
#include "Network/Queries/Operations/Api/Train/TrainInfoOperation.h"

#include <memory>

TrainInfoOperation::TrainInfoOperation() { SetRequestObject(std::make_shared<BaseApiRequest>("infotrainorders")); }
