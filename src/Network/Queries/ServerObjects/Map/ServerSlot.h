#pragma once
// One production slot of a map object: the contract in it and when it finishes.

#include "engine/json/Mapper.h"

#include <cstdint>
#include <string>

struct ServerSlot {
    // What "cid" names: a number a catalogue contract, a text a contract of the
    // player's dynamic catalogue (then CatalogueId stays 0).
    struct ContractRef {
        int CatalogueId = 0;
        std::string DynamicId;

        bool operator==(const ContractRef&) const = default;
    };

    // Reads "cid" as a text or a whole number in the 32-bit range; anything
    // else is reported and leaves the slot without a contract.
    struct ContractIdConverter {
        bool Read(const engine::json::Node& node, ContractRef& out, engine::json::ReadContext& context) const;
        engine::json::Value Write(const ContractRef& contract) const;
    };

    ContractRef ContractId;
    // A whole dynamic contract sent with the slot. Kept as sent until its record is built.
    engine::json::Value DynamicContract;
    // Slot number, counting from 1.
    int Id = 0;
    // Time at which the contract finishes.
    std::int64_t Time = 0;

    bool IsDynamic() const { return !ContractId.DynamicId.empty(); }
    // Seconds until the contract finishes, never below 0.
    std::int64_t TimeLeft() const;
    // The catalogue contract id; 0 with a warning for a dynamic contract.
    int StaticId() const;

    bool operator==(const ServerSlot&) const = default;
};

ENGINE_JSON_RECORD(ServerSlot);
