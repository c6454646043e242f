#pragma once
// The game server's rules for the forest event's field of a stored player
// record. The field is the player's own, kept in their entry of the forest
// room ("mini_games"/"forest"/"Data"/"players"/<id>, the entry whose
// "user"/"info"/"uid" is the player's): "last_coll", the server column of
// the field's last column, and "cell", server column -> row (1..5) -> {"type"
// (1 empty, 2 rock, 3 and 4 grass of 1 and 2 hit points), "hp", "reward"
// {"type" (1 lollipop, 2-4 trolls, 5 chest), "in_items", "out_items"}}. A cell
// is reachable in the field's first column, or beside (left, up, right, down)
// an empty reachable cell. The boosts and the lollipop are the items of the
// event's settings file. Every accepted command answers the player's items
// and the event's global section; a refused one changes nothing.
//
// - "forest_map_gen" makes the first 24 columns ("last_coll" 23) of a player
//   without a field, and otherwise the next 8; it is refused outside the
//   room's play time and while no reachable cell stands past column 16.
// - "forest_map_clean" ("c", "r", "item_id") takes one boost played on a
//   reachable cell: the first lowers that grass cell's hit points by 1; the
//   second and third are played on an empty cell, the second lowering by 1
//   the grass up and down its column until a rock or grass of more than 1
//   hit point (which takes the hit), the third clearing the grass of the
//   eight cells around it. Grass at 0 is empty.
// - "forest_map_reward" ("c", "r", "del") settles an empty reachable cell's
//   reward: takes its "in_items" and pays its "out_items", or with "del" 1
//   gives it up for nothing.

#include "tools/devserver/JsonFields.h"
#include "tools/devserver/MiniGameRules.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace devserver {

class ForestFieldRules {
public:
    using Clock = std::function<std::int64_t()>;

    static constexpr int COLUMNS = 24;
    static constexpr int BLOCK = 8;
    static constexpr int ROWS = 5;
    static constexpr int NEED_PAST = 16;

    ForestFieldRules(const Json& settings, Clock clock);

    Json Generate(Json& record, const Json& request) const;
    Json Clean(Json& record, const Json& request) const;
    Json Reward(Json& record, const Json& request) const;

private:
    // The item id the settings file names for an item type; none when it names none.
    std::optional<std::int64_t> SettingsItem(const char* type) const;
    // A new cell of the server column and row, drawn from its position.
    Json MakeCell(int column, int row) const;
    // The answer of an accepted command.
    Json Answer(const Json& record) const;

    Json _links;
    Clock _clock;
    MiniGameRules _event{"forest"};
};

} // namespace devserver
