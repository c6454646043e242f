// The repair window's fields found by name in its template ("Windows/RepairWindow"):
// the rows are the "element" nodes of the holders under "Elements", in order.

#include "UI/Screens/RepairWindow/RepairWindow.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/RepairWindow/RepairWindowElement.h"
#include "UI/Screens/RepairWindow/RepairWindowInfoPanel.h"
#include "UI/Screens/Train/TrainLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace {

// Null when the template has no such node. The window's code tests these handles before use, so a
// missing node drops one effect and not the whole window.
engine::RectTransform* RepairRect(const engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

// Uses the node's own group or adds one, so a template part needs no group of its own to be faded
// by AnimationStart.
engine::CanvasGroup* RepairFadeGroup(const engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* group = node->GetComponent<engine::CanvasGroup>();
    return group != nullptr ? group : &node->AddComponent<engine::CanvasGroup>();
}

} // namespace

// Runs from OnAwake, because SetData and AnimationStart in Init work on the handles bound here.
void RepairWindow::BindLayout()
{
    const engine::GameObject& root = GetGameObject();
    lockerName = TrainLayout::Text(root, "lockerName");
    maskIcon = RepairRect(root, "maskIcon");
    topPartStart = RepairRect(root, "topPartStart");
    topPartCanv = RepairFadeGroup(root, "topPartCanv");
    lockerDesc = TrainLayout::Text(root, "lockerDesc");
    finishText = TrainLayout::Text(root, "finishText");
    iconStart = RepairRect(root, "iconStart");
    leftTopPartCanv = RepairFadeGroup(root, "leftTopPartCanv");
    bottomPartStart = RepairRect(root, "bottomPartStart");
    for (engine::GameObject* holder : TrainLayout::Children(root, "Elements")) {
        if (engine::GameObject* row = holder->Find("element")) {
            // Attach has to come before GetComponent, which looks up the element just attached.
            // The position in Elements decides which needed item a row shows, so the order of the
            // holders is the order of the items.
            RepairWindowElement::Attach(*row);
            Elements.emplace_back(row->GetComponent<RepairWindowElement>());
        }
    }
    btnPart = RepairFadeGroup(root, "btnPart");
    btnFinish = TrainLayout::TextButton(root, "btnFinish");
    // Without the panel node infoPanel stays unset, and ShowInfoPanel then does nothing.
    if (engine::GameObject* panel = TrainLayout::Node(root, "infoPanel")) {
        infoPanel = &RepairWindowInfoPanel::Attach(*panel);
    }
    if (BasicButton* close = TrainLayout::PlainButton(root, "closeButton")) {
        // Closes without upgrading, unlike the repair button, which does both.
        close->onClick().Subscribe([this](const engine::Unit&) { Close(); });
    }
}
