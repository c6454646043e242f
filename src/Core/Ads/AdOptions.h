#pragma once
// What a watched rewarded advert reports to the feature that showed it: the
// advert point, when the view began, the advert type and what the advert network
// said about the view. Features send it with their server command.

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>

class AdOptions {
public:
    using Params = engine::json::OrderedMap<std::string, engine::json::Value>;

    // The advert point's id.
    int Adp_id = 0;
    // When the view began, in game-clock seconds.
    int Stm = 0;
    // The advert type; every record made here is a rewarded advert.
    int Tp = 1;
    // What the advert network reported ("currencyCode", "precision", "value").
    std::optional<Params> AdvertParams;

    // The record of a view of the point that began at the advertising
    // controller's StartAdvTime (0 without a controller).
    static AdOptions Of(int adpId, std::optional<Params> advertParams);

    // "Adp_id = 1, Stm = 2, Tp = 1, AdvertParams = {...}"; the parameters as JSON text, empty when absent.
    std::string ToString() const;
};
