/*
 * Sets up two optional buttons and plays an appear animation on the inner content. Init wires both
 * sides through InitSide, and _clicks holds their subscriptions until the next Init or
 * destruction.
 */
#include "UI/ConcretePanels/BubbleOptions.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Utils/TweenUtils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void BubbleOptions::Init(
    bool needLeft, std::function<void()> onLeftClick, bool needRight, std::function<void()> onRightClick)
{
    _clicks.Clear();
    InitSide(ButtonLeft.Get(), needLeft, std::move(onLeftClick));
    InitSide(ButtonRight.Get(), needRight, std::move(onRightClick));
}

void BubbleOptions::SetLeftEnough(bool enough)
{
    SetGreenColor(ItemLeft.Get(), enough);
    if (engine::GameObject* lens = LensLeft.Get()) {
        lens->SetActive(!enough);
    }
}

void BubbleOptions::OnStart()
{
    if (engine::CanvasGroup* group = innerContentCanvasGroup.Get()) {
        // The template's scale is the size to grow to, so it is read before the animation starts.
        _endScale = group->GetTransform().LocalScale();
        _lastSequence.Kill();
        _lastSequence = TweenUtils::AddAppearAnimation(*group, *_endScale, APPEAR_TIME, engine::Ease::OutCubic);
    }
}

void BubbleOptions::OnDestroy()
{
    _clicks.Dispose();
    _lastSequence.Kill();
    ConcreteUiPanel::OnDestroy();
}

void BubbleOptions::InitSide(BasicButton* button, bool need, std::function<void()> onClick)
{
    if (button == nullptr) {
        return;
    }
    button->GetGameObject().SetActive(need);
    // A side that is not needed is hidden and its action dropped; a later Init can bring it back.
    if (!need) {
        return;
    }
    // Clear removes the button's other handlers too, leaving onClick as its one action.
    button->onClick().Clear();
    _clicks.Add(button->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) {
        if (onClick) {
            onClick();
        }
    }));
}
