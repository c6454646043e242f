#include "UI/Floating/Party/GuestBubble.h"

#include "Map/MapObject.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/Utils/TweenUtils.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"

#include <exception>

engine::GameObject& GuestBubble::Init(::MapObject* obj, bool needScalingOnStart)
{
    engine::GameObject& bound = UiPanelBase::Init(obj, needScalingOnStart);
    engine::Handle<GuestBubble> self(this);
    engine::Handle<::MapObject> guest(obj);
    Utils::NextFrame().Then([self, guest] {
        if (self && guest) {
            FloatingCanvas::SetupTransformOnCollider(self->GetTransform(), guest->GetGameObject(), 1, 0);
        }
    });
    return bound;
}

void GuestBubble::OnStart()
{
    engine::Transform& transform = GetTransform();
    _shownScale = transform.LocalScale();
    transform.SetLocalScale({});
    engine::Handle<GuestBubble> self(this);
    ContentLoadPromise()
        .Then([self] {
            if (self) {
                TweenUtils::ScaleTo(self->GetTransform(), self->_shownScale, self->FadeDuration);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void GuestBubble::Close()
{
    if (_destroyed || IsClosing()) {
        CloseNow();
        return;
    }
    if (_scalingOut) {
        return;
    }
    _scalingOut = true;
    engine::Handle<GuestBubble> self(this);
    const auto close = [self] {
        if (self) {
            self->CloseNow();
        }
    };
    TweenUtils::ScaleTo(GetTransform(), {}, FadeDuration).OnComplete(close).OnKill(close);
}

void GuestBubble::OnDestroy()
{
    _destroyed = true;
    UiPanelBase::OnDestroy();
}
