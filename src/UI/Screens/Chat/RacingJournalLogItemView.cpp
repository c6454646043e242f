/*
 * Fills one row of the race log. Attach finds the row's parts by node name and stores them as
 * handles; Init then writes an entry into them and can do without a missing card, icon place, user
 * or task. A hidden task changes the row in two ways: its count is not shown and its icon sits
 * higher.
 */
#include "UI/Screens/Chat/RacingJournalLogItemView.h"

#include "UI/General/UserView.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Screens/Community/CommunityParticipantContent.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Chat/CommunityRacingLog.h"
#include "User/Racing/RacingTask.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// The time column: seconds allowed, at most two unit groups.
constexpr int LOG_TIME_GROUPS = 2;
// Moves the hint to the left of the pointer, from which it is placed.
constexpr float TASK_HINT_OFFSET_X = -70;
constexpr int TASK_HINT_MAX_WIDTH = 450;

} // namespace

RacingJournalLogItemView& RacingJournalLogItemView::Attach(engine::GameObject& root)
{
    // Returning the existing component lets a row be attached twice without a duplicate.
    if (auto* existing = root.GetComponent<RacingJournalLogItemView>()) {
        return *existing;
    }
    auto& row = root.AddComponent<RacingJournalLogItemView>();
    row.userView = CommunityParticipantContent::PlayerCard(WindowLayout::Node(root, "userView"));
    row.txt_time = WindowLayout::TextAt(root, "txt_time");
    row.txt_count = WindowLayout::TextAt(root, "txt_count");
    row.txt_score = WindowLayout::TextAt(root, "txt_score");
    if (engine::GameObject* place = WindowLayout::Node(root, "icon")) {
        row.icon = &engine::RectTransform::Ensure(*place);
    }
    return row;
}

// Without user data the card keeps its earlier content, while the texts are written in any case.
void RacingJournalLogItemView::Init(const CommunityRacingLog& log, std::int64_t raceTimeLeft, const std::shared_ptr<UserData>& user)
{
    const std::shared_ptr<RacingTask> task = log.RacingTask;
    if (UserView* card = userView.Get(); card != nullptr && user != nullptr) {
        card->Init(user, UserView::UserDisplayOptions::All);
    }
    const bool hidden = task != nullptr && task->IsHiddenTask();
    WindowLayout::SetActive(txt_count ? &txt_count->GetGameObject() : nullptr, !hidden);
    WindowLayout::SetText(txt_count, "x" + std::to_string(log.Count));
    WindowLayout::SetText(txt_score, std::to_string(log.Score));
    // Zero marks an entry with no time of its own: with TimeTask 0 and raceTimeLeft 3600 the row
    // shows 3600 seconds, with TimeTask 90 it shows 90.
    const std::int64_t seconds = log.TimeTask != 0 ? log.TimeTask : raceTimeLeft;
    WindowLayout::SetText(txt_time, TextFormatting::GetCharNumericTime(seconds, true, LOG_TIME_GROUPS));
    engine::RectTransform* place = icon.Get();
    // The icon and its hint both need a task and a place; the texts above are already complete by
    // now.
    if (task == nullptr || place == nullptr) {
        return;
    }
    task->GetIcon(*place);
    if (hidden) {
        // The rise is relative to the icon's present position: a local y of 12 becomes 20.
        engine::Vector3 position = place->LocalPosition();
        position.y += HIDDEN_TASK_ICON_RISE;
        place->SetLocalPosition(position);
    }
    // The callback shares ownership of the task, so the hint can still read its title and
    // description after the log entry is gone.
    HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayClose, HeaderTextHint>("HeaderTextHint", place->GetGameObject(),
        [task](HeaderTextHint& hint) {
            hint.SetData(HeaderTextHintData(task->GetTitle(), task->GetNomenclature(), TASK_HINT_MAX_WIDTH));
        })
        .SetPosition(DisplayPosition::MouseStart)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetStaticOffset(TASK_HINT_OFFSET_X, 0);
}
