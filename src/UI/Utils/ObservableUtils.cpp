/*
 * Builds watches that run an action on pointer, tap, availability or polled conditions, each
 * returned as a handle whose disposal ends it. The pointer watches poll the input every frame
 * through EveryFrameWhileBound and share the hit tests InsideAny and OverUiAndInside, while taps
 * and map objects listen to events. Rectangles are held as handles, so a destroyed one is noticed
 * instead of being touched. A watch bound to rectangles ends itself when one of them is destroyed;
 * one given an empty bound list runs until it is disposed.
 */
#include "UI/Utils/ObservableUtils.h"

#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapObject.h"
#include "UI/Utils/Util.h"
#include "Utils/Gestures/IPointerInput.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

namespace {

// A rectangle on a canvas is seen through that canvas's event camera: none for
// the overlay UI, whatever camera the caller names (as a rule the map's).
const engine::Camera* CameraOf(const engine::RectTransform& rect, const engine::Camera* given)
{
    const auto* canvas = rect.GetComponentInParent<engine::Canvas>();
    return canvas != nullptr ? canvas->EventCamera() : given;
}

// Also true for an empty list, so ClickOutside without rectangles never fires.
bool AllGone(const std::vector<engine::Handle<engine::RectTransform>>& rects)
{
    return std::none_of(rects.begin(), rects.end(), [](const auto& rect) { return rect.IsAlive(); });
}

// Tells when its scene object is enabled, and ends the watches bound to it with the object.
class MapObjectEnabledWatch : public engine::Component {
public:
    engine::Event<> Enabled;
    // Weak, so that the component does not keep a group alive after its holders have let go.
    std::vector<std::weak_ptr<engine::CompositeDisposable>> Bound;

protected:
    void OnEnable() override { Enabled.Invoke(); }
    void OnDestroy() override
    {
        for (const auto& weak : Bound) {
            if (auto group = weak.lock()) {
                group->Dispose();
            }
        }
        Bound.clear();
    }
};

} // namespace

std::shared_ptr<engine::CompositeDisposable> ObservableUtils::OnMapObjectAvailableUnavailable(
    MapObject& obj, std::function<void(bool)> actionIfActive)
{
    auto group = std::make_shared<engine::CompositeDisposable>();
    MapObjectUnderCloudComponent* cloud = obj.GetMapComponent<MapObjectUnderCloudComponent>();
    engine::Handle<MapObject> object(&obj);
    // Both triggers run this same check, which reads the object's present state rather than the
    // event's value. The action gets true only when the object is showed and no cloud component
    // holds it back, and false otherwise.
    auto check = [object, actionIfActive = std::move(actionIfActive)] {
        const MapObject* shown = object.Get();
        if (!actionIfActive || shown == nullptr) {
            return;
        }
        // Looked up each time: the clouds' component goes once they have cleared.
        const auto* clouds = shown->GetMapComponent<MapObjectUnderCloudComponent>();
        actionIfActive(shown->IsShowed() && (clouds == nullptr || clouds->IsAvailable.Value()));
    };
    engine::GameObject& sceneObject = obj.GetGameObject();
    // One watch component serves all calls for the same object; each call adds its own group to
    // it.
    auto* watch = sceneObject.GetComponent<MapObjectEnabledWatch>();
    if (watch == nullptr) {
        watch = &sceneObject.AddComponent<MapObjectEnabledWatch>();
    }
    watch->Bound.push_back(group);
    group->Add(watch->Enabled.Subscribe(check));
    // If the object has no cloud component at this point, only enabling it triggers the check.
    if (cloud != nullptr) {
        group->Add(cloud->IsAvailable.Subscribe([check](bool) { check(); }));
    }
    return group;
}

// Nulls are dropped, so the result may be shorter than the input or empty, and an empty list binds
// a watch to nothing.
ObservableUtils::Rects ObservableUtils::HandlesOf(const std::vector<engine::RectTransform*>& transforms)
{
    Rects rects;
    for (engine::RectTransform* rect : transforms) {
        if (rect != nullptr) {
            rects.emplace_back(rect);
        }
    }
    return rects;
}

bool ObservableUtils::InsideAny(const Rects& rects, const engine::Camera* cam)
{
    const engine::Vector2 pointer = Util::PointerScreenPosition();
    // A dead handle is passed over before its canvas is looked up, so it never counts as inside.
    return std::any_of(rects.begin(), rects.end(),
        [&](const auto& rect) { return rect && rect->ContainsScreenPoint(pointer, CameraOf(*rect, cam)); });
}

