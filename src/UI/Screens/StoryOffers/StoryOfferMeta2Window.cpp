/*
 * Runs a window whose scene animation shows a car at the stop of the player's current task and
 * whose frames react by state. Init wires the buttons, resets the frames, parks the car and may
 * then mark the current task's frame as needing a key. Offer and task are looked up again in each
 * step instead of being stored, so an offer that goes away between steps shows up as null. Drives
 * and aviary notices return promises that callers can chain. Deferred callbacks reach the window
 * through a handle and skip their window work once it is gone.
 */
#include "UI/Screens/StoryOffers/StoryOfferMeta2Window.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/Meta2/AcademyNotAvailableWindow.h"
#include "UI/Screens/Offers/Meta2/Meta2AviaryOpeningWindow.h"
#include "UI/Screens/Offers/Meta2/Meta2FrameTutor.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/Utils/SkeletonGraphicPlay.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Expedition/UserExpedition.h"
#include "User/Offers/MetaStoryOfferSteps.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/TrackEntry.h"

#include <exception>

namespace {

// The offer's task whose frame shows it: ids run from 1 with the frames.
UserStoryOfferMeta2Task* ZooTaskOfFrame(const UserStoryOfferMeta2& offer, std::size_t frame)
{
    // Frame index 0 maps to task id 1, index 5 to task id 6.
    return offer.GetTaskById(static_cast<int>(frame) + 1);
}

} // namespace

StoryOfferMeta2Window* StoryOfferMeta2Window::Of(bool showBubbleAtStart)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<StoryOfferMeta2Window>(
                                    false, [showBubbleAtStart](StoryOfferMeta2Window& window) { window.Init(showBubbleAtStart); },
                                    true)
                              : nullptr;
}

std::shared_ptr<UserStoryOfferMeta2> StoryOfferMeta2Window::OfferZoo() { return OffersController::GetStoryOfferMeta2(); }

// Also null when the current task is of another type, because of the cast. The result is a plain
// pointer that keeps nothing alive, so hold the offer while using it for longer.
UserStoryOfferMeta2Task* StoryOfferMeta2Window::Task()
{
    const auto offer = OfferZoo();
    return offer != nullptr ? dynamic_cast<UserStoryOfferMeta2Task*>(offer->CurTask()) : nullptr;
}

// Names the drive that ends at the given stop: 3 gives "st_2-3", and 1 gives "st_0-1", leaving
// from the start stop 0.
std::string StoryOfferMeta2Window::GetTransitAnim(int destTaskId)
{
    return ANIM_PREF + std::to_string(destTaskId - 1) + "-" + std::to_string(destTaskId);
}

std::string StoryOfferMeta2Window::GetIdleAnim(int destTaskId) { return ANIM_PREF + std::to_string(destTaskId); }

UserOffer* StoryOfferMeta2Window::Offer() const { return OfferZoo().get(); }

void StoryOfferMeta2Window::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    frameHelp = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "frameHelp"));
    awardHelp = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "awardHelp"));
    goTo = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "goTo"));
    backAnim = engine::Handle<engine::SkeletonGraphic>(
        SkeletonGraphicPlay::Attach(WindowLayout::Node(root, "backAnim"), SCENE_SKELETON));
    if (engine::GameObject* frames = WindowLayout::Node(root, "Items")) {
        // The order of the children matters: a frame's position in Items decides which task it
        // shows.
        for (engine::GameObject* frame : frames->Children()) {
            Items.emplace_back(&Meta2FrameItem::Attach(*frame));
        }
    }
    WindowLayout::AddCloser(*this);
}

void StoryOfferMeta2Window::SetClick(
    const engine::Handle<BasicButton>& button, std::function<void(StoryOfferMeta2Window&)> action)
{
    BasicButton* pressed = button.Get();
    if (pressed == nullptr) {
        return;
    }
    // Drops every earlier subscriber of this button, so one press runs one action even after Init
    // runs again.
    pressed->onClick().Clear();
    const engine::Handle<StoryOfferMeta2Window> self(this);
    _clicks.Add(pressed->onClick().Subscribe([self, action = std::move(action)](const engine::Unit&) {
        if (StoryOfferMeta2Window* window = self.Get()) {
            action(*window);
        }
    }));
}

