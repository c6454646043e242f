/*
 * Shows an icon bubble that runs a replaceable action on click, grows in when it is shown and can
 * bob up and down. Init comes first, as it clears the action and hides the icon; the action and
 * the sprite are set afterwards. The grow-in scale is remembered at start and the jump settings on
 * request, so that enabling the bubble again can replay both.
 */
#include "UI/ConcretePanels/BubbleIcon.h"

#include "Map/MapObjectPanels.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/IconPlacer.h"
#include "UI/Utils/TweenUtils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

engine::GameObject& BubbleIcon::Init(::MapObject* obj)
{
    ConcreteUiPanel::Init(obj);
    _click.Dispose();
    if (BasicButton* button = btn.Get()) {
        button->onClick().Clear();
        // The action is looked up at click time, so it can be set or replaced after this
        // subscription; with none set a click does nothing.
        _click = button->onClick().Subscribe([this](const engine::Unit&) {
            if (CallbackAction()) {
                CallbackAction()();
            }
        });
    }
    SetCallbackAction(nullptr);
    SetIconVisible(false);
    return GetGameObject();
}

void BubbleIcon::SetIconVisible(bool visible)
{
    if (engine::Image* image = icon.Get()) {
        // Only the alpha changes, which keeps the image's tint and leaves its object active.
        engine::Color color = image->GetColor();
        color.a = visible ? 1.0f : 0.0f;
        image->SetColor(color);
    }
}

void BubbleIcon::SetSprite(std::optional<engine::Sprite> sprite, bool visible)
{
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(std::move(sprite));
    }
    SetIconVisible(visible);
}

void BubbleIcon::SetJumpingAnimation(float halfTime, float height)
{
    if (anim.IsActive() || !innerContent) {
        return;
    }
    _jumpHalfTime = halfTime;
    _jumpHeight = height;
    // The resting height is taken before the motion starts, so later restarts do not mistake a
    // mid-jump height for it.
    _jumpBase = innerContent->LocalPosition().y;
    // A hidden bubble only stores the settings; OnEnable starts the jump from them.
    if (IsActiveAndEnabled()) {
        StartJump();
    }
}

BubbleIcon* BubbleIcon::SpawnOkPanel(::MapObject& obj, std::function<void()> onClick)
{
    auto* bubble = dynamic_cast<BubbleIcon*>(MapObjectPanels::Instance().SpawnConcretePanel(
        obj, ConcretePanelType::BubbleIcon, FloatingPanelsManager::CONCRETE_HEIGHT));
    if (bubble == nullptr) {
        return nullptr;
    }
    bubble->SetCallbackAction(std::move(onClick));
    if (bubble->icon) {
        // The load may finish after the bubble is gone, so the callback holds a handle and checks
        // it.
        engine::Handle<BubbleIcon> self(bubble);
        IconPlacer::LoadFromAssets(bubble->icon.Get(), std::string(OK_ICON))
            .Done(
                // Without the tick's art the template's own tick shows.
                [self](const std::optional<engine::Sprite>&) {
                    if (BubbleIcon* shown = self.Get()) {
                        shown->SetIconVisible(true);
                    }
                },
                [](const std::exception_ptr&) {});
    }
    return bubble;
}

void BubbleIcon::OnStart()
{
    if (innerContentCanvasGroup) {
        // The full scale must be read before the first grow-in changes it. Until it is set
        // OnEnable skips the grow-in, so the first one runs from here.
        _endScale = innerContentCanvasGroup->GetTransform().LocalScale();
        Appear();
    }
}

void BubbleIcon::OnEnable()
{
    if (_jumpHalfTime > 0.0f) {
        StartJump();
    }
    if (_endScale) {
        Appear();
    }
}

void BubbleIcon::OnDisable()
{
    anim.Pause();
}

void BubbleIcon::OnDestroy()
{
    ConcreteUiPanel::OnDestroy();
    _click.Dispose();
    anim.Kill();
    _lastSequence.Kill();
}

void BubbleIcon::Appear()
{
    if (engine::CanvasGroup* group = innerContentCanvasGroup.Get()) {
        _lastSequence.Kill();
        _lastSequence = TweenUtils::AddAppearAnimation(*group, *_endScale, APPEAR_TIME, engine::Ease::OutCubic);
    }
}

// From the start each time: the content goes back to its resting height first.
void BubbleIcon::StartJump()
{
    engine::RectTransform* content = innerContent.Get();
    if (content == nullptr) {
        return;
    }
    anim.Kill();
    engine::Vector3 rest = content->LocalPosition();
    rest.y = _jumpBase;
    content->SetLocalPosition(rest);
    auto height = [content] { return content->LocalPosition().y; };
    auto setHeight = [content](float y) {
        engine::Vector3 at = content->LocalPosition();
        at.y = y;
        content->SetLocalPosition(at);
    };
    // With a base of 10, a height of 20 and a half time of 0.3, the content rises to 30 and is
    // back at 10 after 0.6 seconds, then repeats.
    engine::Tween up = engine::Tween::To(height, setHeight, _jumpBase + _jumpHeight, _jumpHalfTime);
    engine::Tween down = engine::Tween::To(height, setHeight, _jumpBase, _jumpHalfTime);
    up.SetEase(engine::Ease::InOutCubic);
    down.SetEase(engine::Ease::InOutCubic);
    anim = engine::Sequence::Create().Append(up).Append(down);
    anim.SetLoops(-1).SetLink(GetGameObject().LifeToken());
}
