/*
 * Plays the fourth meta event as a walk through saved states. Init stores the offer, wires the
 * parts and calls ShowState, which sets each part to the saved state and then starts the scene
 * that belongs to it. Scenes are lists of steps that RunScene chains with promises; while they run
 * the buttons are locked, and their last steps save the next state. Taking a reward closes this
 * window and opens the reward window, whose callback leads to the shop. The state is kept by the
 * offer class, so a reopened window goes on from the last state saved.
 */
#include "UI/Screens/StoryOffers/StoryOfferMeta4Window.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "Map/MapObjects/MapObjectFishSlot.h"
#include "Map/MapObjects/MapObjectFishSlotsContainer.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/OffersController.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/Screens/Offers/Meta4/Meta4Barmen.h"
#include "UI/Screens/Offers/Meta4/Meta4CampProgress.h"
#include "UI/Screens/Offers/Meta4/Meta4CampScroll.h"
#include "UI/Screens/Offers/Meta4/Meta4Cocktail.h"
#include "UI/Screens/Offers/Meta4/Meta4RewardProgress.h"
#include "UI/Screens/Offers/Meta4/Meta4RewardScroll.h"
#include "UI/Screens/Offers/Meta4/Meta4Tabs.h"
#include "UI/Screens/Offers/Meta4/Meta4Tortoise.h"
#include "UI/Screens/Offers/Meta4/Meta4Trainer.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta4RewardWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/MetaStoryOfferSteps.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "User/Story/UserStory.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <exception>
#include <stdexcept>

namespace {

constexpr float META4_CAMERA_ZOOM = 3.0f;
constexpr float META4_CAMERA_SECONDS = 1.0f;
constexpr float META4_HAND_INTERVAL = 4.0f;
// Walking time shared by the wheel, pool and yoga scenes.
constexpr float META4_WALK_SECONDS = 2.0f;

// What a press on the take button means in one reward state: which task is rewarded, the text key
// for the reward window's button, and the state saved afterwards.
struct Meta4TakeRow {
    Meta4State State;
    int Task;
    const char* ButtonKey;
    Meta4State Next;
};

// In Task3Reward, for example, task 3 is rewarded, the button reads "ok" and Task3End is saved.
// Each End state then starts the next intro or, after task 5, the final scene.
constexpr Meta4TakeRow META4_TAKES[] = {
    {Meta4State::Task1Reward, 1, "install", Meta4State::Task1End},
    {Meta4State::Task2Reward, 2, "install", Meta4State::Task2End},
    {Meta4State::Task3Reward, 3, "ok", Meta4State::Task3End},
    {Meta4State::Task4Reward, 4, "ok", Meta4State::Task4End},
    {Meta4State::Task5Reward, 5, "install", Meta4State::Task5End},
};

// Ends a promise chain whose failure should not disturb the window.
void Meta4Ignore(const std::exception_ptr&) {}

// Points at a map object of the home farm: the camera comes close, then a hand taps on it.
void Meta4FocusWithHand(MapObject* target)
{
    MapBase* map = Game::Map();
    if (target == nullptr || map == nullptr || map->ViewPort == nullptr) {
        return;
    }
    // The camera needs a second to arrive and the object may be gone by then, so the chain holds a
    // handle and reads it only when the hand is made.
    const engine::Handle<MapObject> held(target);
    map->ViewPort->MoveTo(target, META4_CAMERA_SECONDS, META4_CAMERA_ZOOM, {})
        .Then([held] { return TutorHand::CreateHand(held.Get(), META4_HAND_INTERVAL); })
        .Done([](const engine::Handle<TutorHand>&) {}, Meta4Ignore);
}

// Gives the current map only when it is the farm of the home map. With no map the cast yields
// null, so callers have a single null case.
MapHome* Meta4ShownHome()
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr && home->IsFarm() && home->IsHome() ? home : nullptr;
}

} // namespace

