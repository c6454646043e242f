#pragma once
// The window of the flower-week events: a tab per week with its page of day
// banners, the selected day's task panel (title, icon, progress, rewards,
// where to find it, take or go-to), the event's time left, the countdown and
// paid early start of a week not yet open, a paged help frame and the hand
// markers of the in-window tutorial. It runs a day's reward chain: banner,
// reward window with an optional advert doubling, claim, next day, the week's
// rewards, the chapter dialogues and the event's end. The later editions
// derive from it; it always reads the offer afresh.

#include "Core/Ads/AdOptions.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "Game.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
} // namespace engine
class BasicButton;
class ButtonText;
class ButtonTextIcon;
class HintDisplayBase;
class ItemCountView;
class OfferWindowFW2Page;
class UserOfferFlowers;
class UserOfferFlowersDay;
class UserOfferFlowersWeek;
struct ItemCount;

class OfferWindowFW2 : public AbstractWindow, public IOfferWindow {
public:
    struct Tab {
        engine::Handle<engine::Toggle> button;
        engine::Handle<OfferWindowFW2Page> page;
    };

    static constexpr float TASK_SLIDE_X = 250;
    static constexpr float TASK_SLIDE_TIME = 0.3f;
    static constexpr float TASK_SLIDE_DELAY = 0.5f;
    static constexpr float CLAIM_LOADER_DELAY = 0.5f;
    static constexpr int TASK_HINT_WIDTH = 450;
    static constexpr float REWARD_SPACING = 10;

    // Closes the other windows when asked, else minimises the top one; null when refused.
    static OfferWindowFW2* Of(bool closeOthers) { return OpenAs<OfferWindowFW2>(closeOthers); }
    // Opens once every other window has closed; resolved with null when refused.
    static engine::Promise<OfferWindowFW2*> OfQueued() { return OpenQueuedAs<OfferWindowFW2>(); }

    // An edition's window on that controller, as its Of opens it.
    template <class W>
    static W* OpenOn(WindowsController& windows, bool closeOthers)
    {
        return windows.ScreenChange<W>(closeOthers, [](W& made) { made.Init(); }, !closeOthers);
    }

    ~OfferWindowFW2() override;

    engine::Handle<BasicButton> helpButton;
    std::vector<Tab> tabs;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> MainTimer;
    engine::Handle<engine::GameObject> CoolDownPanel;
    engine::Handle<engine::Text> CoolDownTimer;
    engine::Handle<ButtonTextIcon> SpeedUpButton;
    engine::Handle<engine::GameObject> TaskPanel;
    engine::Handle<engine::Text> TaskTitle;
    engine::Handle<engine::Image> TaskIcon;
    engine::Handle<BasicButton> TaskSearch;
    engine::Handle<engine::Text> TaskCount;
    // Dark enough to read on the task panel's cream.
    engine::Color enoughColor{0.15f, 0.5f, 0.1f, 1};
    engine::Color notEnoughColor{0.8f, 0.1f, 0.05f, 1};
    engine::Handle<ItemCountView> RewardItem;
    engine::Handle<ButtonText> TaskButton;
    std::vector<engine::Handle<engine::GameObject>> TutorHands;
    engine::Handle<HintDisplayBase> taskHint;
    engine::Handle<OfferWindowFW2Page> currentPage;
    const UserOfferFlowersDay* selectedDay = nullptr;

    UserOffer* Offer() const override;
    virtual UserOfferFlowers* OfferFW() const;
    // The in-window tutorial: seven phrases, moving the hand markers.
    virtual engine::Promise<void> WindowTutor(std::function<void()> onStart);
    virtual void Init();
    virtual void SetupTutorButton();
    virtual void PlaySoundAfterGetReward() {}
    virtual engine::Promise<void> ShowTutorDialogues(int chapter);
    virtual void SpeedUp();
    virtual void TabClick(Tab* tab, bool isOn);

    UserOfferFlowersWeek* CurrentWeek() const;
    const UserOfferFlowersDay* CurrentDay() const;
    std::int64_t CoolDownTime() const;
    bool IsCoolDown() const { return CoolDownTime() > 0; }

    void SetupWindow(bool reInit);
    // Rejected (without an error) when there is no day to show.
    engine::Promise<void> TaskPanelSetup(const UserOfferFlowersDay* day, bool reInit, bool forceOpen);
    void SelectDay(const UserOfferFlowersDay* day);
    void TakeReward();
    void GoToIsland();
    // Only the marker of that index shows; -1 hides them all.
    void ShowHandTutor(int stage);
    void OnTimer();

protected:
    // Each phrase of the in-window tutorial and the hand marker shown after it (-1: none).
    struct TutorStep {
        const char* Key;
        int Hand;
    };
    using ShowPhrase = std::function<engine::Promise<void>(const std::string& key)>;

    template <class W>
    static W* OpenAs(bool closeOthers)
    {
        WindowsController* windows = Game::Windows();
        return windows != nullptr ? OpenOn<W>(*windows, closeOthers) : nullptr;
    }
    template <class W>
    static engine::Promise<W*> OpenQueuedAs()
    {
        WindowsController* windows = Game::Windows();
        if (windows == nullptr) {
            return engine::Promise<W*>::Resolved(nullptr);
        }
        return windows->WhenAllClosed().Then([] { return OpenAs<W>(false); });
    }

    void OnAwake() override;
    // The page component of a tab's page node.
    virtual OfferWindowFW2Page& AttachPage(engine::GameObject& node);
    // The help button opens the frame that `open` opens.
    void SetupTutorButton(std::function<engine::Promise<void>()> open);
    // The in-window tutorial's chain, each phrase shown by `show`.
    engine::Promise<void> RunWindowTutor(std::function<void()> onStart, const std::vector<TutorStep>& steps, ShowPhrase show);
    // The base speed-up, resolved once the window has been refreshed.
    engine::Promise<void> SpeedUpAndRefresh();

private:
    void TabsInit(bool reInit);
    void CheckCoolDown();
    void FillTaskRewards(const std::vector<ItemCount>* rewards);
    void SetupTaskHint(const UserOfferFlowersDay& day);
    engine::Promise<void> Claim(const UserOfferFlowersDay& day);
    engine::Promise<void> UpdateTask();
    engine::Promise<void> CheckWeekRewards(const UserOfferFlowersWeek& week);
    void CheckEnd();
    void Unlock() const;
    void Lock() const;

    std::optional<AdOptions> _adOptions;
    engine::CompositeDisposable _subscriptions;
    engine::CompositeDisposable _taskClicks;
};
