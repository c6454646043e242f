/*
 * Runs the circus offer window, with an arena tab for scene, characters and progress, and a tasks
 * tab with a page per task. Init draws both, opens the arena and subscribes to user updates;
 * OnStart adds the hints a frame later. OnGiveClick asks the offer to end a task, and
 * OnUserUpdated notices the new state and has StateChange play it. When the whole offer is
 * complete, EndSequence finishes it. lastViewedTask, _endCaseStarted and updateDisabled keep one
 * change from being played twice.
 */
#include "UI/Screens/StoryOffers/StoryOfferCircusWindow.h"

#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Tutors/Events/CircusTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/Circus/StoryOfferCircusHelpWindow.h"
#include "UI/Screens/Offers/Circus/StoryOfferCircusInfoPanelContainerController.h"
#include "UI/Screens/Offers/Circus/StoryOfferCircusPosterWindow.h"
#include "UI/Screens/Offers/NewDecorRewardWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferCircusScrollItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/Offers/MetaStoryOfferSteps.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <exception>

namespace {

constexpr float HINT_OFFSET_X = 100;
constexpr float HINT_OFFSET_Y = 200;
// Turned half a turn in the screen plane, pointing up at the tab.
constexpr float HAND_UPSIDE_DOWN = -180.0f;

// Failure handler for chains that may simply stop when a promise is rejected, leaving the window
// as it stands.
void CircusIgnore(const std::exception_ptr&) {}

// Takes or releases the lock of the given key, and does nothing without a locker. A chain that
// takes a lock must release it on failure too, as StateChange and LastProgressAnimation do.
void CircusLock(const char* key, bool locked)
{
    if (Locker* locker = Game::Locker) {
        if (locked) {
            locker->Lock(key);
        } else {
            locker->Unlock(key);
        }
    }
}

void CircusSound(void (SoundManager::*play)())
{
    if (SoundManager* sound = Game::Sound.Get()) {
        (sound->*play)();
    }
}

// Names a resting state, so 2 gives st_2. The overload below names the passage between two states,
// so 2 and 3 give st_2-3.
std::string State(int number) { return "st_" + std::to_string(number); }

std::string State(int from, int to) { return State(from) + "-" + std::to_string(to); }

// A missing controller counts as already finished, so a chain that waits for the animation goes on
// without it.
engine::Promise<void> PlayOnce(SpineSkeletonGraphicAnimationController* animation, const std::string& name)
{
    return animation != nullptr ? animation->Play(name, false) : engine::Promise<void>::Resolved();
}

} // namespace

// Opens the window on the given task, or on the offer's current one when null is passed. The
// result is null without an offer or a windows controller. The set-up step captures the offer as a
// shared pointer, so it stays alive until Init has taken its own share.
StoryOfferCircusWindow* StoryOfferCircusWindow::Of(const UserStoryOfferCircusTask* circusTask)
{
    std::shared_ptr<UserStoryOfferCircus> offer = OffersController::GetStoryOfferCircus();
    WindowsController* windows = Game::Windows();
    if (offer == nullptr || windows == nullptr) {
        return nullptr;
    }
    const auto* task = circusTask != nullptr ? circusTask : dynamic_cast<const UserStoryOfferCircusTask*>(offer->CurTask());
    return windows->ScreenChange<StoryOfferCircusWindow>(
        false, [offer, task](StoryOfferCircusWindow& window) { window.Init(*offer, task); }, true);
}

UserOffer* StoryOfferCircusWindow::Offer() const { return userOffer.get(); }

// Asks the offer anew on each call, so the answer changes as soon as the offer moves on. It is
// null without an offer or when the current task is of another kind.
const UserStoryOfferCircusTask* StoryOfferCircusWindow::CurTask() const
{
    return userOffer != nullptr ? dynamic_cast<const UserStoryOfferCircusTask*>(userOffer->CurTask()) : nullptr;
}