bool ObservableUtils::OverUiAndInside(const Rects& rects, const engine::Camera* cam)
{
    // The raycast first: a press not over any UI is outside whatever the rectangles.
    return Util::IsPointerOverUIObject() && InsideAny(rects, cam);
}

engine::Disposable ObservableUtils::EveryFrameWhileBound(Rects bound, std::function<void()> check)
{
    // The callback has to end its own subscription, which exists only once EveryFrame has
    // returned. Both sides therefore share a pointer that is filled in afterwards, and the handle
    // given to the caller disposes the same subscription.
    auto subscription = std::make_shared<engine::Disposable>();
    // Taken before the list is moved into the callback.
    const bool isBound = !bound.empty();
    *subscription = engine::FrameStreams::EveryFrame([bound = std::move(bound), isBound, check = std::move(check),
                                                          subscription] {
        // One destroyed rectangle is enough to end the watch, and the check is not run on that
        // frame.
        if (isBound && std::any_of(bound.begin(), bound.end(), [](const auto& rect) { return !rect.IsAlive(); })) {
            subscription->Dispose();
            return;
        }
        check();
    });
    return engine::Disposable([subscription] { subscription->Dispose(); });
}

engine::Disposable ObservableUtils::DoWhenClickedOutside(engine::RectTransform* t, engine::Camera* cam, Action a)
{
    Rects rect{engine::Handle<engine::RectTransform>(t)};
    return EveryFrameWhileBound({}, [rect, cam, a] {
        // The bound list is empty, so losing the rectangle does not end this watch: rect[0] merely
        // keeps the action silent until the caller disposes it.
        if (a && rect[0] && Util::Input().PrimaryButtonWentDown() && !InsideAny(rect, cam)) {
            a();
        }
    });
}

engine::Disposable ObservableUtils::DoWhenClickedOutside(
    std::vector<engine::RectTransform*> transforms, engine::Camera* cam, Action a)
{
    return EveryFrameWhileBound({}, [rects = HandlesOf(transforms), cam, a] {
        if (a && Util::Input().PrimaryButtonWentDown() && !InsideAny(rects, cam)) {
            a();
        }
    });
}

engine::Disposable ObservableUtils::DoWhenMouseUpOutside(engine::RectTransform* t, engine::Camera* cam, Action a)
{
    Rects rect{engine::Handle<engine::RectTransform>(t)};
    return EveryFrameWhileBound({}, [rect, cam, a] {
        // Only the place of the release counts; the press may have begun inside the rectangle.
        if (a && rect[0] && Util::Input().PrimaryButtonWentUp() && !InsideAny(rect, cam)) {
            a();
        }
    });
}

engine::Disposable ObservableUtils::DoWhenMouseUpOutsideSkipOne(engine::RectTransform* t, engine::Camera* cam, Action a)
{
    // The first release outside only sets this flag, and later ones run the action. It is shared
    // so that copies of the callback see the same state.
    auto skipped = std::make_shared<bool>(false);
    return DoWhenMouseUpOutside(t, cam, [skipped, a] {
        if (!*skipped) {
            *skipped = true;
        } else if (a) {
            a();
        }
    });
}

std::shared_ptr<engine::CompositeDisposable> ObservableUtils::OnTapAsObservable(
    engine::Image& o, Action action, float threshold)
{
    auto group = std::make_shared<engine::CompositeDisposable>();
    engine::GameObject& object = o.GetGameObject();
    engine::PointerEventTrigger* trigger = object.GetComponent<engine::PointerEventTrigger>();
    if (trigger == nullptr) {
        trigger = &object.AddComponent<engine::PointerEventTrigger>();
    }
    engine::Handle<engine::PointerEventTrigger> events(trigger);
    auto release = std::make_shared<engine::Disposable>();
    // The group owns the subscription that holds this callback, so a strong pointer in it would
    // form a cycle and keep the group alive.
    std::weak_ptr<engine::CompositeDisposable> weakGroup = group;
    group->Add(trigger->OnPointerDownStream().Subscribe([=](const engine::PointerEventData&) {
        const double tapTime = engine::Time::UnscaledNow();
        // Drops the release listener left over from an earlier press, so one press cannot be
        // answered twice.
        release->Dispose();
        auto owner = weakGroup.lock();
        if (!events || !owner) {
            return;
        }
        *release = events->OnPointerUpStream().Subscribe([=](const engine::PointerEventData&) {
            // With a threshold of 0.3, a press at 10.0 released at 10.2 is a tap; released at 10.5
            // it is not. The listener then stays until the next press drops it, but it can no
            // longer fire, as the elapsed time only grows. Unscaled time keeps the limit
            // independent of the game's time scale.
            if (engine::Time::UnscaledNow() - tapTime > threshold + engine::Time::Tolerance) {
                return;
            }
            if (action) {
                action();
            }
            release->Dispose();
        });
        // Disposing the group between press and release thus cancels the pending tap as well.
        owner->Add(*release);
    }));
    return group;
}

