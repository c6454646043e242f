/*
 * Carries out the party forest commands by editing the "forest" section of one offer inside the
 * player's record. Each command first finds the offer, then makes its checks, and only then
 * writes, so a refusal comes before the first change. ForestMap reads and writes the cells through
 * the moving window of columns, while Deal fills new columns from a fixed formula and lays rewards
 * under the grass. Clearing a cell and collecting what lies there are two separate commands that
 * meet in the stored cell kind. Chests and packs share the offer lookup but not the map, and run
 * on the injected clock.
 */
#include "tools/devserver/PartyForestRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <utility>

namespace devserver {

namespace {

// These numbers are stored in the record's "map" under "type", so changing one changes how maps
// already saved are read.
constexpr int PF_EMPTY = 1;
constexpr int PF_GRASS_1 = 2;
constexpr int PF_GRASS_2 = 3;
constexpr int PF_BALK = 4;
constexpr int PF_ROCK = 5;
constexpr int PF_BOULDER = 6;
constexpr int PF_VERT_BALK = 7;
// From here on the numbers are reward types, stored in "map_reward". They are counted apart from
// the cell kinds, so a 2 or a 7 means something else there.
constexpr int PF_TROLL_MALE = 2;
constexpr int PF_BLUE_LOLLIPOP = 7;

// The party offer whose id the request's "id" names, with its forest section; none without either.
Json* ForestOffer(Json& record, const Json& request)
{
    // A missing "id" looks up the key "0"; the offer found must still carry a nonzero "id" of its
    // own.
    const std::string key = std::to_string(IntegerField(request, "id").value_or(0));
    Json* offers = record.contains("story_actions") && record["story_actions"].is_object() ? &record["story_actions"] : nullptr;
    Json* offer = offers != nullptr && offers->contains(key) ? &(*offers)[key] : nullptr;
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix "party".
    if (offer == nullptr || !offer->is_object() || TextField(*offer, "type").rfind("party", 0) != 0
        || IntegerField(*offer, "id").value_or(0) == 0 || !offer->contains("forest") || !(*offer)["forest"].is_object()) {
        return nullptr;
    }
    // The pointer leads into the record itself, so what a command writes through it is already
    // stored.
    return offer;
}

Json Answer(const Json& record, const Json& request, const Json& offer)
{
    // Called after the last write, since the offer is copied into the answer as it stands at this
    // moment.
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    RecordLookups::ChangedUser(answer, record)["story_actions"][std::to_string(IntegerField(request, "id").value_or(0))]
        = offer;
    return answer;
}

// The forest's window: its first server column and a cell's kind and health by window place.
class ForestMap {
public:
    // The last column is read once here. An instance made before "last_coll" changes keeps working
    // with the old window.
    explicit ForestMap(Json& forest) : _forest(forest), _last(IntegerField(forest, "last_coll").value_or(-1)) {}

