#pragma once
// The party offer's record: the offer keys plus the guests with their tasks,
// the extra time, the premium pass, the stage progress, the storage level and
// the saved room standings. Every key is optional; an absent one changes nothing.

#include "Network/Queries/ServerObjects/Offers/Party/BattlePassData.h"
#include "Network/Queries/ServerObjects/Offers/Party/PartyProgressData.h"
#include "Network/Queries/ServerObjects/Offers/Party/ServerLeaderboardSavedProgress.h"
#include "Network/Queries/ServerObjects/Offers/Party/ServerStoryOfferPartyTask.h"
#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>

struct ServerStoryOfferParty : ServerOffer {
    // Guest id to guest; a negative id is the main guest.
    std::optional<engine::json::OrderedMap<std::int32_t, ServerStoryOfferPartyTask>> Tasks;
    std::optional<std::int64_t> PartyEndExtraTime;
    std::optional<BattlePassData> Pass;
    std::optional<PartyProgressData> Progress;
    std::optional<bool> IsPremuimBuyed;
    std::optional<std::int32_t> BankPremuimPosition;
    std::optional<std::int32_t> StorageLevel;
    std::optional<engine::json::OrderedMap<std::int32_t, std::shared_ptr<ServerLeaderboardSavedProgress>>>
        LeaderboardSavedProgressByUserId;
};

ENGINE_JSON_RECORD(ServerStoryOfferParty);
