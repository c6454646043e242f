/*
 * Turns a scene node into one task row: On attaches the component and finds its parts by child
 * name, and Init, which writes through the handles On stored, then fills them from a task.
 */
#include "UI/Screens/Racing/RacingProtocolItemView.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Racing/ActiveRacingTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

RacingProtocolItemView* RacingProtocolItemView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& row = node->AddComponent<RacingProtocolItemView>();
    row.nomenclature = WindowLayout::TextAt(*node, "nomenclature");
    row.desc = WindowLayout::TextAt(*node, "desc");
    row.award = WindowLayout::TextAt(*node, "award");
    row.failed = WindowLayout::Node(*node, "failed");
    row.removed = WindowLayout::Node(*node, "removed");
    row.succes = WindowLayout::Node(*node, "succes");
    row.work = WindowLayout::Node(*node, "work");
    row.icon = WindowLayout::Node(*node, "icon");
    row.button = WindowLayout::BasicButtonAt(*node, node->Name());
    return &row;
}

void RacingProtocolItemView::Init(std::shared_ptr<ActiveRacingTask> task)
{
    Task = std::move(task);
    // A null task is still stored, but the row then keeps whatever marks, icon and texts it had
    // before.
    if (Task == nullptr) {
        return;
    }
    WindowLayout::SetActive(work.Get(), Task->IsNormal());
    WindowLayout::SetActive(succes.Get(), Task->IsComplete());
    WindowLayout::SetActive(removed.Get(), Task->IsRemoved());
    WindowLayout::SetActive(failed.Get(), Task->IsFailed());
    if (icon) {
        Task->GetIcon(engine::RectTransform::Ensure(*icon));
    }
    WindowLayout::SetText(nomenclature, Task->GetNomenclature());
    // The number shown includes the bonus: an award of 100 with a bonus of 20 reads 120.
    WindowLayout::SetText(award, std::to_string(Task->Award + Task->GetBonus()));
}
