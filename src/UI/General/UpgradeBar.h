#pragma once
// A segmented bar: the pictures below it are its segments, filled one after
// another with short fades.

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
}

class UpgradeBar : public engine::Component {
public:
    std::shared_ptr<void> Data;

    void Init(std::shared_ptr<void> data = nullptr) { Data = std::move(data); }
    // Fades segments in or out, one after the other, up to `value` held inside
    // 0 .. segment count; resolved when the last fade ends.
    engine::Promise<void> SetProgress(int value, float time = 0.1f);
    void SetRandomProgress();

    int Value() const { return _value; }
    const std::vector<engine::Handle<engine::Image>>& Segments() const { return _images; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Handle<engine::Image>> _images;
    int _value = 0;
    engine::Sequence _tween;
};
