/*
 * Turns a tap on a chest into the resolving of ClickPromise, at once when no time is left,
 * otherwise after the reward window has closed with a result. Subclasses supply the time, the
 * window and its outcome.
 */
#include "Map/MapObjects/BeagleChestBase.h"

#include "Utils/AnimationController/AbstractAnimationController.h"

#include <vector>

void BeagleChestBase::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
    CanMoveThroughOther = true;
}

void BeagleChestBase::OnClick()
{
    MapObject::OnClick();
    if (OpenTimeLeft() <= 0) {
        ResolveClick();
        return;
    }
    // A window closed without paying or an advert leaves the chest locked.
    OpenRewardWindow().Then(_alive.Wrap([this] {
        // The time is read again because it may have run out while the window was open.
        if (IsOpenedInWindow() || OpenTimeLeft() <= 0) {
            ResolveClick();
        }
    }));
}

engine::Promise<void> BeagleChestBase::SetAnim(const std::string& anim, bool loop)
{
    const engine::Handle<BeagleChestBase> self(this);
    // Content that never came has no animation to play either.
    return LoadContentPromise.Then(
        [self, anim, loop] {
            AbstractAnimationController* controller = self ? self->AnimationController.Get() : nullptr;
            return controller != nullptr ? controller->Play(anim, loop) : engine::Promise<void>::Resolved();
        },
        [](const std::exception_ptr&) { return engine::Promise<void>::Resolved(); });
}

void BeagleChestBase::ResolveClick()
{
    engine::Promise<void> opened = ClickPromise;
    // The fresh promise is put in place before the old one resolves, so a handler that runs inside
    // Resolve and chains on ClickPromise waits for the next tap, not the finished one.
    ClickPromise = engine::Promise<void>();
    if (opened.IsPending()) {
        opened.Resolve();
    }
}
