#include "Static/Achievements/Achievements.h"

void Achievements::AfterMerge()
{
    for (const auto& [id, achievement] : *All) {
        if (achievement) {
            achievement->AfterMerge();
        }
    }
}
