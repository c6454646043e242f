#include "User/Racing/ActiveRacingTask.h"

#include <cmath>

int ActiveRacingTask::GetBonus() const
{
    return static_cast<int>(std::nearbyint(static_cast<double>(Extra) * Award / 100.0));
}
