/*
 * Maps a storage tab to JSON, where "id" is the number and "#id" the text name key; "is_default"
 * is carried as an int, not a bool.
 */
#include "Network/Queries/ServerObjects/Map/ServerStorageBookmark.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStorageBookmark> {
    using T = ServerStorageBookmark;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("#id", &T::Name),
        Field("type", &T::Type),
        Field("sort_order", &T::SortOrder),
        Field("is_default", &T::IsDefault));
};

template struct engine::json::RecordCodec<ServerStorageBookmark>;
