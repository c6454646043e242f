#pragma once
// The bar of invited friends in both invite windows: it starts empty, its
// label follows every change, a new maximum raises the change with 0, and it
// moves to the invited count over a second.

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Slider;
class Text;
} // namespace engine

class OfferInviteFriendsProgress {
public:
    static constexpr float PROGRESS_TIME = 1.0f;

    using Label = std::function<std::string(const std::string& counts)>;

    OfferInviteFriendsProgress() = delete;

    // The label gets "value/maximum"; the subscription goes into `subscriptions`.
    static void Draw(engine::Slider& bar, engine::Text* count, Label label, float need,
        engine::CompositeDisposable& subscriptions);
    static void SetMax(engine::Slider& bar, float value);
    static engine::Tween Move(engine::Slider& bar, float value, float time, std::weak_ptr<const void> owner);
    // Each rounded to the nearest whole number, halves to even.
    static std::string Counts(const engine::Slider& bar);
};
