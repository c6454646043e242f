#pragma once
// What every entry of "action" and "story_actions" carries. The offers model
// reads an entry as this first, to learn whether it is enabled and which offer
// class it is, and that class then reads the same object as its own record.

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>

struct ServerOffer {
    std::optional<int> Id;
    // A null or absent text is none; an empty one is kept as empty.
    std::optional<std::string> IconId;
    // Picks the offer class.
    std::optional<std::string> Type;
    // End of the offer, server time.
    std::optional<std::int64_t> TimeEnd;
    // Active time used by the server's rules of the offer.
    std::optional<std::int64_t> Time;
    // Seconds to live.
    std::optional<int> Ttl;
    // Translation key of the offer's texts.
    std::optional<std::string> TranslKey;

    // An entry that is not enabled removes the offer of its id.
    bool Enabled() const { return Id.has_value() && *Id > 0; }
};

template <>
struct engine::json::Mapping<ServerOffer> {
    using T = ServerOffer;
    // The keys but "time", for records that give "time" a member of their own.
    static constexpr auto FieldsButTime = std::make_tuple(
        Field("id", &T::Id),
        Field("icon_id", &T::IconId),
        Field("type", &T::Type),
        Field("tm", &T::TimeEnd),
        Field("ttl", &T::Ttl),
        Field("transl", &T::TranslKey));
    static constexpr auto Fields = std::tuple_cat(FieldsButTime, std::make_tuple(Field("time", &T::Time)));
};
ENGINE_JSON_RECORD(ServerOffer);
