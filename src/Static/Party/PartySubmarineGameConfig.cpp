/*
 * Reads the party's own run settings on top of the plain ones and makes copies of the
 * configuration.
 */
#include "Static/Party/PartySubmarineGameConfig.h"

#include "Static/MiniGames/SubmarineConfigReader.h"
#include "Static/MiniGames/SubmarineSettingsModel.h"

void PartySubmarineGameConfig::Update(const SubmarineSettingsConfigModel* config)
{
    // The base reads its share first and is called even for a null config; the check below guards
    // only the party keys.
    SubmarineGameConfig::Update(config);
    if (config == nullptr || !config->Data) {
        return;
    }
    SubmarineConfigReader reader(*config->Data);
    reader.Real("flow_boost", FlowBoost);
    reader.Real("flow_time", FlowTime);
    reader.Whole("big_bonus_count", BigBonusCount);
    reader.Real("distance_mult", DistanceMult);
}

std::shared_ptr<SubmarineGameConfig> PartySubmarineGameConfig::Clone() const
{
    auto clone = std::make_shared<PartySubmarineGameConfig>(*this);
    // The copy above took this value too, so it is put back from a newly built config.
    clone->DefaultTapStrength = PartySubmarineGameConfig().DefaultTapStrength;
    return clone;
}
