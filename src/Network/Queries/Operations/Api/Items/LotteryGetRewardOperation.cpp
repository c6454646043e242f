/*
 * Prepares a bare BaseApiRequest under the action "lotteryrwrd", adding no fields.
 */
#include "Network/Queries/Operations/Api/Items/LotteryGetRewardOperation.h"

#include <memory>

LotteryGetRewardOperation::LotteryGetRewardOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("lotteryrwrd"));
}
