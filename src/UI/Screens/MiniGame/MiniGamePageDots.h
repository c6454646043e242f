#pragma once
// The page controls of a paged mini-game help window: the previous and next
// buttons usable only towards a page there is, and the shown page's dot larger
// than the others. Without the dots' art every dot has the layout's one colour:
// the others are then faded, so the shown page still stands out.

#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <vector>

class BasicButton;

namespace engine {
class Image;
} // namespace engine

class MiniGamePageDots {
public:
    static constexpr float ACTIVE_DOT = 40;
    static constexpr float INACTIVE_DOT = 35;
    static constexpr float INACTIVE_PLAIN_ALPHA = 0.4f;

    MiniGamePageDots() = delete;

    // Moves the shown page from `oldPage` to `newPage`; the caller has checked that `newPage` is a page.
    static void Show(const std::vector<engine::Handle<BasicButton>>& navButtons,
        const std::vector<engine::Handle<engine::Image>>& dots, int oldPage, int newPage,
        const std::optional<engine::Sprite>& active, const std::optional<engine::Sprite>& inactive);
};
