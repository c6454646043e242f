/*
 * Shows the workshop story offer and leads the player through its six tasks: scene animation,
 * dialogue, island trip, reward, follow-up tutorial. Of() opens the window and Init binds it to
 * the offer, after which ShowState picks one look from the current task's state. The looks share
 * one button, one info label and one room animation, so each look overwrites what the last one
 * set. Intros are promise chains that hold the window by a handle, as it can go away while they
 * wait. What follows a reward runs without the window and may wait for a map object to appear.
 */
#include "UI/Screens/StoryOffers/StoryOfferMeta1Window.h"

#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapEvents.h"
#include "Map/MapObjects/MapObjectProductionPet.h"
#include "Map/MapObjects/MapObjectZooCar.h"
#include "Static/Entities/Entity.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorPanda.h"
#include "Tutors/TutorSpeedUpHouse.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/HeaderTextHintBubble.h"
#include "UI/Hints/HeaderTextHintBubbleData.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/OffersController.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferWorkshopRewardWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Bounds the task ids, which run from 1 to 6, and sizes both tables below. Table lookups therefore
// use the id minus one.
constexpr int WORKSHOP_TASKS = 6;
constexpr int PET_TASK = 2;
constexpr int ZOO_TASK = 6;
constexpr const char* ZOO_CAR_MODEL = "zoo_car";
// The go button's hand comes from beside it: the line above tells the task.
constexpr float WORKSHOP_HAND_FROM_THE_RIGHT = -90.0f;

// One spoken line of an intro. Master chooses between MasterSays and PlayerSays, and Key is the
// text key handed to them.
struct WorkshopLine {
    bool Master;
    const char* Key;
};

// The animations play in order and the lines follow them. The last animation is started as a loop
// and stays on behind the dialogue, so it has to be a resting pose.
struct WorkshopIntro {
    std::vector<const char*> Animations;
    std::vector<WorkshopLine> Lines;
};

// Resting pose of each task, at index id minus one. Each equals the last animation of the same
// task's intro, so reopening the window shows the room as the intro left it: task 3 ends its intro
// on "st_6" and rests on "st_6".
const std::array<const char*, WORKSHOP_TASKS> WORKSHOP_POSES = {"st_2", "st_4", "st_6", "st_8", "st_11", "st_14"};

// Entry i belongs to task i + 1. The table is a function-local static, built on the first call, so
// the reference TaskIntro takes stays valid.
const std::array<WorkshopIntro, WORKSHOP_TASKS>& WorkshopIntros()
{
    static const std::array<WorkshopIntro, WORKSHOP_TASKS> intros = {{
        {{"st_1-2", "st_2"}, {{true, "meta1_task1_new_1"}}},
        {{"st_2-3", "st_3-4", "st_4"}, {{true, "meta1_task2_1"}, {false, "meta1_task2_2"}}},
        {{"st_4-5", "st_5-6", "st_6"}, {{true, "meta1_task3_1"}, {true, "meta1_task3_2"}}},
        {{"st_6-7", "st_7-8", "st_8"}, {{true, "meta1_task4_1"}, {false, "meta1_task4_2"}}},
        {{"st_8-9", "st_10-11", "st_11"}, {{true, "meta1_task5_1"}, {true, "meta1_task5_2"}, {false, "meta1_task5_3"}}},
        {{"st_11-12", "st_13-14", "st_14"}, {{true, "meta1_end_tutor1"}, {false, "meta1_end_tutor2"}}},
    }};
    return intros;
}

// Builds the numbered text keys: "meta1_task", 3 and "_info1" give "meta1_task3_info1".
std::string WorkshopKey(const char* prefix, int taskId, const char* suffix)
{
    return prefix + std::to_string(taskId) + suffix;
}

// Every lock and unlock here uses the same key, so each step that locks needs an unlock on the
// path that follows it. Without a Locker nothing happens.
void WorkshopLock(bool locked)
{
    if (Locker* locker = Game::Locker) {
        if (locked) {
            locker->Lock(StoryOfferMeta1Window::LOCK_KEY);
        } else {
            locker->Unlock(StoryOfferMeta1Window::LOCK_KEY);
        }
    }
}

