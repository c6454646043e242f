#pragma once
// An offer of several bank positions, each map keyed by the position's index.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBankItem.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferOfFewBankItems : ServerOffer {
    template <class V>
    using ByIndex = engine::json::OrderedMap<int, V>;

    // Bank positions.
    std::optional<ByIndex<int>> Pos;
    // The earlier positions, shown as the crossed-out prices.
    std::optional<ByIndex<int>> OldPos;
    // Bought marks.
    std::optional<ByIndex<int>> End;
    std::optional<ByIndex<std::string>> Sale;
    // Translation keys of the sale labels.
    std::optional<ByIndex<std::string>> SaleKey;
    std::optional<ByIndex<bool>> DisablePos;
    // Index -> (icon index -> icon name).
    std::optional<ByIndex<ByIndex<std::string>>> Icons;
    std::optional<int> Item;
    std::optional<ByIndex<ServerOfferBankItem>> Data;
    std::optional<bool> NeedShow;
    std::string TitleKey;
};

template <>
struct engine::json::Mapping<ServerOfferOfFewBankItems> {
    using T = ServerOfferOfFewBankItems;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::Pos),
            Field("old_pos", &T::OldPos),
            Field("end", &T::End),
            Field("sale", &T::Sale),
            Field("sale_key", &T::SaleKey),
            Field("disable_pos", &T::DisablePos),
            Field("icons", &T::Icons),
            Field("item", &T::Item),
            Field("data", &T::Data),
            Field("s", &T::NeedShow),
            Field("title_key", &T::TitleKey)));
};
ENGINE_JSON_RECORD(ServerOfferOfFewBankItems);
