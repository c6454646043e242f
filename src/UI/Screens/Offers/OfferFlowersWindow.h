#pragma once
// The flower event's window: a tab per week, a pot per day of the shown week,
// the selected day's panel with its go-to and take buttons, the week's reward
// picture, the countdown to a week's start with its paid early start, and
// the chain that takes a day's reward, presents the week's rewards, plays the
// week's dialogues and ends the event. The later editions' windows derive
// from it (the HUD's flower icon refreshes when any of them closes).

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "Game.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class AdOptions;
class BasicButton;
class ButtonText;
class OfferFlowersBookmark;
class OfferFlowersDialogController;
class OfferFlowersHelpWindow;
class OfferFlowersPot;
class OfferFlowersRightContainer;
class OfferFlowersTimerPanel;
class UserOfferFlowers;
class UserOfferFlowersDay;
class UserOfferFlowersWeek;

class OfferFlowersWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* TAKE_LOCK_KEY = "OfferFlowersTake";
    static constexpr const char* ORANGERY = "orangery_spring";

    // Opens a window of kind W, closing the others first when asked; null when
    // no window controller is there or the window cannot open.
    template <class W = OfferFlowersWindow>
    static W* Of(bool closeAllOthers)
    {
        WindowsController* windows = Game::Windows();
        return windows != nullptr ? windows->ScreenChange<W>(closeAllOthers) : nullptr;
    }

    // Opens a window of kind W once every other window has closed; resolved
    // with null when none was made.
    template <class W>
    static engine::Promise<W*> OfQueued()
    {
        WindowsController* windows = Game::Windows();
        if (windows == nullptr) {
            return engine::Promise<W*>::Resolved(nullptr);
        }
        return windows->WhenAllClosed().Then([] { return Of<W>(false); });
    }

    // The flower event's own window for the offer, closing the others first with `queue`.
    static OfferFlowersWindow* Of(std::shared_ptr<UserOfferFlowers> userOffer, bool queue);
    static OfferFlowersWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferFlowers> userOffer, bool queue);

    OfferFlowersWindow();
    ~OfferFlowersWindow() override;

    engine::Handle<BasicButton> BtnClose;
    engine::Handle<BasicButton> BtnHelp;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> TimeLeft;
    engine::Handle<OfferFlowersTimerPanel> TimerPanel;
    engine::Handle<OfferFlowersRightContainer> RightContainer;
    engine::Handle<ButtonText> BtnGet;
    engine::Handle<ButtonText> BtnGo;
    std::vector<engine::Handle<OfferFlowersBookmark>> Bookmarks;
    std::vector<engine::Handle<OfferFlowersPot>> Pots;
    std::vector<engine::Handle<engine::GameObject>> Rewards;

    void Init(std::shared_ptr<UserOfferFlowers> offer);
    UserOffer* Offer() const override;
    OfferFlowersDialogController* DialogController() const { return _dialogController.get(); }
    void SetOnBookmarkClickCallback(std::function<void(int)> callback) { _onBookmarkClickCallback = std::move(callback); }

    void OnBookmarkClick(int index, bool byUser);
    void OnSockItemClick(OfferFlowersPot* pot);
    void OnSpeedUpClick();
    void OnSearchClick();
    void OnTakeClick();
    void OnUpdate(bool checkDialogs);
    void OnTimer();

    int CurrentBookmarkIndex() const { return _currentBookmarkIndex; }
    const UserOfferFlowersWeek* CurWeek() const { return _curWeek; }
    OfferFlowersPot* CurSockItem() const { return _curSockItem.Get(); }
    bool IsUpdateDisabled() const { return _disableUpdate; }
    bool IsTimerDisabled() const { return _timerDisabled; }

    // For the tutorial: the objects it points at.
    engine::GameObject* GetBmsContainer() const;
    engine::GameObject* GetAmbarBmContainer() const;
    engine::GameObject* GetWeekRewardsContainer() const;
    engine::GameObject* GetItemsContainer() const;
    engine::GameObject* GetRightContainer() const;
    engine::GameObject* GetTimerContainer() const;
    void TutorLock() {}

    void Close() override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnShowPlaySound() override;

private:
    void SelectCurrentDayItemClip();
    void RedrawCurrentInfo();
    void DrawWeek();
    // The claim of the selected day, then the week's rewards and dialogues.
    engine::Promise<void> Claim(int week, int day, std::optional<AdOptions> adOptions);
    void AfterRewardWindow(const UserOfferFlowersDay& day);
    engine::Promise<void> ShowWeekRewards(const UserOfferFlowersWeek& week);
    void EndEvent();
    // Opens the shop at the entity when the player's map store holds one.
    static void FocusOnEntity(const std::shared_ptr<class Entity>& entity, WindowsController* windows);
    void StopTakePulse();

    std::shared_ptr<UserOfferFlowers> _userOffer;
    int _currentBookmarkIndex = -1;
    const UserOfferFlowersWeek* _curWeek = nullptr;
    engine::Handle<OfferFlowersPot> _curSockItem;
    bool _disableUpdate = false;
    engine::Sequence _takeBtnTween;
    engine::Handle<OfferFlowersHelpWindow> _helpWindow;
    std::unique_ptr<OfferFlowersDialogController> _dialogController;
    std::function<void(int)> _onBookmarkClickCallback;
    std::function<void()> _onHideCallback;
    bool _timerDisabled = false;
    engine::CompositeDisposable _subscriptions;
};
