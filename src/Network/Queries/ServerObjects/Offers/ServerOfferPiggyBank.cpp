/*
 * Maps the piggy bank offer and its nested tasks, joining the base offer keys to the bank
 * position, the collected item, thresholds and tasks.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferPiggyBank.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferPiggyBank::ServerOfferPiggyBankTask> {
    using T = ServerOfferPiggyBank::ServerOfferPiggyBankTask;
    // "type" is a plain int here, with no enum converter.
    static constexpr auto Fields = std::make_tuple(
        Field("type", &T::Type),
        Field("cnt", &T::Count));
};

template <>
struct engine::json::Mapping<ServerOfferPiggyBank> {
    using T = ServerOfferPiggyBank;
    // "th" is a map from threshold number to count, and a count may itself be empty.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::Pos),
            Field("item", &T::Item),
            Field("sale", &T::Sale),
            Field("sale_key", &T::SaleKey),
            Field("th", &T::Thresholds),
            Field("tsk", &T::Tasks),
            Field("tutor", &T::Tutor)));
};

template struct engine::json::RecordCodec<ServerOfferPiggyBank::ServerOfferPiggyBankTask>;
template struct engine::json::RecordCodec<ServerOfferPiggyBank>;