    std::int64_t Last() const { return _last; }
    // With 24 as the last column the window is 1 to 24; with 32 it is 9 to 32. Columns to the left
    // stay stored but no longer count as inside.
    std::int64_t First() const { return _last - (PartyForestRules::COLUMNS - 1); }
    bool Contains(std::int64_t column, std::int64_t row) const
    {
        // The test of the last column keeps a forest without a map from having a window: with -1
        // the range would otherwise run from -24 to -1.
        return _last >= 1 && column >= First() && column <= _last && row >= 1 && row <= PartyForestRules::ROWS;
    }
    // A cell that is not stored reads as empty ground.
    int Kind(std::int64_t column, std::int64_t row) const { return static_cast<int>(Value("type", column, row, PF_EMPTY)); }
    std::int64_t Health(std::int64_t column, std::int64_t row) const { return Value("hp", column, row, 0); }
    void Set(std::int64_t column, std::int64_t row, int kind, std::int64_t health)
    {
        Slot("type", column, row) = kind;
        Slot("hp", column, row) = health;
    }
    // Clears a cell; a balk or boulder goes whole.
    void Clear(std::int64_t column, std::int64_t row)
    {
        const int kind = Kind(column, row);
        // The cell must be emptied before its neighbours are visited. Otherwise the two halves of
        // a balk would each find the other still standing and the recursion would not end.
        Set(column, row, PF_EMPTY, 0);
        const auto clearSame = [&](std::int64_t c, std::int64_t r) {
            // Only neighbours of the same kind inside the window follow. DealtCell keeps separate
            // pieces of one kind from touching, so this spreads over one piece and no further.
            if (Contains(c, r) && Kind(c, r) == kind) {
                Clear(c, r);
            }
        };
        if (kind == PF_BALK) {
            clearSame(column - 1, row);
            clearSame(column + 1, row);
        } else if (kind == PF_VERT_BALK) {
            clearSame(column, row - 1);
            clearSame(column, row + 1);
        } else if (kind == PF_BOULDER) {
            // Four directions are enough for two by two cells: from (7, 1) the calls reach (8, 1)
            // and (7, 2), and one of those reaches (8, 2).
            for (const auto& [dc, dr] : std::array<std::pair<int, int>, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}) {
                clearSame(column + dc, row + dr);
            }
        }
    }
    // Reachable: in the window's first column, or beside an empty reachable cell.
    std::array<bool, PartyForestRules::COLUMNS * PartyForestRules::ROWS> Reach() const
    {
        // Columns and rows count from 0 in here, and a cell's index is column * 5 + row, so the
        // indices rise column by column. GenerateMap relies on that order.
        constexpr int rows = PartyForestRules::ROWS;
        std::array<bool, PartyForestRules::COLUMNS * rows> reached{};
        std::deque<std::pair<int, int>> open;
        const auto reach = [&](int col, int row) {
            if (col < 0 || col >= PartyForestRules::COLUMNS || row < 0 || row >= rows || reached[col * rows + row]) {
                return;
            }
            // Marking before queueing lets each cell in once, which ends the search.
            reached[col * rows + row] = true;
            // Blocked cells are marked too but not queued: the player can get at them, yet no path
            // leads through them.
            if (Kind(First() + col, row + 1) == PF_EMPTY) {
                open.emplace_back(col, row);
            }
        };
        // The whole first column is a starting point whatever stands in it, so the search still
        // has a start after the window has moved on.
        for (int row = 0; row < rows; ++row) {
            reach(0, row);
        }
        while (!open.empty()) {
            const auto [col, row] = open.front();
            open.pop_front();
            reach(col - 1, row);
            reach(col, row - 1);
            reach(col + 1, row);
            reach(col, row + 1);
        }
        return reached;
    }

private:
    Json& _forest;
    std::int64_t _last;

