/*
 * Ties the JSON keys "id", "shop" and "cost" to the record's fields and instantiates its codec.
 */
#include "User/Story/Decor/UserStoryDecor.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<UserStoryDecor> {
    using T = UserStoryDecor;
    static constexpr auto Fields = std::make_tuple(Field("id", &T::Id), Field("shop", &T::Shop), Field("cost", &T::Cost));
};

template struct engine::json::RecordCodec<UserStoryDecor>;
