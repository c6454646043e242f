/*
 * Lists the player's tasks in the current race as a row of items and passes a tap on one to the
 * tasks tab. Init sets the caption once, and each Refresh throws the old rows away and builds them
 * anew from the participant's tasks. A player who is not in the race or has no tasks sees nothing,
 * as the whole node is hidden.
 */
#include "UI/Screens/Racing/RacingProtocolContent.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Racing/RacingProtocolItemView.h"
#include "UI/Screens/Racing/RacingTasksContentView.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>

namespace {

// The rows stand side by side from the row's left end.
constexpr float ROW_FIRST_X = -275;
// Row i stands at -275 + 92 * i, so the first three are at -275, -183 and -91.
constexpr float ROW_STEP = 92;

} // namespace

RacingProtocolContent* RacingProtocolContent::On(engine::GameObject* node, RacingTasksContentView* tab, RacingWindow* window)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& content = node->AddComponent<RacingProtocolContent>();
    content.tasksContent = WindowLayout::Node(*node, "tasksContent");
    content.text = WindowLayout::TextAt(*node, "text");
    content.tasksTab = tab;
    content.window = window;
    return &content;
}

void RacingProtocolContent::Init()
{
    if (inited) {
        return;
    }
    inited = true;
    WindowLayout::SetText(text, Utils::Localize("racing_tasks_line_protocol"));
    Refresh();
}

void RacingProtocolContent::Refresh()
{
    // The clicks end before the rows are destroyed, since they listen to buttons that go with
    // those rows.
    for (engine::Disposable& click : _clicks) {
        click.Dispose();
    }
    _clicks.clear();
    for (const auto& row : items) {
        if (row) {
            engine::Object::Destroy(&row->GetGameObject());
        }
    }
    items.clear();
    const RacingCommunity* racing = window != nullptr ? window->Racing.get() : nullptr;
    const auto participant = racing != nullptr && Game::User != nullptr ? racing->GetUser(Game::User->Uid()) : nullptr;
    const bool any = participant != nullptr && !participant->Tasks.empty();
    // The node is switched both ways, so a refresh that finds tasks brings back a list hidden
    // earlier.
    WindowLayout::SetActive(&GetGameObject(), any);
    if (!any) {
        return;
    }
    const std::optional<engine::Template> made = WindowTemplates::Load(ROW_TEMPLATE);
    if (!made || !tasksContent) {
        return;
    }
    // The tab may be gone when a row is tapped, so the click handlers hold a handle and test it.
    const engine::Handle<RacingTasksContentView> tab(tasksTab);
    for (const auto& task : participant->Tasks) {
        RacingProtocolItemView* row = RacingProtocolItemView::On(&made->Instantiate(tasksContent.Get()));
        engine::RectTransform& rect = engine::RectTransform::Ensure(row->GetGameObject());
        // The count of rows made so far is this row's index, so the row must join `items` after it
        // is placed.
        rect.SetAnchoredPosition({ROW_FIRST_X + ROW_STEP * static_cast<float>(items.size()), rect.AnchoredPosition().y});
        row->Init(task);
        items.emplace_back(row);
        if (row->button) {
            _clicks.push_back(row->button->onClick().Subscribe([tab, task](engine::Unit) {
                if (RacingTasksContentView* live = tab.Get()) {
                    live->onSelectTaskItem(task, nullptr);
                }
            }));
        }
    }
}

void RacingProtocolContent::OnDestroy()
{
    // The handlers must not outlive this list, so their subscriptions end with it.
    for (engine::Disposable& click : _clicks) {
        click.Dispose();
    }
}
