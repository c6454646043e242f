// The puzzle piece order rebuilt from the player's uid and the picture's item
// id: fixed for a seed on every device, a permutation, made once per picture.

#include "Game.h"
#include "Static/Items/PuzzleItem.h"
#include "UI/Screens/Estate/EstatePuzzleLoader.h"
#include "UI/Screens/Estate/PuzzlePart.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks how a piece order is seeded, drawn, kept and looked up. The seed is the uid plus the item
// id in 32-bit arithmetic; MakePuzzleRow turns a seed into an order, and GetPuzzleRow keeps that
// order under the model id. Both the kept orders and the engine's generator are shared by the
// whole process, so cases use their own model ids and seed the generator before relying on it. The
// signed-in user is replaced for each case and put back afterwards.
class EstatePuzzleLoaderTest : public ::testing::Test {
protected:
    EstatePuzzleLoaderTest() : _saved(Game::User) { SignIn("1000"); }
    ~EstatePuzzleLoaderTest() override { Game::User = _saved; }

    // Replaces the whole user instead of editing the uid, so the user saved by the constructor
    // stays untouched.
    static void SignIn(const std::string& uid)
    {
        auto user = std::make_shared<UserData>();
        user->RegisterData = std::make_shared<UserRegisterData>();
        user->RegisterData->Uid = uid;
        Game::User = user;
    }

    // Orders are kept for the process by model id: each case names its own.
    static PuzzleItem Picture(const std::string& modelId, int id, int pieces)
    {
        PuzzleItem puzzle(modelId, pieces);
        puzzle.Id = id;
        return puzzle;
    }

    // The first word a generator seeded so would give next.
    static std::uint32_t FirstWordOf(std::uint32_t seed) { return std::mt19937(seed)(); }

private:
    std::shared_ptr<UserData> _saved;
};

TEST_F(EstatePuzzleLoaderTest, TheOrderFollowsFromUidAndItemAndIsPinnedForASeed)
{
    // uid 1000 + item 5: seed 1005.
    const auto& row = EstatePuzzleLoader::GetPuzzleRow(Picture("pz_golden", 5, 9));
    // The literal pins the algorithm itself. Comparing two calls would still pass if the generator
    // or the way of drawing changed, yet players would then see their pieces rearranged.
    EXPECT_EQ(row, (std::vector<int>{8, 6, 0, 1, 4, 5, 7, 2, 3}));
    EXPECT_EQ(EstatePuzzleLoader::MakePuzzleRow(1005, 9), row) << "the same uid and item give the same order";
    EXPECT_NE(EstatePuzzleLoader::MakePuzzleRow(1006, 9), row);
    EXPECT_EQ(EstatePuzzleLoader::MakePuzzleRow(1005, 16),
        (std::vector<int>{3, 4, 5, 9, 7, 8, 6, 10, 11, 12, 15, 14, 13, 0, 1, 2}));

    // GetPuzzlePos reads the row at an index, so row[0] is 8 and row[8] is 3. GetPuzzleIndex goes
    // the other way: the value 0 stands at index 2, and 9 is not in the row, which gives -1.
    EXPECT_EQ(EstatePuzzleLoader::GetPuzzlePos(Picture("pz_golden", 5, 9), 0), 8);
    EXPECT_EQ(EstatePuzzleLoader::GetPuzzlePos(Picture("pz_golden", 5, 9), 8), 3);
    EXPECT_EQ(EstatePuzzleLoader::GetPuzzleIndex(Picture("pz_golden", 5, 9), 0), 2);
    EXPECT_EQ(EstatePuzzleLoader::GetPuzzleIndex(Picture("pz_golden", 5, 9), 9), -1);
    // Below the range, exactly one past its end, and well beyond it.
    for (int outside : {-1, 9, 12}) {
        EXPECT_EQ(EstatePuzzleLoader::GetPuzzlePos(Picture("pz_golden", 5, 9), outside), -1) << outside;
    }
}

TEST_F(EstatePuzzleLoaderTest, TheLargestUidWithItemOneWrapsToTheSmallestSeed)
{
    // INT_MAX + 1 does not fit in an int, so the sum has to wrap to INT_MIN by a defined route,
    // not by signed overflow.
    SignIn(std::to_string(INT_MAX));
    const auto& row = EstatePuzzleLoader::GetPuzzleRow(Picture("pz_wrap", 1, 9));

    EXPECT_EQ(row, EstatePuzzleLoader::MakePuzzleRow(INT_MIN, 9));
    EXPECT_EQ(row, (std::vector<int>{4, 6, 1, 5, 8, 0, 2, 7, 3}));
}

