#pragma once
// The forest board built under a parent rectangle: the game view with its
// scroll area, content, background tiles, field of cell views, overlay and
// effects layers and troll panel, the cell looks and templates, and the three
// boost buttons under the board. The board is 8 columns of 150 by 5 rows of
// 105 units; its top-left corner is the parent's `at` point.

#include "engine/core/Vector.h"

#include <vector>

class ForestBoostOnPanel;
class ForestGame;
class ForestGameBackContainer;
class ForestGameFieldView;
class ForestGameView;
class ForestTrollInfoClip;

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

struct ForestGameLayout {
    static constexpr engine::Vector2 BOARD{1200, 525};

    static ForestGameLayout Build(engine::GameObject& parent, engine::Vector2 at);

    ForestGame* Game = nullptr;
    ForestGameView* View = nullptr;
    ForestGameFieldView* Field = nullptr;
    ForestGameBackContainer* Back = nullptr;
    ForestTrollInfoClip* TrollInfo = nullptr;
    std::vector<ForestBoostOnPanel*> Boosts;
};
