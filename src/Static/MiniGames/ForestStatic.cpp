#include "Static/MiniGames/ForestStatic.h"

void ForestStatic::ParseSettings(const nlohmann::ordered_json& /*data*/)
{
}