// Sets the window up after OnAwake has bound its nodes. The offer is stored first because CurTask
// and the drawing steps read it, and lastViewedTask starts at the current task so that the first
// user update does not pass for a change.
void StoryOfferCircusWindow::Init(UserStoryOfferCircus& offer, const UserStoryOfferCircusTask* circusTask)
{
    // shared_from_this needs an offer that is already owned by a shared pointer, as the one from
    // Of is.
    userOffer = std::static_pointer_cast<UserStoryOfferCircus>(offer.shared_from_this());
    currentTaskAtScroll = circusTask;
    lastViewedTask = CurTask();
    DrawBookmarks();
    DrawScene();
    DrawScenePers();
    DrawProgress();
    DrawScroll();
    if (PanelContainer != nullptr && PanelContainer->BtnGive != nullptr) {
        PanelContainer->BtnGive->SetText(Game::Localize("give"));
        _listeners.Add(PanelContainer->BtnGive->onClick().Subscribe([this](const engine::Unit&) { OnGiveClick(); }));
    }
    // Passing false opens the tab without a click sound or a poster hand, and skips the check for
    // a tab already open. It comes after DrawScroll, so the finished strip is hidden until the
    // tasks tab is chosen.
    OnBookmarkClick(BM_ARENA, false);
    if (Game::User != nullptr) {
        // The callback captures this, so the subscription must end before the window does; both
        // Close and OnDestroy dispose of it.
        _userUpdated = Game::User->Updated.Subscribe([this] { OnUserUpdated(); });
    }
    for (std::size_t i = 0; i < Posters.size(); ++i) {
        if (Posters[i].Get() == nullptr) {
            continue;
        }
        // Posters count from 0 and task ids from 1, so poster 2 opens task 3.
        const int id = static_cast<int>(i) + 1;
        if (BasicButton* button = WindowLayout::BasicButtonAt(Posters[i]->GetGameObject(), Posters[i]->GetGameObject().Name())) {
            _listeners.Add(button->onClick().Subscribe([this, id](const engine::Unit&) { OnPosterClick(id); }));
        }
    }
    if (BtnHelp != nullptr) {
        _listeners.Add(BtnHelp->onClick().Subscribe([](const engine::Unit&) { StoryOfferCircusHelpWindow::Of(); }));
    }
}

// Waits a frame, then runs the give hint, and goes on to the poster hand and the end check once
// the hint's promise resolves. The window can be gone at either step, so both look it up through
// the handle.
void StoryOfferCircusWindow::OnStart()
{
    AbstractWindow::OnStart();
    const engine::Handle<StoryOfferCircusWindow> self(this);
    Utils::NextFrame()
        .Then([self] { return self.Get() != nullptr ? self->GiveHintStep() : engine::Promise<void>::Resolved(); })
        .Done(
            [self] {
                StoryOfferCircusWindow* window = self.Get();
                if (window == nullptr) {
                    return;
                }
                window->TryPosterHand();
                // Covers a window opened when the tasks are already complete, where no further
                // change of task would lead to the end.
                if (window->userOffer != nullptr && window->userOffer->IsAllComplete()) {
                    window->EndSequence();
                }
            },
            CircusIgnore);
}

void StoryOfferCircusWindow::DrawBookmarks()
{
    for (std::size_t i = 0; i < Bookmarks.size(); ++i) {
        ButtonText* bookmark = Bookmarks[i];
        if (bookmark == nullptr) {
            continue;
        }
        const int index = static_cast<int>(i);
        // The text keys count from 1, so tab 0 reads circus_bm_1.
        bookmark->SetText(Game::Localize("circus_bm_" + std::to_string(index + 1)));
        _listeners.Add(bookmark->onClick().Subscribe([this, index](const engine::Unit&) { OnBookmarkClick(index, true); }));
        // Alarms start hidden on the tabs; DrawAlarm then decides about the one on the tasks tab.
        WindowLayout::SetActive(bookmark->GetGameObject().Find("Alarm"), false);
    }
    DrawAlarm();
}

void StoryOfferCircusWindow::DrawAlarm()
{
    if (Bookmarks.size() > BM_TASKS && Bookmarks[BM_TASKS] != nullptr && userOffer != nullptr) {
        WindowLayout::SetActive(Bookmarks[BM_TASKS]->GetGameObject().Find("Alarm"), userOffer->HaveAnyRewardToTake());
    }
}

// Loops the state and records it in SceneState, even when there is no controller to play it.
void StoryOfferCircusWindow::PlayScene(const std::string& state)
{
    SceneState = state;
    if (SceneAnim != nullptr) {
        SceneAnim->Play(state, true);
    }
}

void StoryOfferCircusWindow::DrawScene()
{
    const UserStoryOfferCircusTask* current = CurTask();
    if (current == nullptr) {
        return;
    }
    // While task 3 is current the scene rests in st_2, the state that finishing task 2 led to. If
    // the last task is 6 and it is complete, the scene loops the passage st_5-6, the one
    // ArenaAnimation also leaves running.
    PlayScene(current->IsLast() && current->IsComplete() ? State(current->Id - 1, current->Id) : State(current->Id - 1));
}

