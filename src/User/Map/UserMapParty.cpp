/*
 * Sets up the party map and preloads its assets. The constructor takes the running party offer
 * first and then adds the location components. PreloadAllEntities chains two loads, templates and
 * then item icons, and Half maps each onto its part of one progress value. Without a party the
 * icon list stays empty, but both loads still run.
 */
#include "User/Map/UserMapParty.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Map/LocationMapComponents.h"
#include "User/Map/MapAssetsPreload.h"
#include "User/Map/UserMapPartyFactory.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

std::shared_ptr<UserStoryOfferParty> RunningParty()
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    return Game::User->Offers->GetByType<UserStoryOfferParty>();
}

// Progress p of one half of the load, as the whole load's progress.
MapAssetsPreload::Progress Half(const UserMap::Progress& onProgress, float offset)
{
    // An empty callback is passed on as empty; a wrapper around it would look usable and then call
    // nothing.
    if (!onProgress) {
        return nullptr;
    }
    // With offset 0.5, a progress of 0.4 is reported as 0.7. The callback is captured by copy
    // because the load outlives this call.
    return [onProgress, offset](float p) { onProgress(0.5f * p + offset); };
}

} // namespace

UserMapParty::UserMapParty(std::string ownerUid, std::shared_ptr<const ::Area> area)
    : UserMap(std::move(ownerUid), std::move(area))
    , Party(RunningParty())
{
    CreateComponents();
}

void UserMapParty::CreateComponents()
{
    AddLocationMapComponents(*this);
}

std::unique_ptr<UserMapObjectFactory> UserMapParty::CreateUserMapObjectFactory()
{
    return std::make_unique<UserMapPartyFactory>(*this);
}

engine::Promise<void> UserMapParty::PreloadAllSounds(Progress onProgress)
{
    return MapAssetsPreload::QuestSounds(*this, std::move(onProgress));
}

engine::Promise<void> UserMapParty::PreloadAllEntities(Progress onProgress)
{
    std::vector<std::string> icons;
    if (Party == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "[UserMapParty] No party offer runs: no party item icons to preload");
    } else if (Game::Static != nullptr && Game::Static->Items != nullptr) {
        const std::vector<std::string> types = Party->GetStorageItemTypes();
        // Icons are chosen by item type, so the catalogue is scanned once against the party's
        // storage types.
        for (const auto& item : Game::Static->Items->AllItems()) {
            if (std::find(types.begin(), types.end(), item->Type) != types.end()) {
                icons.push_back(item->Icon());
            }
        }
    }
    // The icons move into the continuation because the local list is gone when the templates
    // finish.
    return MapAssetsPreload::Templates(GetEntityAssetPaths(), Half(onProgress, 0.0f))
        .Then([icons = std::move(icons), onProgress] {
            return MapAssetsPreload::Sprites(icons, Half(onProgress, 0.5f));
        });
}
