/*
 * Keeps a count of lit segments and animates from that count to a new one by chaining alpha fades.
 * Awake collects the segments in the order the search returns them, and that order is the filling
 * order. SetProgress stores the new count as soon as the fades are queued, so Value() gives the
 * goal while the bar is still moving.
 */
#include "UI/General/UpgradeBar.h"

#include "UI/Utils/ColorUtils.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <random>
#include <utility>

namespace {

void SetSegmentAlpha(engine::Image& image, float alpha) { ColorUtils::SetColor(image, {}, {}, {}, alpha); }

// The fade holds a handle, not a reference, so a segment destroyed midway reads as 0 and is no
// longer written to.
engine::Tween FadeSegment(engine::Handle<engine::Image> image, float alpha, float time)
{
    return engine::Tween::To([image] { return image ? image->GetColor().a : 0.0f; },
        [image](float value) {
            if (image) {
                SetSegmentAlpha(*image, value);
            }
        },
        alpha, time);
}

} // namespace

void UpgradeBar::Awake()
{
    // Inactive ones too: a bar woken as its window opens wakes before its segments are active.
    for (engine::Image* image : GetGameObject().GetComponentsInChildren<engine::Image>(true)) {
        // The search returns the bar's own picture too, and that one is not a segment.
        if (&image->GetGameObject() == &GetGameObject()) {
            continue;
        }
        image->GetGameObject().SetActive(true);
        SetSegmentAlpha(*image, 0);
        _images.emplace_back(image);
    }
}

void UpgradeBar::OnDestroy() { _tween.Kill(); }

engine::Promise<void> UpgradeBar::SetProgress(int value, float time)
{
    if (_images.empty()) {
        return engine::Promise<void>::Resolved();
    }
    // With 5 segments a value of 9 becomes 5 and -2 becomes 0, which keeps the indexes below in
    // range.
    const int goal = std::clamp(value, 0, static_cast<int>(_images.size()));
    _tween.Kill();
    // A killed run may leave a segment half faded, so the segments jump to the last goal before
    // the new fades start. If a run from 1 to 3 is cut short, segments 0 to 2 become opaque at
    // once.
    for (std::size_t i = 0; i < _images.size(); ++i) {
        if (_images[i]) {
            SetSegmentAlpha(*_images[i], static_cast<int>(i) < _value ? 1.0f : 0.0f);
        }
    }
    _tween = engine::Sequence::Create();
    // Emptying goes from the last lit segment back: from 4 to 1 fades segments 3, 2, 1, while from
    // 1 to 4 fades 1, 2, 3. The time is per segment, so three steps of 0.1 take 0.3 seconds.
    if (goal < _value) {
        for (int i = _value - 1; i >= goal; --i) {
            _tween.Append(FadeSegment(_images[static_cast<std::size_t>(i)], 0, time));
        }
    } else {
        for (int i = _value; i < goal; ++i) {
            _tween.Append(FadeSegment(_images[static_cast<std::size_t>(i)], 1, time));
        }
    }
    _value = goal;
    engine::Promise<void> done;
    _tween.SetLink(LifeToken()).OnComplete([done]() mutable { done.Resolve(); });
    return done;
}

void UpgradeBar::SetRandomProgress()
{
    if (_images.empty()) {
        return;
    }
    SetProgress(engine::Random::Index(static_cast<int>(_images.size())), 0.1f);
}