void StoryOfferMeta2Window::Init(bool showBubbleAtStart)
{
    MetaStoryOfferSteps::FocusEventBuilding();
    // Releases the subscriptions of an earlier Init before SetClick adds new ones to the same
    // container.
    _clicks.Clear();
    SetClick(frameHelp, [](StoryOfferMeta2Window&) { Meta2FrameTutor::Of().Done(); });
    SetClick(awardHelp, [](StoryOfferMeta2Window& window) { window.ShowAwardHelp(); });
    SetClick(goTo, [](StoryOfferMeta2Window& window) { window.ClickGoTo(); });
    const auto offer = OfferZoo();
    engine::GameObject& root = GetGameObject();
    WindowLayout::SetText(WindowLayout::TextAt(root, "title"), offer != nullptr ? offer->Title() : std::string());
    if (engine::GameObject* go = WindowLayout::Node(root, "goTo")) {
        WindowLayout::SetText(WindowLayout::TextAt(*go, "text"), Game::Localize("go_to"));
    }
    // Must come before CheckBubble, since it passes every live frame a state of None or HasKey and
    // would wipe a NeedKey mark set earlier.
    ReinitItems();
    SetupCar();
    const UserStoryOfferMeta2Task* current = Task();
    if (offer != nullptr && !offer->IsAllComplete() && showBubbleAtStart && current != nullptr) {
        CheckBubble(current->Id);
    }
}

void StoryOfferMeta2Window::ReinitItems()
{
    const auto offer = OfferZoo();
    if (offer == nullptr) {
        return;
    }
    const engine::Handle<StoryOfferMeta2Window> self(this);
    for (std::size_t i = 0; i < Items.size(); ++i) {
        Meta2FrameItem* frame = Items[i].Get();
        if (frame == nullptr) {
            continue;
        }
        UserStoryOfferMeta2Task* task = ZooTaskOfFrame(*offer, i);
        // A key is held only between completing the task and unlocking its aviary; a frame without
        // a task gets None.
        const bool hasKey = task != nullptr && task->IsComplete() && !task->IsAviaryUnlocked();
        frame->Init(task, hasKey ? Meta2FrameItem::State::HasKey : Meta2FrameItem::State::None, [self](Meta2FrameItem& item) {
            if (StoryOfferMeta2Window* window = self.Get()) {
                window->OnItemClick(item);
            }
        });
    }
}

// Parks the car without a drive. With all tasks complete it stands at the stop numbered by the
// task count, so six tasks give "st_6". Otherwise it stands at the current task's id, or at stop 0
// while the tutorial is still needed or when there is no offer or current task.
void StoryOfferMeta2Window::SetupCar()
{
    const auto offer = OfferZoo();
    const UserStoryOfferMeta2Task* current = Task();
    int stop = 0;
    if (offer != nullptr && offer->IsAllComplete()) {
        stop = static_cast<int>(offer->Tasks.size());
    } else if (offer != nullptr && !offer->NeedTutor() && current != nullptr) {
        stop = current->Id;
    }
    PlayAnim(GetIdleAnim(stop), true, nullptr);
}

// Marks the frame of the given task as needing a key, but only while that task is neither active
// nor complete. It relies on the task each frame already holds, and an id that no frame shows
// changes nothing.
void StoryOfferMeta2Window::CheckBubble(int taskId)
{
    for (const engine::Handle<Meta2FrameItem>& handle : Items) {
        Meta2FrameItem* frame = handle.Get();
        const UserStoryOfferMeta2Task* task = frame != nullptr ? frame->task : nullptr;
        if (task != nullptr && task->Id == taskId && !task->IsActive() && !task->IsComplete()) {
            frame->SetState(Meta2FrameItem::State::NeedKey);
            return;
        }
    }
}

void StoryOfferMeta2Window::OnItemClick(Meta2FrameItem& item)
{
    switch (item.state) {
    case Meta2FrameItem::State::NeedKey:
        ClickGoTo();
        return;
    case Meta2FrameItem::State::HasKey:
        // The state is cleared before the aviary opens, so a second click on the frame falls into
        // the None case and does not unlock again.
        item.SetState(Meta2FrameItem::State::None);
        OpenAviary(item.task);
        return;
    case Meta2FrameItem::State::None:
        GameLogger::debug(item.Name() + " clicked");
        return;
    }
}

