#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBarSlot.h"

#include "Core/GameTime.h"

void ServerGrillBarSlot::ResetCD()
{
    Cooldown = GameTime::Now();
}
