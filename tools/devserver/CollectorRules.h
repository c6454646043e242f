#pragma once
// The game server's rules for the four animal collector houses (bees, dogs,
// hedgehogs, squirrels): buying an animal, collecting the product and
// finishing the product in progress for crystals. Each kind keeps its state in
// its section of the record ("bee", "dogs", "hedgehogs", "squirrels"): the
// animal count under the kind's key, and "slot" {"h" the product the house
// reaches at "tm", "sp" seconds per unit}. The house's first contract sets the
// product one collect takes (its first "in_it" count), what it pays
// ("dropmain") and its crystal price ("force_it"). Every command needs the
// kind's house on the named map ("areaid"); the answer carries "items" and the
// section whole, and a refused command changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class CollectorRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& Entities;  // "entity.json"
        const Json& Contracts; // "contr.json"
        const Json& Drops;     // "drops.json"
        // The price lists: "bee_hive_tree.json", "dogs.json", "hedgehogs.json", "squirrels.json".
        const Json& Bees;
        const Json& Dogs;
        const Json& Hedgehogs;
        const Json& Squirrels;
    };

    CollectorRules(Catalogue catalogue, Clock clock);

    // The commands these rules answer.
    std::vector<std::string> Actions() const;
    // One of those commands; an unknown one is refused.
    Json Run(std::string_view action, Json& record, const Json& request) const;

private:
    enum class Command { Buy, Collect, SpeedUp };

    struct Kind {
        std::string Section;  // of the record, also the animal count's key but for the dogs'
        std::string CountKey;
        std::string HouseModel; // the house entity's "#id"
        const Json* Prices;     // the list of one animal's prices, in order
        std::string Buy;
        std::string Collect;
        std::string SpeedUp;
    };

    struct Product {
        std::int64_t PerCollect = 0; // the product one collect takes
        std::int64_t Now = 0;        // the product in the house now
    };

    Json BuyAnimal(const Kind& kind, const Json& house, Json& record) const;
    Json CollectProduct(const Kind& kind, const Json& house, Json& record) const;
    Json SpeedUpProduct(const Kind& kind, const Json& house, Json& record, const Json& request) const;

    const Json* HouseEntity(const Kind& kind) const;
    const Json* ProductContract(const Json& house) const;
    Product ProductOf(const Json& section, const Json* contract) const;
    static Json Answer(const Kind& kind, const Json& record);

    Catalogue _catalogue;
    Clock _clock;
    std::vector<Kind> _kinds;
};

} // namespace devserver
