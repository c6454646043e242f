#pragma once
// The answer record of every game command: analytics events, switches, the
// changed player records, drops, the inner answers of a batch, global data,
// server windows and messages, and what a payment delivered. Every section is
// optional: an absent one means "no change" (null for the sections held by
// pointer; a copied record shares those). Flags are read with BoolConverter,
// so only 1 and "1" are true.

#include "Network/Queries/BaseResponse.h"
#include "Network/Queries/ServerObjects/Drop/ServerDrop.h"
#include "Network/Queries/ServerObjects/Support/ServerSupport.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "Utils/BoolConverter.h"

#include "engine/core/SpecialMembers.h"
#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ServerGlobalData;
struct ServerUser;

// Reads and writes a large section through functions compiled once, in
// BaseApiResponse.cpp, instead of in every command that reads an answer. Those
// sections are held by pointer, so this header needs only their names: include
// ServerUser.h or ServerGlobalData.h where they are read.
template <class T>
struct OutOfLineConverter;

template <class T>
struct OutOfLineConverter<std::shared_ptr<T>> {
    bool Read(const engine::json::Node& node, std::shared_ptr<T>& out, engine::json::ReadContext& context) const;
    void Write(const std::shared_ptr<T>& value, engine::json::Value& out) const;
};

class BaseApiResponse : public BaseResponse {
public:
    ENGINE_DECLARE_SPECIAL_MEMBERS(BaseApiResponse);

    template <class T>
    using Map = engine::json::OrderedMap<std::string, T>;

    // Credentials the client must switch to.
    struct ForceChangeUidData {
        std::optional<std::string> uid;
        std::optional<std::string> auth_key;
    };

    // Drop selectors: none while the answer has no "drop"; otherwise a new list
    // in the order of the drops and of the items inside each.

    // The items of every drop that has items.
    std::optional<std::vector<ItemCount>> GetDrop() const;
    // The same, of the drops whose action is exactly `action`.
    std::optional<std::vector<ItemCount>> GetDropByAction(const std::string& action) const;
    // The items of every drop whose count is above 0.
    std::optional<std::vector<ItemCount>> GetAddedDrop() const;
    // The items of the drops only shown; with `checkNeedAddToUserItems`, not of
    // those the client must also add.
    std::optional<std::vector<ItemCount>> GetOnlyShowDrop(bool checkNeedAddToUserItems) const;
    // The dropped entities as items, for the views built for items
    // (ItemCountDirect::FromEntityCount); unknown entities are left out.
    std::optional<std::vector<ItemCount>> GetEntitiesByItems() const;
    // The entity counts of every drop, as the server sent them.
    std::optional<std::vector<EntityCount>> GetDropEntities() const;

    // Analytics partner code to its events.
    std::optional<Map<engine::json::Value>> Events;
    std::optional<bool> Tester;
    std::optional<bool> DebugConsole;
    std::optional<bool> EnergyLogger;
    // The changed player records by uid, the signed-in player's included.
    std::shared_ptr<Map<ServerUser>> Users;
    // What the command dropped, by action.
    std::optional<std::vector<ServerDrop>> Drop;
    std::optional<std::vector<ItemCount>> DropSawmil;
    // The answers of a batch's inner commands, in the server's order.
    std::optional<std::vector<BaseApiResponse>> Responses;
    std::shared_ptr<ServerGlobalData> Global;
    // UserServerAdvert, kept as JSON until that record exists.
    std::optional<engine::json::Value> ServerAdvert;
    std::optional<std::vector<std::string>> Windows;
    std::optional<std::vector<std::string>> WindowsOnIdle;
    std::optional<ServerSupport> Support;
    std::optional<std::string> Message;
    std::optional<std::string> MessageKey;
    std::optional<bool> GDPR;
    std::optional<ForceChangeUidData> ForceChangeUid;
    // What a payment delivered.
    std::optional<std::vector<ItemCount>> Payment;
    std::optional<std::vector<std::int32_t>> PaymentEntity;
    std::optional<engine::json::OrderedMap<std::int32_t, std::int32_t>> PaymentEntityCount;
    std::optional<std::vector<std::int32_t>> PaymentPositions;
};

ENGINE_JSON_RECORD(BaseApiResponse::ForceChangeUidData);

template <>
struct engine::json::Mapping<BaseApiResponse> {
    using R = BaseApiResponse;
    static constexpr auto Fields = std::tuple_cat(Mapping<BaseResponse>::Fields,
        std::make_tuple(
            Field("events", &R::Events),
            Field("tester", &R::Tester).With(BoolConverter{}),
            Field("debug_console", &R::DebugConsole).With(BoolConverter{}),
            Field("energy_logger", &R::EnergyLogger).With(BoolConverter{}),
            Field("users", &R::Users).OmitDefault().With(OutOfLineConverter<std::shared_ptr<R::Map<ServerUser>>>{}),
            Field("drop", &R::Drop),
            Field("drop_sawmill", &R::DropSawmil),
            Field("responses", &R::Responses),
            Field("global", &R::Global).OmitDefault().With(OutOfLineConverter<std::shared_ptr<ServerGlobalData>>{}),
            Field("show_adv", &R::ServerAdvert),
            Field("windows", &R::Windows),
            Field("windows_pause", &R::WindowsOnIdle),
            Field("support", &R::Support),
            Field("message", &R::Message),
            Field("message_key", &R::MessageKey),
            Field("gdpr", &R::GDPR).With(BoolConverter{}),
            Field("forcechangeuid", &R::ForceChangeUid),
            Field("payment", &R::Payment),
            Field("payment_entity", &R::PaymentEntity),
            Field("payment_entities", &R::PaymentEntityCount),
            Field("payment_pos", &R::PaymentPositions)));
};
ENGINE_JSON_RECORD(BaseApiResponse);
