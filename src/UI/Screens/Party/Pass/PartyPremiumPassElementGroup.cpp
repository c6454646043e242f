/*
 * Ties a pass line's template to its two cells and fills it from the data of one line. Attach adds
 * the components to the root once; SetData can then be called repeatedly and passes the same data
 * object to both cells, so a change of its premium flag reaches them both. The progress marks are
 * worked out here from the stars held and the values of two neighbouring buoys.
 */
#include "UI/Screens/Party/Pass/PartyPremiumPassElementGroup.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Party/Guests/PartyGuestBar.h"
#include "UI/Screens/Party/Pass/PartyPassElementGroupData.h"
#include "UI/Screens/Party/Pass/PartyPremiumPassElement.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

PartyPremiumPassElement* AttachPassCell(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& cell = node->AddComponent<PartyPremiumPassElement>();
    cell.itemCountView = &TrainLayout::Cell(*node);
    cell.button = WindowLayout::ButtonAt(*node, "button");
    cell.pool = WindowLayout::Node(*node, "pool");
    cell.lockImg = WindowLayout::Node(*node, "lockImg");
    cell.galkaImg = WindowLayout::Node(*node, "galkaImg");
    cell.hintTarget = WindowLayout::Node(*node, "hintTarget");
    if (engine::GameObject* area = WindowLayout::Node(*node, "entityRect")) {
        cell.entityRect = &engine::RectTransform::Ensure(*area);
    }
    return &cell;
}

} // namespace

void PartyPremiumPassElementGroup::Attach(engine::GameObject& root)
{
    auto& line = root.AddComponent<PartyPremiumPassElementGroup>();
    line.premiumElement = AttachPassCell(WindowLayout::Node(root, "premiumElement"));
    line.normalElement = AttachPassCell(WindowLayout::Node(root, "normalElement"));
    line.buoyCountText = WindowLayout::TextAt(root, "buoyCountText");
    line.buoyRope = WindowLayout::Node(root, "buoyRope");
    if (engine::GameObject* marks = WindowLayout::Node(root, "flagProgress")) {
        auto& bar = marks->AddComponent<PartyGuestBar>();
        bar.elements = marks->Children();
        line.flagProgress = &bar;
    }
}

// The cast is unchecked, so the data must really be a PartyPassElementGroupData. Null is stored,
// but the line keeps its last look.
void PartyPremiumPassElementGroup::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    if (data == nullptr) {
        return;
    }
    const auto line = std::static_pointer_cast<PartyPassElementGroupData>(data);
    WindowLayout::SetText(buoyCountText, std::to_string(line->BuoyValue));
    WindowLayout::SetActive(buoyRope, line->IsRopeNeed);
    if (premiumElement.Get() != nullptr) {
        premiumElement->Init(line, true);
    }
    if (normalElement.Get() != nullptr) {
        normalElement->Init(line, false);
    }
    UpdateProgress(*line);
}

void PartyPremiumPassElementGroup::UpdateProgress(const PartyPassElementGroupData& data)
{
    PartyGuestBar* bar = flagProgress.Get();
    if (bar == nullptr) {
        return;
    }
    // Without a rope the marks stay at 0 and NextBuoyValue is not used.
    if (!data.IsRopeNeed || data.StarsCount <= data.BuoyValue) {
        bar->Init(0);
    } else if (data.StarsCount < data.NextBuoyValue) {
        // Here StarsCount lies strictly between the two buoys, so the divisor is above zero. With
        // buoys at 10 and 30 and 15 stars this passes 5 / 20 = 0.25.
        bar->Init(static_cast<float>(data.StarsCount - data.BuoyValue) / static_cast<float>(data.NextBuoyValue - data.BuoyValue));
    } else {
        bar->Init(bar->Count());
    }
}

// Redraws the cells only; the progress marks change through SetData.
void PartyPremiumPassElementGroup::UpdateVisual()
{
    for (const auto& cell : {premiumElement, normalElement}) {
        if (cell.Get() != nullptr) {
            cell->UpdateVisual();
        }
    }
}

// Points at the free cell's button, which is returned even while UpdateVisual keeps it hidden.
ButtonText* PartyPremiumPassElementGroup::TutorBtnTarget() const
{
    return normalElement.Get() != nullptr ? normalElement->TutorTarget() : nullptr;
}
