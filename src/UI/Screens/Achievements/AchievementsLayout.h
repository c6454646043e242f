#pragma once
// The achievements screen's scrolled lists: a vertical scroll rect over its
// content, whose rows stack from the top and whose height follows them.

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine

class AchievementsLayout {
public:
    AchievementsLayout() = delete;

    // The scroll rect made on `scroll` for `content`, one of its descendants.
    static engine::ScrollRect& VerticalList(engine::GameObject& scroll, engine::GameObject& content, float spacing);
};
