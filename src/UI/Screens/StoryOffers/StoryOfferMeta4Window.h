#pragma once
// The tortoise story offer's window: the sport camp of the fourth meta event.
// The stored Meta4State says which scene is due; each scene plays with the
// window locked and stores the next step when it is over, so a scene cut off
// by leaving the game plays again at the next opening. A reward step holds the
// window on the reward tab until the reward is taken. The HUD's story icon
// knows the window by its class, to refresh when it closes.

#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Offers/Meta4State.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BasicButton;
class Meta4Barmen;
class Meta4CampProgress;
class Meta4CampScroll;
class Meta4Cocktail;
class Meta4RewardProgress;
class Meta4RewardScroll;
class Meta4Tabs;
class Meta4Tortoise;
class Meta4Trainer;
class UserStoryOfferTortoise;
class UserStoryOfferTortoiseTask;

class StoryOfferMeta4Window : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* TRAINER_ICON = "trainer_bike_joy";
    static constexpr const char* TRAINER_NAME = "meta4_coach_name";
    static constexpr float INTRO_START_DELAY = 0.5f;
    static constexpr float AFTER_WHISTLE_INTERVAL = 0.7f;

    // Throws std::runtime_error without a tortoise offer; null when no window opens.
    static StoryOfferMeta4Window* Of();
    static Meta4State GetMeta4State();
    static void SaveState(Meta4State state);
    static void OnHelpClick();
    static engine::Promise<void> RunDialogue(
        const std::string& textKey, const DialogueWindow::Pers& left, const DialogueWindow::Pers& right, bool isLeftActive);
    static DialogueWindow::Pers TrainerNameIcon();
    static DialogueWindow::Pers PlayerNameIcon();
    static engine::Promise<void> TrainerSays(const std::string& textKey);
    static engine::Promise<void> PlayerSays(const std::string& textKey);

    void Init(UserStoryOfferTortoise& offer);
    void AddListeners();
    void InitComponents();
    void ShowState(Meta4State state);
    // Throws std::out_of_range for a value outside the steps.
    void ShowDialogues(Meta4State state);

    void OnGotoButtonClick();
    void OnTakeButtonClick();
    void TakeReward(UserStoryOfferTortoiseTask& task, const std::string& buttonTextKey, std::function<void(int)> closeCallback,
        Meta4State state);
    engine::Promise<void> EndTask(UserStoryOfferTortoiseTask& task);
    static void OpenShop(int taskId);
    engine::Promise<void> EndMeta4();
    void OpenTrainingBase();

    void LockButtons();
    void UnlocksButtons();
    void OpenRewardTab();
    void ShowToRewardState(Meta4State rewardState);
    engine::Promise<void> EndIntro(Meta4State nextState);

    void Scene1Intro();
    void Scene1Active();
    void Scene2Intro();
    void Scene2Active();
    void Scene3Intro();
    void Scene3Active();
    void Scene4Intro();
    void Scene4Active();
    void Scene5Intro();
    void Scene5Active();
    void SceneFinal();

    // The camera on the home farm's first fish slot or its delivery car, with a hand.
    static void ShowFishField(int);
    static void ShowDelivery(int);

    void Close() override;
    UserOffer* Offer() const override;
    std::string ClassName() const override { return "StoryOfferMeta4Window"; }

    BasicButton* closeButton = nullptr;
    BasicButton* helpButton = nullptr;
    Meta4Tabs* tabs = nullptr;
    Meta4Trainer* trainer = nullptr;
    Meta4Tortoise* tortoise = nullptr;
    Meta4Barmen* barmen = nullptr;
    Meta4Cocktail* cocktail = nullptr;
    Meta4CampScroll* campScroll = nullptr;
    Meta4CampProgress* campProgress = nullptr;
    Meta4RewardScroll* rewardScroll = nullptr;
    Meta4RewardProgress* rewardProgress = nullptr;

    // The chain of the scene now playing, if any.
    const std::optional<engine::Promise<void>>& ScenePromise() const { return _scenePromise; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    using Step = std::function<engine::Promise<void>()>;

    // Locks the window, ends the scene before, and runs the steps one after the other.
    void RunScene(std::vector<Step> steps);
    // A step that waits.
    static Step Wait(float seconds);
    // A step that runs `action` and goes on at once.
    static Step Do(std::function<void()> action);
    void BindParts();

    std::shared_ptr<UserStoryOfferTortoise> _userOffer;
    std::optional<engine::Promise<void>> _scenePromise;
    engine::CompositeDisposable _clicks;
};
