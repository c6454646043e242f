/*
 * Sends "trainorderhelp" with the box id, using the shared IdRequest.
 */
#include "Network/Queries/Operations/Api/Train/TrainOrderAskHelpOperation.h"

#include <memory>

TrainOrderAskHelpOperation::TrainOrderAskHelpOperation(std::int32_t id)
{
    SetRequestObject(std::make_shared<Request>("trainorderhelp", id));
}