// Opens the window for the running tortoise offer. A missing offer is an error and throws, while a
// missing windows controller just gives null, so callers must be ready for both.
StoryOfferMeta4Window* StoryOfferMeta4Window::Of()
{
    std::shared_ptr<UserStoryOfferTortoise> offer = OffersController::GetStoryOfferTortoise();
    if (offer == nullptr) {
        throw std::runtime_error("Meta4 error: offer == null");
    }
    WindowsController* windows = Game::Windows();
    // The lambda shares ownership of the offer, which therefore stays alive until Init has taken
    // its own share.
    return windows != nullptr
        ? windows->ScreenChange<StoryOfferMeta4Window>(false, [offer](StoryOfferMeta4Window& window) { window.Init(*offer); }, true)
        : nullptr;
}

// The state is read from the offer class each time and never cached in the window, since scenes
// save new states while it is open.
Meta4State StoryOfferMeta4Window::GetMeta4State() { return UserStoryOfferTortoise::GetState(); }

void StoryOfferMeta4Window::SaveState(Meta4State state) { UserStoryOfferTortoise::SaveState(state); }

void StoryOfferMeta4Window::OnAwake()
{
    // Init and the scenes work on the pointers set here, so the parts are bound as soon as the
    // window wakes.
    BindParts();
    WindowLayout::AddCloser(*this);
}

void StoryOfferMeta4Window::OnDestroy()
{
    _clicks.Dispose();
    // Close removes this listener too; doing it here covers a window destroyed without having been
    // closed.
    if (campScroll != nullptr) {
        campScroll->GotoButtonClickEvent.Remove(this);
    }
    AbstractWindow::OnDestroy();
}

UserOffer* StoryOfferMeta4Window::Offer() const { return _userOffer.get(); }

// The offer must be owned by a shared_ptr, as the one passed by Of is, because shared_from_this
// depends on it. ShowState comes last: it may start a scene at once, and scenes need the parts
// already initialised.
void StoryOfferMeta4Window::Init(UserStoryOfferTortoise& offer)
{
    _userOffer = std::static_pointer_cast<UserStoryOfferTortoise>(offer.shared_from_this());
    AddListeners();
    InitComponents();
    ShowState(GetMeta4State());
}

void StoryOfferMeta4Window::AddListeners()
{
    if (campScroll != nullptr) {
        // Removing before adding, and clearing the clicks below, keeps one handler per button even
        // if this runs again.
        campScroll->GotoButtonClickEvent.Remove(this);
        campScroll->GotoButtonClickEvent.Add([this] { OnGotoButtonClick(); }, this);
    }
    _clicks.Clear();
    if (helpButton != nullptr) {
        _clicks.Add(helpButton->onClick().Subscribe([](const engine::Unit&) { OnHelpClick(); }));
    }
}

// Prepares the parts that need it before a state is shown. The island name comes from the story of
// the current task and stays empty when there is no offer, task or story.
void StoryOfferMeta4Window::InitComponents()
{
    const auto* task = _userOffer != nullptr ? _userOffer->CurTask() : nullptr;
    const ::UserStory* story = task != nullptr ? task->UserStory() : nullptr;
    const std::string islandName = story != nullptr ? story->Title() : std::string();
    if (cocktail != nullptr) {
        cocktail->Init();
    }
    if (barmen != nullptr) {
        barmen->Init();
    }
    if (tabs != nullptr) {
        tabs->Init(true);
    }
    if (campScroll != nullptr) {
        campScroll->Init(islandName);
    }
    if (campProgress != nullptr) {
        campProgress->Init();
    }
    if (rewardScroll != nullptr) {
        // The cards do not handle a take themselves; the press comes back to OnTakeButtonClick,
        // which decides by the saved state.
        rewardScroll->Init([this] { OnTakeButtonClick(); });
    }
    if (rewardProgress != nullptr) {
        rewardProgress->Init(islandName);
    }
}

