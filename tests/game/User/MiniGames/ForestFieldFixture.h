#pragma once
// Test helper: a forest field over a stand-in game with three boosts, fed
// with records drawn as five rows of text, one character a column:
// '.' empty, '#' rock, 'g' grass of 1 hit point, 'G' grass of 2, ' ' no record.

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestPlayer.h"
#include "Static/Items/Item.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/IForestGameData.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace test {

// Five drawn rows, top to bottom.
using ForestRows = std::array<std::string, ForestField::NUM_ROWS>;

class StandInForestGame : public IForestGameData {
public:
    // The boosts get the distinct ids 700, 701 and 702, so they can be told apart by id as well as
    // by pointer.
    StandInForestGame()
    {
        for (int i = 0; i < 3; ++i) {
            Boosts[i] = std::make_shared<Item>();
            Boosts[i]->SetId(700 + i);
        }
    }

    std::string LockKey() const override { return "forest"; }
    bool IsHalloween() const override { return Halloween; }
    std::string EventName() const override { return "forest"; }
    std::shared_ptr<ForestField> Field() const override { return nullptr; }
    void SetField(std::shared_ptr<ForestField>) override {}
    std::string GetGameType() const override { return "forest"; }
    // The promise is already resolved and the callback is dropped, so a request for more columns
    // ends at once and adds none. Tests send new columns themselves through a record.
    engine::Promise<void> TryGenerateMap(std::function<void()>) override { return engine::Promise<void>::Resolved(); }
    std::shared_ptr<Item> Boost1Item() const override { return Boosts[0]; }
    std::shared_ptr<Item> Boost2Item() const override { return Boosts[1]; }
    std::shared_ptr<Item> Boost3Item() const override { return Boosts[2]; }
    // The list shares the same Item objects as the single getters, so comparing pointers works
    // between them.
    std::vector<std::shared_ptr<Item>> AllBoosts() const override { return {Boosts.begin(), Boosts.end()}; }
    void BoostUse(const std::shared_ptr<Item>&, ForestFieldCell&, bool) override {}
    void GetRewardFromCell(ForestFieldCell&, bool, bool, engine::Vector3) override {}
    void OnCellsUpdate(bool) override {}
    void OpenNotEnoughWindow(const std::vector<ItemCount>&, std::function<void()>, bool) override {}

    // Public so that a test can hand a boost to a cell and flip Halloween between checks without
    // building a new field.
    std::array<std::shared_ptr<Item>, 3> Boosts;
    bool Halloween = false;
};

// Records each field event with its shift flag.
class RecordingForestField : public ForestField {
public:
    using ForestField::ForestField;

    void OnUpdate(bool wasShift) override { Updates.push_back(wasShift); }

    std::vector<bool> Updates;
};

class ForestFieldFixture : public testing::Test {
protected:
    using Rows = ForestRows;

    // A record naming "last_coll" (none for -2) and the drawn cells from server column `firstColumn` on.
    static ServerMiniGameForestPlayer Record(int lastColl, int firstColumn, const Rows& rows, const std::string& extra = {})
    {
        std::string cells;
        // The first row sets the width. Shorter rows count as blank past their end, and anything
        // longer is cut off, so a row set of empty strings gives a record without cells.
        for (std::size_t column = 0; column < rows[0].size(); ++column) {
            std::string rowsText;
            for (int row = 0; row < ForestField::NUM_ROWS; ++row) {
                const char mark = column < rows[row].size() ? rows[row][column] : ' ';
                // A blank leaves the cell out of the record, which is not the same as '.', which
                // sends an empty cell of type 1.
                if (mark == ' ') {
                    continue;
                }
                const int type = mark == '.' ? 1 : mark == '#' ? 2 : mark == 'g' ? 3 : 4;
                const int hp = mark == 'g' ? 1 : mark == 'G' ? 2 : 0;
                // Server rows count from 1 and server columns from 0. Record(23, 0, {"g", "", "",
                // "", ""}) therefore gives cell "0", row "1", with type 3 and 1 hit point.
                rowsText += (rowsText.empty() ? "" : ", ") + Quoted(row + 1) + R"(: {"type": )" + std::to_string(type)
                    + R"(, "hp": )" + std::to_string(hp) + "}";
            }
            if (!rowsText.empty()) {
                cells += (cells.empty() ? "" : ", ") + Quoted(firstColumn + static_cast<int>(column)) + ": {" + rowsText + "}";
            }
        }
        std::string json = R"({"cell": {)" + cells + "}";
        // Leaving the key out makes a record that says nothing about the position; -1 would still
        // be written.
        if (lastColl != -2) {
            json += R"(, "last_coll": )" + std::to_string(lastColl);
        }
        // The extra text is a list of JSON members without a leading comma, which is added here.
        json += extra.empty() ? "}" : ", " + extra + "}";
        return engine::json::FromText<ServerMiniGameForestPlayer>(json).value();
    }

    void Apply(int lastColl, int firstColumn, const Rows& rows, const std::string& extra = {})
    {
        const auto record = Record(lastColl, firstColumn, rows, extra);
        Field.Update(&record);
    }

    // The column is the position in the field, 0 to 23, and not the server's column: after one
    // shift position 0 holds server column 8.
    ForestFieldCell& Cell(int col, int row) const { return *Field.GetCellByColRow(col, row); }

    // The field's cell types drawn as the records are.
    std::string Drawn(int fromColumn, int toColumn) const
    {
        std::string drawn;
        for (int row = 0; row < ForestField::NUM_ROWS; ++row) {
            for (int column = fromColumn; column <= toColumn; ++column) {
                const ForestFieldCell& cell = Cell(column, row);
                // Whatever is not empty, rock or weak grass is drawn as 'G', by type and not by
                // hit points.
                drawn += cell.IsEmpty() ? '.' : cell.IsRock() ? '#' : cell.IsGrass1() ? 'g' : 'G';
            }
            // The last row ends in a newline too, so expected drawings must do the same.
            drawn += '\n';
        }
        return drawn;
    }

    // Declared before Field, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse.
    StandInForestGame Forest;
    RecordingForestField Field{&Forest};

private:
    static std::string Quoted(int value) { return "\"" + std::to_string(value) + "\""; }
};

} // namespace test
