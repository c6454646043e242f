#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyTimePositions.h"

#include "engine/json/RecordCodec.h"

#include <cstddef>

bool ServerOfferBuyTimePositions::SlotsConverter::Read(
    const engine::json::Node& node, Slots& out, engine::json::ReadContext& context) const
{
    if (!engine::json::Codec<Slots>::Read(node, out, context)) {
        return false;
    }
    for (auto& [slotId, candidates] : out) {
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i] != nullptr) {
                candidates[i]->Id = slotId;
                candidates[i]->Priority = static_cast<int>(i);
            }
        }
    }
    return true;
}

template <>
struct engine::json::Mapping<ServerOfferBuyTimePositions> {
    using T = ServerOfferBuyTimePositions;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(Field("data", &T::Data).With(T::SlotsConverter{})));
};

template struct engine::json::RecordCodec<ServerOfferBuyTimePositions>;