// Sets the still picture for a state first and starts its scene last, because the scene's steps
// move the same parts on from there.
void StoryOfferMeta4Window::ShowState(Meta4State state)
{
    if (campScroll != nullptr) {
        campScroll->ShowState(state);
    }
    if (rewardScroll != nullptr) {
        rewardScroll->ShowState(state);
    }
    if (trainer != nullptr) {
        trainer->ShowState(state);
    }
    if (tortoise != nullptr) {
        // The tortoise starts hidden in every state; the scenes that need it bring it back.
        tortoise->HideMe();
    }
    if (campProgress != nullptr) {
        campProgress->ShowState(state);
    }
    if (rewardProgress != nullptr) {
        rewardProgress->ShowState(state);
    }
    if (tabs != nullptr) {
        // True selects the camp tab, where scenes play. Reward states switch to the other tab in
        // ShowDialogues just after.
        tabs->ActivateTab(true);
    }
    ShowDialogues(state);
}

// Picks the scene for a state. The end of one task and the intro of the next share a scene, so
// Task1End and Task2Intro both play Scene2Intro. OnIsland states and Ended play nothing.
void StoryOfferMeta4Window::ShowDialogues(Meta4State state)
{
    using S = Meta4State;
    switch (state) {
    case S::Intro:
    case S::Task1Intro:
        return Scene1Intro();
    case S::Task1Active:
        return Scene1Active();
    case S::Task1End:
    case S::Task2Intro:
        return Scene2Intro();
    case S::Task2Active:
        return Scene2Active();
    case S::Task2End:
    case S::Task3Intro:
        return Scene3Intro();
    case S::Task3Active:
        return Scene3Active();
    case S::Task3End:
    case S::Task4Intro:
        return Scene4Intro();
    case S::Task4Active:
        return Scene4Active();
    case S::Task4End:
    case S::Task5Intro:
        return Scene5Intro();
    case S::Task5Active:
        return Scene5Active();
    case S::Task5End:
        return SceneFinal();
    case S::Task1Reward:
    case S::Task2Reward:
    case S::Task3Reward:
    case S::Task4Reward:
    case S::Task5Reward:
        // This is reached when the window opens with a reward still to be taken. The lock also
        // sets CanClose to false, and it stays so until the take button's handler sets it back.
        OpenRewardTab();
        LockButtons();
        return;
    case S::Task1OnIsland:
    case S::Task2OnIsland:
    case S::Task3OnIsland:
    case S::Task4OnIsland:
    case S::Task5OnIsland:
    case S::Ended:
        return;
    }
    // Every named state returns above, so only a value outside the enum gets here, for instance
    // one cast from a bad number.
    throw std::out_of_range("Meta4State " + std::to_string(static_cast<std::int64_t>(state)));
}

void StoryOfferMeta4Window::LockButtons()
{
    if (helpButton != nullptr) {
        helpButton->SetButtonEnabled(false);
    }
    if (closeButton != nullptr) {
        closeButton->SetButtonEnabled(false);
    }
    if (campScroll != nullptr) {
        campScroll->LockButtons();
    }
    if (rewardScroll != nullptr) {
        rewardScroll->LockButtons();
    }
    if (tabs != nullptr) {
        tabs->LockButtons();
    }
    // Disabling the buttons is not all: this flag marks the window itself as not closable.
    // UnlocksButtons undoes both together, so the two methods must be kept in step.
    CanClose.SetValue(false);
}

void StoryOfferMeta4Window::UnlocksButtons()
{
    if (helpButton != nullptr) {
        helpButton->SetButtonEnabled(true);
    }
    if (closeButton != nullptr) {
        closeButton->SetButtonEnabled(true);
    }
    if (campScroll != nullptr) {
        campScroll->UnlockButtons();
    }
    if (rewardScroll != nullptr) {
        rewardScroll->UnlockButtons();
    }
    if (tabs != nullptr) {
        tabs->UnlockButton();
    }
    CanClose.SetValue(true);
}

void StoryOfferMeta4Window::OpenRewardTab()
{
    if (tabs != nullptr) {
        tabs->ActivateTab(false);
    }
}

// Last step of an intro: gives the controls back and saves the next state. It returns a resolved
// promise so that it can stand as a step in the chain.
engine::Promise<void> StoryOfferMeta4Window::EndIntro(Meta4State nextState)
{
    UnlocksButtons();
    SaveState(nextState);
    return engine::Promise<void>::Resolved();
}

