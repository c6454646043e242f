#pragma once
// An offer of slots of timed positions: each slot lists its candidate
// positions in priority order.

#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"
#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/Mapper.h"

#include <memory>
#include <optional>
#include <vector>

struct ServerOfferBuyTimePositions : ServerOffer {
    // A null candidate stays empty, never a default one: a default candidate
    // has no price and would pass for a free one.
    using Slots = engine::json::OrderedMap<int, std::vector<std::shared_ptr<OfferBuyTimePositionData>>>;

    // Reads the slots, then gives every candidate its slot id and its index in
    // the slot's list: the server's "id" and "prio" are not to be trusted.
    struct SlotsConverter {
        bool Read(const engine::json::Node& node, Slots& out, engine::json::ReadContext& context) const;
        void Write(const Slots& slots, engine::json::Value& out) const { engine::json::Codec<Slots>::Write(slots, out); }
    };

    // Slot id -> candidates.
    std::optional<Slots> Data;
};

ENGINE_JSON_RECORD(ServerOfferBuyTimePositions);
