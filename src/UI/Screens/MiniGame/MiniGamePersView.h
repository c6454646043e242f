#pragma once
// The event's character in a mini-game window: made in the holder and stood on
// its bottom centre once loaded.

namespace engine {
class RectTransform;
} // namespace engine
class GlobalMiniGame;

class MiniGamePersView {
public:
    MiniGamePersView() = delete;

    static void Show(GlobalMiniGame* event, engine::RectTransform* pers);
};
