#include "User/Offers/UserOfferEnergyStorm.h"

#include <cmath>

int UserOfferEnergyStorm::GetEnergyOutput(int energy) const
{
    return static_cast<int>(std::ceil(Multiplier * static_cast<float>(energy)));
}
