/*
 * Draws one task slot from the task's state and keeps it current with a one-second timer. On adds
 * the component and binds its nodes, Init stores the task and draws it, and UpdateState looks the
 * participant up again before drawing. Both end in SetState, which switches the slot's parts and
 * starts the timer for a cooling or timed task. The timer writes the time left, redraws the slot
 * when its cooldown ends, and passes on the failure of a running task whose time is up.
 */
#include "UI/Screens/Racing/RacingTaskNewItemView.h"

#include "Game.h"
#include "UI/General/UserView.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Hints/TextHint.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/Racing/RacingTask.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float SLOT_TIMER_SECONDS = 1.0f;
constexpr std::int64_t SLOT_HOURS_FROM = 3600;
constexpr engine::Color SLOT_GREY{0.8f, 0.8f, 0.8f, 1.0f};

void SlotColor(const engine::Handle<engine::Image>& image, engine::Color color)
{
    if (image) {
        image->SetColor(color);
    }
}

void SlotShow(const engine::Handle<engine::Image>& image, bool active)
{
    WindowLayout::SetActive(image ? &image->GetGameObject() : nullptr, active);
}

} // namespace

RacingTaskNewItemView* RacingTaskNewItemView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<RacingTaskNewItemView>();
    view.Bind();
    view.colorBack = WindowLayout::ImageAt(*node, "colorBack");
    view.KeepColour(view.colorBack);
    view.removed = WindowLayout::Node(*node, "removed");
    view.timeContent = WindowLayout::Node(*node, "timeContent");
    view.time = WindowLayout::TextAt(*node, "time");
    view.star = WindowLayout::Node(*node, "star");
    view.unavailable_level = WindowLayout::Node(*node, "unavailable_level");
    view.unavailable_time = WindowLayout::Node(*node, "unavailable_time");
    view.Icon = WindowLayout::Node(*node, "Icon");
    view.backChoosed = WindowLayout::ImageAt(*node, "backChoosed");
    view.removedChoosed = WindowLayout::ImageAt(*node, "removedChoosed");
    view.flowerChoosed = WindowLayout::ImageAt(*node, "flowerChoosed");
    view.pinChoosed = WindowLayout::ImageAt(*node, "pinChoosed");
    return &view;
}

// Time is tested first, so a cooling task above the player's level still reads as unavailable by
// time. A missing task counts as cooling too.
int RacingTaskNewItemView::State() const
{
    if (Task == nullptr || !Task->IsAvailableByTime()) {
        return STATE_UNAVAILABLE_BY_TIME;
    }
    return RacingParticipant != nullptr || !Task->IsAvailableByLevel() ? STATE_DISABLED : STATE_CAN_INIT;
}

void RacingTaskNewItemView::Init(std::shared_ptr<RacingTask> task, RacingWindow* window)
{
    RacingTaskItemView::Init(std::move(task), window);
    if (Task == nullptr) {
        return;
    }
    // The participant must be set before State() runs below, because a task with a participant is
    // drawn as disabled.
    SetRacingParticipant(Task->TryGetActiveRacingParticipant());
    // Remembered so that OnTimer can tell a cooldown that ends while the slot is shown from a task
    // that was open from the start.
    wasAvailable = Task->IsAvailableByTime();
    const std::optional<std::string> path = Task->GetIconPath();
    // Init runs again at each refresh of the board, so the icon is requested only when its path
    // changed or its node is still empty.
    if (Icon && (path != _lastIconPath || Icon->Children().empty())) {
        _lastIconPath = path;
        Task->GetIcon(engine::RectTransform::Ensure(*Icon));
    }
    WindowLayout::SetText(award, std::to_string(Task->Award + Task->GetBonus()));
    SetState(State());
}

void RacingTaskNewItemView::UpdateState()
{
    if (Task == nullptr) {
        return;
    }
    SetRacingParticipant(Task->TryGetActiveRacingParticipant());
    SetState(State());
}

