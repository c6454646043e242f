/*
 * Maps the money box offer and its two nested records. The limits' mapping sits in the header; a
 * task extends it with its trigger type, and the box holds one set of limits and a map of tasks.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferMoneyBox.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<ServerOfferMoneyBox::CountData>;
template <>
struct engine::json::Mapping<ServerOfferMoneyBox::Task> {
    using T = ServerOfferMoneyBox::Task;
    // Task derives from CountData, so the limit keys sit beside "type" in the same object.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOfferMoneyBox::CountData>::Fields,
        std::make_tuple(
            Field("type", &T::Type).With(TolerantStringEnumConverter{})));
};

template <>
struct engine::json::Mapping<ServerOfferMoneyBox> {
    using T = ServerOfferMoneyBox;
    // "th" is a single limits object, while "tsk" is a map by index.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("s", &T::NeedShow),
            Field("pos", &T::BankPosition),
            Field("item", &T::Item),
            Field("th", &T::Thresholds),
            Field("tsk", &T::Tasks),
            Field("reset_time", &T::ResetTime),
            Field("win_type", &T::BoxType).With(TolerantStringEnumConverter{}),
            Field("show_main", &T::ShowInMainPanel),
            Field("show_islands", &T::ShowInStoryPanel),
            Field("sale", &T::Sale),
            Field("sale_key", &T::SaleKey),
            Field("reinit", &T::Reinit)));
};

// Instantiated after both mappings, which must be declared before their first use.
template struct engine::json::RecordCodec<ServerOfferMoneyBox::Task>;
template struct engine::json::RecordCodec<ServerOfferMoneyBox>;