// Last step of an active scene. Only the tabs are unlocked, with a hand to guide the player to the
// reward; the rest stays locked as RunScene left it. The reward state is saved only now, so a
// scene cut short plays again next time.
void StoryOfferMeta4Window::ShowToRewardState(Meta4State rewardState)
{
    if (tabs != nullptr) {
        tabs->CreateTutorHand();
        tabs->UnlockButton();
    }
    SaveState(rewardState);
}

DialogueWindow::Pers StoryOfferMeta4Window::TrainerNameIcon() { return {TRAINER_ICON, TRAINER_NAME}; }

DialogueWindow::Pers StoryOfferMeta4Window::PlayerNameIcon()
{
    // Without a user or character the male value is used. The same string then serves as both icon
    // and name.
    const std::string sex = Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->Sex()
                                                                                     : UserCharacter::SEX_MALE;
    return {sex, sex};
}

// The trainer is on the left and the player on the right in both helpers; only the flag for who is
// speaking differs.
engine::Promise<void> StoryOfferMeta4Window::TrainerSays(const std::string& textKey)
{
    return RunDialogue(textKey, TrainerNameIcon(), PlayerNameIcon(), true);
}

engine::Promise<void> StoryOfferMeta4Window::PlayerSays(const std::string& textKey)
{
    return RunDialogue(textKey, TrainerNameIcon(), PlayerNameIcon(), false);
}

// Turns a dialogue window into a promise, so that a scene waits for the player to finish each line
// before its next step.
engine::Promise<void> StoryOfferMeta4Window::RunDialogue(
    const std::string& textKey, const DialogueWindow::Pers& left, const DialogueWindow::Pers& right, bool isLeftActive)
{
    engine::Promise<void> said;
    DialogueWindow* window =
        DialogueWindow::OfNoneLocalized(textKey, left, right, isLeftActive, false, [said] { Utils::ResolveOnce(said); });
    if (window == nullptr) {
        // With no window nothing would ever call back, and the scene would hang with its buttons
        // locked, so the line counts as said at once.
        Utils::ResolveOnce(said);
    } else {
        window->SetSkipBtn(false);
    }
    return said;
}

// Returns a step and not a running wait: the time starts to count when the scene reaches it, not
// when the list is built.
StoryOfferMeta4Window::Step StoryOfferMeta4Window::Wait(float seconds)
{
    return [seconds] { return Utils::Wait(seconds); };
}

// Wraps an action that finishes at once as a step; the scene moves on as soon as it returns.
StoryOfferMeta4Window::Step StoryOfferMeta4Window::Do(std::function<void()> action)
{
    return [action = std::move(action)] {
        action();
        return engine::Promise<void>::Resolved();
    };
}

// Runs the steps one after another, each starting when the promise of the one before resolves. The
// buttons are locked first and stay so until a step unlocks them, so each scene must end with a
// step that does.
void StoryOfferMeta4Window::RunScene(std::vector<Step> steps)
{
    LockButtons();
    if (_scenePromise) {
        _scenePromise->Done();
    }
    const engine::Handle<StoryOfferMeta4Window> self(this);
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    for (Step& step : steps) {
        // Steps capture a raw this, so each is guarded by the handle: if the window goes away
        // during step 3 of 8, steps 4 to 8 resolve without touching it.
        chain = chain.Then([self, step = std::move(step)] {
            return self.Get() != nullptr ? step() : engine::Promise<void>::Resolved();
        });
    }
    _scenePromise = chain;
}

void StoryOfferMeta4Window::Scene1Intro()
{
    // The trainer's figure is hidden while the dialogue lines run and comes back before the wheel
    // is shown. The help opens without being waited for, so EndIntro follows right behind it.
    RunScene({
        Do([this] { trainer->Hide(); }),
        [] { return TrainerSays("meta4_task1_1"); },
        [] { return PlayerSays("meta4_task1_2"); },
        [] { return TrainerSays("meta4_task1_3"); },
        [] { return TrainerSays("meta4_task1_4"); },
        [this] {
            trainer->Show();
            return campScroll->ShowWheelEnable();
        },
        Do([] { OnHelpClick(); }),
        [this] { return EndIntro(Meta4State::Task1OnIsland); },
    });
}

