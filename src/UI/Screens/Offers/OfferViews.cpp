/*
 * Holds the small node helpers the offer windows share, for finding, writing, laying out, hinting
 * and counting down. They keep no state of their own and work on what the caller passes in. Those
 * taking a text or component pointer accept null, so a template may lack a node.
 */
#include "UI/Screens/Offers/OfferViews.h"

#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayBase.h"
#include "UI/Hints/ItemDescriptionHintBubble.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <utility>

namespace {

// Turns off both the sizing and the stretching of children, so the group only places the cells and
// each keeps its own width and height.
void KeepCellSizes(engine::HorizontalOrVerticalLayoutGroup& line, float spacing)
{
    line.SetSpacing(spacing);
    line.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    line.SetChildControlWidth(false);
    line.SetChildControlHeight(false);
    line.SetChildForceExpandWidth(false);
    line.SetChildForceExpandHeight(false);
}

} // namespace

engine::RectTransform* OfferViews::Rect(const engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    // Ensure is called only on a node that was found, so a missing name ends in null.
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

void OfferViews::SetText(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

void OfferViews::Line(engine::GameObject& container, bool vertical, float spacing)
{
    // The check is on the shared base class, so an existing row or column is kept whatever
    // direction is asked for, and a repeated call adds no second group.
    if (container.GetComponent<engine::HorizontalOrVerticalLayoutGroup>() != nullptr) {
        return;
    }
    if (vertical) {
        KeepCellSizes(container.AddComponent<engine::VerticalLayoutGroup>(), spacing);
    } else {
        KeepCellSizes(container.AddComponent<engine::HorizontalLayoutGroup>(), spacing);
    }
}

void OfferViews::SetActive(const engine::Component* component, bool active)
{
    if (component != nullptr) {
        component->GetGameObject().SetActive(active);
    }
}

void OfferViews::AttachItemCell(engine::GameObject& root) { TrainLayout::Cell(root); }

void OfferViews::ItemDescriptionHint(engine::GameObject& view, std::shared_ptr<Item> item, bool below)
{
    // Halved as a whole number: a view 101 high gives 50. Below, the bubble's top edge (pivot 1)
    // sits at -50; above, its bottom edge (pivot 0) sits at +50.
    const int halfHeight = static_cast<int>(engine::RectTransform::Ensure(view).Size().y) / 2;
    HintBuilder::SetupOnMouseEnterOrDownHint<ItemDescriptionHintBubble>(
        view, [item = std::move(item)](ItemDescriptionHintBubble& hint) { hint.SetData(item); })
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, below ? 1.0f : 0.0f)
        .SetStaticOffset(0, static_cast<float>(below ? -halfHeight : halfHeight));
}

void OfferViews::TickTimeLeft(AbstractWindow& window, const UserOffer& offer, engine::Text* timerText, engine::Disposable& timer)
{
    // The text is written before the check, so the last value is shown even on the tick that
    // closes the window.
    SetText(timerText, offer.TimeLeftString());
    if (offer.TimeLeft() < 1 && !window.WasClose()) {
        timer.Dispose();
        window.Close();
    }
}
