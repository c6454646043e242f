#pragma once
// The story island's backpack: a strip that slides up from the bottom of the
// HUD and lists the island items the player carries in this island's area,
// padded with empty cells to fill the strip. A press outside it closes it.

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class ScrollViewAdvanced;

class BackpackPanel : public engine::Component {
public:
    static constexpr float SLIDE_DISTANCE = 350.0f;
    static constexpr float SLIDE_DURATION = 0.3f;
    static constexpr float SCROLL_MARGIN = 50.0f;
    static constexpr float HIDE_DELAY = 0.1f;
    static constexpr const char* BACKPACK_TYPE = "storybackpack";
    static constexpr const char* BUYABLE_BACKPACK_TYPE = "storybuyablebackpack";
    static constexpr const char* OPEN_SOUND = "friends_close";
    static constexpr const char* CLOSE_SOUND = "friends_up_open";

    // True from the start of the opening slide to the end of the closing one.
    static inline engine::ReactiveProperty<bool> IsVisible{false};

    engine::Handle<ScrollViewAdvanced> ItemsScroll;
    engine::Handle<engine::RectTransform> outHideContent;
    engine::Handle<engine::Text> textBackpack;
    // The width of one cell of the strip, as its template gives it.
    float cellWidth = 100.0f;
    engine::Disposable HideObservable;
    engine::Tween ShowTween;

    void Init();
    void Show();
    void Hide();
    void RefreshLocale();

    // The items to list, with empty entries up to the strip's capacity.
    std::vector<std::shared_ptr<void>> ListItems(int capacity) const;
    int Capacity() const;

protected:
    void OnDestroy() override;

private:
    void Slide(float distance, std::function<void()> onEnd);
    void FillScroll();
    void WatchOutsidePress();
    static void PlaySound(const char* sound);

    engine::Disposable _localeSub;
};
