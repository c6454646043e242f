#pragma once
// The achievements screen's list: a row per achievement, those whose prize
// waits first, and the native advert block when the achievements' advert
// point offers one. Rows are made on demand and reused by every fill.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine
class AchievementView;
class AchievementsScreen;
class UserAchievement;

class AchievementsListView : public engine::Component {
public:
    static constexpr int AD_NATIVE_BANNER_ACHIEVEMENTS = 97;

    // The list on `root`: "scrollRect" (may be absent), the rows' parent "content" and
    // "nativeAdView" in it; the rows are made from "Windows/AchievementView".
    static AchievementsListView& Attach(engine::GameObject& root);

    void Init(const std::vector<UserAchievement*>& achievements, AchievementsScreen& screen);
    const std::vector<engine::Handle<AchievementView>>& Views() const { return views; }

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> content;
    std::optional<engine::Template> view;
    engine::Handle<engine::GameObject> nativeAdView;

private:
    void ShowNativeAd(AchievementsScreen& screen);

    std::vector<engine::Handle<AchievementView>> views;
};