    std::int64_t Value(const char* what, std::int64_t column, std::int64_t row, std::int64_t none) const
    {
        const Json* map = ObjectField(_forest, "map");
        const Json* values = map != nullptr ? ObjectField(*map, what) : nullptr;
        const Json& list = values != nullptr ? ArrayField(*values, std::to_string(column)) : Json::array();
        // Row 0 would wrap to a huge index here; the row test in the next statement comes before
        // the index is used.
        const auto index = static_cast<std::size_t>(row - 1);
        return row >= 1 && index < list.size() && list[index].is_number_integer() ? list[index].get<std::int64_t>() : none;
    }
    Json& Slot(const char* what, std::int64_t column, std::int64_t row)
    {
        // Missing levels are created on the way, so the first write to a new forest needs no
        // setup.
        Json& list = _forest["map"][what][std::to_string(column)];
        if (!list.is_array()) {
            list = Json::array();
        }
        // The list is filled up to five entries so that the index below exists. The 0 is only a
        // filler, which Deal overwrites as it sets each row of a column.
        while (list.size() < static_cast<std::size_t>(PartyForestRules::ROWS)) {
            list.push_back(0);
        }
        return list[static_cast<std::size_t>(row - 1)];
    }
};

// The first map's cells that the forest's first-visit tutorial walks: grass of
// health 1 for the first tool at (2, 1) and (5, 3), cleared ground for the
// third tool at (2, 4) and the second at (4, 4), reached through (1, 4), and
// grass over the candies it picks up at (3, 3), (2, 3) and (4, 3).
struct TutorialCell {
    std::int64_t Column;
    int Row;
    int Kind;
    int Health;
    // False also keeps the formula's rewards away: without it (5, 3) would get a troll, as it is
    // the fifth column of its block and row 3.
    bool Candy;
};
// These cells take precedence over the position formula. DealtCell reads their kind and health,
// and Deal reads whether they hold a candy.
constexpr TutorialCell TUTORIAL_CELLS[] = {
    {1, 1, PF_EMPTY, 0, false},
    {1, 4, PF_EMPTY, 0, false},
    {2, 1, PF_GRASS_1, 1, false},
    {2, 3, PF_GRASS_1, 1, true},
    {2, 4, PF_EMPTY, 0, false},
    {3, 3, PF_GRASS_1, 1, true},
    {4, 3, PF_GRASS_1, 1, true},
    {4, 4, PF_EMPTY, 0, false},
    {5, 3, PF_GRASS_1, 1, false},
};

// Gives null for a cell outside the table, which the callers take as leave to use the formula.
const TutorialCell* TutorialCellAt(std::int64_t column, int row)
{
    for (const TutorialCell& cell : TUTORIAL_CELLS) {
        if (cell.Column == column && cell.Row == row) {
            return &cell;
        }
    }
    return nullptr;
}

// A new column's cell, drawn from its position: grass of both kinds with some
// rocks, a vertical balk, a balk and a boulder in each block of 8, candies and
// a troll; the field's first cell of the middle row lies cleared with a candy.
std::pair<int, int> DealtCell(std::int64_t column, int row)
{
    // The entrance is the one empty cell that Deal still gives a reward, so there is something to
    // collect before any tool is used.
    if (column == 1 && row == 3) {
        return {PF_EMPTY, 0};
    }
    if (const TutorialCell* tutorial = TutorialCellAt(column, row)) {
        return {tutorial->Kind, tutorial->Health};
    }
    // Place within the block, from 0 to 7: columns 1, 9 and 17 give 0, column 4 gives 3.
    const std::int64_t inBlock = (column - 1) % PartyForestRules::BLOCK;
    // Both cells of a piece must be dealt with the same kind, since Clear finds the rest of a
    // piece by its kind. In the first block this one stands in column 4, rows 1 and 2.
    if (inBlock == 3 && (row == 1 || row == 2)) {
        return {PF_VERT_BALK, 1};
    }
    if ((inBlock == 5 || inBlock == 6) && row == 4) {
        return {PF_BALK, 1};
    }
    // In the first block this covers columns 7 and 8, rows 1 and 2. Row 3 lies between it and the
    // balk in row 4, so the pieces stay apart.
    if ((inBlock == 6 || inBlock == 7) && (row == 1 || row == 2)) {
        return {PF_BOULDER, 1};
    }
    // The same position gives the same cell each time. Column 13, row 3 gives 100 % 10 = 0, a
    // rock; column 10, row 1 gives 73 % 10 = 3, grass of the first kind with health 1 + 11 % 2 =
    // 2.
    const std::int64_t k = (column * 7 + row * 3) % 10;
    if (k == 0 && column > 1) {
        return {PF_ROCK, 0};
    }
    // Values up to 5 give the first grass with health 1 or 2, values 6 to 9 the second with health
    // 2 or 3.
    return k < 6 ? std::pair<int, int>{PF_GRASS_1, 1 + static_cast<int>((column + row) % 2)}
                 : std::pair<int, int>{PF_GRASS_2, 2 + static_cast<int>(column % 2)};
}

// Writes the columns from first to last inclusive, replacing what their cells held. It does not
// touch "last_coll", which the caller must set, and writes cells without asking whether they are
// in the window yet.
void Deal(Json& forest, std::int64_t from, std::int64_t to, const Json& candies, std::int64_t key)
{
    ForestMap map(forest);
    for (std::int64_t column = from; column <= to; ++column) {
        for (int row = 1; row <= PartyForestRules::ROWS; ++row) {
            const auto [kind, health] = DealtCell(column, row);
            map.Set(column, row, kind, health);
            const bool entrance = column == 1 && row == 3;
            const TutorialCell* tutorial = TutorialCellAt(column, row);
            // Rewards go only under grass and on the entrance. Rocks, balks, boulders and the
            // tutorial cells without a candy are passed over.
            if ((kind != PF_GRASS_1 && kind != PF_GRASS_2 && !entrance) || (tutorial != nullptr && !tutorial->Candy)) {
                continue;
            }
            // This creates the column's entry even if no reward follows, and it then stays null.
            // Reward therefore checks that it is an object.
            Json& rewards = forest["map_reward"][std::to_string(column)];
            // The candy test comes before the troll's, so a cell that fits both gets a candy: (21,
            // 3) has 24 % 6 = 0. The check for an empty list also protects the remainder taken
            // below.
            if (((column + row) % 6 == 0 || entrance || tutorial != nullptr) && !candies.empty()) {
                // With two candies, even columns get the first and odd ones the second, so (5, 1)
                // holds type 8. With a single candy the remainder is 0 everywhere.
                const std::size_t which = entrance ? 0 : static_cast<std::size_t>(column % 2) % candies.size();
                rewards[std::to_string(row)] = Json{{"type", PF_BLUE_LOLLIPOP + static_cast<int>(which)},
                    {"out_items", Json::array({{{"id", candies[which]}, {"cnt", 1}}})}};
            } else if ((column - 1) % PartyForestRules::BLOCK == 4 && row == 3 && !candies.empty()) {
                // The troll asks for two of the first candy and gives one key. Column 29, row 3 is
                // such a cell: 28 % 8 = 4, and 32 % 6 is not 0.
                rewards[std::to_string(row)] = Json{{"type", PF_TROLL_MALE},
                    {"in_items", Json::array({{{"id", candies[0]}, {"cnt", 2}}})},
                    {"out_items", Json::array({{{"id", key}, {"cnt", 1}}})}};
            }
        }
    }
}

// Finds a chest or pack by the number the request gives under the key, without creating anything.
// A missing list, an unknown number or an entry that is no object gives null.
Json* Entry(Json& forest, const char* list, const Json& request, const char* key)
{
    const std::string id = std::to_string(IntegerField(request, key).value_or(0));
    Json* entries = forest.contains(list) && forest[list].is_object() ? &forest[list] : nullptr;
    Json* entry = entries != nullptr && entries->contains(id) ? &(*entries)[id] : nullptr;
    return entry != nullptr && entry->is_object() ? entry : nullptr;
}

} // namespace

