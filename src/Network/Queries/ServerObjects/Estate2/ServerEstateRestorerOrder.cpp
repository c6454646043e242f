/*
 * Maps one restorer order between its JSON keys and members, and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorerOrder.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEstateRestorerOrder> {
    using T = ServerEstateRestorerOrder;
    // The key out_entity is singular but fills a list. The three lock texts are plain strings, so
    // absent and empty look alike.
    static constexpr auto Fields = std::make_tuple(
        Field("in_items", &T::InItems),
        Field("out_items", &T::OutItems),
        Field("out_entity", &T::OutEntities),
        Field("need_items", &T::NeedItems),
        Field("end", &T::End),
        Field("lock_icon", &T::LockIcon),
        Field("lock_desc", &T::LockDesc),
        Field("lock_picture", &T::LockPicture));
};

template struct engine::json::RecordCodec<ServerEstateRestorerOrder>;
