/*
 * A successful drop and a button click both end in RunAction, which calls OnSuccess as it is set
 * at that moment, so the action may be assigned or changed after Start.
 */
#include "UI/Production/DragItemWithTextAndAction.h"

#include "UI/General/DragItem.h"
#include "UI/General/ItemCountView.h"
#include "UI/Utils/Util.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void DragItemWithTextAndAction::SetActive(bool show)
{
    GetGameObject().SetActive(show);
    Util::SetActive(drag.Get(), show);
    Util::SetActive(icon.Get(), show);
    Util::SetActive(itemCountView.Get(), show);
    Util::SetActive(btn.Get(), show);
}

void DragItemWithTextAndAction::SetEnabled(bool enabled)
{
    // Stored even when the template slots are empty, so IsEnabled returns the last value asked
    // for.
    _enabled = enabled;
    if (engine::Button* button = btn.Get()) {
        button->SetInteractable(enabled);
    }
    if (DragItem* item = drag.Get()) {
        item->SetEnabled(enabled);
    }
    if (engine::Image* image = icon.Get()) {
        Utils::SetEnabled(&image->GetGameObject(), enabled, false);
    }
}

void DragItemWithTextAndAction::Start()
{
    // Either input may be missing from the template; the other still works alone.
    if (DragItem* item = drag.Get()) {
        _listeners.Add(item->dragSuccessEvent.Subscribe([this](DragItem&, DragItem&) { RunAction(); }));
    }
    if (engine::Button* button = btn.Get()) {
        _listeners.Add(button->OnClick().Subscribe([this](const engine::Unit&) { RunAction(); }));
    }
}

void DragItemWithTextAndAction::OnDestroy() { _listeners.Dispose(); }

void DragItemWithTextAndAction::RunAction() const
{
    // Calling an empty std::function throws, so a cell without an action ignores the input.
    if (OnSuccess) {
        OnSuccess();
    }
}
