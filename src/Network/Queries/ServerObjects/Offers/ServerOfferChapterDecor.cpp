#include "Network/Queries/ServerObjects/Offers/ServerOfferChapterDecor.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferChapterDecor> {
    using T = ServerOfferChapterDecor;
    static constexpr auto Fields = std::make_tuple(
        Field("sale", &T::Sale),
        Field("its", &T::Price),
        Field("chapter", &T::ChapterId),
        Field("shop_list", &T::ShopIds),
        Field("areas", &T::Areas));
};

template struct engine::json::RecordCodec<ServerOfferChapterDecor>;
