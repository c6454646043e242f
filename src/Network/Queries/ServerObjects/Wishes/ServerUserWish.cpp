/*
 * Maps the wish's members and infers its kind from which ids are present, as the mapping has no
 * member for the kind.
 */
#include "Network/Queries/ServerObjects/Wishes/ServerUserWish.h"

#include "engine/json/RecordCodec.h"

UserWishType ServerUserWish::Type() const
{
    // The slot is tested first, so it wins even when area and object are also present. An id of 0
    // counts as present.
    if (SlotId) {
        return UserWishType::Train;
    }
    if (AreaId && ObjectId) {
        return UserWishType::FruitTrees;
    }
    return UserWishType::None;
}

template <>
struct engine::json::Mapping<ServerUserWish> {
    using T = ServerUserWish;
    static constexpr auto Fields = std::make_tuple(
        Field("area_id", &T::AreaId),
        Field("obj_id", &T::ObjectId),
        Field("slot_id", &T::SlotId),
        Field("status", &T::Status),
        Field("user", &T::User));
};

template struct engine::json::RecordCodec<ServerUserWish>;
