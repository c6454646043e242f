/*
 * Runs the tasks tab: the board of slots, the panel of the selected task, and the buttons that
 * take, remove, speed up or add tasks. On binds the nodes and calls Create for labels, click
 * handlers and race updates; Init then fills the tab and starts a one-second timer. CurrentTask is
 * the state the parts share: a selection sets it, the slots follow it through subscriptions, and
 * UpdateTarget, UpdateButtons and UpdateFlowerRibbon redraw the panel from it. Clicks pass
 * requests to the player's racing model, whose update event leads to Refresh when it concerns the
 * player's own community.
 */
#include "UI/Screens/Racing/RacingTasksContentView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectCote.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Racing/RacingLeague.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/TicketRacingHint.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Community/InfoScreenCommunityExtensions.h"
#include "UI/Screens/Racing/RacingTaskNewItemView.h"
#include "UI/Screens/Racing/RacingInfoScreen.h"
#include "UI/Screens/Racing/RacingProtocolContent.h"
#include "UI/Screens/Racing/RacingTasksImplementersContent.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/Utils/RectFitter.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/GameChecks.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Map/UserMapObject.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/NewRacingTask.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/Racing/RacingTask.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Waits.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <set>

namespace {

constexpr float TASKS_TIMER_SECONDS = 1.0f;
constexpr const char* TASKS_CLOSE_TAG = "RacingTasksContentView";
// The twelve slots stand in two rows of six.
constexpr int SLOT_COLUMNS = 6;
// A full board takes 6 * 96 + 5 * 10 = 626 units across and 2 * 96 + 10 = 202 down, so a change of
// size or spacing has to be checked against the container.
constexpr engine::Vector2 SLOT_SIZE{96, 96};
constexpr engine::Vector2 SLOT_SPACING{10, 10};

// Null while there is no user or the user has no racing data, so callers test the result before
// using it.
UserGlobalRacing* TasksRacingModel() { return Game::User != nullptr ? Game::User->GlobalRacing.get() : nullptr; }

std::string PlayerUid() { return Game::User != nullptr ? Game::User->Uid() : std::string(); }

// Null when the player has no record in this race; HasActiveTask then answers false and onAddClick
// counts zero tasks.
std::shared_ptr<RacingParticipant> Me(const RacingCommunity& racing) { return racing.GetUser(PlayerUid()); }

bool HasActiveTask(const RacingCommunity& racing)
{
    const auto me = Me(racing);
    return me != nullptr && me->GetActiveTask() != nullptr;
}

// Missing static data, ticket item or user also gives 0, which makes the speed-up button fall back
// to its money price.
int TicketCount()
{
    const auto ticket = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->TicketRace() : nullptr;
    return ticket != nullptr && Game::User != nullptr && Game::User->Items != nullptr
        ? Game::User->Items->GetCountFromAreaAndMain(ticket->Id, false, 1)
        : 0;
}

void ShowNode(const engine::Handle<engine::GameObject>& node, bool active) { WindowLayout::SetActive(node.Get(), active); }

template <class T>
void ShowPart(const engine::Handle<T>& part, bool active)
{
    WindowLayout::SetActive(part ? &part->GetGameObject() : nullptr, active);
}

// Moves a node sideways only: its height is kept, while its depth is set to 0.
void PlaceX(const engine::Handle<engine::GameObject>& node, float x)
{
    if (node) {
        engine::Transform& transform = node->GetTransform();
        const engine::Vector3 at = transform.LocalPosition();
        transform.SetLocalPosition({x, at.y, 0});
    }
}

// The types that lead to a building on the home farm; the rest search for the item.
bool LeadsToBuilding(int type)
{
    // This set has to match the cases of TaskObject. A type listed here without a case there would
    // close the screens and then stop, since the default case yields no object.
    static const std::set<int> BUILDING_TYPES = {5, 6, 11, 12, 13, 33, 34, 35, 36, 37, 38, 39};
    return BUILDING_TYPES.count(type) != 0;
}

// Only the first entry of the removal items counts: an object whose list is Axe, Saw matches "Axe"
// and not "Saw". An object without a level or with an empty list never matches.
bool RemovedWith(const MapObject& object, const std::string& toolModelId)
{
    if (dynamic_cast<const MapObjectPresetRemovable*>(&object) == nullptr) {
        return false;
    }
    const UserMapObject* model = object.UserMapObject.get();
    if (model == nullptr || model->Level == nullptr || !model->Level->RemoveItems || model->Level->RemoveItems->empty()) {
        return false;
    }
    const auto tool = model->Level->RemoveItems->front().GetItem();
    return tool != nullptr && tool->ModelId == toolModelId;
}

// The object a building task leads to, and whether it is tapped on arrival.
std::pair<MapObject*, bool> TaskObject(MapHome& home, int type)
{
    switch (type) {
    case 5:
        return {home.OrdersBoard.Get(), false};
    case 6:
    case 12:
    case 13:
        return {home.RailwayStation.Get(), false};
    case 11: {
        const std::vector<MapObject*> cotes = home.GetAllByEntityType("cote");
        // The first one with a free slot wins. If all are full the first of the list is shown
        // instead, and with none on the map the result is null, which ends the walk in
        // GoToTaskObject.
        for (MapObject* cote : cotes) {
            if (const auto* withSlots = dynamic_cast<const MapObjectCote*>(cote); withSlots != nullptr && withSlots->GetFreeSlot() != nullptr) {
                return {cote, false};
            }
        }
        return {cotes.empty() ? nullptr : cotes.front(), false};
    }
    case 33:
    case 34: {
        const std::string tool = type == 33 ? "Axe" : "Saw";
        MapObject* anywhere = nullptr;
        for (MapObject* object : home.MapObjects()) {
            if (!RemovedWith(*object, tool)) {
                continue;
            }
            // A match on an available tile is returned at once and will be tapped. A match
            // elsewhere is only remembered, and the first of those is returned without a tap when
            // the loop finds nothing better. Without expansion data each tile counts as available.
            if (home.Expansions == nullptr || home.Expansions->IsTileAvailable(object->Position())) {
                return {object, true};
            }
            if (anywhere == nullptr) {
                anywhere = object;
            }
        }
        return {anywhere, false};
    }
    case 35:
    case 36:
    case 38:
        return {home.GetObjectByEntityModelId("Mine"), true};
    case 37:
    case 39:
        return {home.GetObjectByEntityModelId("career"), true};
    default:
        return {nullptr, false};
    }
}

// The steps run strictly in order: close the screens, find the object, wait for its content, move
// the camera, then tap if asked. The object is looked up only after the closing, so it comes from
// the map that is current at that moment.
void GoToTaskObject(int type)
{
    WindowsController* windows = Game::Windows();
    engine::Promise<void> closed = windows != nullptr ? windows->CloseAllScreensPromise(TASKS_CLOSE_TAG, false)
                                                      : engine::Promise<void>::Resolved();
    closed.Done([type] {
        auto* home = dynamic_cast<MapHome*>(Game::Map());
        const auto [object, tap] = home != nullptr ? TaskObject(*home, type) : std::pair<MapObject*, bool>{nullptr, false};
        if (object == nullptr) {
            return;
        }
        const engine::Handle<MapBase> map(home);
        // Loading and the camera move both take time, and the map or the object may be destroyed
        // meanwhile. The later steps therefore hold handles and test them again instead of keeping
        // bare pointers.
        const engine::Handle<MapObject> target(object);
        // Before C++20 a lambda cannot capture a structured binding, so the flag is copied into a
        // plain variable.
        const bool withTap = tap;
        object->LoadContentPromise
            .Then([map, target] {
                // With the map, the object or the view port gone, a resolved promise lets the
                // chain run on, and the last step makes its own test before tapping.
                IsoViewPort* viewPort = map && target ? map->ViewPort.Get() : nullptr;
                return viewPort != nullptr
                    ? viewPort->ZoomAndMove(RacingTasksContentView::CAMERA_ZOOM, target->Position(), RacingTasksContentView::CAMERA_TIME)
                    : engine::Promise<void>::Resolved();
            })
            .Done([target, withTap] {
                if (withTap && target) {
                    target->OnClick();
                }
            });
    });
}

} // namespace

