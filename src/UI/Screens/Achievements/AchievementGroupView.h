#pragma once
// One row of the achievements' group list: the group's icon, name and
// progress; tapping it selects the group on the screen.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class AchievementsScreen;
class BasicButton;
class UserAchievementGroup;

class AchievementGroupView : public engine::Component {
public:
    // The row on `root`: "btn", "groupName", "groupProgress" and "groupIcon".
    static void Attach(engine::GameObject& root);

    // None hides the row.
    void Init(UserAchievementGroup* group, AchievementsScreen& screen);
    void UpdateProgress();
    static void PlaySoundClickBookmark();

    engine::Handle<BasicButton> btn;
    engine::Handle<engine::Text> groupName;
    engine::Handle<engine::Text> groupProgress;
    engine::Handle<engine::Image> groupIcon;

protected:
    void OnDestroy() override;

private:
    UserAchievementGroup* _group = nullptr;
    engine::Disposable _click;
};
