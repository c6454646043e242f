#include "Network/Queries/ServerObjects/Offers/ServerOfferBoardSkinData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBoardSkinData> {
    using T = ServerOfferBoardSkinData;
    static constexpr auto Fields = std::make_tuple(
        Field("pos", &T::BankPos),
        Field("main_it", &T::MainItem),
        Field("its", &T::Items),
        Field("sale", &T::SaleTop),
        Field("sale_key", &T::SaleKeyBottom));
};

template struct engine::json::RecordCodec<ServerOfferBoardSkinData>;