// Returns null for a missing node. Parts are found by name below the node, and the methods test
// the handles they use, since a layout may lack some of them.
RacingTasksContentView* RacingTasksContentView::On(engine::GameObject* node, RacingWindow* window)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<RacingTasksContentView>();
    view.Window = window;
    engine::GameObject& root = *node;
    view.tasksContainer = WindowLayout::Node(root, "tasksContainer");
    view.tasksScrollContent = WindowLayout::Node(root, "tasksScrollContent");
    if (engine::GameObject* slots = view.tasksContainer.Get()) {
        auto& grid = slots->AddComponent<engine::GridLayoutGroup>();
        grid.SetCellSize(SLOT_SIZE);
        grid.SetSpacing(SLOT_SPACING);
        grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid.SetConstraintCount(SLOT_COLUMNS);
    }
    view.task_desc = WindowLayout::Node(root, "task_desc");
    view.task_desk_title = WindowLayout::TextAt(root, "task_desk_title");
    view.task_desk_title_right = WindowLayout::TextAt(root, "task_desk_title_right");
    view.task_desk_nomenclature = WindowLayout::TextAt(root, "task_desk_nomenclature");
    view.task_desk_count = WindowLayout::TextAt(root, "task_desk_count");
    view.task_desk_unavailable_level = WindowLayout::Node(root, "task_desk_unavailable_level");
    view.task_desk_tick = WindowLayout::Node(root, "task_desk_tick");
    view.task_desk_exp_container = WindowLayout::Node(root, "task_desk_exp_container");
    view.task_desk_exp_container_top = WindowLayout::Node(root, "task_desk_exp_container_top");
    view.task_desk_exp_container_bot = WindowLayout::Node(root, "task_desk_exp_container_bot");
    view.task_desk_coins_count = WindowLayout::TextAt(root, "task_desk_coins_count");
    view.task_desk_time = WindowLayout::Node(root, "task_desk_time");
    view.task_desk_text = WindowLayout::TextAt(root, "task_desk_text");
    view.task_desk_txt_already_completed = WindowLayout::TextAt(root, "task_desk_txt_already_completed");
    view.icon_container = WindowLayout::Node(root, "icon_container");
    view.iconButton = WindowLayout::BasicButtonAt(root, "iconButton");
    view.ticketContainer = WindowLayout::Node(root, "ticketContainer");
    view.speedupForMoneyContainer = WindowLayout::Node(root, "speedupForMoneyContainer");
    view.ticketsCount = WindowLayout::TextAt(root, "ticketsCount");
    view.moneyCount = WindowLayout::TextAt(root, "moneyCount");
    view.ticketImage = WindowLayout::Node(root, "ticketImage");
    view.speedupButton = WindowLayout::ButtonAt(root, "speedupButton");
    view.ticketHelpButton = WindowLayout::BasicButtonAt(root, "ticketHelpButton");
    view.unavailable_task = WindowLayout::Node(root, "unavailable_task");
    view.unavailable_task_title = WindowLayout::TextAt(root, "unavailable_task_title");
    view.unavailable_task_time = WindowLayout::TextAt(root, "unavailable_task_time");
    view.unavailable_task_desc = WindowLayout::TextAt(root, "unavailable_task_desc");
    view.btnRemove = WindowLayout::ButtonAt(root, "btnRemove");
    view.btnInit = WindowLayout::ButtonAt(root, "btnInit");
    view.count_expired = WindowLayout::Node(root, "count_expired");
    view.count_expired_desc1 = WindowLayout::TextAt(root, "count_expired_desc1");
    view.count_expired_desc2 = WindowLayout::TextAt(root, "count_expired_desc2");
    view.count_expired_desc3 = WindowLayout::TextAt(root, "count_expired_desc3");
    view.count_expired_btn_add = WindowLayout::ButtonAt(root, "count_expired_btn_add");
    view.available_count = WindowLayout::Node(root, "available_count");
    view.available_count_title = WindowLayout::TextAt(root, "available_count_title");
    view.available_count_count = WindowLayout::TextAt(root, "available_count_count");
    view.empty_task = WindowLayout::TextAt(root, "empty_task");
    view.flower_ribbon = WindowLayout::Node(root, "flower_ribbon");
    view.flowerHelpButton = WindowLayout::BasicButtonAt(root, "flowerHelpButton");
    // Both child contents receive a pointer to this view, and Init and Refresh here drive them in
    // turn.
    view.implementersContent = RacingTasksImplementersContent::On(WindowLayout::Node(root, "implementersContent"), &view, window);
    view.protocolContent = RacingProtocolContent::On(WindowLayout::Node(root, "protocolContent"), &view, window);
    // Create comes last because it reads the handles bound above; a button bound after it would
    // get neither label nor click handler.
    view.Create();
    return &view;
}

