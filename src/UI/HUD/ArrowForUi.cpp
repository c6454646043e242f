/*
 * Places a hand under a UI parent and switches it off on a press or after a time. Both triggers
 * live in one group of subscriptions and end in Disable; switching the node off then leads through
 * OnDisable to Finish, which clears the group and schedules the owner's action. Init empties that
 * group, so the triggers have to be set after it.
 */
#include "UI/HUD/ArrowForUi.h"

#include "UI/Utils/Util.h"
#include "Utils/Gestures/IPointerInput.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Waits.h"
#include "engine/ui/RectTransform.h"

void ArrowForUi::Init(engine::GameObject* initialParent, engine::GameObject* actualParent, std::function<void()> onDisable)
{
    disableAction = std::move(onDisable);
    GetGameObject().SetActive(true);
    if (actualParent != nullptr && GetGameObject().GetComponent<engine::RectTransform>() != nullptr) {
        engine::GameObject* first = initialParent != nullptr ? initialParent : actualParent;
        // The zero local position puts the hand at the starting parent's origin; the move a frame
        // later keeps its world position. Without a starting parent it goes straight to the real
        // one and stays there.
        GetGameObject().SetParent(first, false);
        GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
        if (initialParent != nullptr) {
            engine::Handle<ArrowForUi> self(this);
            engine::Handle<engine::GameObject> target(actualParent);
            engine::Waits::NextFrame().Done([self, target] {
                if (self && target) {
                    self->GetGameObject().SetParent(target.Get(), true);
                }
            });
        }
    }
    observable.Clear();
}

void ArrowForUi::SetDisableOnClick()
{
    observable.Add(engine::FrameStreams::EveryFrame([this] {
        if (Util::Input().PrimaryButtonWentDown()) {
            Disable();
        }
    }));
}

void ArrowForUi::SetDisableDelay(float delaySeconds)
{
    engine::Handle<ArrowForUi> self(this);
    // An empty disposable serves as the cancel mark: clearing the group disposes it, and a wait
    // that still ends then does nothing.
    engine::Disposable delay([self] {});
    observable.Add(delay);
    engine::Waits::Seconds(delaySeconds).Done([self, delay] {
        if (self && !delay.IsDisposed()) {
            self->Disable();
        }
    });
}

void ArrowForUi::Disable()
{
    if (GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(false);
        observable.Clear();
    }
}

void ArrowForUi::Finish()
{
    observable.Clear();
    if (disableAction) {
        // Unscaled time keeps the delay the same when game time is slowed or paused.
        engine::Waits::UnscaledSeconds(DISABLE_ACTION_DELAY).Done(disableAction);
    }
}