// Rejection handler that drops the error. A failed promise then simply skips its success step,
// such as saving the tutorial step or starting a follow-up.
void WorkshopIgnore(const std::exception_ptr&) {}

std::shared_ptr<UserStoryOfferMeta1> AnyWorkshopOffer()
{
    return Game::User != nullptr && Game::User->Offers != nullptr ? Game::User->Offers->GetByType<UserStoryOfferMeta1>()
                                                                   : nullptr;
}

void ShowZooWithHand()
{
    if (auto offer = OffersController::GetStoryOfferMeta1()) {
        offer->MoveCameraToZooWithHand(UserStoryOfferMeta1::ZOO_HAND_SECONDS);
    }
}

void StartPetTutor()
{
    if (TutorController* tutors = Game::Tutor()) {
        tutors->AddTutorAndStart(std::make_shared<TutorPanda>());
    }
}

// Reuses a speed-up tutor the controller already has and adds one only if there is none, so one
// tutor serves several models.
void StartSpeedUpTutor(const std::string& modelId)
{
    TutorController* tutors = Game::Tutor();
    if (tutors == nullptr) {
        return;
    }
    TutorSpeedUpHouse* tutor = tutors->GetTutor<TutorSpeedUpHouse>();
    if (tutor == nullptr) {
        auto made = std::make_shared<TutorSpeedUpHouse>();
        // The raw pointer is taken before the move, because `made` is empty afterwards. The
        // StartForModel call below relies on the controller keeping the tutor alive.
        tutor = made.get();
        tutors->AddTutorAndStart(std::move(made));
    }
    tutor->StartForModel(modelId);
}

// Number of map listeners still waiting. AwaitMapObject raises it on registration and lowers it
// when its object arrives, and WaitingFollowUps reports it. It is shared by all windows and
// outlives them.
int& WaitingFollowUpCount()
{
    static int count = 0;
    return count;
}

// Waits for the first update of a map object `matches` accepts, then, a frame
// later and only on the player's own farm, runs `onHome`. The listener is keyed
// by a token of its own, so it needs nothing of the window that started it.
void AwaitMapObject(std::function<bool(const UserMapObject&)> matches, std::function<void()> onHome)
{
    // Only the address matters, not the value. The listener's own capture keeps the allocation
    // alive, so no other live object can have the same key while it is registered.
    auto key = std::make_shared<const int>(0);
    ++WaitingFollowUpCount();
    EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(key.get(),
        [key, matches = std::move(matches), onHome = std::move(onHome)](const MapEvents::UserMapObjectUpdate& e) {
            if (e.UserMapObject == nullptr || !matches(*e.UserMapObject)) {
                return;
            }
            // Removing the listener ends this callback's captures: keep copies first.
            const std::shared_ptr<const int> held = key;
            std::function<void()> run = onHome;
            // Listeners are removed by key, hence the null callback. Removing it before the
            // follow-up runs makes this a one-time wait: a second matching update starts nothing.
            EventController::RemoveListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(held.get(), nullptr));
            --WaitingFollowUpCount();
            Utils::NextFrame().Done(
                [run = std::move(run)] {
                    const MapBase* map = Game::Map();
                    // Checked after the frame has passed, since the map may have changed
                    // meanwhile. If the player is elsewhere the follow-up is dropped, not retried,
                    // because the listener is already gone.
                    if (map != nullptr && map->IsFarm() && map->IsHome()) {
                        run();
                    }
                },
                WorkshopIgnore);
        }));
}

bool IsPetBuilding(const UserMapObject& object) { return dynamic_cast<const UserMapObjectProductionPet*>(&object) != nullptr; }

// The car is recognised by its entity's model id, while the pet building above is recognised by
// its class. An object without an entity never matches.
bool IsZooCar(const UserMapObject& object) { return object.Entity != nullptr && object.Entity->ModelId == ZOO_CAR_MODEL; }

} // namespace