void RacingTasksContentView::Create()
{
    WindowLayout::SetText(unavailable_task_desc, Utils::Localize("racing_target_anavailable_desc"));
    WindowLayout::SetText(unavailable_task_title, Utils::Localize("racing_anavailable_task_title"));
    WindowLayout::SetText(empty_task, Utils::Localize("tasks_empty_task"));
    WindowLayout::SetText(available_count_title, Utils::Localize("racing_available_count_title"));
    WindowLayout::SetText(count_expired_desc1, Utils::Localize("racing_task_count_expire_desc1"));
    WindowLayout::SetText(count_expired_desc2, Utils::Localize("racing_task_count_expire_desc2"));
    WindowLayout::SetText(count_expired_desc3, Utils::Localize("racing_task_count_expire_desc1"));
    WindowLayout::SetText(task_desk_txt_already_completed, Utils::Localize("racing_task_already_completed"));
    // The action buttons' own labels.
    for (const auto& [button, key] : {std::pair{btnInit.Get(), "racing_task_take"}, std::pair{btnRemove.Get(), "racing_task_remove"},
             std::pair{speedupButton.Get(), "racing_task_speedup"}}) {
        // A button that is missing or is not a ButtonText fails the cast and is left as it was
        // laid out.
        if (auto* labelled = dynamic_cast<ButtonText*>(button)) {
            labelled->SetText(Utils::Localize(key));
        }
    }
    const auto ticket = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->TicketRace() : nullptr;
    if (ticketImage && ticket != nullptr) {
        // The ticket's icon keeps to its place beside the count, as the crystal does.
        const engine::Handle<engine::GameObject> place = ticketImage;
        // The icon arrives later, when its place may already be gone, hence the handle. A failed
        // load is swallowed and only leaves the picture out, with the rest of the tab still
        // working.
        IconPlacer::SpawnIcon(ticket.get(), ticketImage.Get())
            .Then([place](engine::Image* icon) {
                if (place && icon != nullptr) {
                    RectFitter::FitRectTransformScale(&engine::RectTransform::Ensure(icon->GetGameObject()),
                        &engine::RectTransform::Ensure(*place.Get()), 0);
                }
            })
            .Catch([](const std::exception_ptr&) {});
    }
    if (btnInit) {
        _clicks.Add(btnInit->onClick().Subscribe([this](engine::Unit) { OnInitClick(); }));
    }
    if (btnRemove) {
        _clicks.Add(btnRemove->onClick().Subscribe([this](engine::Unit) { OnRemoveClick(); }));
    }
    if (flowerHelpButton) {
        _clicks.Add(flowerHelpButton->onClick().Subscribe([](engine::Unit) { RacingInfoScreen::Of().Catch([](const std::exception_ptr&) {}); }));
    }
    if (count_expired_btn_add) {
        // This button and speedupButton, the two whose actions can cost money, are wired through
        // SetOnDoubleClick and not through a click subscription kept in _clicks.
        count_expired_btn_add->SetOnDoubleClick([this] { onAddClick(); });
    }
    if (speedupButton) {
        speedupButton->SetOnDoubleClick([this] { OnSpeedupClick(); });
    }
    if (ticketHelpButton && ticket != nullptr) {
        HintBuilder::SetupHintShower<HintDisplayClick, TicketRacingHint>(
            "TicketRacingHint", ticketHelpButton->GetGameObject(), [ticket](TicketRacingHint& hint) { hint.SetData(ticket); })
            .SetPosition(DisplayPosition::Transform)
            .SetPivotPosition(FixPosition::WidthAndHeight);
    }
    // This is the one place where the tab subscribes to race updates, so without a model at this
    // moment later changes reach it only through Init, the timer and the player's own selections.
    if (UserGlobalRacing* model = TasksRacingModel()) {
        // The tab may never wake (its window closed with another tab shown): the handle guards the call.
        const engine::Handle<RacingTasksContentView> self(this);
        _raceUpdates = model->RacingUpdateEvent.Subscribe([self](const RacingCommunity& community) {
            if (RacingTasksContentView* live = self.Get()) {
                live->OnRacingCommunityUpdate(community);
            }
        });
    }
}

