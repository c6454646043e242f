/*
 * Shows an event's title, description and two pictures with a confirm button, and optionally a
 * countdown that closes the window when time runs out. Of opens the window and passes the event
 * and action to Init, which keeps both, so Init has to run before a timer tick or a tap can use
 * them. The countdown and the confirm button both end in Close, and each first checks WasClose.
 */
#include "UI/Screens/EventEnterWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintEntityReward.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Racing/EventMiniGameSchedule.h"
#include "User/Story/UserStory.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr float TIMER_PERIOD = 1.0f;
constexpr const char* EVENT_KIND = "event";

// An event without its pictures shows its title in their place.
void LoadEventPicture(engine::Image* image, const IEvent& ev, const char* name)
{
    if (image != nullptr) {
        IconPlacer::LoadOrStandIn(image, ev.GetEventFilePath(name), IconStandIn::PortraitOf(EVENT_KIND, ev.Title(), name))
            .Done();
    }
}

} // namespace

// Returns null without a windows controller or an event, so Init can dereference the event freely.
// The callback captures the parameters by reference and moves them on, so it has to run before
// this call returns.
EventEnterWindow* EventEnterWindow::Of(std::shared_ptr<IEvent> ev, Action onClick)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr || ev == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<EventEnterWindow>(
        false,
        [&ev, &onClick](EventEnterWindow& window) { window.Init(std::move(ev), true, std::move(onClick)); }, true);
}

// The schedule is passed on as a plain event, so a null one gives null here too, and the countdown
// is always on.
EventEnterWindow* EventEnterWindow::OfMiniGame(std::shared_ptr<EventMiniGameSchedule> eventSchedule, Action onBtnClick)
{
    return Of(std::move(eventSchedule), std::move(onBtnClick));
}

void EventEnterWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    txtTitle = Utils::GetChildComponentByName<engine::Text>(root, "txtTitle");
    txtDesc = Utils::GetChildComponentByName<engine::Text>(root, "txtDesc");
    txtTimer = Utils::GetChildComponentByName<engine::Text>(root, "txtTimer");
    iconLeft = Utils::GetChildComponentByName<engine::Image>(root, "iconLeft");
    iconRight = Utils::GetChildComponentByName<engine::Image>(root, "iconRight");
    if (auto* holder = Utils::GetChildComponentByName<engine::RectTransform>(root, "timerHolder")) {
        timerHolder = &holder->GetGameObject();
    }
    if (auto* help = Utils::GetChildComponentByName<engine::RectTransform>(root, "btnHelp")) {
        btnHelp = &help->GetGameObject();
    }
    if (auto* node = Utils::GetChildComponentByName<engine::RectTransform>(root, "btnConfirm")) {
        // The ButtonText is added here and not expected on the node, so its label has to be linked
        // by hand before Init calls SetText.
        auto& button = node->GetGameObject().AddComponent<ButtonText>();
        button.text = Utils::GetChildComponentByName<engine::Text>(node->GetGameObject(), "text");
        btnConfirm = &button;
    }
}

void EventEnterWindow::Init(std::shared_ptr<IEvent> ev, bool needTimer, Action onBtnClick)
{
    _event = std::move(ev);
    _onBtnClick = std::move(onBtnClick);
    LoadEventPicture(iconLeft.Get(), *_event, IMAGE_LEFT);
    LoadEventPicture(iconRight.Get(), *_event, IMAGE_RIGHT);
    if (txtDesc) {
        txtDesc->SetText(_event->Desc());
    }
    if (txtTitle) {
        txtTitle->SetText(_event->Title());
    }
    if (timerHolder) {
        timerHolder->SetActive(needTimer);
    }
    InitHelp(*_event);
    if (btnConfirm) {
        btnConfirm->SetText(Game::Localize("ok"));
        btnConfirm->onClick().Subscribe([this](engine::Unit) { OnConfirm(); });
    }
    if (needTimer) {
        // The interval is added before the first update. If the event is already over, that update
        // clears the timer and closes the window; in the other order the interval would be added
        // after the clearing. The direct call also fills the label at once instead of one period
        // later.
        _timer.Add(engine::FrameStreams::Interval(TIMER_PERIOD, [this] { UpdateTimer(*_event); }));
        UpdateTimer(*_event);
    }
}

// The help button starts hidden and appears as a reward hint only for a UserStory with a reward
// entity; other events leave it hidden. The hint's callback captures the entity itself, not the
// event.
void EventEnterWindow::InitHelp(const IEvent& ev)
{
    if (!btnHelp) {
        return;
    }
    btnHelp->SetActive(false);
    const auto* story = dynamic_cast<const UserStory*>(&ev);
    if (story == nullptr || story->Time.RewardEntity == nullptr) {
        return;
    }
    HintBuilder::SetupOnClick<HintEntityReward>(
        *btnHelp, [entity = story->Time.RewardEntity](HintEntityReward& hint) { hint.SetData(entity); });
}

void EventEnterWindow::UpdateTimer(const IEvent& ev)
{
    if (WasClose()) {
        return;
    }
    const std::int64_t left = ev.TimeLeft();
    // Anything below 1, negative values included, counts as over. The timer is cleared before
    // Close so that no further tick follows.
    if (left < 1) {
        _timer.Clear();
        Close();
        return;
    }
    if (txtTimer) {
        txtTimer->SetText(TextFormatting::GetNumericTime(left, true, true));
    }
}

// A second tap after closing does nothing, so the action does not run twice. The controller is
// told first, then the caller's action runs, and the window closes last, so it is still open while
// the action runs. An empty action just closes it.
void EventEnterWindow::OnConfirm()
{
    if (WasClose()) {
        return;
    }
    if (WindowsController* windows = Game::Windows()) {
        windows->DispatchSomeWindowAction(this);
    }
    if (_onBtnClick) {
        _onBtnClick();
    }
    Close();
}

void EventEnterWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("prohibited");
    }
}