// Shows the wheel being added, walks the tortoise to it and sends it in after the whistle.
// Progress steps count from 0, so task 1 takes step 0 and task 5 takes step 4.
void StoryOfferMeta4Window::Scene1Active()
{
    RunScene({
        Do([this] { tortoise->IdleWheel(); }),
        Wait(INTRO_START_DELAY),
        [this] {
            campProgress->Take(0);
            return campScroll->ShowWheelAdded();
        },
        [this] { return tortoise->GotoWheel(META4_WALK_SECONDS); },
        [this] { return trainer->WheelWhistle().Then([] { return Utils::Wait(AFTER_WHISTLE_INTERVAL); }); },
        [this] {
            // The walking figure is hidden just as the camp item starts its own animation, so that
            // the two do not show side by side.
            tortoise->HideMe();
            return campScroll->ShowWheelGoIn();
        },
        Do([this] { ShowToRewardState(Meta4State::Task1Reward); }),
    });
}

// Starts by bringing the tortoise back out of the wheel it entered in the previous scene, then
// introduces the table.
void StoryOfferMeta4Window::Scene2Intro()
{
    RunScene({
        Wait(INTRO_START_DELAY),
        [this] { return campScroll->ShowWheelGoOut(); },
        [this] { return tortoise->ShowOutWheel(); },
        [this] {
            trainer->Hide();
            return TrainerSays("meta4_task2_1");
        },
        [] { return TrainerSays("meta4_task2_2"); },
        [this] {
            trainer->Show();
            trainer->Idle1();
            // Show and Idle1 are not waited for; the step lasts as long as the promise returned
            // here.
            return campScroll->ShowTableEnable();
        },
        [this] { return EndIntro(Meta4State::Task2OnIsland); },
    });
}

void StoryOfferMeta4Window::Scene2Active()
{
    RunScene({
        [this] {
            // The barman and the tortoise start in the same step, but only the tortoise's promise
            // holds up the next one.
            barmen->ShowIdle();
            return tortoise->ShowNearTable();
        },
        Wait(INTRO_START_DELAY),
        [this] { return campScroll->ShowTableAdded(); },
        Do([this] { cocktail->ShowEmptyBefore(); }),
        [this] {
            // Shaking and filling run side by side, and the scene goes on when the glass is full.
            barmen->ShowShake();
            return cocktail->ShowFill();
        },
        [this] {
            campProgress->Take(1);
            // The separate glass is hidden for the drinking animation and returns empty in the
            // next step.
            cocktail->Hide();
            return tortoise->ShowDrinkCocktail();
        },
        Do([this] { cocktail->ShowEmptyAfter(); }),
        Do([this] { ShowToRewardState(Meta4State::Task2Reward); }),
    });
}

// Also plays from Task2End, so a player who has just taken the second reward goes straight on to
// the pool.
void StoryOfferMeta4Window::Scene3Intro()
{
    RunScene({
        Wait(INTRO_START_DELAY),
        [this] {
            trainer->Hide();
            return TrainerSays("meta4_task3_1");
        },
        [] { return PlayerSays("meta4_task3_2"); },
        [this] {
            trainer->Show();
            trainer->Idle1();
            return campScroll->ShowPoolEnable();
        },
        [this] { return EndIntro(Meta4State::Task3OnIsland); },
    });
}

// The pool is shown in two stages: the first before the tortoise walks over, the second after the
// whistle, once the walking figure is hidden.
void StoryOfferMeta4Window::Scene3Active()
{
    RunScene({
        [this] { return tortoise->ShowNearPool(); },
        Wait(INTRO_START_DELAY),
        [this] { return campScroll->ShowPool1Added(); },
        [this] { return tortoise->GotoPool(META4_WALK_SECONDS); },
        [this] { return trainer->PoolWhistle().Then([] { return Utils::Wait(AFTER_WHISTLE_INTERVAL); }); },
        [this] {
            tortoise->HideMe();
            campProgress->Take(2);
            return campScroll->ShowPool2Added();
        },
        Do([this] { ShowToRewardState(Meta4State::Task3Reward); }),
    });
}

