/*
 * Raises ShowHint on a click and, if that opened a hint, watches for presses outside its rect
 * until the hint is hidden.
 */
#include "UI/Hints/HintDisplayClick.h"

#include "UI/Hints/HintBase.h"
#include "UI/Utils/ObservableUtils.h"

#include "engine/scene/Camera.h"

void HintDisplayClick::OnPointerClick(engine::PointerEventData&)
{
    ShowHint.SetValue(true);
    HintBase* hint = Current();
    if (hint == nullptr) {
        return;
    }
    // A click while the hint is open replaces the watcher.
    _outsideWatcher.Dispose();
    _outsideWatcher = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
        hint->Rect(), engine::Camera::Main(), [this] { ShowHint.SetValue(false); });
}

void HintDisplayClick::OnHideHint()
{
    _outsideWatcher.Dispose();
    HintDisplayBase::OnHideHint();
}
