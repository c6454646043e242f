#pragma once
// The play area of a run window, built under the window's root: the view with
// its scroll container, boundaries, catapult, player and items containers, one
// template per item kind and the patterns. Its world's x is the screen's: the
// view covers 0 … 1920 by 0 … 1080.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class SubmarineGameBackContainer;
class SubmarineGameCatapult;
class SubmarineGameController;
class SubmarineGameItem;
class SubmarineGameItemsContainer;
class SubmarineGameItemsPool;
class SubmarineGamePlayer;
class SubmarineGamePlayerContainer;
class SubmarineGameView;
class SubmarineGameWindow;

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

struct SubmarineGameLayout {
    static constexpr engine::Vector2 SCREEN{1920, 1080};
    static constexpr float START_Y = 540;
    static constexpr float TOP_Y = 1000;
    static constexpr float BOTTOM_Y = 40;
    // The kind of the dive's lettered pieces (the submarine, its catapult, what it collects).
    static constexpr const char* PIECE_KIND = "submarine_piece";

    struct PatternItem {
        std::string Type;
        engine::Vector2 At;
    };

    // What a variant of the run puts in place of the plain kinds; each left
    // empty gives the plain kind.
    struct Kinds {
        std::function<SubmarineGameController&(engine::GameObject&)> Controller;
        std::function<SubmarineGameItemsContainer&(engine::GameObject&)> Items;
        std::function<SubmarineGameItemsPool&(engine::GameObject&)> Pool;
    };

    // Builds the play area as the window's first child.
    static SubmarineGameLayout Build(SubmarineGameWindow& window, const Kinds& kinds = {});
    // An item template, 60 x 60 with a box of the same size; `addItem` adds
    // the item's component to the root.
    static engine::Template ItemTemplate(const std::string& path, engine::Color color,
        std::function<SubmarineGameItem&(engine::GameObject&)> addItem);
    // A rectangle anchored at the parent's lower left corner.
    static engine::RectTransform& Rect(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size,
        engine::Vector2 pivot = {0.5f, 0.5f});

    // The item template of a kind; throws for a kind the layout has not.
    engine::Template& TemplateOf(const std::string& type) const;
    // A pattern template: id, width, bottom row, its items.
    void AddPattern(std::int32_t id, float width, bool bottom, const std::vector<PatternItem>& items) const;
    // A few middle patterns and three bottom ones, for a row that has none yet.
    void AddDefaultPatterns() const;

    SubmarineGameWindow* Window = nullptr;
    SubmarineGameController* Controller = nullptr;
    SubmarineGameView* View = nullptr;
    SubmarineGameItemsContainer* Items = nullptr;
    SubmarineGameItemsPool* Pool = nullptr;
    SubmarineGamePlayerContainer* PlayerContainer = nullptr;
    SubmarineGamePlayer* Figure = nullptr;
    SubmarineGameCatapult* Catapult = nullptr;
    SubmarineGameBackContainer* Back = nullptr;
    engine::GameObject* Templates = nullptr;
};
