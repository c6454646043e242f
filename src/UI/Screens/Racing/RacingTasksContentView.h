/*
 * Holds the state of the tab and the links into its scene nodes. The selection lives in
 * CurrentTask, a reactive property, so item views can subscribe to it and mark or unmark
 * themselves when it changes. Clicks on the row of running tasks come in through onSelectTaskItem.
 * Scene nodes are kept as handles, which may be empty and are tested before use, while
 * subscriptions and the timer sit in disposables whose lifetime is tied to this component.
 */
#pragma once
// The racing window's tasks tab: the community's twelve task slots, the target
// panel of the selected task (what to do, progress, award, time, where to find
// it), and the take, remove, speed-up and slot purchase actions.

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class RacingCommunity;
class RacingTask;
class RacingTaskItemView;
class RacingTaskNewItemView;
class RacingProtocolContent;
class RacingTasksImplementersContent;
class RacingWindow;

class RacingTasksContentView : public engine::Component {
public:
    // RacingTasksImplementersContent::AddView loads this path too, for the player's own running
    // task, and puts a RacingTaskNewItemView on the root of the copy. The template's layout
    // therefore has to suit that component in the row as well.
    static constexpr const char* TASK_TEMPLATE = "Windows/RacingTaskNewItemView";
    // Loaded by RacingTasksImplementersContent::AddView for running tasks of members other than
    // the player; the copy gets a RacingTaskImplementerItemView.
    static constexpr const char* TASK_IMPLEMENTER_TEMPLATE = "Windows/RacingTaskImplementerItemView";
    // Where the icon and the level mark stand for a task other than the hidden one.
    static constexpr float ICON_X = -65;
    static constexpr float CAMERA_ZOOM = 3.0f;
    static constexpr float CAMERA_TIME = 0.25f;

    // A bare pointer, unlike the handles below: it does not turn null when the window goes, so the
    // window has to outlive its use here.
    RacingWindow* Window = nullptr;
    engine::Handle<engine::GameObject> tasksContainer;
    engine::Handle<engine::GameObject> tasksScrollContent;
    engine::Handle<RacingTasksImplementersContent> implementersContent;
    engine::Handle<RacingProtocolContent> protocolContent;
    engine::Handle<engine::GameObject> task_desc;
    engine::Handle<engine::Text> task_desk_title;
    engine::Handle<engine::Text> task_desk_title_right;
    engine::Handle<engine::Text> task_desk_nomenclature;
    engine::Handle<engine::Text> task_desk_count;
    engine::Handle<engine::GameObject> task_desk_unavailable_level;
    engine::Handle<engine::GameObject> task_desk_tick;
    engine::Handle<engine::GameObject> task_desk_exp_container;
    engine::Handle<engine::GameObject> task_desk_exp_container_top;
    engine::Handle<engine::GameObject> task_desk_exp_container_bot;
    engine::Handle<engine::Text> task_desk_coins_count;
    engine::Handle<engine::GameObject> task_desk_time;
    engine::Handle<engine::Text> task_desk_text;
    engine::Handle<engine::Text> task_desk_txt_already_completed;
    engine::Handle<engine::GameObject> icon_container;
    engine::Handle<BasicButton> iconButton;
    engine::Handle<engine::GameObject> ticketContainer;
    engine::Handle<engine::GameObject> speedupForMoneyContainer;
    engine::Handle<engine::Text> ticketsCount;
    engine::Handle<engine::Text> moneyCount;
    engine::Handle<engine::GameObject> ticketImage;
    engine::Handle<BasicButton> speedupButton;
    engine::Handle<BasicButton> ticketHelpButton;
    engine::Handle<engine::GameObject> unavailable_task;
    engine::Handle<engine::Text> unavailable_task_title;
    engine::Handle<engine::Text> unavailable_task_time;
    engine::Handle<engine::Text> unavailable_task_desc;
    engine::Handle<BasicButton> btnRemove;
    engine::Handle<BasicButton> btnInit;
    engine::Handle<engine::GameObject> count_expired;
    engine::Handle<engine::Text> count_expired_desc1;
    engine::Handle<engine::Text> count_expired_desc2;
    engine::Handle<engine::Text> count_expired_desc3;
    engine::Handle<ButtonText> count_expired_btn_add;
    engine::Handle<engine::GameObject> available_count;
    engine::Handle<engine::Text> available_count_title;
    engine::Handle<engine::Text> available_count_count;
    engine::Handle<engine::Text> empty_task;
    engine::Handle<engine::GameObject> flower_ribbon;
    engine::Handle<BasicButton> flowerHelpButton;

    // Null means that no task is selected, which is also the starting state. The type matches
    // RacingTasksImplementersContent::CurrentTaskLink, whose subscribers compare the shared
    // pointer itself, so another object describing the same task does not count as the selected
    // one.
    engine::ReactiveProperty<std::shared_ptr<RacingTask>> CurrentTask{nullptr};
    bool WasAvailable = false;
    bool inited = false;

    static RacingTasksContentView* On(engine::GameObject* node, RacingWindow* window);

    // Returns a reference to the live list, not a copy: don't hold iterators across a change to
    // the views, and test a handle before using it.
    const std::vector<engine::Handle<RacingTaskNewItemView>>& TaskViews() const { return _racingTaskViews; }

    void Init();
    void Refresh();
    // The click listeners set by RacingTasksImplementersContent::Wire call this. They read
    // itemView from a handle, so it can be null if the view is already gone, while the task is
    // kept alive by the shared pointer.
    void onSelectTaskItem(std::shared_ptr<RacingTask> task, RacingTaskItemView* itemView);
    // The take and remove rules for the selected task.
    bool CanInit() const;
    bool CanDelete() const;
    void OnInitClick();
    void OnRemoveClick();
    // After the confirming second tap.
    void OnSpeedupClick();
    void onAddClick();
    // The way to the task's place on the farm, or the production search for its item.
    void FindTaskObject(const RacingTask& task);

protected:
    void OnDestroy() override;

private:
    void Create();
    void OnRacingCommunityUpdate(const RacingCommunity& community);
    void SetupTaskView(RacingTaskNewItemView& view, const std::shared_ptr<RacingTask>& task);
    void UpdateTarget();
    void UpdateButtons();
    void UpdateSpeedupButton();
    void UpdateFlowerRibbon();
    void OnTimer();
    // Hands out shared ownership, so the community stays alive for as long as the caller keeps the
    // result.
    std::shared_ptr<RacingCommunity> Racing() const;

    bool _needScrollToActive = true;
    std::vector<engine::Handle<RacingTaskNewItemView>> _racingTaskViews;
    // Unset until a path is stored, which keeps "none yet" distinct from any stored path.
    std::optional<std::string> _lastIconInfoPath;
    engine::Disposable TimerListener;
    engine::Disposable _raceUpdates;
    // Held apart from _clicks so that the icon's subscription can be replaced or dropped without
    // touching the others.
    engine::Disposable _iconClick;
    engine::CompositeDisposable _clicks;
};