PartyForestRules::PartyForestRules(const Json& tools, const Json& settings, Clock clock) : _clock(std::move(clock))
{
    const auto linked = [&settings](const char* link) {
        const Json* entry = ObjectField(settings, link);
        return entry != nullptr ? IntegerField(*entry, "item").value_or(0) : 0;
    };
    // The order matters: the first candy found becomes the entrance reward and the troll's wish. A
    // candy without an item id is left out and the next one moves up.
    for (const char* candy : {"blue_candy", "pink_candy"}) {
        if (const std::int64_t id = linked(candy)) {
            _candies.push_back(id);
        }
    }
    _key = linked("blue_key");
    if (tools.is_object()) {
        for (const auto& [key, tool] : tools.items()) {
            // A tool's number is its place in this list plus one, so an entry without an "item"
            // takes no number.
            if (const auto item = IntegerField(tool, "item")) {
                _tools.push_back(*item);
            }
        }
    }
}

Json PartyForestRules::GenerateMap(Json& record, const Json& request) const
{
    Json* offer = ForestOffer(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("party_forest_map_gen: no party forest");
    }
    Json& forest = (*offer)["forest"];
    ForestMap map(forest);
    // A missing "last_coll" reads as -1, so a forest without a map takes this branch.
    if (map.Last() < 1) {
        forest["last_coll"] = COLUMNS;
        Deal(forest, 1, COLUMNS, _candies, _key);
        return Answer(record, request, *offer);
    }
    const auto reached = map.Reach();
    int current = 0;
    for (int index = 0; index < COLUMNS * ROWS; ++index) {
        // Indices rise with the column, so the last hit gives the rightmost reached column: index
        // 87 is 87 / 5 = 17.
        if (reached[static_cast<std::size_t>(index)]) {
            current = index / ROWS;
        }
    }
    // The column counts from 0 here. In the window 1 to 24 a value of 17 is needed, which is
    // server column 18.
    if (current <= NEED_PAST) {
        return ErrorAnswer("party_forest_map_gen: the player has not cleared past column 16");
    }
    // From 24 this deals columns 25 to 32 and moves the window to 9 to 32. Rewards left in columns
    // 1 to 8 can then no longer be collected.
    const std::int64_t last = map.Last() + BLOCK;
    Deal(forest, map.Last() + 1, last, _candies, _key);
    forest["last_coll"] = last;
    return Answer(record, request, *offer);
}

