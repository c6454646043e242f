/*
 * Gives the party guests' bubbles their shared life: placement, a scale-in that waits for the
 * content, and a scale-out that ends in the base close. The derived class decides through
 * ContentLoadPromise when the bubble appears. Callbacks that run later hold handles and test them,
 * since the bubble may be gone by then.
 */
#include "UI/Floating/Party/GuestBubble.h"

#include "Map/MapObject.h"
#include "Static/Items/Item.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Party/PartyDressWindow.h"
#include "UI/Utils/TweenUtils.h"
#include "User/Offers/Party/GuestTask.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The colour family the dressing window gives the party's clothes.
constexpr std::string_view CLOTHES_KIND = "party";

} // namespace

engine::GameObject& GuestBubble::Init(::MapObject* obj, bool needScalingOnStart)
{
    engine::GameObject& bound = UiPanelBase::Init(obj, needScalingOnStart);
    engine::Handle<GuestBubble> self(this);
    engine::Handle<::MapObject> guest(obj);
    // Placement waits a frame, and either the bubble or the guest may be destroyed meanwhile.
    Utils::NextFrame().Then([self, guest] {
        if (self && guest) {
            FloatingCanvas::SetupTransformOnCollider(self->GetTransform(), guest->GetGameObject(), 1, 0);
        }
    });
    return bound;
}

engine::Promise<std::optional<engine::Sprite>> GuestBubble::LoadTaskIcon(engine::Image* image, const GuestTask& task)
{
    const std::string path = task.TaskIcon();
    if (path.empty()) {
        return engine::Promise<std::optional<engine::Sprite>>::Rejected(
            std::make_exception_ptr(std::runtime_error("the task has no icon")));
    }
    if (task.IsClothesTask()) {
        const std::string outfit = PartyDressWindow::GetBubbleText(task);
        return IconPlacer::LoadOrStandIn(image, path, IconStandIn::SpriteOf(CLOTHES_KIND, outfit, path));
    }
    return IconPlacer::LoadItemImage(image, *task.TaskItem());
}

void GuestBubble::OnStart()
{
    engine::Transform& transform = GetTransform();
    // Read before the scale is zeroed, or the scale-in would grow to nothing.
    _shownScale = transform.LocalScale();
    transform.SetLocalScale({});
    engine::Handle<GuestBubble> self(this);
    // A rejected promise is swallowed and the bubble stays at scale 0.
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
    // A repeated call during the scale-out starts no second tween.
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
    // Killing the tween also closes the bubble, so an interrupted scale-out can't leave it half
    // shrunk.
    TweenUtils::ScaleTo(GetTransform(), {}, FadeDuration).OnComplete(close).OnKill(close);
}

void GuestBubble::OnDestroy()
{
    // Set before the base teardown, so that a Close from here on skips the tween.
    _destroyed = true;
    UiPanelBase::OnDestroy();
}
