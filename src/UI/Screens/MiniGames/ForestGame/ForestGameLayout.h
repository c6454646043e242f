#pragma once
// The forest board built under a parent rectangle: the game view with its
// scroll area, content, background tiles, field of cell views, overlay and
// effects layers and troll panel, the cell looks and templates, and the boost
// buttons. The board is 8 columns of 150 by 5 rows of 105 units; its top-left
// corner is the parent's `at` point.

#include "UI/Screens/MiniGames/ForestGame/GamePlay/FieldCellType.h"

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/Template.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ForestBoostOnPanel;
class ForestFieldCellView;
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

    // What a variant of the board puts in place of the forest event's own.
    struct Parts {
        std::function<ForestGame&(engine::GameObject&)> Game;
        std::function<ForestGameView&(engine::GameObject&)> View;
        std::function<ForestFieldCellView&(engine::GameObject&)> Cell;
        // One look per cell kind, kind 1 first.
        std::vector<FieldCellType> Looks;
        int BoostCount = 3;
        // In a column left of the board rather than in a row under it.
        bool BoostsLeftOfBoard = false;
    };

    // The forest event's board, its boosts left of it.
    static ForestGameLayout Build(engine::GameObject& parent, engine::Vector2 at);
    static ForestGameLayout Build(engine::GameObject& parent, engine::Vector2 at, const Parts& parts);
    // A look of one cell kind drawn in plain colours.
    static FieldCellType Look(const std::string& name, engine::Color back, engine::Color middle,
        std::optional<engine::Color> front, const std::vector<engine::Color>& hp);
    // A further boost button, the `index`-th of the panel, in the row's or the column's look.
    static engine::Template BoostTemplate(int index, bool leftOfBoard);
    // From one boost button to the next.
    static engine::Vector2 BoostStep(bool leftOfBoard);

    ForestGame* Game = nullptr;
    ForestGameView* View = nullptr;
    ForestGameFieldView* Field = nullptr;
    ForestGameBackContainer* Back = nullptr;
    ForestTrollInfoClip* TrollInfo = nullptr;
    std::vector<ForestBoostOnPanel*> Boosts;
};
