/*
 * Maps one wish tree box to JSON; "it" holds a single item count, not a list as in other reward
 * records.
 */
#include "Network/Queries/ServerObjects/Map/WishDecorBox.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<WishDecorBox> {
    using T = WishDecorBox;
    static constexpr auto Fields = std::make_tuple(
        Field("it", &T::Items),
        Field("ad", &T::AdvertId),
        Field("img", &T::Image));
};

template struct engine::json::RecordCodec<WishDecorBox>;
