/*
 * Maps the flat JSON object of a rule onto one struct shared by conditions and actions, then
 * instantiates its codec.
 */
#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerABRRule> {
    using T = ServerABRRule;
    // Similar keys go to different members: in a rule with "type" equal to "action", that text
    // fills Type, "type_action" fills ActionType, and "action" fills the integer Action.
    static constexpr auto Fields = std::make_tuple(
        Field("type", &T::Type),
        Field("request", &T::Request),
        Field("post", &T::Post).OmitDefault(),
        Field("win", &T::WindowName),
        Field("s", &T::StartValue),
        Field("e", &T::EndValue),
        Field("tm", &T::Time),
        Field("bank_type", &T::BankType),
        Field("payment", &T::ResolveOnPayment),
        Field("type_action", &T::ActionType),
        Field("action", &T::Action),
        Field("item", &T::Item),
        Field("entity", &T::Entity),
        Field("data", &T::Data).OmitDefault());
};

template struct engine::json::RecordCodec<ServerABRRule>;
