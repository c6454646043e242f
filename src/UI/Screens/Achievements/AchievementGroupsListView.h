#pragma once
// The all-groups view's list: one row per achievement group with its icon,
// name and progress.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Text;
} // namespace engine
class AchievementGroupView;
class AchievementsScreen;
class UserAchievementGroup;

class AchievementGroupsListView : public engine::Component {
public:
    // The list on `root`: "scrollRect" with the rows' parent "Content" and "txtAllGroups";
    // the rows are made from "Windows/AchievementGroupView".
    static AchievementGroupsListView& Attach(engine::GameObject& root);

    void Init(const std::vector<UserAchievementGroup*>& groups, AchievementsScreen& screen);
    void UpdateProgress();
    const std::vector<engine::Handle<AchievementGroupView>>& Rows() const { return _groupList; }

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> Content;
    std::optional<engine::Template> row;
    engine::Handle<engine::Text> txtAllGroups;

private:
    std::vector<engine::Handle<AchievementGroupView>> _groupList;
};
