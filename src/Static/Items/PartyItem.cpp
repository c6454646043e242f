/*
 * Ties the two star counts to their JSON keys and instantiates the record's codec.
 */
#include "Static/Items/PartyItem.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PartyItem> {
    static constexpr auto Fields =
        std::make_tuple(Field("star", &PartyItem::Stars), Field("need_star", &PartyItem::NeedStarsLock));
};

template struct engine::json::RecordCodec<PartyItem>;
