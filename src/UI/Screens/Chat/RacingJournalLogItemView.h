#pragma once
// One row of the race log: the member, how many items, the score, the task's
// time (the race's time left when the entry has none) and the task's icon,
// whose press shows the task's title and description.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class CommunityRacingLog;
class UserData;
class UserView;

class RacingJournalLogItemView : public engine::Component {
public:
    // A hidden task's icon sits this much higher.
    static constexpr float HIDDEN_TASK_ICON_RISE = 8;

    engine::Handle<UserView> userView;
    engine::Handle<engine::Text> txt_time;
    engine::Handle<engine::Text> txt_count;
    engine::Handle<engine::Text> txt_score;
    engine::Handle<engine::RectTransform> icon;

    // The row on a row template's copy, its fields found by name.
    static RacingJournalLogItemView& Attach(engine::GameObject& root);

    void Init(const CommunityRacingLog& log, std::int64_t raceTimeLeft, const std::shared_ptr<UserData>& user);
};
