#pragma once
// The mediation's per-advert record as the partner's server logs and the
// partner base's callbacks carry it.

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <string>

class IronSourceAdInfoExtention {
public:
    using Params = engine::json::OrderedMap<std::string, engine::json::Value>;

    // The record's keys in the mediation's order; a missing revenue is null.
    static Params ToDictionary(const engine::json::Value& adInfo);
};
