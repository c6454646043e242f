#pragma once
// The main page of the sixth meta event's window: one animated reward figure
// per task on a snapping strip, a progress bar, a bubble over the current
// figure naming the island to play, a go-to button, a hint on the rewards and
// an alarm mark while a reward waits. It also plays the stage advance when a
// task's island is done.

#include "UI/Screens/Offers/Meta6/Meta6WindowPage.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class PageScroller;
class SkeletonGraphic;
class Text;
} // namespace engine
class BasicButton;

class Meta6WindowPageMain : public Meta6WindowPage {
public:
    static constexpr const char* ANIM_PREF = "st_";
    static constexpr const char* LOCK_KEY = "meta6_window";
    // A figure's panel on the strip, and the skeletons of the figure and the bar.
    static constexpr const char* FIGURE_PATH = "Windows/Meta6/Meta6Figure";
    static constexpr const char* FIGURE_SKELETON = "Windows/Meta6/Meta6Figure.skeleton.json";
    static constexpr const char* PROGRESS_SKELETON = "Windows/Meta6/Meta6Progress.skeleton.json";
    static constexpr float MOVE_PAUSE_SECONDS = 1.0f;
    static constexpr float STRIP_PAUSE_SECONDS = 0.5f;

    // "st_" and n, played looping.
    static std::string GetIdleAnim(int n);
    // "st_", n - 1, "-" and n, played once.
    static std::string GetTransitAnim(int n);
    // A text hint without header that opens on a click on the node.
    static void SetupRewardHint(engine::GameObject& node, const std::string& text, float maxWidth);

    void AfterInit() override;
    void SetupWindow();
    void SetupBubble();
    void SetAlarm(bool state);
    void SetControlsVisibility(bool visible);
    engine::Promise<void> PlayAnim(engine::SkeletonGraphic* source, const std::string& animName, bool loop);
    engine::Promise<void> UnlockItem(int itemId);
    engine::Promise<void> MoveTo(int stage);
    // The figure of the current task; none once all are complete or beyond the figures.
    engine::SkeletonGraphic* CurrentItem() const;
    // The figure of the task; none beyond the figures.
    engine::SkeletonGraphic* Item(int taskId) const;

    engine::GameObject* rewardTooltip = nullptr;
    engine::GameObject* bubble = nullptr;
    engine::Handle<engine::Text> bubbleText;
    engine::Handle<BasicButton> goToButton;
    engine::Handle<engine::PageScroller> snapScroller;
    std::vector<engine::Handle<engine::SkeletonGraphic>> items;
    engine::Handle<engine::SkeletonGraphic> progressBar;
    engine::GameObject* rewardAlarm = nullptr;

protected:
    void OnDestroy() override;

private:
    void FindFields();
    void MakeFigures();
    // The sequence's steps after the stage tutorial: the strip on to the next figure.
    engine::Promise<void> OpenNextFigure();

    engine::CompositeDisposable _subscriptions;
};
