/*
 * Measures the text to decide whether it needs collapsing at all. The enabled state of the text's
 * layout element is the collapsed flag, so no second flag has to be kept in step. Init picks the
 * first state, the two buttons switch it, and a switch then refreshes the buttons and the layout.
 */
#include "UI/Screens/Chat/MessageComponentSize.h"

#include "UI/ControlElements/BasicButton.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// text, minBtn and maxBtn are read here, so they have to be set before this runs; an empty one is
// skipped.
void MessageComponentSize::Awake()
{
    rect = &engine::RectTransform::Ensure(GetGameObject());
    if (engine::Text* label = text.Get()) {
        layoutElement = label->GetComponent<engine::LayoutElement>();
    }
    if (BasicButton* shrink = minBtn.Get()) {
        _clicks.Add(shrink->onClick().Subscribe([this](engine::Unit) { OnMinBtnClick(); }));
    }
    if (BasicButton* grow = maxBtn.Get()) {
        _clicks.Add(grow->onClick().Subscribe([this](engine::Unit) { OnMaxBtnClick(); }));
    }
}

float MessageComponentSize::TextHeight() const
{
    const engine::Text* label = text.Get();
    return label != nullptr ? label->PreferredHeight() : 0.0f;
}

bool MessageComponentSize::Collapsed() const
{
    const engine::LayoutElement* element = layoutElement.Get();
    return element != nullptr && element->Enabled();
}

// Call it once the text is filled in, since its height decides. A height of 40 counts as small and
// just hides the buttons; at 41 the text starts collapsed, with maxBtn showing.
void MessageComponentSize::Init()
{
    if (SmallText()) {
        UpdateButtonsView();
    } else {
        OnMinBtnClick();
    }
}

void MessageComponentSize::OnMinBtnClick()
{
    if (engine::LayoutElement* element = layoutElement.Get()) {
        element->SetEnabled(true);
    }
    // The element has to change first, because the buttons are chosen from Collapsed().
    UpdateButtonsView();
    Rebuild();
}

void MessageComponentSize::OnMaxBtnClick()
{
    if (engine::LayoutElement* element = layoutElement.Get()) {
        element->SetEnabled(false);
    }
    UpdateButtonsView();
    Rebuild();
}

void MessageComponentSize::UpdateButtonsView()
{
    const bool small = SmallText();
    if (engine::GameObject* container = btnContainer.Get()) {
        container->SetActive(!small);
    }
    if (small) {
        return;
    }
    const bool collapsed = Collapsed();
    if (BasicButton* shrink = minBtn.Get()) {
        shrink->GetGameObject().SetActive(!collapsed);
    }
    if (BasicButton* grow = maxBtn.Get()) {
        grow->GetGameObject().SetActive(collapsed);
    }
}

void MessageComponentSize::Rebuild()
{
    if (engine::RectTransform* own = rect.Get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
    }
}
