/*
 * Copies panel resources into a container and lays them out, as a single row or as a grid two
 * high, with the container's width following its content. A new panel is filled first, then put in
 * order among its siblings, and a forced rebuild follows so that the layout is up to date at once.
 */
#include "UI/Screens/Bank/BankPanelsRow.h"

#include "GameLogger.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/BankPacks/UserBankPackItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace {

constexpr engine::Vector2 SMALL_CELL{320.0f, 310.0f};
constexpr float SMALL_SPACING = 10.0f;

// A fitter already on the node keeps its settings.
void FitWidth(engine::GameObject& node)
{
    if (node.GetComponent<engine::ContentSizeFitter>() == nullptr) {
        node.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
    }
}

} // namespace

engine::GameObject* BankPanelsRow::MakeUnder(engine::GameObject& container, const char* path)
{
    const auto source = WindowTemplates::Load(path);
    if (!source) {
        GameLogger::warning(std::string("[Bank] No panel resource ") + path);
        return nullptr;
    }
    return &source->Instantiate(&container);
}

void BankPanelsRow::Rebuild(engine::GameObject& node)
{
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(node));
}

void BankPanelsRow::MakeGrid(engine::GameObject& node)
{
    auto& grid = node.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(SMALL_CELL);
    grid.SetSpacing({SMALL_SPACING, SMALL_SPACING});
    // Filling runs down before it runs right: children 0 and 1 form the first column, 2 and 3 the
    // second.
    grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(2);
    FitWidth(node);
}

void BankPanelsRow::Awake() { MakeRow(GetGameObject()); }

void BankPanelsRow::MakeRow(engine::GameObject& root)
{
    auto& row = root.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(SPACING);
    // With control and expansion off, the panels keep their own sizes.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    FitWidth(root);
}

float BankPanelsRow::Spacing() const
{
    const auto* row = GetGameObject().GetComponent<engine::HorizontalLayoutGroup>();
    return row != nullptr ? row->Spacing() : SPACING;
}

// The index counts the packs of all containers, so it can exceed the children here: index 5 with
// two children gives min(5, 1) = 1, the last place. The panel is already a child, so the count is
// at least 1. A non-general pack gets -1 as its general column.
void BankPanelsRow::Place(BankPanel& panel, BankScreen& window, int index, const Pack& pack, int generalIndex)
{
    panel.Init(window, pack, index, pack != nullptr && pack->General ? generalIndex : -1);
    engine::GameObject& container = GetGameObject();
    panel.GetGameObject().SetSiblingIndex(std::min(index, static_cast<int>(container.ChildCount()) - 1));
    Rebuild(container);
}
