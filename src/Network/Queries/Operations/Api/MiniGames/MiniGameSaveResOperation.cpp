/*
 * Puts the game type into the command name: "x" gives "x_save_res".
 */
#include "Network/Queries/Operations/Api/MiniGames/MiniGameSaveResOperation.h"

#include <memory>

MiniGameSaveResOperation::MiniGameSaveResOperation(const std::string& mainGameType)
{
    SetRequestObject(std::make_shared<BaseApiRequest>(mainGameType + "_save_res"));
}