Json PartyForestRules::Clean(Json& record, const Json& request) const
{
    Json* offer = ForestOffer(record, request);
    const std::int64_t tool = IntegerField(request, "tool").value_or(0);
    // The number is checked against the loaded tools as well as against 3, since it indexes the
    // list below.
    if (offer == nullptr || tool < 1 || tool > static_cast<std::int64_t>(_tools.size()) || tool > 3) {
        return ErrorAnswer("party_forest_map_clean: no party forest, or no such tool");
    }
    const std::int64_t toolItem = _tools[static_cast<std::size_t>(tool - 1)];
    Json& forest = (*offer)["forest"];
    ForestMap map(forest);
    const std::int64_t column = IntegerField(request, "c").value_or(0);
    // This command counts rows from 0, while the map and Reward count from 1.
    const std::int64_t row = IntegerField(request, "r").value_or(0) + 1;
    if (!map.Contains(column, row) || map.Kind(column, row) == PF_ROCK || HeldItems::Count(record, toolItem) < 1) {
        return ErrorAnswer("party_forest_map_clean: outside the field, a rock, or the tool is not held");
    }
    const int kind = map.Kind(column, row);
    if (tool == 1) {
        if (kind != PF_GRASS_1 && kind != PF_GRASS_2) {
            return ErrorAnswer("party_forest_map_clean: the first tool works on grass only");
        }
        // Grass of health 2 stays grass with 1; at health 1 it becomes empty ground with 0. The
        // lower limit covers grass stored without health.
        const std::int64_t health = map.Health(column, row) - 1;
        map.Set(column, row, health < 1 ? PF_EMPTY : kind, std::max<std::int64_t>(health, 0));
    } else if (tool == 2) {
        // The chosen cell may be empty already; the tool is then used up all the same.
        map.Clear(column, row);
        for (int step : {-1, 1}) {
            // Starting from row 3 upwards this visits rows 2 and 1 and stops at 0, outside the
            // window. A balk lying across the column loses its half in the next column too.
            for (std::int64_t r = row + step; map.Contains(column, r) && map.Kind(column, r) != PF_ROCK; r += step) {
                map.Clear(column, r);
            }
        }
    } else {
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                // The centre is among the nine cells. A piece that only reaches into the square is
                // cleared beyond its edge as well.
                if (map.Contains(column + dc, row + dr) && map.Kind(column + dc, row + dr) != PF_ROCK) {
                    map.Clear(column + dc, row + dr);
                }
            }
        }
    }
    // Taken once for the whole command, however many cells went. The rewards uncovered stay in
    // place until they are collected.
    HeldItems::Add(record, toolItem, -1);
    return Answer(record, request, *offer);
}

Json PartyForestRules::Reward(Json& record, const Json& request) const
{
    Json* offer = ForestOffer(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("party_forest_map_reward: no party forest");
    }
    Json& forest = (*offer)["forest"];
    ForestMap map(forest);
    const std::int64_t column = IntegerField(request, "c").value_or(0);
    // The row comes counted from 1 here: the cell that Clean knows as "r" 2 is "r" 3.
    const std::int64_t row = IntegerField(request, "r").value_or(0);
    const std::string columnKey = std::to_string(column);
    const std::string rowKey = std::to_string(row);
    Json* rewards = forest.contains("map_reward") && forest["map_reward"].contains(columnKey)
        ? &forest["map_reward"][columnKey]
        : nullptr;
    Json* reward = rewards != nullptr && rewards->is_object() && rewards->contains(rowKey) ? &(*rewards)[rowKey] : nullptr;
    // A reward under standing grass stays locked until its cell has been cleared to empty.
    if (!map.Contains(column, row) || map.Kind(column, row) != PF_EMPTY || reward == nullptr
        || IntegerField(*reward, "type").value_or(0) == 0) {
        return ErrorAnswer("party_forest_map_reward: the cell is not empty or has no reward");
    }
    const Json& wish = ArrayField(*reward, "in_items");
    if (!HeldItems::HoldsAll(record, wish)) {
        return ErrorAnswer("party_forest_map_reward: the troll's wish is not held");
    }
    HeldItems::AddAll(record, wish, -1);
    HeldItems::AddAll(record, ArrayField(*reward, "out_items"), 1);
    // Removing the entry keeps it from being paid twice. It must come last, because both item
    // lists are read from it.
    rewards->erase(rowKey);
    return Answer(record, request, *offer);
}