// Shows the character whose position plus one equals the current task's id, and hides it too while
// that task is not active. Its handle is kept in curScenePersAnim even when hidden, for
// ArenaAnimation to use.
void StoryOfferCircusWindow::DrawScenePers()
{
    const UserStoryOfferCircusTask* current = CurTask();
    const int id = current != nullptr ? current->Id : 0;
    for (std::size_t i = 0; i < ScenePersAnims.size(); ++i) {
        SpineSkeletonGraphicAnimationController* pers = ScenePersAnims[i].Get();
        if (pers == nullptr) {
            continue;
        }
        // Without a task the id is 0, which no position plus one can equal, so current is not read
        // through null on the next line.
        const bool isCurrent = static_cast<int>(i) + 1 == id;
        pers->GetGameObject().SetActive(isCurrent && current->IsActive());
        if (isCurrent) {
            curScenePersAnim = ScenePersAnims[i];
            if (current->IsActive()) {
                pers->Play("idle", true);
            }
        }
    }
}

void StoryOfferCircusWindow::DrawProgress()
{
    const UserStoryOfferCircusTask* current = CurTask();
    if (current == nullptr || userOffer == nullptr) {
        return;
    }
    // With six tasks, an unfinished task 3 gives st_2. A complete current task gives st_7, one
    // past the number of tasks, which is also where LastProgressAnimation comes to rest when the
    // last id is 6.
    const int step = current->IsComplete() ? static_cast<int>(userOffer->Tasks.size()) + 1 : current->Id - 1;
    PlayOnce(ProgressAnim.Get(), State(step)).Done([] {}, CircusIgnore);
}

// Builds a page per task, moves the matching order character into it and connects the scroller's
// events. It needs the offer, the scroller and the page template; without one of them it leaves
// the strip empty.
void StoryOfferCircusWindow::DrawScroll()
{
    if (userOffer == nullptr || simpleScrollSnap == nullptr || !pageTemplate) {
        return;
    }
    std::vector<const UserStoryOfferCircusTask*> tasks;
    for (const auto& task : userOffer->Tasks) {
        if (const auto* circusTask = dynamic_cast<const UserStoryOfferCircusTask*>(task.get())) {
            tasks.push_back(circusTask);
        }
    }
    // Page positions must follow the ids, because the jump below turns an id into a page by
    // subtracting 1, and because characters are matched by position.
    std::sort(tasks.begin(), tasks.end(), [](const auto* a, const auto* b) { return a->Id < b->Id; });
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // The template holds one order character per task: without one the strip ends here.
        if (i >= OrderPersAnims.size() || OrderPersAnims[i].Get() == nullptr) {
            return;
        }
        // The scroller places each page beside the last; only its scale is reset.
        engine::GameObject& page = simpleScrollSnap->AddPage(*pageTemplate);
        page.GetTransform().SetLocalScale({1, 1, 1});
        if (auto* item = page.GetComponent<StoryOfferCircusScrollItem>()) {
            item->SetData(tasks[i], OrderPersAnims[i].Get());
            scrollItems.push_back(item);
        }
    }
    _listeners.Add(simpleScrollSnap->OnPageChanged().Subscribe(
        [](const int&) { CircusSound(&SoundManager::PlaySoundClickNavi); }));
    // The panel and its button are hidden while another page is being chosen, so they do not show
    // the old task's needs; SetTask fills the panel again once a page is selected.
    _listeners.Add(simpleScrollSnap->OnPanelSelecting().Subscribe([this](const int&) {
        if (PanelContainer != nullptr) {
            PanelContainer->SetVisiblePanel(false);
            PanelContainer->SetVisibleBtn(false);
        }
    }));
    _listeners.Add(simpleScrollSnap->OnPanelSelected().Subscribe([this](const int&) {
        const int page = simpleScrollSnap->TargetPage();
        // A target outside the strip leaves the previously chosen task in place.
        if (page >= 0 && page < static_cast<int>(scrollItems.size())) {
            currentTaskAtScroll = scrollItems[page]->Data();
        }
        if (PanelContainer != nullptr) {
            PanelContainer->SetTask(currentTaskAtScroll);
        }
    }));
    const engine::Handle<StoryOfferCircusWindow> self(this);
    Utils::NextFrame().Done(
        [self] {
            StoryOfferCircusWindow* window = self.Get();
            if (window != nullptr && window->currentTaskAtScroll != nullptr) {
                // Task 4 stands on page 3. The jump runs a frame after the pages are added and
                // uses the task chosen by then.
                window->simpleScrollSnap->GoToPage(window->currentTaskAtScroll->Id - 1, true);
            }
        },
        CircusIgnore);
}