// Returns null when there is no offer or no windows controller. The callback captures the shared
// pointer, so the offer stays alive until Init has taken its own share.
StoryOfferMeta1Window* StoryOfferMeta1Window::Of()
{
    std::shared_ptr<UserStoryOfferMeta1> offer = OffersController::GetStoryOfferMeta1();
    WindowsController* windows = Game::Windows();
    if (offer == nullptr || windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<StoryOfferMeta1Window>(
        false, [offer](StoryOfferMeta1Window& window) { window.Init(*offer); }, true);
}

// Returns an empty string for ids outside 1 to 6, which PlayRoom treats as nothing to play.
std::string StoryOfferMeta1Window::GetStageAnim(int taskId)
{
    return taskId >= 1 && taskId <= WORKSHOP_TASKS ? WORKSHOP_POSES[taskId - 1] : std::string();
}

int StoryOfferMeta1Window::WaitingFollowUps() { return WaitingFollowUpCount(); }

// Pays out one task. The drop and the items come first, the store task also puts its entity in the
// store, and EndTask comes last, once nothing more is needed from the task.
void StoryOfferMeta1Window::TakeReward(UserStoryOfferMeta1& offer, UserStoryOfferMeta1Task& task)
{
    task.ShowDropRewardEntity();
    task.DropAndGetRewardItems();
    if (task.Id == UserStoryOfferMeta1::STORE_TASK_ID) {
        task.AddEntityToStore();
    }
    offer.EndTask(task);
}

// Starts what follows a task's reward. It uses no window state, because the window has been asked
// to close by then. Tasks 2 and 6 need an object on the map: if it is there the step runs at once,
// otherwise AwaitMapObject runs it when the object appears. Other ids without a case do nothing.
void StoryOfferMeta1Window::TutorAfterReward(int taskId)
{
    switch (taskId) {
    case 1:
        StartSpeedUpTutor(TutorSpeedUpHouse::TRESHER);
        return;
    case PET_TASK: {
        const MapBase* map = Game::Map();
        if (map != nullptr && map->GetByType<MapObjectProductionPet>() != nullptr) {
            StartPetTutor();
        } else {
            AwaitMapObject(IsPetBuilding, StartPetTutor);
        }
        return;
    }
    case 3:
        StartSpeedUpTutor(TutorSpeedUpHouse::PUMP_HOUSE);
        return;
    case 4:
        StartSpeedUpTutor(TutorSpeedUpHouse::VAGON);
        return;
    case UserStoryOfferMeta1::STORE_TASK_ID:
        if (auto offer = AnyWorkshopOffer()) {
            try {
                // An id the offer doesn't know is logged and the shop stays closed, so the
                // exception doesn't leave the promise callback that called this.
                offer->GetTaskById(taskId).OpenShopOnEntity();
            } catch (const std::out_of_range& error) {
                GameLogger::warning(std::string("[StoryOfferMeta1Window] ") + error.what());
            }
        }
        return;
    case ZOO_TASK: {
        const MapBase* map = Game::Map();
        if (map != nullptr && map->GetByType<MapObjectZooCar>() != nullptr) {
            ShowZooWithHand();
        } else {
            AwaitMapObject(IsZooCar, ShowZooWithHand);
        }
        return;
    }
    default:
        return;
    }
}

engine::Promise<void> StoryOfferMeta1Window::MasterSays(const std::string& textKey) { return Says(textKey, true); }

engine::Promise<void> StoryOfferMeta1Window::PlayerSays(const std::string& textKey) { return Says(textKey, false); }

// Shows one dialogue line and returns a promise that resolves when the dialogue reports back,
// which lets TaskIntro chain the lines one after another. Without a user or character the male
// variant is used.
engine::Promise<void> StoryOfferMeta1Window::Says(const std::string& textKey, bool masterSpeaks)
{
    const std::string sex = Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->Sex()
                                                                                     : UserCharacter::SEX_MALE;
    // The lambda's copy and the returned promise share one state, so resolving the copy releases
    // the caller. The same lambda is passed for two callbacks, and the pending check lets only the
    // first of them resolve.
    engine::Promise<void> said;
    auto resolve = [said]() mutable {
        if (said.IsPending()) {
            said.Resolve();
        }
    };
    DialogueWindow* window = DialogueWindow::OfNoneLocalized(
        textKey, {sex, sex}, {WORKSHOP_MASTER_ICON, WORKSHOP_MASTER_NAME}, !masterSpeaks, false, resolve, resolve);
    // With no dialogue window no callback would come, so the promise is resolved here and the
    // intro goes on.
    if (window == nullptr) {
        resolve();
    } else {
        window->SetSkipBtn(false);
    }
    return said;
}

void StoryOfferMeta1Window::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    helpButton = WindowLayout::BasicButtonAt(root, "helpButton");
    nameLabel = WindowLayout::TextAt(root, "nameLabel");
    infoLabel = WindowLayout::TextAt(root, "infoLabel");
    gotoButton = WindowLayout::ButtonAt(root, "gotoButton");
    if (engine::GameObject* room = WindowLayout::Node(root, "roomAnimationController")) {
        if (auto* graphic = room->GetComponent<engine::SkeletonGraphic>()) {
            auto* controller = room->GetComponent<SpineSkeletonGraphicAnimationController>();
            // The layout may hold only the skeleton graphic. A controller is added in that case,
            // and an existing one is reused.
            if (controller == nullptr) {
                controller = &room->AddComponent<SpineSkeletonGraphicAnimationController>();
            }
            controller->Init(graphic);
            roomAnimationController = engine::Handle<SpineSkeletonGraphicAnimationController>(controller);
        }
    }
    if (engine::GameObject* anchors = WindowLayout::Node(root, "_rewardInfoButtons")) {
        // Collects "reward1" to "reward6" in number order, since SetupRewardInfoButtons derives
        // the reward from the position in the list.
        for (int i = 1; i <= WORKSHOP_TASKS; ++i) {
            if (engine::GameObject* anchor = anchors->Find("reward" + std::to_string(i))) {
                _rewardInfoButtons.push_back(anchor);
            }
        }
    }
    WindowLayout::AddCloser(*this);
}

