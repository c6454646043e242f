/*
 * Ties the server's keys for a shop item to the members of ServerShopItem and compiles the codec.
 */
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerShopItem> {
    using T = ServerShopItem;
    // Several keys differ from their members: "it_in" fills Prices, "unlock" fills Locker and
    // "pos" fills BankItemId, so search for both when tracing a value.
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("item", &T::ItemId),
        Field("entity", &T::EntityId),
        Field("original", &T::Original),
        Field("cnt", &T::Count),
        Field("sort", &T::Sort),
        Field("icon", &T::Icon),
        Field("it_in", &T::Prices),
        Field("add_items", &T::AddItems),
        Field("unlock", &T::Locker),
        Field("bm_shop_id", &T::BookmarkId),
        Field("advert_id", &T::AdvertId),
        Field("pos", &T::BankItemId));
};

template struct engine::json::RecordCodec<ServerShopItem>;