// Switches the nodes between the arena and the tasks. A press on the open tab is ignored, while a
// call from code goes through even for the same tab, which Init needs for its first drawing.
void StoryOfferCircusWindow::OnBookmarkClick(int index, bool byUser)
{
    if (index == currentBookmarkIndex && byUser) {
        return;
    }
    // A hand may be pointing at something the new tab hides, so it goes before the switch.
    CloseHand();
    currentBookmarkIndex = index;
    if (byUser) {
        CircusSound(&SoundManager::PlaySoundClickBookmark);
    }
    for (std::size_t i = 0; i < Bookmarks.size(); ++i) {
        if (Bookmarks[i] != nullptr) {
            const bool selected = static_cast<int>(i) == index;
            WindowLayout::SetActive(Bookmarks[i]->GetGameObject().Find("active"), selected);
            WindowLayout::SetActive(Bookmarks[i]->GetGameObject().Find("inactive"), !selected);
        }
    }
    const bool arena = index == BM_ARENA;
    WindowLayout::SetActive(Progress, arena);
    WindowLayout::SetActive(ScenePers, arena);
    WindowLayout::SetActive(Scene, arena);
    // The strip's content and the task panel show on tabs other than the arena, while the scene,
    // its characters and the progress show on the arena alone.
    WindowLayout::SetActive(list.Get() != nullptr ? &list->GetGameObject() : nullptr, !arena);
    WindowLayout::SetActive(NaviContainer, !arena);
    WindowLayout::SetActive(PanelContainer != nullptr ? &PanelContainer->GetGameObject() : nullptr, !arena);
    if (!arena && PanelContainer != nullptr) {
        // The chosen task may have changed state or page while the panel was hidden, so it is set
        // again on showing.
        PanelContainer->SetTask(currentTaskAtScroll);
    }
    // Only a player's return to the arena brings the hand back here; OnStart and StateChange place
    // it themselves at the right point of their chains.
    if (byUser && arena) {
        TryPosterHand();
    }
    // The callback is taken out of the field before it runs, so it fires for one tab change and
    // may safely store a new one.
    if (std::function<void()> callback = std::exchange(onBookmarkChangeCallback, nullptr)) {
        callback();
    }
}

void StoryOfferCircusWindow::CloseHand()
{
    if (TutorHand* hand = tutorHand.Get()) {
        hand->Close();
    }
    tutorHand = {};
}

// Adopts a hand once it has been made. Two requests can overlap, so the hand that arrives later
// closes the one held, which leaves the window with a single hand.
void StoryOfferCircusWindow::HoldHand(const engine::Promise<engine::Handle<TutorHand>>& made, float rotation)
{
    const engine::Handle<StoryOfferCircusWindow> self(this);
    made.Done(
        [self, rotation](const engine::Handle<TutorHand>& hand) {
            StoryOfferCircusWindow* window = self.Get();
            if (window == nullptr || hand.Get() == nullptr) {
                return;
            }
            if (TutorHand* earlier = window->tutorHand.Get(); earlier != nullptr && earlier != hand.Get()) {
                earlier->Close();
            }
            window->tutorHand = hand;
            if (window->Progress != nullptr && window->Progress->Parent() != nullptr) {
                // Moved to the progress bar's parent with its world placement kept, so the hand
                // does not vanish with a node that a tab hides.
                hand->GetGameObject().SetParent(window->Progress->Parent(), true);
            }
            engine::Transform& transform = hand->GetGameObject().GetTransform();
            // Rotation and scale come after the move, since changing the parent while keeping the
            // world placement can alter the local values.
            transform.SetLocalRotation(rotation);
            transform.SetLocalScale({HAND_SCALE, HAND_SCALE, 1});
        },
        CircusIgnore);
}

void StoryOfferCircusWindow::TryPosterHand()
{
    const UserStoryOfferCircusTask* current = CurTask();
    // No hand while a tutorial runs, when the offer is complete, or once the current task's island
    // part is done, as its poster then leads nowhere. CurTask gives null without an offer, so
    // userOffer is tested before it is read here.
    if (isTutor || current == nullptr || userOffer->IsAllComplete() || current->IsIslandComplete()) {
        return;
    }
    MakeHandAtPoster(current->Id);
}

