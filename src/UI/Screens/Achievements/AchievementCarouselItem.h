#pragma once
// One panel of the achievements' group carousel: the group's icon.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
} // namespace engine
class AchievementIcons;
class UserAchievementGroup;

class AchievementCarouselItem : public engine::Component {
public:
    // The panel on `root`, its picture "img".
    static void Attach(engine::GameObject& root);

    void Init(UserAchievementGroup* group, const AchievementIcons& icons);
    UserAchievementGroup* Group() const { return _group; }

    engine::Handle<engine::Image> img;

private:
    UserAchievementGroup* _group = nullptr;
};
