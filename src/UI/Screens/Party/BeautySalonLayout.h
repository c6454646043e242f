#pragma once
// Binds the beauty salon's templates to their components by node name: item
// counters (an "icon" and a "count" below the node, and a "tile" picture on
// tile-reward counters), their copies beside them, the 2048 board with its
// "backContent" and "content" and the look of its squares and tiles, and the
// party host's portrait on the salon's dialogs.

#include "engine/scene/Sprite.h"

#include <cstdint>
#include <string>
#include <string_view>

class ItemCountView;
class Play2048Field;

namespace engine {
class GameObject;
class Image;
} // namespace engine

class BeautySalonLayout {
public:
    static constexpr float COPY_SPACING = 8;

    BeautySalonLayout() = delete;

    // The counter on the named node; null without the node.
    static ItemCountView* Counter(engine::GameObject& root, std::string_view name);
    // A new counter like `original` `place` steps to its right, under the same parent, shown.
    static ItemCountView* CopyBeside(const ItemCountView& original, int place);
    // The copy's picture of its tile kind; null for a counter without one.
    static engine::Image* TilePicture(const ItemCountView& counter);
    // The number a tile of the kind shows (2 to the power of its id); empty
    // for an id beyond what the board counts.
    static std::string TileNumber(std::int32_t id);
    // A tile of the kind as the board draws it, the salon's colour with its
    // number, for a picture of the kind that has no art.
    static engine::Sprite TileStandIn(std::int32_t id);
    // The board on the named node; null without the node.
    static Play2048Field* Field(engine::GameObject& root, std::string_view name);
    // The running party's host, surprised or joyful; nothing without a party or a picture.
    static void ShowTutor(engine::Image* pers, bool surprised);
};