void StoryOfferCircusWindow::MakeHandAtPoster(int id)
{
    // Closed before the id is checked, so an id without a poster leaves no hand at all.
    CloseHand();
    if (id < 1 || id > static_cast<int>(Posters.size()) || Posters[id - 1].Get() == nullptr) {
        return;
    }
    HoldHand(TutorHand::CreateHandUI(&Posters[id - 1]->GetGameObject().GetTransform(), 0.0f), 0.0f);
}

// Stops the tabs, the close button and the help button. The posters are not among them, so
// OnPosterClick has to handle a press during the tutorial.
void StoryOfferCircusWindow::TutorLock() { SetControlsTouchable(false); }

void StoryOfferCircusWindow::TutorUnlock()
{
    // Cleared first, because TryPosterHand returns at once while it is set.
    isTutor = false;
    CanClose.SetValue(true);
    SetControlsTouchable(true);
    // The give hint started under the tutorial still waits for the tasks tab.
    if (onBookmarkChangeCallback) {
        PointAtTasksTab();
    } else {
        TryPosterHand();
    }
}

void StoryOfferCircusWindow::SetControlsTouchable(bool touchable)
{
    for (ButtonText* bookmark : Bookmarks) {
        if (bookmark != nullptr) {
            bookmark->SetTouchable(touchable);
        }
    }
    for (BasicButton* button : {BtnClose, BtnHelp}) {
        if (button != nullptr) {
            button->SetTouchable(touchable);
        }
    }
}

// Says whether pressing the poster opens its task: it must be the very task that is current, with
// its island part not yet done.
bool StoryOfferCircusWindow::PosterLeadsOn(int id) const
{
    const UserStoryOfferCircusTask* task = userOffer != nullptr ? userOffer->GetTaskById(id) : nullptr;
    return task != nullptr && task == CurTask() && !task->IsIslandComplete();
}

void StoryOfferCircusWindow::SetHint(const std::shared_ptr<Item>& item, engine::GameObject& object)
{
    // The lambda shares ownership of the item, so the item lives as long as the hint's set-up may
    // still need it.
    HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(object, [item](ItemProductionHint& hint) { hint.SetData(item); })
        .SetPosition(DisplayPosition::Transform)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetStaticOffset(HINT_OFFSET_X, HINT_OFFSET_Y);
}

void StoryOfferCircusWindow::OnPosterClick(int id)
{
    if (!PosterLeadsOn(id)) {
        return;
    }
    // PosterLeadsOn has tested both the offer and the task. The task is fetched before Close, so
    // opening the poster window afterwards reads none of this window's fields.
    UserStoryOfferCircusTask* task = userOffer->GetTaskById(id);
    if (isTutor) {
        // A press can come before TutorUnlock has allowed closing, so it is allowed here ahead of
        // Close.
        CanClose.SetValue(true);
    }
    Close();
    StoryOfferCircusPosterWindow::Of(*task);
}

// Pages can be turned by the scroller, by its scroll rect and by the arrows, so these are switched
// together. The give hint uses this to hold the strip on one task.
void StoryOfferCircusWindow::SetScrollerEnabled(bool enabled)
{
    if (simpleScrollSnap == nullptr) {
        return;
    }
    simpleScrollSnap->SetEnabled(enabled);
    if (auto* scroll = simpleScrollSnap->GetGameObject().GetComponent<engine::ScrollRect>()) {
        scroll->SetEnabled(enabled);
    }
    for (BasicButton* arrow : {BtnNaviLeft, BtnNaviRight}) {
        if (arrow != nullptr) {
            arrow->SetButtonEnabled(enabled);
        }
    }
}

