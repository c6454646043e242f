/*
 * Sends the reward action on a plain BaseApiRequest, with the advert options applied before the
 * hand-over.
 */
#include "Network/Queries/Operations/Api/Estate/EstateLevelUpOperation.h"

#include <memory>

EstateLevelUpOperation::EstateLevelUpOperation(const AdOptions* adOptions)
{
    auto request = std::make_shared<BaseApiRequest>("estate_levelup_reward");
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