void RacingTaskNewItemView::SetState(int state)
{
    _curState = state;
    if (Task == nullptr) {
        return;
    }
    const bool cooling = state == STATE_UNAVAILABLE_BY_TIME;
    const bool isFlower = Task->IsFlowerTask(true);
    const engine::Color color = cooling ? SLOT_GREY : Task->GetColorByWeight();
    SlotColor(colorBack, color);
    SlotColor(colorPin, color);
    if (cooling) {
        StartTimeListener();
    }
    WindowLayout::SetActive(removed.Get(), cooling);
    WindowLayout::SetActive(unavailable_time.Get(), cooling);
    SlotShow(colorBack, !cooling);
    // STATE_DISABLED also covers a task that has a participant, so the level is tested again
    // before the level mark is shown.
    const bool lowLevel = state == STATE_DISABLED && !Task->IsAvailableByLevel();
    WindowLayout::SetActive(unavailable_level.Get(), lowLevel);
    // The hint is attached once per view; without the flag each redraw of a low-level slot would
    // set up another.
    if (lowLevel && !_hintSet) {
        _hintSet = true;
        HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayClose, TextHint>(
            "TextHint", *unavailable_level, [](TextHint& hint) { hint.SetData(Utils::Localize("racing_tasks_hint_unavailable")); })
            .SetPosition(DisplayPosition::Mouse)
            .SetPivotPosition(FixPosition::WidthAndHeight);
    }
    // A cooling slot hides this image through zero alpha, so its object stays active, unlike the
    // parts switched off around it.
    SlotColor(back, {1, 1, 1, cooling ? 0.0f : 1.0f});
    const bool content = RacingParticipant == nullptr && !cooling;
    WindowLayout::SetActive(star.Get(), content);
    WindowLayout::SetActive(award ? &award->GetGameObject() : nullptr, content);
    WindowLayout::SetActive(Icon.Get(), content);
    WindowLayout::SetActive(flower.Get(), isFlower);
    SlotShow(colorPin, !isFlower);
    WindowLayout::SetActive(tick.Get(), Task->IsFlowerTaskCompleted());
    if (UserView* picture = playerContainer.Get()) {
        picture->GetGameObject().SetActive(RacingParticipant != nullptr);
        if (RacingParticipant != nullptr) {
            // The community record is preferred; when the lookup found none, the racing record
            // supplies the user.
            picture->Init(CommunityParticipant != nullptr ? CommunityParticipant->User() : RacingParticipant->User(),
                UserView::UserDisplayOptions::All);
        }
    }
    WindowLayout::SetActive(timeContent.Get(), Task->TimeFinish >= 1 && !isFlower);
    SlotShow(backChoosed, IsChoosed && !cooling);
    SlotShow(removedChoosed, IsChoosed && cooling);
    SlotShow(flowerChoosed, IsChoosed && isFlower);
    SlotShow(pinChoosed, IsChoosed && !isFlower);
    if (Task->TimeFinish > 0) {
        OnTimer();
        StartTimeListener();
    }
}

void RacingTaskNewItemView::StartTimeListener()
{
    // SetState can ask for the timer twice in one pass, for a cooling task that also has a finish
    // time, so the old interval is ended first and only one runs.
    TimeListener.Dispose();
    const engine::Handle<RacingTaskNewItemView> self(this);
    TimeListener = engine::FrameStreams::Interval(SLOT_TIMER_SECONDS, [self] {
        if (RacingTaskNewItemView* live = self.Get()) {
            live->OnTimer();
        }
    });
}

void RacingTaskNewItemView::OnTimer()
{
    if (Task == nullptr) {
        return;
    }
    auto* running = dynamic_cast<ActiveRacingTask*>(Task.get());
    if (running != nullptr) {
        const std::int64_t left = running->TimeLeft();
        // The first flag is true only above 3600 seconds: 3601 passes true, 3600 passes false.
        WindowLayout::SetText(time, TextFormatting::GetNumericTime(left, left > SLOT_HOURS_FROM, true));
    }
    if (!wasAvailable && Task->IsAvailableByTime()) {
        TimeListener.Dispose();
        // Set before UpdateState, because SetState calls OnTimer again for a task with a finish
        // time; with the flag still false the two would call each other without end.
        wasAvailable = true;
        UpdateState();
        return;
    }
    if (running != nullptr && running->TimeLeft() <= 0 && _failReported != running) {
        TimeListener.Dispose();
        // The refresh this causes initialises the view again: report the failure once.
        _failReported = running;
        running->MakeFail();
        const auto community = running->Community();
        if (community != nullptr && Game::User != nullptr && Game::User->GlobalRacing != nullptr) {
            Game::User->GlobalRacing->DispachUpdateCommunityEvent(*community);
        }
    }
}

void RacingTaskNewItemView::OnDestroy()
{
    TimeListener.Dispose();
    // The base call releases the selection subscription, which this class does not hold itself.
    RacingTaskItemViewChoosable::OnDestroy();
}
