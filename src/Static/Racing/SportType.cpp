/*
 * Gives SportType its JSON codec, reusing the field table of StaticCollectionItemCode unchanged.
 */
#include "Static/Racing/SportType.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<SportType> {
    static constexpr auto Fields = Mapping<StaticCollectionItemCode>::Fields;
};

template struct engine::json::RecordCodec<SportType>;