// The race is asked of the window at each use and not stored, so a race replaced there is picked
// up by the next call. Null means there is no window or no race, and callers test for it.
std::shared_ptr<RacingCommunity> RacingTasksContentView::Racing() const { return Window != nullptr ? Window->Racing : nullptr; }

void RacingTasksContentView::Init()
{
    const auto racing = Racing();
    const RacingLeague* league = racing != nullptr ? racing->League() : nullptr;
    if (count_expired_btn_add) {
        // Without a league the button shows 0, and onAddClick refuses the purchase in that case.
        count_expired_btn_add->SetText(std::to_string(league != nullptr ? league->AdditionSlotPrice : 0));
    }
    if (implementersContent) {
        implementersContent->Init(CurrentTask);
    }
    if (protocolContent) {
        protocolContent->Init();
    }
    // Only the first successful pass fills the board here. Later calls refresh the child contents
    // and the price, while the slots are redrawn by race updates.
    if (!inited) {
        Refresh();
        // An Init that found no race leaves `inited` false, so this block can run again; ending
        // the old interval first keeps a single timer.
        TimerListener.Dispose();
        const engine::Handle<RacingTasksContentView> self(this);
        TimerListener = engine::FrameStreams::Interval(TASKS_TIMER_SECONDS, [self] {
            if (RacingTasksContentView* live = self.Get()) {
                live->OnTimer();
            }
        });
    }
}

void RacingTasksContentView::OnRacingCommunityUpdate(const RacingCommunity& community)
{
    // The event can carry any community, and only the player's own is shown on this tab.
    if (community.IsCurrentUserCommunity()) {
        Refresh();
    }
}

