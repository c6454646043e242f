#pragma once
// The piece order of the estate's puzzle pictures and the loading of a
// picture's image. The server keeps only how many pieces of a picture the
// player owns; owning k pieces means owning the first k positions of the
// picture's order, which the client rebuilds from the player's uid and the
// picture's item id, so it must come out the same on every device and run.

#include "engine/core/Promise.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
} // namespace engine
class PuzzleItem;

class EstatePuzzleLoader {
public:
    EstatePuzzleLoader() = delete;

    // The picture's piece order: entry i is the position of the (i+1)-th
    // owned piece. Made on first use and kept for the process, keyed by the
    // picture's model id; callers only read it. Made from a uid that is not a
    // 32-bit integer it is empty, logged and not kept.
    static const std::vector<int>& GetPuzzleRow(const PuzzleItem& puzzle);
    // Entry `indexId` of the order; -1 outside the order.
    static int GetPuzzlePos(const PuzzleItem& puzzle, int indexId);
    // The index of position `pos` in the order; -1 when absent.
    static int GetPuzzleIndex(const PuzzleItem& puzzle, int pos);
    // Loads "img/estate_puzzle/" + model id into the image; rejected (and
    // logged) when the image is gone by the time the sprite arrives.
    static engine::Promise<void> GetPuzzle(engine::Image* image, const PuzzleItem& puzzle);

    // The order a seed gives: `count` draws of the shared generator, each
    // stepped past positions already taken.
    static std::vector<int> MakePuzzleRow(int seed, int count);

private:
    static std::map<std::string, std::vector<int>>& PuzzleRandRows();
};
