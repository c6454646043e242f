#pragma once
// The scene parts shared by the party's three workshop windows: the table of
// ingredients, the board of products, the targets of the dish and the star,
// the texts, buttons and animated frames, found by their names in the
// window's template. The row templates come from their own files.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>

namespace engine {
class CanvasGroup;
class ScrollRect;
class Text;
class Transform;
} // namespace engine
class AbstractAnimationController;
class ButtonTextIcon;

class PartyKitchenCommonObjects : public engine::Component {
public:
    static constexpr const char* TABLE_ELEMENT_PATH = "Windows/Party/PartyKitchenTableElement";
    static constexpr const char* BOARD_ELEMENT_PATH = "Windows/Party/PartyKitchenBoardElement";
    static constexpr const char* STAR_PATH = "Windows/Party/PartyStar";

    engine::Handle<engine::GameObject> tableContenet, boardContenet, dishTarget, hintTarget;
    std::optional<engine::Template> tableElementPf, boardElementPf;
    engine::Handle<engine::Text> titleText, bubbleDesc, bubbleTitle, premiumDesc;
    engine::Handle<engine::GameObject> locker, premiumSkin;
    engine::Handle<engine::CanvasGroup> panelBoardCG;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<ButtonTextIcon> cookBtn, takeDishBtn, storageBtn, seaBtn, forestBtn, premiumBtn;
    engine::Handle<engine::GameObject> board, dressing, spineTable;
    std::optional<engine::Template> star;
    engine::Color enoughColor{0, 1, 0, 1};
    engine::Color notEnoughColor{1, 0, 0, 1};
    AbstractAnimationController* BoardController = nullptr;
    AbstractAnimationController* PersDressingController = nullptr;
    AbstractAnimationController* TableController = nullptr;

    // Finds the parts below `root` by name and loads the row templates.
    void Bind(engine::GameObject& root);
    // Puts the index-th board element at the left of the scroll view; nothing without it or a grid.
    void ScrollToItem(int index);
    // The overlay never darkens: its image turns clear whatever the flag.
    void SetLockerDark(bool flag);
};
