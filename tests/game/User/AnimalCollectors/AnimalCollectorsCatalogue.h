#pragma once
// Test helper: the four animal houses in a small catalogue. One contract of the
// dogs takes 10 truffles and finishes for 30 crystals; the bees' takes 5, the
// hedgehogs' 4, the squirrels' 8. The dogs' price list has seven animals, the
// first bought with 150 coins.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace test {

// The game time the collector tests run at.
inline constexpr std::int64_t NOW = 1'716'480'000;

inline const char* const CollectorItems = R"({"items": {
    "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
    "10": {"id": 10, "#id": "Truffle"}, "11": {"id": 11, "#id": "Honeycomb"},
    "12": {"id": 12, "#id": "Mushroom"}, "13": {"id": 13, "#id": "Peanut"}}})";

inline const char* const CollectorContracts = R"({
    "20": {"id": 20, "in_it": [{"id": 10, "cnt": 10}], "force_it": {"id": 2, "cnt": 30}},
    "21": {"id": 21, "in_it": [{"id": 11, "cnt": 5}], "force_it": {"id": 2, "cnt": 20}},
    "22": {"id": 22, "in_it": [{"id": 12, "cnt": 4}], "force_it": {"id": 2, "cnt": 20}},
    "23": {"id": 23, "in_it": [{"id": 13, "cnt": 8}], "force_it": {"id": 2, "cnt": 20}},
    "24": {"id": 24, "in_it": [{"id": 10, "cnt": 0}], "force_it": {"id": 2, "cnt": 30}}})";

inline const char* const CollectorHouses = R"({
    "dogshouse": {"50": {"id": 50, "#id": "DogsHouse", "contrs": [20]}},
    "beehivetree": {"51": {"id": 51, "#id": "BeeHiveTree", "contrs": [21]}},
    "hedgehogshouse": {"52": {"id": 52, "#id": "HedgehogsHouse", "contrs": [22]}},
    "squirrelshouse": {"53": {"id": 53, "#id": "SquirrelsHouse", "contrs": [23]}}})";

inline const char* const DogPrices = R"({"price": [{"id": 1, "cnt": 150}, {"id": 1, "cnt": 300},
    {"id": 1, "cnt": 450}, {"id": 2, "cnt": 10}, {"id": 2, "cnt": 20}, {"id": 2, "cnt": 30}, {"id": 2, "cnt": 40}]})";

inline std::vector<std::pair<std::string, std::string>> CollectorCatalogue(const std::string& houses = CollectorHouses)
{
    return {{"items.json", CollectorItems}, {"contr.json", CollectorContracts}, {"entity.json", houses},
        {"dogs.json", DogPrices}};
}

} // namespace test
