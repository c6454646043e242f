#pragma once
// The decor of a story chapter offered at a sale, read from the offer's object
// beside its ServerOffer.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferChapterDecor {
    // Sale in percent.
    std::optional<int> Sale;
    std::optional<std::vector<ItemCount>> Price;
    // Story chapter id.
    std::optional<int> ChapterId;
    std::optional<std::vector<int>> ShopIds;
    std::optional<std::vector<int>> Areas;
};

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
