/*
 * Passes on only the action "cmmnttskend"; no task id is given.
 */
#include "Network/Queries/Operations/Api/Racing/RacingTaskTakeEndOperation.h"

#include <memory>

RacingTaskTakeEndOperation::RacingTaskTakeEndOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("cmmnttskend"));
}
