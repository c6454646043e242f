#include "Network/Queries/ServerObjects/Offers/ServerOfferBankItem.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBankItem> {
    using T = ServerOfferBankItem;
    static constexpr auto Fields = std::make_tuple(
        Field("pos", &T::Pos),
        Field("sale", &T::Sale),
        Field("buy", &T::Buy),
        Field("icons", &T::Icons),
        Field("its", &T::Items),
        Field("rits", &T::RewardItems));
};

template struct engine::json::RecordCodec<ServerOfferBankItem>;
