/*
 * Sends "cmmnttskbuy" with a plain base request, as it takes no parameters.
 */
#include "Network/Queries/Operations/Api/Racing/RacingTaskAddOperation.h"

#include <memory>

RacingTaskAddOperation::RacingTaskAddOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("cmmnttskbuy"));
}