engine::Promise<void> StoryOfferMeta2Window::OpenAviary(UserStoryOfferMeta2Task* task)
{
    if (task == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (Game::User != nullptr && Game::User->Expedition != nullptr) {
        // The unlock comes before the notice, so it does not depend on the notice opening or on
        // how the player leaves it.
        Game::User->Expedition->UnlockAviary(task->AnimalTypeId);
    }
    const Meta2AviaryOpeningWindow* notice = Meta2AviaryOpeningWindow::Of(task->Id);
    if (notice == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // Left through the notice's go button, the promise stays pending: whatever waits on it stops there.
    engine::Promise<void> closed;
    notice->AfterCloseEventPromise().Done([closed]() mutable { closed.Resolve(); }, [](const std::exception_ptr&) {});
    return closed;
}

// Handles one task per call, the first match in the order of Tasks, even if several aviaries wait.
engine::Promise<void> StoryOfferMeta2Window::OpenAviary()
{
    const auto offer = OfferZoo();
    if (offer != nullptr) {
        for (const auto& entry : offer->Tasks) {
            auto* task = dynamic_cast<UserStoryOfferMeta2Task*>(entry.get());
            if (task != nullptr && task->IsComplete() && !task->IsAviaryUnlocked()) {
                return OpenAviary(task);
            }
        }
    }
    return engine::Promise<void>::Resolved();
}

// Closes the window first, then leads on: to the player's zoo when all tasks are complete, else to
// the story map of the current task. With neither, it only closes. The local offer pointer keeps
// the offer alive across Close.
void StoryOfferMeta2Window::ClickGoTo()
{
    const auto offer = OfferZoo();
    UserStoryOfferMeta2Task* current = Task();
    Close();
    if (offer != nullptr && offer->IsAllComplete()) {
        if (Game* game = Game::Instance()) {
            game->GoToUserZoo().Done();
        }
    } else if (current != nullptr) {
        StoryMapWindow::Of(current->UserStory(), true);
    }
}

// Plays the drive to the stop, then loops the idle pose there. For task 3 that is "st_2-3"
// followed by "st_3". The promise resolves after the frame has been checked for its key mark, so
// whatever waits on it finds the mark in place.
engine::Promise<void> StoryOfferMeta2Window::MoveCarTo(int taskId)
{
    engine::Promise<void> standing;
    // Locked before PlayAnim because the completion can run inside that call when nothing can be
    // played; locking afterwards would then leave input locked.
    MetaStoryOfferSteps::LockInput(LOCK_KEY, true);
    const engine::Handle<StoryOfferMeta2Window> self(this);
    PlayAnim(GetTransitAnim(taskId), false, [self, taskId, standing]() mutable {
        if (StoryOfferMeta2Window* window = self.Get()) {
            window->PlayAnim(GetIdleAnim(taskId), true, nullptr);
        }
        // Outside the window checks on purpose: the lock is not the window's own, so it has to be
        // released even if the window has gone by then.
        MetaStoryOfferSteps::LockInput(LOCK_KEY, false);
        if (StoryOfferMeta2Window* window = self.Get()) {
            window->CheckBubble(taskId);
        }
        if (standing.IsPending()) {
            standing.Resolve();
        }
    });
    return standing;
}

// Drives to the stop of the current task, not to the one after it: current id 3 arrives at stop 3.
// With all tasks complete it resolves at once and moves nothing; the last drive is PlayFinal's.
engine::Promise<void> StoryOfferMeta2Window::MoveToNext()
{
    const auto offer = OfferZoo();
    const UserStoryOfferMeta2Task* current = Task();
    if (offer == nullptr || offer->IsAllComplete() || current == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return MoveCarTo(current->Id);
}

// Plays "st_5-6" and then idles in "st_6".
engine::Promise<void> StoryOfferMeta2Window::PlayFinal() { return MoveCarTo(FINAL_STOP); }

// Starts the animation on track 0, replacing what plays there. The callback runs at most once,
// even for a looping animation, and may run before this method returns.
void StoryOfferMeta2Window::PlayAnim(const std::string& anim, bool loop, std::function<void()> onComplete)
{
    engine::SkeletonGraphic* view = backAnim.Get();
    engine::AnimationState* state = view != nullptr ? view->GetAnimationState() : nullptr;
    const std::shared_ptr<engine::TrackEntry> entry = state != nullptr ? state->SetAnimation(0, anim, loop) : nullptr;
    if (entry == nullptr) {
        // Nothing plays without the scene or the animation: a drive waiting on it goes on at once.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Shared so that the handler can reach its own subscription, which exists only after Subscribe
    // has returned.
    auto listener = std::make_shared<engine::Disposable>();
    *listener = entry->Complete.Subscribe([listener, onComplete = std::move(onComplete)](engine::TrackEntry&) {
        // Disposing ends this handler's captures: keep copies first.
        const std::shared_ptr<engine::Disposable> held = listener;
        const std::function<void()> run = onComplete;
        // Ends the subscription before the callback runs, since the callback may start another
        // animation on the same track, as MoveCarTo's does.
        held->Dispose();
        if (run) {
            run();
        }
    });
}

void StoryOfferMeta2Window::ShowAwardHelp() { AcademyNotAvailableWindow::Of(); }

void StoryOfferMeta2Window::OnDestroy()
{
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
