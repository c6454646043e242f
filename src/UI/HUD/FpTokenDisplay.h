#pragma once
// A farmer-pass token counter: normally hidden, it slides in while tokens of
// its kind fly to the HUD and slides out 1.5 s after the last one landed.

#include "UI/HUD/FpTokenDisplayType.h"
#include "UI/HUD/HudPopInCounter.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"

#include <memory>

namespace engine {
class Text;
} // namespace engine

class Item;
struct ItemCount;

class FpTokenDisplay : public HudPopInCounter {
public:
    static constexpr float MIN_SHOW_TIME = 0.5f;

    // Set on the template.
    engine::Handle<engine::Text> textField;
    FpTokenDisplayType type = FpTokenDisplayType::FPToken;
    bool needOnDropSubscribe = true;

    // Shows the counter for `time` seconds, at least half a second.
    void Show(float time);
    // Follows the kind's live count.
    void Init();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnValue(int value);
    void OnDropStart(const ItemCount& itemCount);
    void OnDropFinish(const ItemCount& itemCount);

    int lastValue = -1;
    std::shared_ptr<Item> displayedItem;
    std::shared_ptr<engine::ReactiveProperty<int>> intReactive;
    engine::Disposable _countDisposable;
    engine::Disposable _dropStart;
    engine::Disposable _dropFinish;
};
