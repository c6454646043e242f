/*
 * Refreshes the party's sets from the files an answer carries. Settings, storage levels and the
 * salon are read into new objects that replace the held ones, while the submarine and forest
 * objects stay the same and update themselves.
 */
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"

#include "Network/Queries/ServerObjects/Party/PartyBeautySaloonStatic.h"
#include "Network/Queries/ServerObjects/Party/PartyStatic.h"
#include "Network/Queries/ServerObjects/Party/PartyStorageStatic.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Static/CatalogueApply.h"
#include "Static/CatalogueReader.h"

void PartyStaticData::LoadWithCrc(const StaticDataResponse& response)
{
    using catalogue_apply::DataOf;
    const StaticDataFiles& files = response.Files;
    if (const auto* data = DataOf(files.PartyJsonData)) {
        // The pointer is assigned only after the read succeeds, so a throw keeps the old settings
        // and skips every set below.
        PartyStatic = std::make_shared<::PartyStatic>(CatalogueReader::Read<::PartyStatic>(data->Root(), "PartyStatic"));
    }
    if (const auto* data = DataOf(files.PartyStorageJsonData)) {
        PartyStorageStatic = CatalogueReader::ReadMap<::PartyStorageStatic>(data->Root(), "PartyStorageStatic");
    }
    if (const auto* data = DataOf(files.PartyBeautySaloonJsonData)) {
        BeautySaloonStatic = std::make_shared<PartyBeautySaloonStatic>(
            CatalogueReader::Read<PartyBeautySaloonStatic>(data->Root(), "PartyBeautySaloonStatic"));
    }
    // Called for every answer: the submarine set looks for its own files.
    SubmarineStatic->Update(files);
    ForestStatic->Update(files);
}