void StoryOfferMeta4Window::Scene4Intro()
{
    RunScene({
        Wait(INTRO_START_DELAY),
        [this] {
            trainer->Hide();
            return PlayerSays("meta4_task4_1");
        },
        [] { return TrainerSays("meta4_task4_2"); },
        [] { return PlayerSays("meta4_task4_3"); },
        [this] {
            trainer->Show();
            trainer->Idle1();
            return campScroll->ShowYogaEnable();
        },
        [this] { return EndIntro(Meta4State::Task4OnIsland); },
    });
}

// Follows the pool scene's pattern but without a whistle: the yoga animation starts as soon as the
// walk ends.
void StoryOfferMeta4Window::Scene4Active()
{
    RunScene({
        [this] { return tortoise->ShowNearYoga(); },
        Wait(INTRO_START_DELAY),
        [this] { return campScroll->ShowYogaAdded(); },
        [this] { return tortoise->GotoYoga(META4_WALK_SECONDS); },
        [this] {
            tortoise->HideMe();
            campProgress->Take(3);
            return campScroll->ShowYogaDo();
        },
        Do([this] { ShowToRewardState(Meta4State::Task4Reward); }),
    });
}

void StoryOfferMeta4Window::Scene5Intro()
{
    RunScene({
        Wait(INTRO_START_DELAY),
        [this] {
            trainer->Hide();
            return TrainerSays("meta4_task5_1");
        },
        [this] {
            trainer->Show();
            trainer->Idle1();
            return campScroll->ShowBikeEnable();
        },
        [this] { return EndIntro(Meta4State::Task5OnIsland); },
    });
}

// The tortoise part is not used here and stays hidden as ShowState left it; adding the bike,
// sitting on it and riding are all animations of the camp scroll.
void StoryOfferMeta4Window::Scene5Active()
{
    RunScene({
        Wait(INTRO_START_DELAY),
        [this] { return campScroll->ShowBikeAdded(); },
        [this] { return campScroll->ShowBikeSit(); },
        // The bike starts on the wheel's whistle.
        [this] { return trainer->WheelWhistle().Then([] { return Utils::Wait(AFTER_WHISTLE_INTERVAL); }); },
        [this] {
            campProgress->Take(4);
            return campScroll->ShowBikeRun();
        },
        Do([this] { ShowToRewardState(Meta4State::Task5Reward); }),
    });
}

// The order at the end matters: the end query is answered and the training base opened first, then
// Ended is saved, and the window closes last. Closing earlier could lose the remaining steps,
// which are skipped once the window is gone.
void StoryOfferMeta4Window::SceneFinal()
{
    RunScene({
        Wait(INTRO_START_DELAY),
        [this] {
            trainer->Hide();
            return TrainerSays("meta4_final_1");
        },
        [] { return PlayerSays("meta4_final_2"); },
        [this] { return EndMeta4(); },
        [this] { return EndIntro(Meta4State::Ended); },
        Do([this] { Close(); }),
    });
}

// Looks up the row for the state saved at the moment of the press. In Task2Reward that is the
// second row, so task 2 is rewarded; in a state without a row the press does nothing.
void StoryOfferMeta4Window::OnTakeButtonClick()
{
    const Meta4State state = GetMeta4State();
    for (const Meta4TakeRow& row : META4_TAKES) {
        if (row.State != state || _userOffer == nullptr) {
            continue;
        }
        UserStoryOfferTortoiseTask& task = _userOffer->GetTaskById(row.Task);
        if (!task.IsComplete()) {
            TakeReward(task, row.ButtonKey, OpenShop, row.Next);
            return;
        }
        // The task was finished before but the state was not moved on. Saving the next state
        // without a second reward lets the event continue instead of stopping at this reward
        // again.
        GameLogger::warning("Task " + std::to_string(task.Id) + " in meta 4 already completed");
        CanClose.SetValue(true);
        SaveState(row.Next);
        Close();
        return;
    }
}

