#pragma once
// Pointer input as subscriptions: an action when the player presses, releases
// or clicks outside a UI rectangle (or anywhere not over the UI), when an
// element is tapped briefly, or once a condition first holds. Each returns its
// subscription; disposing it stops it. A subscription bound to an element ends
// by itself on the first frame after the element is destroyed. Main thread
// only; the per-frame checks need a current engine::Application.

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
} // namespace engine

class MapObject;

class ObservableUtils {
public:
    ObservableUtils() = delete;
    using Action = std::function<void()>;
    // A release this far (in pixels) from its press is a drag, not a click.
    static constexpr float CLICK_DISTANCE = 10.0f;

    // On a press outside the live rectangle (or outside all of them).
    static engine::Disposable DoWhenClickedOutside(engine::RectTransform* t, engine::Camera* cam, Action a);
    static engine::Disposable DoWhenClickedOutside(
        std::vector<engine::RectTransform*> transforms, engine::Camera* cam, Action a);
    // On a release outside the live rectangle; the SkipOne form ignores the first.
    static engine::Disposable DoWhenMouseUpOutside(engine::RectTransform* t, engine::Camera* cam, Action a);
    static engine::Disposable DoWhenMouseUpOutsideSkipOne(engine::RectTransform* t, engine::Camera* cam, Action a);
    // A press on the element released within `threshold` seconds of real time.
    static std::shared_ptr<engine::CompositeDisposable> OnTapAsObservable(
        engine::Image& o, Action action, float threshold = 0.5f);
    // On a press unless it is over the UI and inside the rectangle (or one of them).
    static engine::Disposable DoWhenMouseDownOutsideOfRectOrNotOverUI(
        engine::RectTransform* t, engine::Camera* cam, Action a);
    static engine::Disposable DoWhenMouseDownOutsideOfRectOrNotOverUI(std::vector<engine::RectTransform*> t,
        engine::RectTransform* mainTransform, engine::Camera* cam, Action a);
    // A short click (under CLICK_DISTANCE) unless over the UI and inside; the
    // action gets the press-to-release distance.
    static engine::Disposable DoWhenMouseClickOutsideOfRectOrNotOverUI(
        engine::RectTransform* t, engine::Camera* cam, std::function<void(float)> a);
    static engine::Disposable DoWhenMouseClickOutsideOfRectOrNotOverUI(
        std::vector<engine::RectTransform*> t, engine::Camera* cam, std::function<void(float)> a);
    // Whether the map object is shown and out of the clouds: told each time its
    // scene object is enabled and each time its under-cloud state changes (at
    // once when it has one). Ends with the map object.
    static std::shared_ptr<engine::CompositeDisposable> OnMapObjectAvailableUnavailable(
        MapObject& obj, std::function<void(bool)> actionIfActive);
    // From the next frame on, once per frame, until the condition first holds:
    // then the action runs once and the subscription ends.
    static engine::Disposable TryEachFrame(std::function<bool()> canDoFunc, Action onCanDoAction);
    template <typename T>
    static engine::Disposable TryGetEachFrame(
        std::function<std::pair<bool, T>()> canDoFunc, std::function<void(T)> onCanDoAction)
    {
        auto value = std::make_shared<T>();
        return TryEachFrame(
            [canDoFunc = std::move(canDoFunc), value] {
                auto [ready, got] = canDoFunc();
                *value = std::move(got);
                return ready;
            },
            [onCanDoAction = std::move(onCanDoAction), value] {
                if (onCanDoAction) {
                    onCanDoAction(*value);
                }
            });
    }

private:
    using Rects = std::vector<engine::Handle<engine::RectTransform>>;
    static Rects HandlesOf(const std::vector<engine::RectTransform*>& transforms);
    static bool InsideAny(const Rects& rects, const engine::Camera* cam);
    static bool OverUiAndInside(const Rects& rects, const engine::Camera* cam);
    // Calls `check` every frame until disposed or, when bound, until a bound
    // rectangle is gone.
    static engine::Disposable EveryFrameWhileBound(Rects bound, std::function<void()> check);
    static engine::Disposable ClickOutside(Rects rects, Rects bound, engine::Camera* cam, std::function<void(float)> a);
};
