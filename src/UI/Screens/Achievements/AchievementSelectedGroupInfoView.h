#pragma once
// The selected achievement group's details: its building (the award), the
// progress bar with three stars at the group's rank counts, and the texts.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class RectTransform;
class Slider;
class Text;
class Toggle;
} // namespace engine
class UserAchievementGroup;

class AchievementSelectedGroupInfoView : public engine::Component {
public:
    // The view on `root`: "rewardIcon", the texts, "progressValue", the bar
    // "progressSlider" with its "fill", and the stars "ThreeStarsHolders/holderN/star".
    static AchievementSelectedGroupInfoView& Attach(engine::GameObject& root);

    void Init(UserAchievementGroup* group);
    void ProgressUpdate(UserAchievementGroup* group);

    engine::Handle<engine::RectTransform> rewardIcon;
    engine::Handle<engine::Text> rewardTitle;
    engine::Handle<engine::Text> rewardName;
    engine::Handle<engine::Text> progressTitle;
    engine::Handle<engine::Text> whatToDo;
    engine::Handle<engine::Text> selectGroup;
    engine::Handle<engine::Text> progressValue;
    engine::Handle<engine::Slider> progressSlider;
    std::vector<engine::Handle<engine::Toggle>> ThreeStars;
    std::vector<engine::Handle<engine::RectTransform>> ThreeStarsHolders;

private:
    void DrawBuilding(const UserAchievementGroup& group);
    void PlaceStars(const UserAchievementGroup& group);

    UserAchievementGroup* lastGrp = nullptr;
};
