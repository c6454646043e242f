/*
 * Adds no fields to the base request; type "x" gives the command "x_rating_reward".
 */
#include "Network/Queries/Operations/Api/MiniGames/MiniGameRatingRewardOperation.h"

#include <memory>

MiniGameRatingRewardOperation::MiniGameRatingRewardOperation(const std::string& mainGameType)
{
    SetRequestObject(std::make_shared<BaseApiRequest>(mainGameType + "_rating_reward"));
}
