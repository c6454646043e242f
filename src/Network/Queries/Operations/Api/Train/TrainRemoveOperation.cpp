/*
 * Sends "trainorderdel", a base request with no fields of its own.
 */
#include "Network/Queries/Operations/Api/Train/TrainRemoveOperation.h"

#include <memory>

TrainRemoveOperation::TrainRemoveOperation() { SetRequestObject(std::make_shared<BaseApiRequest>("trainorderdel")); }