void RacingTasksContentView::Refresh()
{
    if (implementersContent) {
        implementersContent->Refresh(CurrentTask);
    }
    if (protocolContent && protocolContent->inited) {
        protocolContent->Refresh();
    }
    const auto racing = Racing();
    // Leaving here keeps `inited` false, so the next Init tries to fill the board again.
    if (racing == nullptr) {
        return;
    }
    const std::vector<std::shared_ptr<NewRacingTask>>& pool = racing->AllNew;
    // Slots are created once and then reused by position, so a slot can show a different task
    // after a refresh while its view stays the same.
    if (_racingTaskViews.empty()) {
        const std::optional<engine::Template> slot = WindowTemplates::Load(TASK_TEMPLATE);
        for (const auto& task : pool) {
            // Without the template or the container no view is stored, the list stays empty, and
            // the next Refresh tries to create the slots again.
            if (!slot || !tasksContainer) {
                break;
            }
            RacingTaskNewItemView* view = RacingTaskNewItemView::On(&slot->Instantiate(tasksContainer.Get()));
            // Each slot by its number, so that scripts and reports can name it.
            view->GetGameObject().SetName("slot_" + std::to_string(task->Id));
            view->Init(task, Window);
            _racingTaskViews.emplace_back(view);
            SetupTaskView(*view, task);
        }
    } else {
        // Both lists are read by the same index, so the shorter one sets the limit: 12 views and
        // 10 tasks give 10 passes.
        const std::size_t count = std::min(_racingTaskViews.size(), pool.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (RacingTaskNewItemView* view = _racingTaskViews[i].Get()) {
                view->Init(pool[i], Window);
                SetupTaskView(*view, pool[i]);
                view->UpdateState();
            }
        }
    }
    RacingTasksImplementersContent* row = implementersContent.Get();
    // OnInitClick sets the flag, but the row may not show the taken task yet. Until it is active
    // and has items the flag stays set, so a later Refresh can still make the selection.
    if (_needScrollToActive && row != nullptr && row->GetGameObject().ActiveSelf() && !row->Items().empty()) {
        _needScrollToActive = false;
        // The member's newly taken task is selected once the row has its views.
        const engine::Handle<RacingTasksContentView> self(this);
        engine::Waits::NextFrame().Done([self] {
            RacingTasksContentView* live = self.Get();
            RacingTasksImplementersContent* shown = live != nullptr ? live->implementersContent.Get() : nullptr;
            // A frame has passed since the first test, so the tab, the row and its items are all
            // tested again before the front one is read.
            if (shown == nullptr || !shown->GetGameObject().ActiveSelf() || shown->Items().empty()) {
                return;
            }
            // The selection takes the front item, so it depends on the row placing the player's
            // own task first.
            if (RacingTaskItemViewChoosable* first = shown->Items().front().Get()) {
                live->onSelectTaskItem(first->Task, first);
            }
        });
    } else if (CurrentTask.Value() != nullptr && CurrentTask.Value()->IsRemoved()) {
        // A removed task must not stay selected. Setting null also tells the slots to drop their
        // chosen mark, and the calls below redraw the panel without it.
        CurrentTask.SetValue(nullptr);
    }
    // Drawn now also while the selection waits for the next frame, so that the
    // panel's parts never stand over one another as laid out.
    UpdateTarget();
    UpdateButtons();
    UpdateFlowerRibbon();
    if (!inited) {
        // The first fill drops a pending request, so opening the tab does not carry a selection
        // over to later refreshes.
        _needScrollToActive = false;
    }
    inited = true;
}

void RacingTasksContentView::SetupTaskView(RacingTaskNewItemView& view, const std::shared_ptr<RacingTask>& task)
{
    if (BasicButton* button = view.button.Get()) {
        // Refresh sets the same view up again and again. Without this call one click would also
        // run the handlers of earlier passes and select the tasks they captured.
        button->RemoveAllClickListeners();
        const engine::Handle<RacingTaskNewItemView> shown(&view);
        button->onClick().Subscribe([this, task, shown](engine::Unit) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickIcons();
            }
            onSelectTaskItem(task, shown.Get());
        });
    }
    const engine::Handle<RacingTaskNewItemView> shown(&view);
    // The new subscription replaces the one bound to the slot's former task; otherwise two
    // handlers would set IsChoosed from different tasks.
    view.SetSubscription(CurrentTask.Subscribe([shown, task](const std::shared_ptr<RacingTask>& selected) {
        RacingTaskNewItemView* live = shown.Get();
        if (live == nullptr) {
            return;
        }
        // The comparison is by object and not by Id, so another object for the same task does not
        // count as selected.
        const bool chosen = selected == task;
        // Only slots whose mark changes are redrawn: moving the selection from one slot to another
        // redraws those two and leaves the rest alone.
        if (chosen != live->IsChoosed) {
            live->IsChoosed = chosen;
            live->UpdateState();
        }
    }));
}

void RacingTasksContentView::onSelectTaskItem(std::shared_ptr<RacingTask> task, RacingTaskItemView* /*itemView*/)
{
    // The twelve slots and the rows above them fit the tab, so no scroll follows the selection.
    CurrentTask.SetValue(std::move(task));
    UpdateTarget();
    UpdateButtons();
    UpdateFlowerRibbon();
}