void StoryOfferMeta4Window::TakeReward(UserStoryOfferTortoiseTask& task, const std::string& buttonTextKey,
    std::function<void(int)> closeCallback, Meta4State state)
{
    // The window was locked by the scene or by ShowDialogues, so closing is allowed again before
    // Close is called below.
    CanClose.SetValue(true);
    task.ShowDropRewardEntity();
    // The result is not waited for: the state is saved and the reward window opened while the
    // request may still be running, and its failure is ignored.
    EndTask(task).Done([] {}, Meta4Ignore);
    SaveState(state);
    // The reward window gets the task id and a callback that holds nothing of this window, which
    // closes on the next line.
    StoryOfferMeta4RewardWindow::OfItem(task.Id, buttonTextKey, std::move(closeCallback));
    Close();
}

engine::Promise<void> StoryOfferMeta4Window::EndTask(UserStoryOfferTortoiseTask& task)
{
    return _userOffer != nullptr ? _userOffer->EndTask(task) : engine::Promise<void>::Resolved();
}

// Runs when the reward window closes, after this window has closed, so it is static and asks for
// the offer afresh. With no offer left it does nothing.
void StoryOfferMeta4Window::OpenShop(int taskId)
{
    std::shared_ptr<UserStoryOfferTortoise> offer = OffersController::GetStoryOfferTortoise();
    if (offer == nullptr) {
        return;
    }
    try {
        // An id that matches no task surfaces as out_of_range; it is logged, and the player simply
        // stays where they are.
        offer->GetTaskById(taskId).OpenShopOnEntity();
    } catch (const std::out_of_range& error) {
        GameLogger::warning(std::string("[StoryOfferMeta4Window] ") + error.what());
    }
}

// Tells the server that the event is over and then opens the training base. The returned promise
// resolves after both, which is what holds back the saving of Ended in SceneFinal.
engine::Promise<void> StoryOfferMeta4Window::EndMeta4()
{
    CanClose.SetValue(true);
    if (_userOffer == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const engine::Handle<StoryOfferMeta4Window> self(this);
    // The answer can come after the window is gone, so the handler goes through the handle and
    // skips the base in that case.
    return _userOffer->SendEndQuery().Then([self](const std::shared_ptr<BaseApiResponse>&) {
        if (StoryOfferMeta4Window* window = self.Get()) {
            window->OpenTrainingBase();
        }
    });
}

void StoryOfferMeta4Window::OpenTrainingBase()
{
    if (_userOffer != nullptr) {
        MetaStoryOfferSteps::OpenTrainingBaseOnAnimal(_userOffer->Reward);
    }
}

void StoryOfferMeta4Window::OnGotoButtonClick() { StoryMapWindow::Of(nullptr, true); }

// Needs no window instance, so the help button and the first intro can both call it without
// capturing this.
void StoryOfferMeta4Window::OnHelpClick()
{
    CarouselHelpWindow::OfSize("img/dialog_perses/trainer_bike_joy",
        {{"img/story_offers/meta4/Tutorial_1", "meta4_help_1"}, {"img/story_offers/meta4/Tutorial_2", "meta4_help_2"}}, 660,
        770, Utils::Localize("meta4_coach_name"));
}

// Lets go of the running scene and of the goto listener before the base class closes the window.
void StoryOfferMeta4Window::Close()
{
    if (_scenePromise) {
        _scenePromise->Done();
        _scenePromise.reset();
    }
    if (campScroll != nullptr) {
        campScroll->GotoButtonClickEvent.Remove(this);
    }
    AbstractWindow::Close();
}

void StoryOfferMeta4Window::ShowFishField(int)
{
    MapHome* home = Meta4ShownHome();
    auto* fish = home != nullptr ? home->GetByType<MapObjectFishSlotsContainer>() : nullptr;
    // Checked before front() below, which must not be called on an empty list.
    if (fish == nullptr || fish->Slots().empty()) {
        return;
    }
    Meta4FocusWithHand(fish->Slots().front().second.Get());
}

void StoryOfferMeta4Window::ShowDelivery(int)
{
    MapHome* home = Meta4ShownHome();
    // A missing home map or car becomes null here, and Meta4FocusWithHand returns at once on null.
    Meta4FocusWithHand(home != nullptr ? home->DeliveryCar.Get() : nullptr);
}