void StoryOfferMeta1Window::OnDestroy()
{
    _gotoClick.Dispose();
    _helpClick.Dispose();
    AbstractWindow::OnDestroy();
}

UserOffer* StoryOfferMeta1Window::Offer() const { return userOffer.get(); }

// Takes shared ownership through shared_from_this, so the offer must already be held by a
// shared_ptr. The offer is stored before ShowState, which reads it through CurrentTask.
void StoryOfferMeta1Window::Init(UserStoryOfferMeta1& offer)
{
    userOffer = std::static_pointer_cast<UserStoryOfferMeta1>(offer.shared_from_this());
    WindowLayout::SetText(nameLabel, Game::Localize("meta1_workshop_name"));
    if (helpButton != nullptr) {
        // The earlier subscription goes first, so a repeated Init leaves a single help handler.
        _helpClick.Dispose();
        _helpClick = helpButton->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { OnHelpClick(); }));
    }
    SetupRewardInfoButtons();
    ShowState();
}

// Null without an offer, when the offer has no current task, or when that task is of another type.
// ShowState reads null as everything taken.
UserStoryOfferMeta1Task* StoryOfferMeta1Window::CurrentTask() const
{
    return userOffer != nullptr ? dynamic_cast<UserStoryOfferMeta1Task*>(userOffer->CurTask()) : nullptr;
}

// Picks the look, and the order of the tests matters. An active task wins, so a waiting reward is
// offered before any intro. Next come the final look when no task is left, then a pending intro,
// then the final look for a last task without one, and otherwise the trip to the task's island.
void StoryOfferMeta1Window::ShowState()
{
    UserStoryOfferMeta1Task* current = CurrentTask();
    UserStoryOfferMeta1Task* intro = nullptr;
    if (current != nullptr && current->IsActive()) {
        TaskActive();
    } else if (current == nullptr) {
        // Every task taken: no intro follows the last one, only the final look.
        MetaEnd();
    } else if (userOffer != nullptr && userOffer->NeedShowIntro(&intro) && intro != nullptr) {
        Intro(intro->Id);
    } else if (current->IsLast()) {
        MetaEnd();
    } else {
        TaskOnIsland(current->Id);
    }
}

