#pragma once
// The labels already drawn in a frame, so that the same text over one of them
// is not drawn again. They are found by the cells of a coarse grid their boxes
// cover, so a crowded farm's labels are not each checked against every other.

#include "engine/core/Vector.h"

#include <string_view>
#include <vector>

namespace engine {

class DrawnLabels {
public:
    // Forgets every label; the texts need only live until then.
    void Clear();
    // Whether a label of this text covers part of the box (more than an edge).
    bool Repeats(std::string_view text, Rect box) const;
    void Add(std::string_view text, Rect box);

private:
    struct Drawn {
        std::string_view Text;
        Rect Box;
    };
    struct Link {
        int Label;
        int Next;
    };

    bool Overlaps(int index, std::string_view text, Rect box) const;

    std::vector<Drawn> _drawn;
    // Per bucket of cells, the newest link of a chain through _links.
    std::vector<int> _heads;
    std::vector<Link> _links;
    // Boxes too wide for the grid (or not finite): checked against every box.
    std::vector<int> _wide;
};

} // namespace engine
