/*
 * Reads the value through a checked cast of the inherited Config at each call.
 */
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameBigBonus.h"

#include "Static/Party/PartySubmarineGameConfig.h"

int PartySubmarineGameBigBonus::Value() const
{
    const auto* config = dynamic_cast<const PartySubmarineGameConfig*>(Config.get());
    return config != nullptr ? config->BigBonusCount : 0;
}
