#pragma once
// The one-group view's carousel: a panel per achievement group; paging to a
// panel selects its group on the screen, and the screen moves it silently.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class PageScroller;
} // namespace engine
class AchievementCarouselItem;
class AchievementsScreen;
class BasicButton;
class UserAchievementGroup;

class AchievementGroupSelector : public engine::Component {
public:
    // The selector on `root`: the carousel "carousel" with its "content" and the
    // arrows "prevButton" and "nextButton"; panels from "Windows/AchievementCarouselItem".
    static AchievementGroupSelector& Attach(engine::GameObject& root);

    void Init(AchievementsScreen& screen);
    // Moves the carousel to the group's panel on the next frame; silently, the
    // coming page change does not select the group again.
    void SetGroup(UserAchievementGroup* group, bool silent);
    void RefreshButtonsSnap();
    static void PlaySoundNavi();

    engine::PageScroller* Carousel() const { return carousel.Get(); }
    UserAchievementGroup* LastGroup() const { return lastGroup; }

    engine::Handle<BasicButton> prevButton;
    engine::Handle<BasicButton> nextButton;

protected:
    void OnDestroy() override;

private:
    void OnPanelChanged(AchievementsScreen& screen);

    engine::Handle<engine::PageScroller> carousel;
    UserAchievementGroup* lastGroup = nullptr;
    std::vector<engine::Handle<AchievementCarouselItem>> groups;
    engine::CompositeDisposable _subscriptions;
};
