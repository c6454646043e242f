/*
 * Derives a fixed shuffled order of a picture's pieces from the player's uid and the item id, and
 * loads the picture itself. GetPuzzleRow builds an order through MakePuzzleRow and keeps it in a
 * shared map; GetPuzzlePos and GetPuzzleIndex read it in opposite directions.
 */
#include "UI/Screens/Estate/EstatePuzzleLoader.h"

#include "Game.h"
#include "Static/Items/PuzzleItem.h"
#include "UI/IconPlacer.h"
#include "UI/ItemsIconFactory.h"
#include "User/UserData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

// The whole text must be a number that fits: "12a", an empty uid and 2147483648 all give nothing.
std::optional<std::int32_t> ParseUid(const std::string& uid)
{
    std::int32_t value = 0;
    const char* end = uid.data() + uid.size();
    const auto [stop, error] = std::from_chars(uid.data(), end, value);
    if (uid.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// A static empty row, because GetPuzzleRow returns a reference that must outlive the call.
const std::vector<int>& NoRow()
{
    static const std::vector<int> none;
    return none;
}

} // namespace

std::map<std::string, std::vector<int>>& EstatePuzzleLoader::PuzzleRandRows()
{
    static std::map<std::string, std::vector<int>> rows;
    return rows;
}

// The seed and the sequence of draws decide the order, so changing either would change which
// pieces players own. A count of 0 or less gives an empty row.
std::vector<int> EstatePuzzleLoader::MakePuzzleRow(int seed, int count)
{
    engine::Random::Seed(static_cast<std::uint32_t>(seed));
    std::vector<int> row;
    std::vector<bool> taken(static_cast<std::size_t>(std::max(count, 0)), false);
    for (int i = 0; i < count; ++i) {
        int b = engine::Random::IntRange(0, count);
        // Steps upward and wraps to 0. With count 4, draws of 2, 2, 3, 1 give the row 2, 3, 0, 1.
        // Fewer than count places are taken here, so a free one is always found.
        while (taken[static_cast<std::size_t>(b)]) {
            b = b + 1 == count ? 0 : b + 1;
        }
        taken[static_cast<std::size_t>(b)] = true;
        row.push_back(b);
    }
    return row;
}

const std::vector<int>& EstatePuzzleLoader::GetPuzzleRow(const PuzzleItem& puzzle)
{
    auto& rows = PuzzleRandRows();
    if (const auto found = rows.find(puzzle.ModelId); found != rows.end()) {
        return found->second;
    }
    const std::string uid = Game::User != nullptr ? Game::User->Uid() : std::string();
    const auto parsed = ParseUid(uid);
    if (!parsed) {
        engine::Log::Write(engine::LogLevel::Error, "[EstatePuzzleLoader] No puzzle order for uid \"" + uid + "\"");
        return NoRow();
    }
    // The sum wraps around as a 32-bit integer does.
    const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(*parsed) + static_cast<std::uint32_t>(puzzle.Id));
    // Inserting into a std::map leaves references to its other rows valid, so rows handed out
    // earlier stay usable.
    return rows.emplace(puzzle.ModelId, MakePuzzleRow(seed, puzzle.PuzzlesInPicture)).first->second;
}

int EstatePuzzleLoader::GetPuzzlePos(const PuzzleItem& puzzle, int indexId)
{
    const auto& row = GetPuzzleRow(puzzle);
    if (indexId < 0 || static_cast<std::size_t>(indexId) >= row.size()) {
        return -1;
    }
    return row[static_cast<std::size_t>(indexId)];
}

// In the row 2, 3, 0, 1 position 0 has index 2, so it is owned from the third piece on.
int EstatePuzzleLoader::GetPuzzleIndex(const PuzzleItem& puzzle, int pos)
{
    const auto& row = GetPuzzleRow(puzzle);
    const auto found = std::find(row.begin(), row.end(), pos);
    return found == row.end() ? -1 : static_cast<int>(found - row.begin());
}

engine::Promise<void> EstatePuzzleLoader::GetPuzzle(engine::Image* image, const PuzzleItem& puzzle)
{
    const std::string path = "img/estate_puzzle/" + puzzle.ModelId;
    engine::Handle<engine::Image> target(image);
    // A picture without art shows the puzzle's stand-in on every piece, so the pieces still tell what they make.
    return IconPlacer::LoadOrStandIn(image, path, ItemsIconFactory::StandInFor(puzzle)).Then([target, path](const std::optional<engine::Sprite>&) {
        // Throwing inside Then is what turns the finished load into a rejection for the caller.
        if (!target.IsAlive()) {
            engine::Log::Write(engine::LogLevel::Warning, "No image for " + path);
            throw std::runtime_error("No image for " + path);
        }
    });
}
