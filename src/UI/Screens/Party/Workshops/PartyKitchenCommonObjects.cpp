/*
 * Collects the workshop window's parts by name, adds layout components its template lacks, and
 * loads the templates for rows and star. Bind works in order: the nodes are found first, because
 * the scroll view, the grids and the animation controllers are all built on them. ScrollToItem
 * later depends on the scroll content and grid that Bind has put in place.
 */
#include "UI/Screens/Party/Workshops/PartyKitchenCommonObjects.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Party/PartyStar.h"
#include "UI/Screens/Party/Workshops/PartyKitchenBoardElement.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

// These sizes apply only to grids created here; a template's own grid keeps its settings.
constexpr engine::Vector2 BOARD_CELL{150, 180};
constexpr engine::Vector2 TABLE_CELL{110, 110};

void AttachTableElement(engine::GameObject& root) { TrainLayout::Cell(root); }

// Drops the reference that Attach returns, to fit the same void form as the other two functions
// passed to Load.
void AttachBoardElement(engine::GameObject& root) { PartyKitchenBoardElement::Attach(root); }

void AttachStar(engine::GameObject& root)
{
    auto& star = root.AddComponent<PartyStar>();
    star.spineStar = TrainLayout::Node(root, "spineStar");
    // The particle system is added only where the template has a "particles" node.
    if (engine::GameObject* sparkles = TrainLayout::Node(root, "particles")) {
        star.particles = &sparkles->AddComponent<engine::ParticleSystem>();
    }
}

// A row of cells, added when the template brings no grid of its own.
void EnsureRow(const engine::Handle<engine::GameObject>& content, engine::Vector2 cell, bool centred)
{
    // A missing node is skipped, and a grid that came with the template is left exactly as it is.
    if (!content || content->GetComponent<engine::GridLayoutGroup>() != nullptr) {
        return;
    }
    auto& grid = content->AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing({12, 0});
    // With a single fixed row, filling vertically puts one cell in each column, so the children
    // run sideways in their order.
    grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(1);
    grid.SetPadding({12, 12, 0, 0});
    if (centred) {
        grid.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    } else {
        grid.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    }
}

// Gives null for a missing node, so the controller fields must be checked before use.
AbstractAnimationController* ControllerOf(const engine::Handle<engine::GameObject>& node)
{
    return node ? &AnimationControllerFactory::CreateAnimationController(*node) : nullptr;
}

} // namespace

void PartyKitchenCommonObjects::Bind(engine::GameObject& root)
{
    // Each field's address is paired with the node name to look up. The names are matched as
    // spelled here, so changing one means changing the window's template too. The first entry
    // spells out std::pair to let the compiler deduce the list's type; the others follow it as
    // bare braces.
    for (auto [field, name] : {std::pair{&tableContenet, "tableContenet"}, {&boardContenet, "boardContenet"},
             {&dishTarget, "dishTarget"}, {&hintTarget, "hintTarget"}, {&locker, "locker"},
             {&premiumSkin, "premiumSkin"}, {&board, "board"}, {&dressing, "dressing"}, {&spineTable, "spineTable"}}) {
        *field = TrainLayout::Node(root, name);
    }
    for (auto [field, name] : {std::pair{&titleText, "titleText"}, {&bubbleDesc, "bubbleDesc"},
             {&bubbleTitle, "bubbleTitle"}, {&premiumDesc, "premiumDesc"}}) {
        *field = TrainLayout::Text(root, name);
    }
    for (auto [field, name] : {std::pair{&cookBtn, "cookBtn"}, {&takeDishBtn, "takeDishBtn"},
             {&storageBtn, "storageBtn"}, {&seaBtn, "seaBtn"}, {&forestBtn, "forestBtn"}, {&premiumBtn, "premiumBtn"}}) {
        *field = TrainLayout::TextIconButton(root, name);
    }
    if (engine::GameObject* panel = TrainLayout::Node(root, "panelBoardCG")) {
        panelBoardCG = panel->GetComponent<engine::CanvasGroup>();
        if (!panelBoardCG) {
            panelBoardCG = &panel->AddComponent<engine::CanvasGroup>();
        }
    }
    // Needs boardContenet from the lookup above. Without it, or without the scroll node,
    // scrollRect stays unset and ScrollToItem does nothing.
    if (engine::GameObject* scroll = TrainLayout::Node(root, "scrollRect"); scroll != nullptr && boardContenet) {
        auto* view = scroll->GetComponent<engine::ScrollRect>();
        scrollRect = view != nullptr ? view : &scroll->AddComponent<engine::ScrollRect>();
        scrollRect->SetContent(&engine::RectTransform::Ensure(*boardContenet));
    }
    // The board's row starts at the left, as scrolling to an item expects, while the table's
    // ingredients are centred.
    EnsureRow(boardContenet, BOARD_CELL, false);
    EnsureRow(tableContenet, TABLE_CELL, true);
    tableElementPf = WindowTemplates::Load(TABLE_ELEMENT_PATH, &AttachTableElement);
    boardElementPf = WindowTemplates::Load(BOARD_ELEMENT_PATH, &AttachBoardElement);
    star = WindowTemplates::Load(STAR_PATH, &AttachStar);
    // Reads the nodes found at the top of Bind; any earlier, the handles would still be empty and
    // give null controllers.
    BoardController = ControllerOf(board);
    PersDressingController = ControllerOf(dressing);
    TableController = ControllerOf(spineTable);
}

void PartyKitchenCommonObjects::ScrollToItem(int index)
{
    // Each lookup passes null on to the next, so a missing view, content or grid and an index out
    // of range all end at the one return below.
    engine::ScrollRect* view = scrollRect.Get();
    engine::RectTransform* content = view != nullptr ? view->Content() : nullptr;
    auto* grid = content != nullptr ? content->GetGameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
    // The conditional produces a temporary vector, which the const reference keeps alive to the
    // end of the method.
    const auto& children = content != nullptr ? content->GetGameObject().Children() : std::vector<engine::GameObject*>{};
    if (grid == nullptr || index < 0 || index >= static_cast<int>(children.size())) {
        return;
    }
    const engine::Transform& viewSpace = view->GetTransform();
    const auto& child = engine::RectTransform::Ensure(*children[index]);
    // Both positions are taken in the view's space, so their difference does not depend on how far
    // the content is already scrolled.
    const float contentX = viewSpace.InverseTransformPoint(content->Position()).x;
    const float childX = viewSpace.InverseTransformPoint(child.Position()).x;
    const engine::Vector2 anchored = content->AnchoredPosition();
    // Take the grid made here, cells 150 wide with 12 of spacing and padding, the content's pivot
    // at its left edge and the children's at their centre. Child 2 then lies 411 from the
    // content's start, and -411 + 12 + 75 gives -324, exactly two cells with their spacing. Child
    // 0 gives 0. The vertical position is kept.
    content->SetAnchoredPosition(
        {contentX - childX + grid->Padding().Left + child.SizeDelta().x / 2, anchored.y});
}

void PartyKitchenCommonObjects::SetLockerDark(bool /*flag*/)
{
    // Only the image's colour is touched; the locker object stays as active or inactive as it was.
    engine::Image* image = locker ? locker->GetComponent<engine::Image>() : nullptr;
    if (image != nullptr) {
        image->SetColor({0, 0, 0, 0});
    }
}