// The reward is ready to take. Closing is switched off here and given back only in TakeReward, so
// the button is the way on.
void StoryOfferMeta1Window::TaskActive()
{
    UserStoryOfferMeta1Task* current = CurrentTask();
    if (current == nullptr) {
        return;
    }
    const int taskId = current->Id;
    CanClose.SetValue(false);
    PlayRoom(GetStageAnim(taskId), true);
    SetGoto("take_it", [this, taskId] { TakeReward(taskId); });
    SetInfo(Game::Localize(WorkshopKey("meta1_task", taskId, "_info2")));
    CreateHandOnGotoButton();
}

void StoryOfferMeta1Window::TaskOnIsland(int taskId)
{
    PlayRoom(GetStageAnim(taskId), true);
    // Stays 0 if the offer doesn't know the task. The button is still set up then, and the story
    // map is asked for island 0.
    int islandId = 0;
    if (userOffer != nullptr) {
        try {
            islandId = userOffer->GetTaskById(taskId).IslandId;
        } catch (const std::out_of_range& error) {
            GameLogger::warning(std::string("[StoryOfferMeta1Window] ") + error.what());
        }
    }
    SetGoto("go_to", [islandId] { StoryMapWindow::Of(islandId, true); });
    SetInfo(Game::Localize(WorkshopKey("meta1_task", taskId, "_info1")));
}

// The id is that of the task before the scene, so the next one is played: id 2 plays the intro of
// task 3 and then stores step 3. The step is stored only after the whole chain has resolved. For
// id 6 TaskIntro rejects 7 and nothing is stored.
void StoryOfferMeta1Window::Intro(int taskId)
{
    const int next = taskId + 1;
    TaskIntro(next).Done(
        [next] {
            if (Game::User != nullptr && Game::User->Settings != nullptr) {
                Game::User->Settings->SetMeta1TutorStep(next);
            }
        },
        WorkshopIgnore);
}

// Builds the whole scene as one chain: animations in order, then the lines, then RunIntroEnd. The
// button is hidden, the info cleared and help disabled first, and RunIntroEnd sets up the controls
// for the task. An id outside 1 to 6 is rejected before anything on screen changes.
engine::Promise<void> StoryOfferMeta1Window::TaskIntro(int taskId)
{
    if (taskId < 1 || taskId > WORKSHOP_TASKS) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::out_of_range("No workshop scene of task " + std::to_string(taskId))));
    }
    const WorkshopIntro& intro = WorkshopIntros()[taskId - 1];
    if (gotoButton != nullptr) {
        gotoButton->GetGameObject().SetActive(false);
    }
    SetInfo({});
    SetHelpButtonEnable(false);
    WorkshopLock(true);
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    for (std::size_t i = 0; i < intro.Animations.size(); ++i) {
        const std::string animation = intro.Animations[i];
        const bool last = i + 1 == intro.Animations.size();
        // The steps run later, when the window may be gone. They ask the handle each time and
        // resolve at once if it is empty.
        const engine::Handle<StoryOfferMeta1Window> self(this);
        chain = chain.Then([self, animation, last] {
            StoryOfferMeta1Window* window = self.Get();
            engine::Promise<void> played = window != nullptr ? window->PlayRoom(animation, last) : engine::Promise<void>::Resolved();
            // The lock covers the transitions and ends as soon as the looping pose has been
            // started, so the dialogue that follows can be tapped. It is released outside the
            // window check, because a vanished window must not leave the game locked.
            if (last) {
                WorkshopLock(false);
            }
            return played;
        });
    }
    for (const WorkshopLine& line : intro.Lines) {
        const std::string key = line.Key;
        const bool master = line.Master;
        chain = chain.Then([key, master] { return master ? MasterSays(key) : PlayerSays(key); });
    }
    const engine::Handle<StoryOfferMeta1Window> self(this);
    return chain.Then([self, taskId] {
        if (StoryOfferMeta1Window* window = self.Get()) {
            window->RunIntroEnd(taskId);
        }
    });
}

