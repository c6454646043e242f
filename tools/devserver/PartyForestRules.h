#pragma once
// The game server's rules for the party forest, kept in the party offer's
// "forest" section ("story_actions" -> offer id): "last_coll" (the highest
// server column, from 1), "map" {"type", "hp"}: server column -> five values,
// one per row (kinds: 1 empty, 2 and 3 grass with health, 4 a balk of two
// cells side by side, 5 rock, 6 a boulder of two by two cells, 7 a balk of two
// cells one above the other), "map_reward": column -> row (from 1) ->
// {"type", "out_items", "in_items"}, "chests" and "packs" by id. The tools are
// the items of "party_forest_tools.json" in file order, numbered from 1. The
// request's "id" is the offer's id; a key of value 0 may be left out. A cell
// is reachable in the window's first column or beside an empty reachable
// one. Every accepted command answers the player's items and the offer whole;
// a refused one changes nothing.
//
// - "party_forest_map_gen": the first 24 columns without a map, else 8 more
//   once a reachable cell stands past window column 16.
// - "party_forest_map_clean" {"c", "r" (row - 1), "tool"}: takes one tool.
//   Tool 1 lowers a grass cell's health by 1; tool 2 clears up and down the
//   column until a rock; tool 3 clears the cell and its eight neighbours but
//   rocks. A balk or boulder goes as one piece. Refused on a rock, outside the
//   window or without the tool.
// - "party_forest_map_reward" {"c", "r" (row)}: pays an empty cell's
//   "out_items", first taking a troll's "in_items".
// - "party_forest_chest" {"chest"}: takes "in_items", pays "out_items" and
//   sets "tm" to now plus the chest's "wait"; refused while "tm" is ahead.
// - "party_forest_chest_speedup" {"chest"}: takes "spedup" and clears "tm".
// - "party_forest_pack" {"pack"}: the free pack once its "tm" has passed,
//   doubled with an advert's "adp_id", then "tm" moves by its "cooldown";
//   a shop pack for its "in_items". The real-money pack ("pos") is sold only
//   by "payment".

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace devserver {

class PartyForestRules {
public:
    using Clock = std::function<std::int64_t()>;

    static constexpr int COLUMNS = 24;
    static constexpr int BLOCK = 8;
    static constexpr int ROWS = 5;
    static constexpr int NEED_PAST = 16;

    // The tools file, and the settings file naming the candies the field deals and the key a troll gives.
    PartyForestRules(const Json& tools, const Json& settings, Clock clock);

    Json GenerateMap(Json& record, const Json& request) const;
    Json Clean(Json& record, const Json& request) const;
    Json Reward(Json& record, const Json& request) const;
    Json OpenChest(Json& record, const Json& request) const;
    Json SpeedupChest(Json& record, const Json& request) const;
    Json TakePack(Json& record, const Json& request) const;

private:
    std::vector<std::int64_t> _tools;
    Json _candies = Json::array();
    std::int64_t _key = 0;
    Clock _clock;
};

} // namespace devserver
