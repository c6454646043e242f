/*
 * Builds alpha fades out of tweens and returns each as a promise. Images share one tweened value
 * that is written into their colours, while objects get a tween per canvas group, joined in a
 * sequence. Targets are held through handles for the whole fade, so one destroyed midway is
 * skipped and the rest fade on.
 */
#include "Utils/AnimationController/AnimHelper.h"

#include "Utils/Utils.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <utility>

namespace {

using Images = std::vector<engine::Handle<engine::Image>>;

Images Hold(const std::vector<engine::Image*>& images)
{
    return Images(images.begin(), images.end());
}

// One linear tween of a value from `from` to `to`, handed to `apply` on every update.
engine::Promise<void> FadeValue(float from, float to, float time, std::function<void(float)> apply)
{
    // Getter and setter run after this function has returned, so the value they share lives on the
    // heap and both own it.
    auto value = std::make_shared<float>(from);
    auto tween = engine::Tween::To([value] { return *value; },
        [value, apply = std::move(apply)](float next) {
            *value = next;
            apply(next);
        },
        to, time);
    tween.SetEase(engine::Ease::Linear);
    return Utils::ToPromise(tween);
}

engine::Tween FadeGroup(engine::GameObject& object, float end, float time)
{
    auto* group = object.GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = &object.AddComponent<engine::CanvasGroup>();
    }
    engine::Handle<engine::CanvasGroup> held(group);
    // The start is read from the group itself, so one at 0.4 fades on from 0.4. The zero only
    // stands in once the group is gone.
    return engine::Tween::To([held] { return held ? held->Alpha() : 0.0f; },
        [held](float alpha) {
            if (held) {
                held->SetAlpha(alpha);
            }
        },
        end, time);
}

engine::Promise<void> FadeObjects(const std::vector<engine::GameObject*>& objects, float end, float time, std::function<void(engine::GameObject&)> onFaded)
{
    engine::Sequence sequence = engine::Sequence::Create();
    for (engine::GameObject* object : objects) {
        // Null entries and objects without a rect transform are left out, so `onFaded` never
        // switches them on or off.
        if (object == nullptr || object->GetComponent<engine::RectTransform>() == nullptr) {
            continue;
        }
        engine::Tween fade = FadeGroup(*object, end, time);
        if (onFaded) {
            engine::Handle<engine::GameObject> held(object);
            fade.OnComplete([held, onFaded] {
                if (held) {
                    onFaded(*held);
                }
            });
        }
        // Inserting at time 0 runs the fades side by side: three objects at 0.3 take 0.3, not 0.9.
        sequence.Insert(0, fade);
    }
    return Utils::ToPromise(sequence);
}

} // namespace

engine::Promise<void> AnimHelper::ShowAlphaArray(const std::vector<engine::Image*>& images, float time)
{
    return FadeValue(0, 1, time, [images = Hold(images)](float alpha) {
        for (const auto& image : images) {
            if (image) {
                engine::Color color = image->GetColor();
                // The alpha is set outright, so an image at 0.5 first drops to the start of the
                // fade and then ends at 1.
                color.a = alpha;
                image->SetColor(color);
            }
        }
    });
}

engine::Promise<void> AnimHelper::HideAlphaArray(const std::vector<engine::Image*>& images, float time)
{
    std::vector<std::pair<engine::Handle<engine::Image>, float>> faded;
    for (engine::Image* image : images) {
        // The opacity is noted now because the fade overwrites it. A null image gets 0 as a filler
        // and is skipped below.
        faded.emplace_back(image, image != nullptr ? image->GetColor().a : 0.0f);
    }
    return FadeValue(1, 0, time, [faded = std::move(faded)](float share) {
        for (const auto& [image, start] : faded) {
            if (image) {
                engine::Color color = image->GetColor();
                // An image that began at 0.8 has 0.4 when the share is 0.5.
                color.a = share * start;
                image->SetColor(color);
            }
        }
    });
}

engine::Promise<void> AnimHelper::ShowAlphaArray(const std::vector<engine::GameObject*>& objects, float time)
{
    return FadeObjects(objects, 1, time, nullptr);
}

engine::Promise<void> AnimHelper::HideAlphaArray(const std::vector<engine::GameObject*>& objects, float time, bool needDisable)
{
    return FadeObjects(objects, 0, time, [needDisable](engine::GameObject& object) { object.SetActive(!needDisable); });
}