engine::Disposable ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
    engine::RectTransform* t, engine::Camera* cam, Action a)
{
    Rects rect{engine::Handle<engine::RectTransform>(t)};
    // Unlike in DoWhenClickedOutside, a press within the rectangle still runs the action when no
    // UI lies under the pointer. The watch also ends with the rectangle.
    return EveryFrameWhileBound(rect, [rect, cam, a] {
        if (a && Util::Input().PrimaryButtonWentDown() && !OverUiAndInside(rect, cam)) {
            a();
        }
    });
}

engine::Disposable ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
    std::vector<engine::RectTransform*> t, engine::RectTransform* mainTransform, engine::Camera* cam, Action a)
{
    // The lifetime follows mainTransform alone; rectangles in t may be destroyed without ending
    // the watch, and then simply stop counting as inside.
    return EveryFrameWhileBound(Rects{engine::Handle<engine::RectTransform>(mainTransform)},
        [rects = HandlesOf(t), cam, a] {
            if (a && Util::Input().PrimaryButtonWentDown() && !OverUiAndInside(rects, cam)) {
                a();
            }
        });
}

engine::Disposable ObservableUtils::DoWhenMouseClickOutsideOfRectOrNotOverUI(
    engine::RectTransform* t, engine::Camera* cam, std::function<void(float)> a)
{
    Rects rect{engine::Handle<engine::RectTransform>(t)};
    return ClickOutside(rect, rect, cam, std::move(a));
}

engine::Disposable ObservableUtils::DoWhenMouseClickOutsideOfRectOrNotOverUI(
    std::vector<engine::RectTransform*> t, engine::Camera* cam, std::function<void(float)> a)
{
    Rects rects = HandlesOf(t);
    // Bound to the whole list, so the first rectangle destroyed ends the watch even if others
    // remain.
    return ClickOutside(rects, rects, cam, std::move(a));
}

engine::Disposable ObservableUtils::ClickOutside(
    Rects rects, Rects bound, engine::Camera* cam, std::function<void(float)> a)
{
    // Carries the press position from the frame of the press to the frame of the release.
    auto start = std::make_shared<engine::Vector2>();
    return EveryFrameWhileBound(std::move(bound), [rects, cam, a, start] {
        const IPointerInput& input = Util::Input();
        // Handled before the release, so a press and release within one frame measure from the new
        // position and not from the previous click.
        if (input.PrimaryButtonWentDown()) {
            *start = Util::PointerScreenPosition();
        }
        if (!input.PrimaryButtonWentUp() || AllGone(rects)) {
            return;
        }
        const float distance = engine::Vector2::Distance(*start, Util::PointerScreenPosition());
        // A press at (100, 100) released at (103, 104) has moved 5, and the action receives that
        // distance if it is below CLICK_DISTANCE; a longer move is taken as a drag and ignored.
        // Inside or outside is judged where the pointer was released.
        if (!OverUiAndInside(rects, cam) && distance < CLICK_DISTANCE && a) {
            a(distance);
        }
    });
}

// Polls canDoFunc every frame until it first returns true, then runs the action once. canDoFunc
// must hold a callable, while the action may be empty; disposing the returned handle earlier
// cancels the wait.
engine::Disposable ObservableUtils::TryEachFrame(std::function<bool()> canDoFunc, Action onCanDoAction)
{
    auto subscription = std::make_shared<engine::Disposable>();
    *subscription = engine::FrameStreams::EveryFrame(
        [canDoFunc = std::move(canDoFunc), onCanDoAction = std::move(onCanDoAction),
            subscription] {
            if (!canDoFunc()) {
                return;
            }
            // Ended before the action runs, so the condition is not polled again whatever the
            // action does.
            subscription->Dispose();
            if (onCanDoAction) {
                onCanDoAction();
            }
        });
    return engine::Disposable([subscription] { subscription->Dispose(); });
}
