/*
 * Posts a BaseApiRequest that carries just the command name "cheat_levelup".
 */
#include "Network/Queries/Operations/Api/Cheat/CheatLevelUpOperation.h"

#include <memory>

CheatLevelUpOperation::CheatLevelUpOperation() { SetRequestObject(std::make_shared<BaseApiRequest>("cheat_levelup")); }