// Runs the hint that leads the player to the give button, once the island part of task 1 is done.
// It points at the tasks tab and returns a promise that resolves after the tab has changed and the
// dialogue has ended; when the hint is not due, the promise is already resolved and OnStart goes
// straight on.
engine::Promise<void> StoryOfferCircusWindow::GiveHintStep()
{
    const UserStoryOfferCircusTask* current = CurTask();
    const UserData* user = Game::User.get();
    // Missing user data or settings count as shown, so the hint does not run where its flag could
    // not be stored.
    const bool shown = user == nullptr || user->Settings == nullptr || user->Settings->WasCircusGiveTutor();
    if (current == nullptr || current->Id != 1 || !current->IsIslandComplete() || shown || Bookmarks.size() <= BM_TASKS) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> done;
    PointAtTasksTab();
    const engine::Handle<StoryOfferCircusWindow> self(this);
    // OnBookmarkClick runs this at the next tab change. TutorUnlock also looks at it, to tell that
    // the hint is still waiting.
    onBookmarkChangeCallback = [self, done] {
        StoryOfferCircusWindow* window = self.Get();
        if (window == nullptr) {
            // The promise is resolved even though the window is gone, so the chain in OnStart can
            // finish.
            Utils::ResolveOnce(done);
            return;
        }
        window->CloseHand();
        // The strip stays fixed from here until the give button is pressed, so the hand keeps
        // pointing at the same task.
        window->SetScrollerEnabled(false);
        CircusTutor::RunDirectorTutorClip("offer_circus_dialog_10", {}, true).Done(
            [self, done] {
                if (StoryOfferCircusWindow* shownWindow = self.Get()) {
                    if (shownWindow->PanelContainer != nullptr && shownWindow->PanelContainer->BtnGive != nullptr) {
                        shownWindow->HoldHand(
                            TutorHand::CreateHandUI(&shownWindow->PanelContainer->BtnGive->GetGameObject().GetTransform(), 0.0f),
                            0.0f);
                    }
                    shownWindow->onTutorGiveClickCallback = [self] {
                        if (StoryOfferCircusWindow* given = self.Get()) {
                            given->CloseHand();
                            given->SetScrollerEnabled(true);
                            // OnGiveClick calls a copy of this function, so clearing the field
                            // from inside it does not destroy the code that is running.
                            given->onTutorGiveClickCallback = nullptr;
                        }
                    };
                }
                if (Game::User != nullptr && Game::User->Settings != nullptr) {
                    // The flag is set when the dialogue ends, without waiting for the give button;
                    // a dialogue that fails leaves it unset, so the hint can come again.
                    Game::User->Settings->SetWasCircusGiveTutor(true);
                }
                Utils::ResolveOnce(done);
            },
            CircusIgnore);
    };
    return done;
}

void StoryOfferCircusWindow::PointAtTasksTab()
{
    CloseHand();
    if (Bookmarks.size() > BM_TASKS && Bookmarks[BM_TASKS] != nullptr) {
        HoldHand(TutorHand::CreateHandUI(&Bookmarks[BM_TASKS]->GetGameObject().GetTransform(), 0.0f), HAND_UPSIDE_DOWN);
    }
}

// Hands in the items of the task chosen in the strip. With enough items it asks the offer to end
// the task, and the visible change follows from OnUserUpdated. Otherwise it opens the window for
// the missing items, whose callback comes back here and checks the amounts again.
void StoryOfferCircusWindow::OnGiveClick()
{
    if (onTutorGiveClickCallback) {
        std::function<void()> callback = onTutorGiveClickCallback;
        callback();
    }
    const UserStoryOfferCircusTask* task = currentTaskAtScroll;
    if (task == nullptr || userOffer == nullptr || Game::Checks == nullptr) {
        return;
    }
    // A task without a list of needs is treated as needing nothing.
    const std::vector<ItemCount> needs = task->NeedItems.value_or(std::vector<ItemCount>{});
    if (Game::Checks->EnoughItems(needs, 1, 0, true, false)) {
        CircusSound(&SoundManager::PlaySoundPurchase);
        if (PanelContainer != nullptr) {
            // Hidden before the request goes out, so the button is not offered again while the
            // answer is pending.
            PanelContainer->SetVisibleBtn(false);
            PanelContainer->SetVisiblePanel(false);
        }
        userOffer->EndTask(*task).Done([] {}, CircusIgnore);
        return;
    }
    WindowsController* windows = Game::Windows();
    if (windows == nullptr || Game::User == nullptr || Game::User->Items == nullptr) {
        return;
    }
    const engine::Handle<StoryOfferCircusWindow> self(this);
    AbstractWindow* alert = WindowsControllerExtension::OpenResourcesAlertWindow(*windows,
        Game::User->Items->GetNeedItems(needs, false),
        [self] {
            // The alert can outlast this window, so its callback goes through the handle.
            if (StoryOfferCircusWindow* window = self.Get()) {
                window->OnGiveClick();
            }
        },
        nullptr, false, false);
    if (Game::User->Bank != nullptr) {
        // The reference ends in the task's id: task 3 gives diamonds_circus_task_buy_3.
        Game::User->Bank->SetRef("diamonds_circus_task_buy_" + std::to_string(task->Id));
    }
    if (alert != nullptr) {
        if (std::optional<ServerLogsParams::Map> target = ServerLogsParams::OfTarget(this)) {
            alert->SetAdditionalLogParams(*target);
        }
    }
}

