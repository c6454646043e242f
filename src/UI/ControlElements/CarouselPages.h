#pragma once
// What the carousel variants do on a page change: only the page's panel shows,
// the panels' parent fits them at once, and the navigation click sounds.

#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class CarouselPages {
public:
    CarouselPages() = delete;

    static void ShowOnly(
        const std::vector<engine::Handle<engine::GameObject>>& panels, int page, engine::RectTransform* panelParent);
};