TEST_F(EstatePuzzleLoaderTest, EveryPictureSizeGivesAPermutationOfItsPositions)
{
    for (int pieces : {9, 16, 25}) {
        for (int seed : {0, 1, -7, INT_MAX}) {
            auto row = EstatePuzzleLoader::MakePuzzleRow(seed, pieces);
            // Sorting a permutation of 0 to pieces - 1 gives exactly that sequence, so a duplicate
            // or a missing position shows up as a difference.
            std::sort(row.begin(), row.end());
            std::vector<int> all(static_cast<std::size_t>(pieces));
            for (int p = 0; p < pieces; ++p) {
                all[static_cast<std::size_t>(p)] = p;
            }
            EXPECT_EQ(row, all) << pieces << " pieces, seed " << seed;
        }
    }
}

TEST_F(EstatePuzzleLoaderTest, APictureWithoutPiecesDrawsNothingAndASecondCallNeitherDrawsNorReseeds)
{
    EXPECT_TRUE(EstatePuzzleLoader::GetPuzzleRow(Picture("pz_empty", 3, 0)).empty());
    // Uid 1000 and item 3 give the seed 1003. The shared generator's next word equals a fresh
    // generator's first word only if it was seeded and nothing was drawn since.
    EXPECT_EQ(engine::Random::Generator()(), FirstWordOf(1003)) << "seeded, then nothing drawn";

    // This is a copy, while the second result is a reference. Two references to one kept row would
    // compare equal whatever had happened to it.
    const auto first = EstatePuzzleLoader::GetPuzzleRow(Picture("pz_again", 4, 9));
    // A marker seed: if the second call seeded or drew, the next word would no longer be the first
    // word for 77.
    engine::Random::Seed(77u);
    // A recomputed order would now start from seed 2004 instead of 1004.
    SignIn("2000");
    const auto& second = EstatePuzzleLoader::GetPuzzleRow(Picture("pz_again", 4, 9));

    EXPECT_EQ(second, first) << "kept by model id, for another player too";
    EXPECT_EQ(engine::Random::Generator()(), FirstWordOf(77u));
}

TEST_F(EstatePuzzleLoaderTest, AUidThatIsNotA32BitIntegerGivesNoOrderAndKeepsNone)
{
    // An empty text, digits followed by letters, one above the largest 32-bit value and one below
    // the smallest.
    for (const char* uid : {"", "12ab", "2147483648", "-2147483649"}) {
        SignIn(uid);
        EXPECT_TRUE(EstatePuzzleLoader::GetPuzzleRow(Picture("pz_bad_uid", 2, 9)).empty()) << uid;
        EXPECT_EQ(EstatePuzzleLoader::GetPuzzlePos(Picture("pz_bad_uid", 2, 9), 0), -1) << uid;
    }
    // Uses the same model id as the failures above, so an empty row kept from them would be
    // returned here. The valid uid gives -5 + 2 = -3 as the seed.
    SignIn("-5");
    EXPECT_EQ(EstatePuzzleLoader::GetPuzzleRow(Picture("pz_bad_uid", 2, 9)), EstatePuzzleLoader::MakePuzzleRow(-3, 9));
}

TEST(PuzzlePartTest, APieceAssetLiesUnderItsPictureSizeAndOtherSizesHaveAnEmptyFolder)
{
    struct Case {
        int pieces;
        int number;
        const char* path;
    };
    // Piece numbers in paths start at 1, so the last piece of a 5x5 picture is 25. Twelve pieces
    // match no known size, which leaves the folder empty and the path with a double slash.
    const Case cases[] = {{9, 1, "Windows/Estate/Puzzles/3x3/puzzle_1"}, {16, 7, "Windows/Estate/Puzzles/4x4/puzzle_7"},
        {25, 25, "Windows/Estate/Puzzles/5x5/puzzle_25"}, {12, 3, "Windows/Estate/Puzzles//puzzle_3"}};
    for (const Case& c : cases) {
        EXPECT_EQ(PuzzlePart::AssetPath(PuzzleItem("pz", c.pieces), c.number), c.path);
    }
}

} // namespace