Json PartyForestRules::OpenChest(Json& record, const Json& request) const
{
    Json* offer = ForestOffer(record, request);
    Json* chest = offer != nullptr ? Entry((*offer)["forest"], "chests", request, "chest") : nullptr;
    // Read once, so the check and the new waiting time start from the same moment.
    const std::int64_t now = _clock();
    // A chest whose time equals now can be opened. Opened at 1000 with a "wait" of 60, it opens
    // again from 1060.
    if (chest == nullptr || IntegerField(*chest, "tm").value_or(0) > now
        || !HeldItems::HoldsAll(record, ArrayField(*chest, "in_items"))) {
        return ErrorAnswer("party_forest_chest: no such chest, its wait runs, or its price is not held");
    }
    HeldItems::AddAll(record, ArrayField(*chest, "in_items"), -1);
    HeldItems::AddAll(record, ArrayField(*chest, "out_items"), 1);
    (*chest)["tm"] = now + IntegerField(*chest, "wait").value_or(0);
    return Answer(record, request, *offer);
}

Json PartyForestRules::SpeedupChest(Json& record, const Json& request) const
{
    Json* offer = ForestOffer(record, request);
    Json* chest = offer != nullptr ? Entry((*offer)["forest"], "chests", request, "chest") : nullptr;
    // A chest that is ready is refused, so no price is taken for a wait that is over. The speedup
    // only ends the wait; the contents still come from OpenChest.
    if (chest == nullptr || IntegerField(*chest, "tm").value_or(0) <= _clock()
        || !HeldItems::HoldsAll(record, ArrayField(*chest, "spedup"))) {
        return ErrorAnswer("party_forest_chest_speedup: no such chest, no wait, or its price is not held");
    }
    HeldItems::AddAll(record, ArrayField(*chest, "spedup"), -1);
    (*chest)["tm"] = 0;
    return Answer(record, request, *offer);
}

Json PartyForestRules::TakePack(Json& record, const Json& request) const
{
    Json* offer = ForestOffer(record, request);
    Json* pack = offer != nullptr ? Entry((*offer)["forest"], "packs", request, "pack") : nullptr;
    if (pack == nullptr || IntegerField(*pack, "pos").value_or(0) != 0) {
        return ErrorAnswer("party_forest_pack: no such pack, or one sold for real money");
    }
    const Json& contents = ArrayField(*pack, "out_items");
    // The mere presence of "in_items" makes it a shop pack, which can be bought again at once: its
    // "tm" is neither read nor set.
    if (pack->contains("in_items")) {
        if (!HeldItems::HoldsAll(record, ArrayField(*pack, "in_items"))) {
            return ErrorAnswer("party_forest_pack: the price is not held");
        }
        HeldItems::AddAll(record, ArrayField(*pack, "in_items"), -1);
        HeldItems::AddAll(record, contents, 1);
        return Answer(record, request, *offer);
    }
    const std::int64_t now = _clock();
    if (IntegerField(*pack, "tm").value_or(0) > now) {
        return ErrorAnswer("party_forest_pack: the free pack waits");
    }
    // Without the test for a nonzero id, a request and a pack that both lack "adp_id" would
    // compare equal and double the pack.
    const bool advert = IntegerField(request, "adp_id").value_or(0) != 0
        && IntegerField(request, "adp_id") == IntegerField(*pack, "adp_id");
    HeldItems::AddAll(record, contents, advert ? 2 : 1);
    (*pack)["tm"] = now + IntegerField(*pack, "cooldown").value_or(0);
    return Answer(record, request, *offer);
}

} // namespace devserver
