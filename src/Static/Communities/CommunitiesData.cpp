/*
 * Ties the community rules to their JSON keys and finds the item a chat request costs. Only the
 * item's id is stored, and each call looks it up in the current item catalogue, giving none while
 * that catalogue is not there.
 */
#include "Static/Communities/CommunitiesData.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Utils/MergeUtil/MergeUtil.h"

std::shared_ptr<Item> CommunitiesData::ChatRequestItem() const
{
    return Game::Static && Game::Static->Items ? Game::Static->Items->Get(chatRequestItemId) : nullptr;
}

template <>
struct engine::json::Mapping<CommunitiesData> {
    using T = CommunitiesData;
    // A missing "init_price2" has to leave initPrice2 empty, because ItemPrice and IsSecondPrice
    // choose by its presence.
    static constexpr auto Fields = std::make_tuple(
        Field("langs", &T::Langs),
        Field("max_users", &T::MaxUsers),
        Field("init_price", &T::initPrice),
        Field("init_price2", &T::initPrice2),
        Field("request_adp_id", &T::ChatRequestAdpId),
        Field("request_token", &T::chatRequestItemId));
};

template struct engine::json::RecordCodec<CommunitiesData>;

template CommunitiesData& MergeUtil::Merge(CommunitiesData&, const CommunitiesData&);
