/*
 * Runs the forest field by editing the player's room entry inside the record. Generate, Clean and
 * Reward find that entry, make their checks before the first change, and end in Answer. All three
 * rely on ForestReach, which floods the field from its left column through empty cells. Server
 * columns keep growing as blocks are added, while reach works on local columns 0 to 23 counted
 * back from "last_coll"; stored rows run from 1 to 5, local rows from 0 to 4.
 */
#include "tools/devserver/ForestFieldRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <utility>

namespace devserver {

namespace {

// Two separate code sets share these small numbers: the first four are a cell's "type", the next
// three a reward's "type". A 1 means an empty cell in one and a lollipop in the other.
constexpr int FOREST_EMPTY = 1;
constexpr int FOREST_ROCK = 2;
constexpr int FOREST_GRASS_1 = 3;
constexpr int FOREST_GRASS_2 = 4;
constexpr int FOREST_LOLLIPOP = 1;
constexpr int FOREST_TROLL_1 = 2;
constexpr int FOREST_CHEST = 5;
constexpr std::int64_t FOREST_WISH_ITEM = 10;
constexpr std::int64_t FOREST_CHEST_PRIZE = 2;

// The forest room of the record; none before the player entered one.
Json* ForestRoom(Json& record)
{
    if (!record.contains("mini_games") || !record["mini_games"].is_object()) {
        return nullptr;
    }
    Json& games = record["mini_games"];
    if (!games.contains("forest") || !games["forest"].is_object()) {
        return nullptr;
    }
    Json& event = games["forest"];
    // The pointer leads into the record itself, so what the commands write through it is stored
    // without a copy back.
    return event.contains("Data") && event["Data"].is_object() ? &event["Data"] : nullptr;
}

// The player's own entry of the room; none when the room does not list them.
Json* ForestEntry(Json& record)
{
    Json* room = ForestRoom(record);
    if (room == nullptr || !room->contains("players") || !(*room)["players"].is_object()) {
        return nullptr;
    }
    // The room's keys are not compared with the player; the entry is matched by the uid inside its
    // "user" info.
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    for (auto& [id, entry] : (*room)["players"].items()) {
        const Json* user = ObjectField(entry, "user");
        const Json* info = user != nullptr ? ObjectField(*user, "info") : nullptr;
        if (entry.is_object() && info != nullptr && TextField(*info, "uid") == uid) {
            return &entry;
        }
    }
    return nullptr;
}

// The stored cell of a server column and row; none outside the field.
Json* ForestCell(Json& entry, std::int64_t column, std::int64_t row)
{
    if (!entry.contains("cell") || !entry["cell"].is_object()) {
        return nullptr;
    }
    Json& cells = entry["cell"];
    const std::string columnKey = std::to_string(column);
    if (!cells.contains(columnKey) || !cells[columnKey].is_object()) {
        return nullptr;
    }
    Json& rows = cells[columnKey];
    const std::string rowKey = std::to_string(row);
    return rows.contains(rowKey) && rows[rowKey].is_object() ? &rows[rowKey] : nullptr;
}

// A missing cell reads as empty, so a caller that needs a real cell must test the pointer as well.
int ForestCellType(const Json* cell)
{
    return cell != nullptr ? static_cast<int>(IntegerField(*cell, "type").value_or(FOREST_EMPTY)) : FOREST_EMPTY;
}

// Which of the field's 24 columns by 5 rows the player can reach: the first
// column, and every cell beside an empty reachable one.
std::array<bool, ForestFieldRules::COLUMNS * ForestFieldRules::ROWS> ForestReach(Json& entry, std::int64_t lastColumn)
{
    constexpr int columns = ForestFieldRules::COLUMNS;
    constexpr int rows = ForestFieldRules::ROWS;
    // With "last_coll" 31 the field starts at server column 8, which is local column 0.
    const std::int64_t first = lastColumn - (columns - 1);
    std::array<bool, columns * rows> reached{};
    std::deque<std::pair<int, int>> open;
    const auto reach = [&](int column, int row) {
        // The bounds are tested before the array is indexed. The test for cells already reached
        // keeps a cell from being queued twice, which is what ends the search.
        if (column < 0 || column >= columns || row < 0 || row >= rows || reached[column * rows + row]) {
            return;
        }
        reached[column * rows + row] = true;
        // Grass and rock are marked as reached but not queued, so the player can touch them but
        // not pass through. The + 1 turns the local row into the stored one.
        if (ForestCellType(ForestCell(entry, first + column, row + 1)) == FOREST_EMPTY) {
            open.emplace_back(column, row);
        }
    };
    for (int row = 0; row < rows; ++row) {
        reach(0, row);
    }
    while (!open.empty()) {
        const auto [column, row] = open.front();
        open.pop_front();
        reach(column - 1, row);
        reach(column, row - 1);
        reach(column + 1, row);
        reach(column, row + 1);
    }
    return reached;
}

// Whether the cell lies in the field and the player can reach it.
bool ForestReachable(Json& entry, std::int64_t column, std::int64_t row)
{
    // A player without a field gets -1 here, and no cell is reachable.
    const std::int64_t last = IntegerField(entry, "last_coll").value_or(-1);
    // Compared before any arithmetic on the request's numbers.
    if (last < 0 || column > last || column < last - (ForestFieldRules::COLUMNS - 1) || row < 1
        || row > ForestFieldRules::ROWS) {
        return false;
    }
    // With "last_coll" 31, server column 10 and row 3 give local column 2 and index 2 * 5 + 2 =
    // 12, the layout ForestReach fills.
    const std::int64_t local = column - (last - (ForestFieldRules::COLUMNS - 1));
    return ForestReach(entry, last)[local * ForestFieldRules::ROWS + (row - 1)];
}

// Lowers a grass cell by the hit (to 0 for a clearing one), emptying it at 0;
// other cells are left as they are.
void ForestHit(Json* cell, bool clears)
{
    const int type = ForestCellType(cell);
    if (cell == nullptr || (type != FOREST_GRASS_1 && type != FOREST_GRASS_2)) {
        return;
    }
    // Strong grass cut once keeps type 4 with "hp" 1; the type changes only when the points reach
    // 0. A reward under the grass stays in the cell for Reward to settle.
    const std::int64_t hp = clears ? 0 : std::max<std::int64_t>(0, IntegerField(*cell, "hp").value_or(0) - 1);
    (*cell)["hp"] = hp;
    if (hp < 1) {
        (*cell)["type"] = FOREST_EMPTY;
    }
}

// The second boost runs along the column from the cell, up and then down: a
// rock or the field's end stops it, and so does grass too strong to cut
// through (more than 1 hit point), after taking its hit.
void ForestMow(Json& entry, std::int64_t column, std::int64_t row)
{
    // The boost's own cell is skipped because it is empty. Played on row 3, it works rows 2 and 1,
    // then 4 and 5; a stop in one direction does not affect the other.
    for (const int step : {-1, 1}) {
        for (std::int64_t at = row + step; at >= 1 && at <= ForestFieldRules::ROWS; at += step) {
            Json* cell = ForestCell(entry, column, at);
            if (cell == nullptr || ForestCellType(cell) == FOREST_ROCK) {
                break;
            }
            // Read before the hit: grass of 2 points drops to 1, and a later read would let the
            // boost run on through it. Empty cells have 0 points and are passed.
            const bool passes = IntegerField(*cell, "hp").value_or(0) <= 1;
            ForestHit(cell, false);
            if (!passes) {
                break;
            }
        }
    }
}

// The third boost clears the grass of the eight cells around the cell.
void ForestPoison(Json& entry, std::int64_t column, std::int64_t row)
{
    for (std::int64_t dc = -1; dc <= 1; ++dc) {
        for (std::int64_t dr = -1; dr <= 1; ++dr) {
            if (dc != 0 || dr != 0) {
                // Neighbours past the field's edge have no stored cell, and ForestHit ignores a
                // null one. Rocks stay, and the neighbours need not be reachable themselves.
                ForestHit(ForestCell(entry, column + dc, row + dr), true);
            }
        }
    }
}

} // namespace

ForestFieldRules::ForestFieldRules(const Json& settings, Clock clock) : _clock(std::move(clock))
{
    const Json* links = ObjectField(settings, "link_items");
    const Json* data = links != nullptr ? ObjectField(*links, "data") : nullptr;
    // Without the settings' "data" object the links stay an empty object, so SettingsItem finds no
    // item and Clean accepts no boost.
    _links = data != nullptr ? *data : Json::object();
}

std::optional<std::int64_t> ForestFieldRules::SettingsItem(const char* type) const
{
    const Json* entry = ObjectField(_links, type);
    return entry != nullptr ? IntegerField(*entry, "item") : std::nullopt;
}

Json ForestFieldRules::MakeCell(int column, int row) const
{
    // A fixed draw by position, so a field is the same on every run; the
    // middle row has no rock, so no column walls the field off.
    const int draw = (column * 31 + row * 17 + (column * row) % 7) % 20;
    const bool rock = draw < 3 && row != 3;
    // Draws 0 to 2 make a rock, 3 to 10 weak grass and 11 to 19 strong grass. In the middle row,
    // draws 0 to 2 fall through to weak grass. Column 1, row 1 draws (31 + 17 + 1) % 20 = 9, weak
    // grass. No new cell starts empty.
    const int type = rock ? FOREST_ROCK : draw < 11 ? FOREST_GRASS_1 : FOREST_GRASS_2;
    // Grass points follow from the type number: 3 gives 1 point and 4 gives 2. Renumbering the
    // types would change the points.
    Json cell = {{"type", type}, {"hp", rock ? 0 : type - FOREST_EMPTY - 1}};
    if (rock) {
        return cell;
    }
    const std::int64_t lollipop = SettingsItem("lollipop").value_or(0);
    // Three of the twelve remainders carry a reward. Column 3, row 1 gives 24 % 12 = 0, a lollipop
    // reward with count 1 + 3 % 3 = 1. Rocks have returned above, so a reward never lies under a
    // cell that cannot be cleared.
    const int prize = (column * 7 + row * 3) % 12;
    if (prize == 0) {
        cell["reward"] = {{"type", FOREST_LOLLIPOP}, {"out_items", Json::array({{{"id", lollipop}, {"cnt", 1 + column % 3}}})}};
    } else if (prize == 1) {
        // The column picks one of three trolls, whose price rises while the prize stays at 5.
        // Column 1, row 2 gives prize 1 and troll 1: reward type 3 at a price of 4.
        const int troll = column % 3;
        cell["reward"] = {{"type", FOREST_TROLL_1 + troll},
            {"in_items", Json::array({{{"id", FOREST_WISH_ITEM}, {"cnt", 2 * (troll + 1)}}})},
            {"out_items", Json::array({{{"id", lollipop}, {"cnt", 5}}})}};
    } else if (prize == 2) {
        cell["reward"] = {{"type", FOREST_CHEST},
            {"in_items", Json::array({{{"id", SettingsItem("key_1").value_or(0)}, {"cnt", 1}}})},
            {"out_items", Json::array({{{"id", FOREST_CHEST_PRIZE}, {"cnt", 3}}})}};
    }
    return cell;
}

Json ForestFieldRules::Answer(const Json& record) const
{
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    answer["global"]["forest"] = _event.Section(record);
    return answer;
}

Json ForestFieldRules::Generate(Json& record, const Json& /*request*/) const
{
    Json* room = ForestRoom(record);
    Json* entry = ForestEntry(record);
    if (room == nullptr || entry == nullptr) {
        return ErrorAnswer("forest_map_gen: the player is in no forest room");
    }
    const std::int64_t now = _clock();
    // Play runs from "tm" inclusive to "etm" exclusive. A room without "etm" reads as 0 and is
    // refused.
    if (IntegerField(*room, "tm").value_or(0) > now || IntegerField(*room, "etm").value_or(0) <= now) {
        return ErrorAnswer("forest_map_gen: the room's play time is over");
    }
    const auto last = IntegerField(*entry, "last_coll");
    std::int64_t from = 0;
    if (last && *last >= 0) {
        const auto reached = ForestReach(*entry, *last);
        int current = 0;
        for (int index = 0; index < COLUMNS * ROWS; ++index) {
            // Indexes grow column by column, so the last reached one gives the furthest local
            // column.
            current = reached[index] ? index / ROWS : current;
        }
        // Local columns count from 0, so column 16 is still refused and 17 is the first that
        // passes.
        if (current <= NEED_PAST) {
            return ErrorAnswer("forest_map_gen: the field's reachable columns do not pass column 16 yet");
        }
        from = *last + 1;
    }
    // A first field covers columns 0 to 23. After that, "last_coll" 23 becomes 31 and only columns
    // 24 to 31 are made, so the cells already worked keep their state.
    const std::int64_t newLast = last && *last >= 0 ? *last + BLOCK : COLUMNS - 1;
    if (!entry->contains("cell") || !(*entry)["cell"].is_object()) {
        (*entry)["cell"] = Json::object();
    }
    Json& cells = (*entry)["cell"];
    for (std::int64_t column = from; column <= newLast; ++column) {
        Json rows = Json::object();
        for (int row = 1; row <= ROWS; ++row) {
            rows[std::to_string(row)] = MakeCell(static_cast<int>(column), row);
        }
        cells[std::to_string(column)] = std::move(rows);
    }
    // Only the client's 24 columns are kept.
    Json kept = Json::object();
    // The kept columns go into a second object, so nothing is erased while the loop walks the
    // cells. With a new last column of 31, those above 7 stay, which is 8 to 31. Keys that are not
    // whole numbers are dropped.
    for (auto& [key, rows] : cells.items()) {
        std::int64_t column = -1;
        const auto [end, fault] = std::from_chars(key.data(), key.data() + key.size(), column);
        if (fault == std::errc() && end == key.data() + key.size() && column > newLast - COLUMNS) {
            kept[key] = rows;
        }
    }
    cells = std::move(kept);
    (*entry)["last_coll"] = newLast;
    return Answer(record);
}

Json ForestFieldRules::Clean(Json& record, const Json& request) const
{
    Json* entry = ForestEntry(record);
    const auto column = IntegerField(request, "c");
    const auto row = IntegerField(request, "r");
    const auto itemId = IntegerField(request, "item_id");
    if (entry == nullptr || !column || !row || !itemId) {
        return ErrorAnswer("forest_map_clean needs the player's field and \"c\", \"r\", \"item_id\"");
    }
    // The request's id is known to be present here, so a boost the settings do not name compares
    // unequal instead of matching.
    const bool cuts = itemId == SettingsItem("boost_1");
    const bool mows = itemId == SettingsItem("boost_2");
    const bool poisons = itemId == SettingsItem("boost_3");
    if (!cuts && !mows && !poisons) {
        return ErrorAnswer("forest_map_clean: the item is no boost of the event");
    }
    if (HeldItems::Count(record, *itemId) < 1) {
        return ErrorAnswer("forest_map_clean: the player holds no such boost");
    }
    Json* cell = ForestCell(*entry, *column, *row);
    const int type = ForestCellType(cell);
    // This must come before the type checks: a missing cell reads as empty and would pass as a
    // target for the second and third boosts.
    if (cell == nullptr) {
        return ErrorAnswer("forest_map_clean names no cell of the field");
    }
    // The first boost works the grass it is put on; the others are put on an
    // empty cell and work the cells around it.
    if (cuts && type != FOREST_GRASS_1 && type != FOREST_GRASS_2) {
        return ErrorAnswer("forest_map_clean: the first boost needs a grass cell");
    }
    if (!cuts && type != FOREST_EMPTY) {
        return ErrorAnswer("forest_map_clean: this boost needs an empty cell");
    }
    if (!ForestReachable(*entry, *column, *row)) {
        return ErrorAnswer("forest_map_clean: the cell is out of the player's reach");
    }
    if (cuts) {
        ForestHit(cell, false);
    } else if (mows) {
        ForestMow(*entry, *column, *row);
    } else {
        ForestPoison(*entry, *column, *row);
    }
    // The boost is taken only after all checks have passed, so a refused command costs nothing. It
    // is spent even when the second or third finds no grass to cut.
    HeldItems::Add(record, *itemId, -1);
    return Answer(record);
}

Json ForestFieldRules::Reward(Json& record, const Json& request) const
{
    Json* entry = ForestEntry(record);
    const auto column = IntegerField(request, "c");
    const auto row = IntegerField(request, "r");
    if (entry == nullptr || !column || !row) {
        return ErrorAnswer("forest_map_reward needs the player's field and \"c\", \"r\"");
    }
    Json* cell = ForestCell(*entry, *column, *row);
    const Json* reward = cell != nullptr ? ObjectField(*cell, "reward") : nullptr;
    // A settled reward is left with type 0, so asking for it again ends here.
    if (reward == nullptr || IntegerField(*reward, "type").value_or(0) <= 0) {
        return ErrorAnswer("forest_map_reward names a cell without a reward");
    }
    if (ForestCellType(cell) != FOREST_EMPTY || !ForestReachable(*entry, *column, *row)) {
        return ErrorAnswer("forest_map_reward: the cell is not cleared or out of the player's reach");
    }
    const bool giveUp = IntegerField(request, "del").value_or(0) == 1;
    // Price and prize are held as own values, because the cell's reward is overwritten below.
    const Json price = ArrayField(*reward, "in_items");
    const Json prize = ArrayField(*reward, "out_items");
    // Giving up skips both the price and the prize, so it needs no items, but it still clears the
    // reward for good.
    if (!giveUp) {
        if (!HeldItems::HoldsAll(record, price)) {
            return ErrorAnswer("forest_map_reward: the player lacks the reward's price");
        }
        HeldItems::AddAll(record, price, -1);
        HeldItems::AddAll(record, prize, 1);
    }
    (*cell)["reward"] = {{"type", 0}, {"in_items", Json::array()}, {"out_items", Json::array()}};
    return Answer(record);
}

} // namespace devserver