// Chooses which block of the panel is shown, then fills in the selected task. Visibility is
// settled before the early return for an empty selection, so the blocks are also switched
// correctly when nothing is selected.
void RacingTasksContentView::UpdateTarget()
{
    const auto racing = Racing();
    if (racing == nullptr) {
        return;
    }
    const std::shared_ptr<RacingTask> selected = CurrentTask.Value();
    const int left = racing->AvailableTasksCount();
    const bool active = HasActiveTask(*racing);
    ShowPart(empty_task, selected == nullptr && left > 0);
    const bool availableByTime = selected != nullptr && selected->IsAvailableByTime();
    ShowNode(available_count, availableByTime || (left <= 0 && !active));
    // Stands for a player with no tasks left and none running, who has selected nothing or a task
    // nobody has taken. With 0 left, no running task and no selection it is true, and the
    // add-a-task block takes the place of the others. A completed, failed or removed task, or one
    // with an implementer, can still be viewed.
    const bool expired = left <= 0 && !active
        && (selected == nullptr
            || (!selected->IsComplete() && !selected->IsFailed() && !selected->IsRemoved() && selected->ImplementerId.empty()));
    ShowNode(count_expired, expired);
    // Once `expired` is false, a selected task shows exactly one of these two blocks: the
    // countdown while it cools down, or its description when it is open.
    ShowNode(unavailable_task, !expired && selected != nullptr && !availableByTime);
    ShowNode(task_desc, !expired && availableByTime);
    ShowNode(task_desk_unavailable_level, !expired && selected != nullptr && !selected->IsAvailableByLevel());
    // The offer of an additional task and the text shown once one has been added exclude each
    // other, so the button disappears as soon as AdditionalSlotCount is above 0.
    const bool extraSlot = racing->AdditionalSlotCount > 0;
    ShowPart(count_expired_desc1, expired && !extraSlot);
    ShowPart(count_expired_desc2, expired && !extraSlot);
    ShowPart(count_expired_btn_add, expired && !extraSlot);
    ShowPart(count_expired_desc3, expired && extraSlot);
    WindowLayout::SetText(available_count_count, std::to_string(left) + "/" + std::to_string(racing->MaxTasksCount()));
    // True for a flower task the player has completed before while this one is not complete. The
    // tick and a note then stand where the time and its text would be.
    const bool already = selected != nullptr && selected->IsFlowerTask(true) && selected->IsFlowerTaskCompleted() && !selected->IsComplete();
    ShowPart(task_desk_txt_already_completed, already);
    ShowNode(task_desk_tick, already);
    ShowNode(task_desk_time, !already);
    ShowPart(task_desk_text, !already);
    if (task_desk_exp_container) {
        // The reward block has two places, the lower one for an already completed flower task.
        // Zeroing its local position after the change of parent puts it right on the new anchor.
        const auto& anchor = already ? task_desk_exp_container_bot : task_desk_exp_container_top;
        if (anchor) {
            task_desk_exp_container->SetParent(anchor.Get());
        }
        task_desk_exp_container->GetTransform().SetLocalPosition({0, 0, 0});
    }
    UpdateSpeedupButton();
    // Cleared on each pass and set again only after the description has been filled, so that
    // OnTimer can notice a selected task whose cooldown ends.
    WasAvailable = false;
    if (selected == nullptr) {
        return;
    }
    if (availableByTime) {
        const int bonus = selected->GetBonus();
        // The bonus is written apart here, while the slot shows the sum: an award of 100 with a
        // bonus of 20 reads "100 + 20" in the panel and "120" in the slot.
        const std::string awardText = std::to_string(selected->Award) + (bonus > 0 ? " + " + std::to_string(bonus) : "");
        // Both title texts get the same words; UpdateFlowerRibbon decides which of them is
        // visible.
        WindowLayout::SetText(task_desk_title, selected->GetTitle());
        WindowLayout::SetText(task_desk_title_right, selected->GetTitle());
        WindowLayout::SetText(task_desk_nomenclature, selected->GetNomenclature());
        WindowLayout::SetText(task_desk_count,
            selected->IsHiddenTask() ? std::string() : std::to_string(selected->Progress) + "/" + std::to_string(selected->Count));
        WindowLayout::SetText(task_desk_coins_count, awardText);
        const bool hidden = selected->IsHiddenTask();
        // A hidden task has no progress text, so its icon and level mark move to x = 0; for other
        // tasks they stand at ICON_X.
        PlaceX(icon_container, hidden ? 0 : ICON_X);
        PlaceX(task_desk_unavailable_level, hidden ? 0 : ICON_X);
        // UpdateTarget runs at each refresh and selection. Without ending the former subscription,
        // clicks would pile up and also lead to tasks selected earlier.
        _iconClick.Dispose();
        if (BasicButton* icon = iconButton.Get()) {
            icon->SetTouchable(!hidden);
            if (!hidden) {
                // The handler holds its own reference, so the task stays alive for the click even
                // if the selection or the race data changes.
                const std::shared_ptr<RacingTask> task = selected;
                _iconClick = icon->onClick().Subscribe([this, task](engine::Unit) { FindTaskObject(*task); });
            }
        }
        const std::optional<std::string> path = selected->GetIconPath();
        // The icon is requested again only when its path differs from the last one drawn, which
        // spares a reload at each refresh.
        if (icon_container && path != _lastIconInfoPath) {
            _lastIconInfoPath = path;
            selected->GetIcon(engine::RectTransform::Ensure(*icon_container));
        }
        // This has to come before the OnTimer call below: with the flag still false for an open
        // task, OnTimer would call UpdateTarget again without end.
        WasAvailable = true;
    }
    // Writes the times at once, so the texts of the former task do not stay until the next tick.
    OnTimer();
}

