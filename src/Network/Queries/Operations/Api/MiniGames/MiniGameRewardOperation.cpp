/*
 * The game type becomes part of the command: "x" gives "x_reward".
 */
#include "Network/Queries/Operations/Api/MiniGames/MiniGameRewardOperation.h"

#include <memory>

MiniGameRewardOperation::MiniGameRewardOperation(const std::string& mainGameType)
{
    SetRequestObject(std::make_shared<BaseApiRequest>(mainGameType + "_reward"));
}
