/*
 * Copies over the figures present in the section; an absent one keeps its value.
 */
#include "User/Stats/UserStats.h"

#include "Network/Queries/ServerObjects/Stats/ServerUserStats.h"

void UserStats::Update(const ServerUserStats* stats)
{
    if (stats == nullptr) {
        return;
    }
    WeightUSD = stats->WeightUSD.value_or(WeightUSD);
    PayCount = stats->PayCount.value_or(PayCount);
}