void RacingTasksContentView::OnTimer()
{
    const std::shared_ptr<RacingTask> selected = CurrentTask.Value();
    if (selected == nullptr) {
        return;
    }
    WindowLayout::SetText(task_desk_text, selected->GetTimeLeftString());
    if (!selected->IsAvailableByTime()) {
        // The price is worked out from the remaining cooldown, so it is renewed with each tick
        // together with the countdown.
        UpdateSpeedupButton();
        WindowLayout::SetText(unavailable_task_time, TextFormatting::GetNumericTime(selected->AvailableTimeLeft(), true, true));
    } else if (!WasAvailable) {
        // Reached when the cooldown has ended since the panel was last drawn. UpdateTarget swaps
        // the countdown for the description and sets WasAvailable, so the next tick does not come
        // here again.
        UpdateTarget();
        UpdateButtons();
    }
}

void RacingTasksContentView::UpdateSpeedupButton()
{
    const std::shared_ptr<RacingTask> selected = CurrentTask.Value();
    const auto racing = Racing();
    if (selected == nullptr || racing == nullptr) {
        return;
    }
    // A ticket goes before money: with at least one in stock the money price is hidden, which
    // matches the choice OnSpeedupClick makes.
    const int tickets = TicketCount();
    ShowNode(ticketContainer, tickets > 0);
    ShowPart(ticketHelpButton, tickets > 0);
    ShowNode(speedupForMoneyContainer, tickets <= 0);
    if (tickets <= 0) {
        WindowLayout::SetText(moneyCount, std::to_string(racing->GetMoney2ForSpeedUp(selected->AvailableTimeLeft())));
    } else {
        // One speed-up is counted as one ticket, so a stock of 3 reads "3/1".
        WindowLayout::SetText(ticketsCount, std::to_string(tickets) + "/1");
    }
}

void RacingTasksContentView::UpdateButtons()
{
    const bool selected = CurrentTask.Value() != nullptr;
    if (btnInit) {
        btnInit->SetButtonEnabled(selected && CanInit());
    }
    if (btnRemove) {
        btnRemove->SetButtonEnabled(selected && CanDelete());
    }
}

// Decides whether the selected task may be taken; UpdateButtons enables btnInit from it. Each
// refusal returns early, so reaching the last line means the general conditions are met and only
// the flower rule is left.
bool RacingTasksContentView::CanInit() const
{
    const std::shared_ptr<RacingTask> task = CurrentTask.Value();
    const auto racing = Racing();
    if (task == nullptr || racing == nullptr) {
        return false;
    }
    // The player can run one task at a time, and a task that already has an implementer cannot be
    // taken by someone else.
    if (HasActiveTask(*racing) || !task->ImplementerId.empty()) {
        return false;
    }
    if (!task->IsAvailableByTime() || racing->AvailableTasksCount() <= 0 || !task->IsAvailableByLevel()) {
        return false;
    }
    const bool flower = task->IsFlowerTask(true);
    // A flower task is refused once the player has completed it or has already played it; other
    // tasks are not bound by this.
    if (flower && (task->IsFlowerTaskCompleted() || task->IsFlowerTaskWasPlayed())) {
        return false;
    }
    // A flower task is also refused while it has an active participant, which is tested apart from
    // ImplementerId.
    return !(flower && task->TryGetActiveRacingParticipant() != nullptr);
}

bool RacingTasksContentView::CanDelete() const
{
    const std::shared_ptr<RacingTask> task = CurrentTask.Value();
    const auto racing = Racing();
    if (task == nullptr || racing == nullptr) {
        return false;
    }
    // A taken task can be dropped only by its own implementer and only while it is in its normal
    // state. The member's right to delete is not asked here.
    if (!task->ImplementerId.empty()) {
        return task->ImplementerId == PlayerUid() && task->IsNormal();
    }
    if (task->IsFlowerTask(true) && task->TryGetActiveRacingParticipant() != nullptr) {
        return false;
    }
    const UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    const auto community = communities != nullptr ? communities->Community() : nullptr;
    const auto member = community != nullptr ? community->GetParticipantByUid(PlayerUid()) : nullptr;
    // An untaken task needs a member with the right to delete, and its cooldown must be over. A
    // missing user, community or member record gives false.
    return member != nullptr && member->CanDeleteTask() && task->IsAvailableByTime();
}

void RacingTasksContentView::OnInitClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundMarketSaleInfo();
    }
    const std::shared_ptr<RacingTask> task = CurrentTask.Value();
    UserGlobalRacing* model = TasksRacingModel();
    if (task != nullptr && model != nullptr) {
        // Set before the request, so that an update arriving while TaskInit is still running
        // already finds it and can select the new task.
        _needScrollToActive = true;
        model->TaskInit(*task);
    }
}

