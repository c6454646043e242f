/*
 * Derives the action from the game type: "abc" gives "abc_end".
 */
#include "Network/Queries/Operations/Api/MiniGames/MiniGameEndOperation.h"

#include <memory>

MiniGameEndOperation::MiniGameEndOperation(const std::string& mainGameType)
{
    SetRequestObject(std::make_shared<BaseApiRequest>(mainGameType + "_end"));
}
