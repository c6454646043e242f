#include "UI/Screens/EnergyContract/EnergyContractWindowTutor.h"

#include "GameLogger.h"

engine::Promise<void> EnergyContractWindowTutor::Of(AbstractWindow* /*window*/)
{
    GameLogger::info("[EnergyContractWindowTutor] Not available yet");
    return engine::Promise<void>::Resolved();
}