void RacingTasksContentView::OnRemoveClick()
{
    const std::shared_ptr<RacingTask> task = CurrentTask.Value();
    if (task == nullptr) {
        return;
    }
    // An empty ImplementerId means the task belongs to the whole board. This picks the question's
    // text and is passed on to the model with the removal.
    const bool isGlobal = task->ImplementerId.empty();
    // The window's own controller is preferred, and the game's general one serves when the tab has
    // no window or the window has no controller.
    WindowsController* windows = Window != nullptr && Window->Controller ? Window->Controller.Get() : Game::Windows();
    if (windows == nullptr) {
        return;
    }
    const engine::Handle<RacingTasksContentView> self(this);
    InfoScreenCommunityExtensions::OfQuestion(*windows, "attention",
        isGlobal ? "racing_tasks_remove_confirm" : "racing_tasks_private_remove_confirm", [self, isGlobal] {
            RacingTasksContentView* live = self.Get();
            // The question can stay open while a refresh clears the selection or the tab is
            // destroyed, so the task is read again on confirmation and nothing is removed if it is
            // gone.
            const std::shared_ptr<RacingTask> still = live != nullptr ? live->CurrentTask.Value() : nullptr;
            UserGlobalRacing* model = TasksRacingModel();
            if (still == nullptr || model == nullptr) {
                return;
            }
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundRemove();
            }
            // A failed removal is swallowed here, so the board keeps showing the task until an
            // update says otherwise.
            model->TaskRemove(*still, isGlobal).Catch([](const std::exception_ptr&) {});
        });
}

void RacingTasksContentView::OnSpeedupClick()
{
    const std::shared_ptr<RacingTask> task = CurrentTask.Value();
    const auto racing = Racing();
    UserGlobalRacing* model = TasksRacingModel();
    // The cooldown can run out between the last redraw and the click; with no time left there is
    // nothing to pay for.
    if (task == nullptr || racing == nullptr || model == nullptr || task->AvailableTimeLeft() <= 0) {
        return;
    }
    // The price is taken anew from the time left at the click, because the label may be up to a
    // tick old.
    const int price = racing->GetMoney2ForSpeedUp(task->AvailableTimeLeft());
    const bool byTicket = TicketCount() > 0;
    // The ticket test comes first, so the money check is skipped when a ticket pays. Without a
    // ticket and without Game::Checks nothing is sent.
    if (byTicket || (Game::Checks != nullptr && Game::Checks->EnoughMoney2(price, true))) {
        model->TaskSpeeup(*task, price, byTicket);
    }
}

void RacingTasksContentView::onAddClick()
{
    const auto racing = Racing();
    const RacingLeague* league = racing != nullptr ? racing->League() : nullptr;
    UserGlobalRacing* model = TasksRacingModel();
    // A league is only found through a race, so this test also guarantees that `racing` can be
    // dereferenced below.
    if (league == nullptr || model == nullptr) {
        return;
    }
    const auto me = Me(*racing);
    // One task above the league's number is the limit: with TaskCountForUser at 10, a member whose
    // count is 11 cannot buy another. A player without a record counts as 0.
    if ((me != nullptr ? me->TasksCount() : 0) == league->TaskCountForUser + 1) {
        return;
    }
    // The funds are checked before the sound and the request, so a refused purchase makes neither.
    if (Game::Checks != nullptr && Game::Checks->EnoughMoney2(league->AdditionSlotPrice, true)) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundPurchase();
        }
        model->TaskAdd(league->AdditionSlotPrice);
    }
}

void RacingTasksContentView::UpdateFlowerRibbon()
{
    const std::shared_ptr<RacingTask> selected = CurrentTask.Value();
    // Only the selection matters here and not the time, which is why OnTimer does not call this
    // method. With nothing selected the ordinary title is the active one.
    const bool flower = selected != nullptr && selected->IsFlowerTask(true);
    ShowNode(flower_ribbon, flower);
    ShowPart(task_desk_title_right, flower);
    ShowPart(flowerHelpButton, flower);
    ShowPart(task_desk_title, !flower);
}

void RacingTasksContentView::FindTaskObject(const RacingTask& task)
{
    // Types without a building open the item search instead, and a task that has no item either
    // leaves the click without effect.
    if (!LeadsToBuilding(task.TaskType)) {
        if (task.Item != nullptr) {
            ItemsProductionFastSearchController(task.Item).OnClickItem(false);
        }
        return;
    }
    // The handlers below run after this call has returned, when the task reference may no longer
    // be valid, so they capture the number and not the task.
    const int type = task.TaskType;
    MapBase* map = Game::Map();
    // On the player's own farm the journey is skipped and only the screens are closed. Elsewhere
    // the farm has to be loaded first.
    if (map != nullptr && map->IsHome() && map->IsFarm()) {
        GoToTaskObject(type);
        return;
    }
    Game* game = Game::Instance();
    if (game == nullptr) {
        return;
    }
    // The building is sought only after the journey and the loading have finished, as it does not
    // exist on the map before that. A failed journey ends quietly without closing the screens.
    game->GoToUserFarm()
        .Then([] {
            // The map is read again because the journey replaces the one checked above.
            MapBase* farm = Game::Map();
            return farm != nullptr ? farm->FinishedLoadingPromise : engine::Promise<void>::Resolved();
        })
        .Done([type] { GoToTaskObject(type); }, [](const std::exception_ptr&) {});
}

void RacingTasksContentView::OnDestroy()
{
    // The handlers kept in _clicks and _iconClick hold a bare pointer to this view, so they have
    // to end with it. The timer and race handlers test a handle, but would go on being called for
    // nothing.
    TimerListener.Dispose();
    _raceUpdates.Dispose();
    _iconClick.Dispose();
    _clicks.Dispose();
}