// Puts the controls back after an intro. Task 1 only closes the window, tasks 2 to 5 offer the
// trip to their island, and task 6 has no trip and goes to the final look.
void StoryOfferMeta1Window::RunIntroEnd(int taskId)
{
    if (taskId == 1) {
        SetGoto("go_to", [this] { Close(); });
        CreateHandOnGotoButton();
        SetHelpButtonEnable(true);
        SetInfo(Game::Localize("meta1_task1_info1"));
    } else if (taskId < WORKSHOP_TASKS) {
        CreateHandOnGotoButton();
        SetHelpButtonEnable(true);
        TaskOnIsland(taskId);
    } else {
        MetaEnd();
    }
}

void StoryOfferMeta1Window::MetaEnd()
{
    // ShowState also comes here with no current task. A task that is still current, the last one
    // after its intro, is ended now, as it has no reward step of its own.
    if (UserStoryOfferMeta1Task* current = CurrentTask(); current != nullptr && userOffer != nullptr) {
        userOffer->EndTask(*current);
    }
    SetGoto("go_to", [this] {
        ShowZooWithHand();
        Close();
    });
    SetInfo(Game::Localize("meta1_final_info1"));
    PlayRoom(FINAL_POSE, true);
}

// The opening scene: the master's greeting over the first pose, the transition "st_0-1", then the
// intro of task 1. The tutorials are checked at the very end, after all its lines have been
// spoken.
engine::Promise<void> StoryOfferMeta1Window::IntroDialog()
{
    WorkshopLock(true);
    if (gotoButton != nullptr) {
        gotoButton->GetGameObject().SetActive(false);
    }
    SetInfo({});
    PlayRoom(FIRST_POSE, true);
    WorkshopLock(false);
    SetHelpButtonEnable(false);
    const engine::Handle<StoryOfferMeta1Window> self(this);
    return MasterSays("meta1_workshop_intro_new_1")
        .Then([self] {
            StoryOfferMeta1Window* window = self.Get();
            if (window == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            // Locked only while the transition plays. The next step unlocks before it looks at the
            // window, so the lock also ends when the window has gone, and TaskIntro then sets its
            // own.
            WorkshopLock(true);
            return window->PlayRoom("st_0-1", false);
        })
        .Then([self] {
            WorkshopLock(false);
            StoryOfferMeta1Window* window = self.Get();
            return window != nullptr ? window->TaskIntro(1) : engine::Promise<void>::Resolved();
        })
        .Then([] {
            if (TutorController* tutors = Game::Tutor()) {
                tutors->Check();
            }
        });
}

// The button's action for an active task. The hand is closed and CanClose restored before Close is
// called. The reward window opens after that, and closing it starts the follow-up. If no reward
// window opens, no follow-up starts.
void StoryOfferMeta1Window::TakeReward(int taskId)
{
    if (TutorHand* hand = _tutorHand.Get()) {
        hand->Close();
    }
    _tutorHand = {};
    CanClose.SetValue(true);
    if (userOffer == nullptr) {
        return;
    }
    TakeReward(*userOffer, userOffer->GetTaskById(taskId));
    Close();
    if (StoryOfferWorkshopRewardWindow* reward = StoryOfferWorkshopRewardWindow::OfItem(taskId)) {
        // Captures only the id, since this window has already been closed when the reward window's
        // promise resolves.
        reward->ClosePromise().Done([taskId] { TutorAfterReward(taskId); }, WorkshopIgnore);
    }
}

void StoryOfferMeta1Window::SetHelpButtonEnable(bool enabled)
{
    if (helpButton != nullptr) {
        helpButton->SetButtonEnabled(enabled);
    }
}

// Without the room's art an anchor is a bare tile: it names its reward, as
// the room's picture of it would show it.
void StoryOfferMeta1Window::NameRewardTile(engine::GameObject& anchor, int reward)
{
    auto* tile = anchor.GetComponent<engine::Image>();
    // The conditional yields a temporary optional, and binding it to a const reference keeps it
    // alive to the end of the function.
    const std::optional<engine::Sprite>& sprite = tile != nullptr ? tile->GetSprite() : std::nullopt;
    const auto standIn = sprite ? engine::SpriteStandIn::FromPath(sprite->PicturePath) : std::nullopt;
    if (standIn) {
        tile->SetSprite(engine::SpriteStandIn{standIn->Fill, UserStoryOfferMeta1::GetRewardTitle(reward)}.ToSprite());
    }
}

void StoryOfferMeta1Window::SetupRewardInfoButtons()
{
    for (std::size_t i = 0; i < _rewardInfoButtons.size(); ++i) {
        // Positions start at 0 and rewards at 1, so the first button shows reward 1. The hint
        // captures just this number and looks up its title and description when it is filled.
        const int reward = static_cast<int>(i) + 1;
        NameRewardTile(*_rewardInfoButtons[i], reward);
        HintBuilder::SetupOnClick<HeaderTextHintBubble>(*_rewardInfoButtons[i],
            [reward](HeaderTextHintBubble& hint) {
                hint.SetData(HeaderTextHintBubbleData(UserStoryOfferMeta1::GetRewardTitle(reward),
                    UserStoryOfferMeta1::GetRewardDesc(reward), HINT_MAX_WIDTH));
            },
            nullptr, "HeaderTextHintBubble")
            .SetPosition(DisplayPosition::TransformGlobal)
            .SetDisplayPivot(0.5f, 0)
            .SetDelayAppear(false)
            .SetDelayHide(true);
    }
}

void StoryOfferMeta1Window::OnHelpClick()
{
    CarouselHelpWindow::OfSize("img/dialog_perses/master_portrait_2_neutral",
        {{"img/story_offers/workshop/Tutorial_4_meta_1", "meta1_help_1"},
            {"img/story_offers/workshop/Tutorial_5_meta_1", "meta1_help_2"}},
        640, 730, Utils::Localize("meta1_master_name"));
}

// The hand is made asynchronously and arrives through the callback, where it is stored for
// TakeReward to close. It may come back empty, so it is checked before being turned.
void StoryOfferMeta1Window::CreateHandOnGotoButton()
{
    if (gotoButton == nullptr) {
        return;
    }
    TutorHand::CreateHandUI(&gotoButton->GetGameObject().GetTransform(), 0.0f)
        .Done(_alive.Wrap([this](const engine::Handle<TutorHand>& hand) {
            _tutorHand = hand;
            if (hand) {
                hand->GetTransform().SetLocalRotation(WORKSHOP_HAND_FROM_THE_RIGHT);
            }
        }),
            WorkshopIgnore);
}

// Gives the shared button its text and its single action, and shows it again if an intro had
// hidden it.
void StoryOfferMeta1Window::SetGoto(const std::string& textKey, std::function<void()> action)
{
    if (gotoButton == nullptr) {
        return;
    }
    gotoButton->GetGameObject().SetActive(true);
    gotoButton->SetText(Game::Localize(textKey));
    _gotoClick.Dispose();
    // Clears every listener on the button, not just the one held here. Otherwise one tap could run
    // the action of an earlier look as well, for example take a reward and open the map.
    gotoButton->onClick().Clear();
    // Actions may capture `this` because the subscription is wrapped by _alive and disposed in
    // OnDestroy.
    _gotoClick = gotoButton->onClick().Subscribe(_alive.Wrap([action = std::move(action)](const engine::Unit&) { action(); }));
}

void StoryOfferMeta1Window::SetInfo(const std::string& text) { WindowLayout::SetText(infoLabel, text); }

// Without a room controller the name is still recorded and the promise resolves at once, so intros
// run on to their dialogue without the art. An empty name plays nothing and leaves
// LastRoomAnimation unchanged.
engine::Promise<void> StoryOfferMeta1Window::PlayRoom(const std::string& animation, bool loop)
{
    SpineSkeletonGraphicAnimationController* room = roomAnimationController.Get();
    if (room == nullptr || animation.empty()) {
        if (!animation.empty()) {
            LastRoomAnimation = animation;
        }
        return engine::Promise<void>::Resolved();
    }
    LastRoomAnimation = animation;
    return room->Play(animation, loop);
}
