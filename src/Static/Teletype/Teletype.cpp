/*
 * Binds the JSON keys "ttprice" and "tttime" to the refresh price and time, and instantiates the
 * codec and merge for the settings.
 */
#include "Static/Teletype/Teletype.h"

#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<Teletype> {
    using T = Teletype;
    static constexpr auto Fields = std::make_tuple(Field("ttprice", &T::RefreshPrice), Field("tttime", &T::RefreshTime));
};

template struct engine::json::RecordCodec<Teletype>;

template Teletype& MergeUtil::Merge(Teletype&, const Teletype&);