// Compares the offer with what the window last showed. The alarm is refreshed in either case, but
// no new animation starts once the end has begun.
void StoryOfferCircusWindow::OnUserUpdated()
{
    DrawAlarm();
    if (updateDisabled || _endCaseStarted) {
        return;
    }
    const UserStoryOfferCircusTask* current = CurTask();
    if (current == nullptr) {
        return;
    }
    // Finishing an ordinary task makes another one current. The last task can stay current when it
    // is done, so its completion is tested separately.
    if (lastViewedTask != current || (current->IsLast() && current->IsComplete())) {
        StateChange();
    }
}

// Plays a finished task as one chain: the tick and the move to the arena if the tasks tab is open,
// the arena passage, the reward window, then a redraw that leads to the next hint or to the end.
// The current task must not be null, which OnUserUpdated has checked.
void StoryOfferCircusWindow::StateChange()
{
    const UserStoryOfferCircusTask* current = CurTask();
    // Recorded before the chain starts, so further updates with the same current task do not start
    // it again.
    lastViewedTask = current;
    const bool endCase = current->IsLast() && current->IsComplete();
    _endCaseStarted = _endCaseStarted || endCase;
    // When task 4 has just become current, the task to animate is 3 and the passage is st_2-3. If
    // task 6 is the last and is complete, it is itself the one to animate, with st_5-6.
    const UserStoryOfferCircusTask* animated = endCase ? current : userOffer->GetTaskById(current->Id - 1);
    if (animated == nullptr) {
        return;
    }
    // Held through the tick and the arena passage. The reward step releases it, and so does the
    // failure handler at the end of the chain.
    CircusLock(LOCK_ARENA, true);
    const int from = animated->Id - 1;
    const int to = animated->Id;
    engine::Promise<void> toArena = engine::Promise<void>::Resolved();
    if (AtTasks()) {
        StoryOfferCircusScrollItem* page = nullptr;
        for (StoryOfferCircusScrollItem* item : scrollItems) {
            page = item->Data() == currentTaskAtScroll ? item : page;
        }
        const engine::Handle<StoryOfferCircusWindow> self(this);
        // The arena opens after the tick has finished scaling; on the arena tab this step is
        // skipped and the passage starts at once.
        toArena = (page != nullptr ? page->AnimComplete() : engine::Promise<void>::Resolved()).Then([self] {
            if (StoryOfferCircusWindow* window = self.Get()) {
                window->OnBookmarkClick(BM_ARENA, false);
            }
        });
    }
    const engine::Handle<StoryOfferCircusWindow> self(this);
    // Shared now, so the reward step can show it without reading the window, which may be gone by
    // then.
    std::shared_ptr<::Entity> reward = animated->RewardEntity;
    toArena
        .Then([self, from, to] {
            StoryOfferCircusWindow* window = self.Get();
            return window != nullptr ? window->ArenaAnimation(*window->CurTask(), from, to) : engine::Promise<void>::Resolved();
        })
        .Then([reward] {
            // Released ahead of the reward window, because the next step waits for that window to
            // be closed.
            CircusLock(LOCK_ARENA, false);
            CircusSound(&SoundManager::PlaySoundNewBuilding);
            NewDecorRewardWindow* window = reward != nullptr ? NewDecorRewardWindow::Of(reward, nullptr) : nullptr;
            return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
        })
        .Then([self, endCase, to] {
            StoryOfferCircusWindow* window = self.Get();
            if (window == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            for (StoryOfferCircusScrollItem* item : window->scrollItems) {
                item->OnUpdate();
            }
            if (!endCase) {
                // After task 3 the scene settles in st_3. At the end it keeps looping the last
                // passage, the same choice DrawScene makes.
                window->PlayScene(State(to));
            }
            // Moves curScenePersAnim on to the new task's character. It must come after the arena
            // passage, which still plays the finished task's one.
            window->DrawScenePers();
            const UserStoryOfferCircusTask* now = window->CurTask();
            if (window->userOffer->IsAllComplete()) {
                return window->LastProgressAnimation().Then([self] {
                    if (StoryOfferCircusWindow* shown = self.Get()) {
                        shown->EndSequence();
                    }
                });
            }
            // The dialogue belongs to the moment task 2 becomes current; for other tasks the hand
            // step follows directly.
            engine::Promise<void> said = now != nullptr && now->Id == 2
                ? CircusTutor::RunDirectorTutorClip("offer_circus_dialog_11", {}, true)
                : engine::Promise<void>::Resolved();
            return said.Then([self] {
                StoryOfferCircusWindow* shown = self.Get();
                const UserStoryOfferCircusTask* task = shown != nullptr ? shown->CurTask() : nullptr;
                // The current task is read again after the dialogue, and the hand is left out when
                // the task can already be completed.
                if (task != nullptr && !task->IsCanComplete()) {
                    shown->MakeHandAtPoster(task->Id);
                }
            });
        })
        .Done([] {}, [](const std::exception_ptr&) { CircusLock(LOCK_ARENA, false); });
}

// Starts the progress bar, the character and the scene together. The returned promise waits for
// the first two; the scene is looped by PlayScene and is not waited for.
engine::Promise<void> StoryOfferCircusWindow::ArenaAnimation(const UserStoryOfferCircusTask&, int from, int to)
{
    SpineSkeletonGraphicAnimationController* progress = ProgressAnim.Get();
    engine::Promise<void> progressed = PlayOnce(progress, State(from, to));
    const engine::Handle<SpineSkeletonGraphicAnimationController> held = ProgressAnim;
    progressed.Done(
        [held, to] {
            if (SpineSkeletonGraphicAnimationController* shown = held.Get()) {
                // When the passage ends, the bar goes to the resting state: after st_2-3 it plays
                // st_3.
                shown->Play(State(to), false);
            }
        },
        CircusIgnore);
    engine::Promise<void> worked = engine::Promise<void>::Resolved();
    if (SpineSkeletonGraphicAnimationController* pers = curScenePersAnim.Get()) {
        // curScenePersAnim still holds the finished task's character, because DrawScenePers runs
        // after this step.
        worked = pers->PlaySequence({"work", "idle"}, true);
    }
    PlayScene(State(from, to));
    return engine::Promise<void>::All(std::vector<engine::Promise<void>>{progressed, worked});
}

// Carries the progress bar from the last task to its final state: with last id 6 it plays st_6-7
// and then st_7. Finally releases the lock whether the animations succeed or fail; if the last
// task is not complete, no lock is taken.
engine::Promise<void> StoryOfferCircusWindow::LastProgressAnimation()
{
    const UserStoryOfferCircusTask* current = CurTask();
    if (current == nullptr || !current->IsLast() || !current->IsComplete()) {
        return engine::Promise<void>::Resolved();
    }
    CircusLock(LOCK_PROGRESS, true);
    const int id = current->Id;
    const engine::Handle<SpineSkeletonGraphicAnimationController> held = ProgressAnim;
    return PlayOnce(held.Get(), State(id, id + 1))
        .Then([held, id] { return PlayOnce(held.Get(), State(id + 1)); })
        .Finally([] { CircusLock(LOCK_PROGRESS, false); });
}

void StoryOfferCircusWindow::EndSequence()
{
    // One end per window, however the start and the updates reach it.
    if (updateDisabled || userOffer == nullptr) {
        return;
    }
    // Set before the request, so a user update that arrives during it cannot start another
    // StateChange.
    updateDisabled = true;
    const engine::Handle<StoryOfferCircusWindow> self(this);
    // Copied out of the offer now, because the last step also runs when the window is gone by
    // then.
    const std::optional<ItemCount> reward = userOffer->Reward;
    userOffer->SendEndQuery()
        .Then([](const std::shared_ptr<BaseApiResponse>&) {
            return CircusTutor::RunDirectorTutorClip("offer_circus_end_dialog_1", {}, false);
        })
        .Then([] { return CircusTutor::RunPersTutorClip("offer_circus_end_dialog_2"); })
        .Done(
            [self, reward] {
                if (StoryOfferCircusWindow* window = self.Get()) {
                    window->Close();
                }
                MetaStoryOfferSteps::OpenTrainingBaseOnAnimal(reward);
            },
            CircusIgnore);
}

void StoryOfferCircusWindow::Close()
{
    AbstractWindow::Close();
    // Dropped at closing and not left for destruction, so user updates no longer start animations
    // in a window on its way out.
    _userUpdated.Dispose();
}

void StoryOfferCircusWindow::OnDestroy()
{
    // Repeated here for a window destroyed without Close. The button and scroller handlers capture
    // this, so _listeners must go with it.
    _userUpdated.Dispose();
    _listeners.Dispose();
    AbstractWindow::OnDestroy();
}

void StoryOfferCircusWindow::OnShowPlaySound() { CircusSound(&SoundManager::PlaySoundProhibited); }
