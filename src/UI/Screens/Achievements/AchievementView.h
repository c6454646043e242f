#pragma once
// One row of the achievements list: the achievement's title, description,
// progress bar, rank toggles and rewards; a row whose prize waits shows the
// take button, and tapping it wobbles the row and takes the prize.

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class Slider;
class Text;
class Toggle;
} // namespace engine
class AchievementsScreen;
class BasicButton;
class ItemCountView;
class UserAchievement;
class UserAchievementRank;

class AchievementView : public engine::Component {
public:
    static constexpr float WOBBLE_STEP = 0.05f;

    // The row on `root`: "threeToggles/toggleN/on", "txtTitle", "txtDesc", "txtProgress",
    // the bar "sliderProgress" with its "fill" and its button "sliderButton", "ViewButton",
    // the reward cells "itemsExp" and "itemsMoney", and the check mark "galka".
    static void Attach(engine::GameObject& root);

    // None hides the row.
    void Init(UserAchievement* achievement, AchievementsScreen* screen);
    void Click();

    UserAchievement* Achievement() const { return _achievement; }

    std::vector<engine::Handle<engine::Toggle>> threeToggles;
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Text> txtDesc;
    engine::Handle<engine::Text> txtProgress;
    engine::Handle<engine::Slider> sliderProgress;
    engine::Handle<engine::GameObject> sliderButton;
    engine::Handle<BasicButton> ViewButton;
    engine::Handle<ItemCountView> itemsExp;
    engine::Handle<ItemCountView> itemsMoney;
    engine::Handle<engine::GameObject> galka;

protected:
    void OnDestroy() override;

private:
    void DrawBar(int value, int maximum, bool taken);
    void DrawRewards(const UserAchievementRank& rank, bool taken);
    void AfterWobble();

    UserAchievement* _achievement = nullptr;
    engine::Handle<AchievementsScreen> _screen;
    engine::Sequence selectTween;
    engine::Vector3 baseScale{1, 1, 1};
    engine::Disposable _click;
};
