/*
 * Runs the forest event's lobby: opens the window, switches its tabs and passes timer ticks, user
 * updates and collected drops on to them. The layout is bound on awake, so Init already finds its
 * handles filled; it names the headers, selects a tab, and starts listening only after the tabs
 * are initialised. The tab in use is kept in _curBookmark. Subscriptions live in two groups:
 * _timer for ticks and data updates, dropped on Close, and _clicks for buttons, held until the
 * window is destroyed.
 */
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"

#include "Core/Controllers/ForestEventController.h"
#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestLobbyLayout.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowCompetitions.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowGame.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowKeys.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewards.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/MiniGames/UserForestData.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

// Items are compared by id, so two separate objects for the same item match. An event item that is
// not known matches nothing.
bool LobbyIsItem(const std::shared_ptr<Item>& known, const Item& item) { return known != nullptr && known->Id == item.Id; }

bool LobbyIsKey(const Item& item)
{
    return LobbyIsItem(ForestEventController::Key1Item(), item) || LobbyIsItem(ForestEventController::Key2Item(), item)
        || LobbyIsItem(ForestEventController::Key3Item(), item);
}

// The position of the item among the event's boosts; -1 when it is none of them.
int LobbyBoostIndex(const Item& item)
{
    const auto boosts = ForestEventController::AllBoosts();
    for (std::size_t i = 0; i < boosts.size(); ++i) {
        if (LobbyIsItem(boosts[i], item)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LobbyShow(const engine::Handle<engine::GameObject>& node, bool shown)
{
    if (engine::GameObject* live = node.Get()) {
        live->SetActive(shown);
    }
}

// Plays the header button's select animation as a sign that a drop went to that tab. A missing
// header or button is passed over.
void LobbyPunch(engine::GameObject* bookmark)
{
    BasicButton* button = bookmark != nullptr ? bookmark->GetComponent<BasicButton>() : nullptr;
    if (button != nullptr) {
        button->OnSelectAnimation().Done();
    }
}

} // namespace

// Asks for the event's name on each call, and ends in a slash so that a file name can be appended
// directly.
std::string ForestMainWindow::IMAGE_PATH() { return "img/mini_games/" + ForestEventController::EVENT_NAME() + "/"; }

// Opens the lobby on the given tab. Without a windows controller the promise resolves to null, so
// callers must check the result.
engine::Promise<ForestMainWindow*> ForestMainWindow::Of(int needBookmark)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return engine::Promise<ForestMainWindow*>::Resolved(nullptr);
    }
    return windows->ScreenChangeAsync<ForestMainWindow>(false,
        [needBookmark](ForestMainWindow& lobby) { return lobby.Init(needBookmark); }, true, true);
}

void ForestMainWindow::OnAwake() { BindLayout(); }

void ForestMainWindow::BindLayout()
{
    ForestLobbyLayout::Bind(*this);
    TrainLayout::WireClose(*this, _clicks);
}

// Prepares the window and returns a promise that resolves once the tabs are initialised and the
// listeners are attached.
engine::Promise<void> ForestMainWindow::Init(int needBookmark)
{
    Instance = this;
    CurrentForest = ForestEventController::Current();
    MiniGameDefaultWindow::Init();
    // Must come before the tab is selected: the headers receive their ids here, and OnTabClick and
    // GetBookmark find them by id.
    FillBookmarks();
    OnTabClick(needBookmark, false);
    // Runs after the selection because it may switch the keys header off; in the other order
    // OnTabClick could switch it on again.
    CheckPlay();
    // The tabs may finish after the window is gone, so the continuation holds a handle and checks
    // it instead of using this.
    const engine::Handle<ForestMainWindow> self(this);
    return InitTabs().Then([self] {
        ForestMainWindow* lobby = self.Get();
        if (lobby == nullptr) {
            return;
        }
        // One tick by hand fills the timers and alarms at once instead of a second later.
        // Listeners follow it, so no tick or update reaches a tab before its Init.
        lobby->OnTimer();
        lobby->CheckRewardAlarm();
        lobby->AddListeners();
        if (BasicButton* help = lobby->helpBtn.Get()) {
            lobby->_clicks.Add(help->onClick().Subscribe([self](const engine::Unit&) {
                if (ForestMainWindow* open = self.Get()) {
                    open->OnHelpClick();
                }
            }));
        }
    });
}

// Initialises the game tab first and the other three when its promise resolves. A missing game tab
// counts as finished, so the others are still initialised.
engine::Promise<void> ForestMainWindow::InitTabs()
{
    ForestMainWindowGame* game = gameContent.Get();
    const engine::Promise<void> board = game != nullptr ? game->Init(*this) : engine::Promise<void>::Resolved();
    const engine::Handle<ForestMainWindow> self(this);
    return board.Then([self] {
        ForestMainWindow* lobby = self.Get();
        if (lobby == nullptr) {
            return;
        }
        if (ForestMainWindowKeys* keys = lobby->keysContent.Get()) {
            keys->Init(*lobby);
        }
        if (ForestMainWindowCompetitions* rating = lobby->ratingContent.Get()) {
            rating->Init(*lobby);
        }
        if (ForestMainWindowRewards* rewards = lobby->rewardContent.Get()) {
            rewards->Init(*lobby);
        }
    });
}

// Gives every page a header with an id counted from 1, making the missing headers on the way.
void ForestMainWindow::FillBookmarks()
{
    if (bookmarks.empty()) {
        return;
    }
    const std::string eventName = ForestEventController::EVENT_NAME();
    for (std::size_t i = 1; i <= contents.size(); ++i) {
        // At most one header is missing at each step, because the earlier steps have filled the
        // list up to i - 1. With four pages and three headers, nothing is added until i = 4, when
        // one copy is made from the first header.
        if (bookmarks.size() < i) {
            MiniGameBookmarkClip* model = bookmarks.front().Get();
            if (model == nullptr) {
                return;
            }
            bookmarks.emplace_back(&ForestLobbyLayout::CopyBookmark(*model));
        }
        MiniGameBookmarkClip* clip = bookmarks[i - 1].Get();
        if (clip == nullptr) {
            continue;
        }
        const int id = static_cast<int>(i);
        // Icons are optional and matched by position. A list shorter than the pages leaves the
        // remaining headers without one.
        const std::optional<engine::Sprite> icon
            = i <= bookmarksIcons.size() ? std::optional<engine::Sprite>(bookmarksIcons[i - 1]) : std::nullopt;
        // The title's key ends in the tab's id, so the second tab asks for the event name followed
        // by _main_bm_2.
        clip->Init(id, Utils::Localize(eventName + "_main_bm_" + std::to_string(id)), contents[i - 1].Get(),
            [this, id] { OnTabClick(id, false); }, {}, icon);
    }
}

// Selects a tab: updates the shared panels, marks exactly the headers with this id as active, then
// runs the callback waiting for this tab, if there is one.
void ForestMainWindow::OnTabClick(int id, bool instant)
{
    // Ids start at 1, so 0 means that no tab has been chosen yet. That keeps the click sound out
    // of the first selection during Init.
    if (_curBookmark != 0) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundClickBookmark();
        }
    }
    _curBookmark = id;
    // Tabs with an id below the rewards tab's show the lobby's timer; from the rewards tab on it
    // is hidden.
    LobbyShow(timerPanel, id < BM_REWARDS);
    LobbyShow(background, id == BM_KEYS || id == BM_COMPETITION);
    for (const auto& handle : bookmarks) {
        if (MiniGameBookmarkClip* clip = handle.Get()) {
            clip->Active(clip->Id() == id, instant);
        }
    }
    const auto stored = _bookmarkShowCallbacks.find(id);
    if (stored != _bookmarkShowCallbacks.end()) {
        // Moved out and erased before the call, so it runs once, and the callback may register
        // another or switch tabs without disturbing the entry in use.
        std::function<void()> callback = std::move(stored->second);
        _bookmarkShowCallbacks.erase(stored);
        callback();
    }
}

// Searches by id rather than by position. Returns null when no live header has that id.
MiniGameBookmarkClip* ForestMainWindow::GetBookmark(int id) const
{
    for (const auto& handle : bookmarks) {
        if (MiniGameBookmarkClip* clip = handle.Get(); clip != nullptr && clip->Id() == id) {
            return clip;
        }
    }
    return nullptr;
}

engine::GameObject* ForestMainWindow::GetGameBookmark() const
{
    MiniGameBookmarkClip* clip = GetBookmark(BM_GAME);
    return clip != nullptr ? &clip->GetGameObject() : nullptr;
}

engine::GameObject* ForestMainWindow::GetKeysBookmark() const
{
    MiniGameBookmarkClip* clip = GetBookmark(BM_KEYS);
    return clip != nullptr ? &clip->GetGameObject() : nullptr;
}

// Stores a callback for the next time the tab is selected; it does not run at once even if that
// tab is already open. A second callback for the same tab replaces the first, and an empty one is
// ignored.
void ForestMainWindow::SetCallbackOnBookmarkShow(int id, std::function<void()> callback)
{
    if (callback) {
        _bookmarkShowCallbacks[id] = std::move(callback);
    }
}

bool ForestMainWindow::IsCanPlay() const
{
    const auto event = GlobalMiniGames::GlobalForest();
    return event != nullptr && event->IsCanPlay();
}

// Ties the keys tab to the event's state: the button follows IsCanPlay, and when play is not
// possible the header is also made inactive at once.
void ForestMainWindow::CheckPlay()
{
    MiniGameBookmarkClip* keys = GetBookmark(BM_KEYS);
    BasicButton* button = keys != nullptr ? keys->Button() : nullptr;
    if (button == nullptr) {
        return;
    }
    const bool canPlay = IsCanPlay();
    button->SetButtonEnabled(canPlay);
    if (!canPlay) {
        keys->Active(false, true);
    }
}

// Runs each second and passes the tick to the game, keys and rewards tabs whether or not they are
// the one on screen.
void ForestMainWindow::OnTimer()
{
    // The time is rewritten only while the panel is switched on, since the rewards tab hides it.
    if (engine::Text* text = timerText.Get(); text != nullptr && timerPanel && timerPanel->ActiveSelf()) {
        const auto event = GlobalMiniGames::GlobalForest();
        if (event != nullptr && event->Offer != nullptr) {
            text->SetText(event->Offer->TimeLeftString());
        }
    }
    if (ForestMainWindowGame* game = gameContent.Get()) {
        game->OnTimer();
    }
    if (ForestMainWindowKeys* keys = keysContent.Get()) {
        keys->OnTimer();
    }
    if (ForestMainWindowRewards* rewards = rewardContent.Get()) {
        rewards->OnTimer();
    }
    if (MiniGameBookmarkClip* keys = GetBookmark(BM_KEYS)) {
        const auto me = CurrentForest != nullptr ? CurrentForest->CurUserForestData() : nullptr;
        // The alarm needs both a key that calls for attention and an event that can still be
        // played; without user data it stays off.
        keys->SetAlarm(me != nullptr && me->NeedKeyAlarm() && IsCanPlay());
    }
}

// Shows the number of thresholds waiting to be opened on the rewards header. Missing event data
// counts as 0, and at 0 the alarm is hidden.
void ForestMainWindow::CheckRewardAlarm()
{
    MiniGameBookmarkClip* rewards = GetBookmark(BM_REWARDS);
    if (rewards == nullptr) {
        return;
    }
    const std::size_t due = CurrentForest != nullptr && CurrentForest->Thresholds != nullptr
        ? CurrentForest->Thresholds->GetNeedOpenThresholds(true).size()
        : 0;
    rewards->SetAlarmText(due > 0, std::to_string(due));
}

void ForestMainWindow::AddListeners()
{
    // Emptying the group first means that a repeated call replaces the subscriptions instead of
    // doubling them.
    _timer.Clear();
    // These callbacks hold a bare this, so the group must be cleared before the window goes; Close
    // and OnDestroy both do it.
    _timer.Add(Utils::ForEachSecond([this] { OnTimer(); }));
    UserData* user = Game::User.get();
    // Without a user the clock still runs, but no data updates are followed.
    if (user == nullptr) {
        return;
    }
    _timer.Add(user->Updated.Subscribe([this] { OnUpdated(); }));
    _timer.Add(user->GlobalUpdated.Subscribe([this] { OnGlobalUpdated(); }));
    if (user->Items != nullptr) {
        _timer.Add(user->Items->OnDropFinishEvent.Subscribe([this](const ItemCount& item) { OnDropCollected(item); }));
    }
}

void ForestMainWindow::OnUpdated()
{
    if (ForestMainWindowGame* game = gameContent.Get()) {
        game->OnUpdated();
    }
    if (ForestMainWindowRewards* rewards = rewardContent.Get()) {
        rewards->OnUpdated();
    }
    CheckRewardAlarm();
}

void ForestMainWindow::OnGlobalUpdated()
{
    if (ForestMainWindowRewards* rewards = rewardContent.Get()) {
        rewards->OnGlobalUpdated();
    }
    CheckRewardAlarm();
}

// Reacts to a drop that has finished flying: animates the header of the tab it belongs to, then
// refreshes the tabs.
void ForestMainWindow::OnDropCollected(const ItemCount& item)
{
    const auto model = item.GetItem();
    if (model != nullptr) {
        // The score item comes from the current event data, with the controller's lollipop item in
        // its place when there is none.
        const auto score = CurrentForest != nullptr ? CurrentForest->ScoreItem() : ForestEventController::LollipopItem();
        // Boosts and score animate the game header only while the game tab is not the one shown.
        // Keys animate theirs whichever tab is open.
        if (!IsGameShow() && (LobbyBoostIndex(*model) >= 0 || LobbyIsItem(score, *model))) {
            LobbyPunch(GetGameBookmark());
        } else if (LobbyIsKey(*model)) {
            LobbyPunch(GetKeysBookmark());
        }
    }
    // Outside the check on purpose of order: the tabs are refreshed even when the item's model is
    // not found.
    OnUpdated();
}

// Chooses where a drop flies: the item's own place on the game tab when that is on screen,
// otherwise the header of its tab. An item that is neither boost, lollipop nor key gives null.
engine::GameObject* ForestMainWindow::GetDropTargetClipForItem(const Item& item) const
{
    const ForestMainWindowGame* game = gameContent.Get();
    if (const int index = LobbyBoostIndex(item); index >= 0) {
        // The index is checked against the panels because the event may list more boosts than the
        // board shows. With three panels, index 2 gives the third one, while index 3 falls through
        // to the game header.
        if (IsGameShow() && game != nullptr && static_cast<std::size_t>(index) < game->BoostsOnPanel.size()
            && game->BoostsOnPanel[static_cast<std::size_t>(index)]) {
            return &game->BoostsOnPanel[static_cast<std::size_t>(index)]->GetGameObject();
        }
        return GetGameBookmark();
    }
    if (LobbyIsItem(ForestEventController::LollipopItem(), item)) {
        if (IsGameShow() && game != nullptr && game->coinsBtn) {
            return &game->coinsBtn->GetGameObject();
        }
        return GetGameBookmark();
    }
    return LobbyIsKey(item) ? GetKeysBookmark() : nullptr;
}

// Holds the lobby still for the rewards tutorial when called with false, and releases it with
// true. It covers closing, the headers, help, the premium button and the game tab's input, so each
// false needs a matching true.
void ForestMainWindow::TutorRewardPrepare(bool enable)
{
    CanClose.SetValue(enable);
    for (const auto& handle : bookmarks) {
        MiniGameBookmarkClip* clip = handle.Get();
        BasicButton* button = clip != nullptr ? clip->GetGameObject().GetComponentInChildren<BasicButton>(true) : nullptr;
        if (button != nullptr) {
            button->SetButtonEnabled(enable);
        }
    }
    if (BasicButton* help = helpBtn.Get()) {
        help->SetButtonEnabled(enable);
    }
    if (ForestMainWindowRewards* rewards = rewardContent.Get(); rewards != nullptr && rewards->buyPremiumButton) {
        rewards->buyPremiumButton->SetButtonEnabled(enable);
    }
    if (ForestMainWindowGame* game = gameContent.Get()) {
        game->SetPointerInput(enable);
    }
}

void ForestMainWindow::OnHelpClick() { ForestEventController::ShowHelpWindow(); }

void ForestMainWindow::SetPremiumColor()
{
    for (const auto& handle : borderImages) {
        if (engine::Image* image = handle.Get()) {
            image->SetColor(premiumColor);
        }
    }
}

void ForestMainWindow::RedrawByNewChannel()
{
    // Read before the base handles the change, so the reopened lobby starts on the tab that was in
    // use whatever that call does to this window.
    const int tab = _curBookmark;
    MiniGameDefaultWindow::RedrawByNewChannel();
    Of(tab).Done();
}

// Switches to the event's music and stops the atmosphere once the opening animation is complete;
// Close brings both defaults back.
void ForestMainWindow::OnScaleComplete()
{
    MiniGameDefaultWindow::OnScaleComplete();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlayMusic(ForestEventController::Music());
        sound->StopAtmosphere(true);
    }
}

// The lobby's own steps run only when the base really closes: a close refused
// while a tutorial holds the lobby keeps it working, listeners and all.
void ForestMainWindow::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    // Cleared only if it still points here, since a newer lobby may already have put itself there
    // in its Init.
    if (Instance.Get() == this) {
        Instance = {};
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlayMusic(std::string(SoundManager::DefaultMusic));
        sound->PlayAtmosphere(std::string(SoundManager::DefaultAtmosphere));
    }
    // Stopped before the tabs are released, so no tick or update can reach a tab that has given up
    // its content.
    _timer.Clear();
    DestroyContent();
    // Only a lock held under the lobby's own key is released; a lock under another key stays.
    if (Game::Locker != nullptr && Game::Locker->IsLockedByKey(LOCK_KEY)) {
        Game::Locker->Unlock(LOCK_KEY, false);
    }
    MiniGameDefaultWindow::Close();
}

// Releases the tabs whose own node is switched off. A tab whose node is still active is left alone
// here.
void ForestMainWindow::DestroyContent()
{
    if (ForestMainWindowGame* game = gameContent.Get(); game != nullptr && !game->GetGameObject().ActiveSelf()) {
        game->Free();
    }
    if (ForestMainWindowKeys* keys = keysContent.Get(); keys != nullptr && !keys->GetGameObject().ActiveSelf()) {
        keys->RemoveListeners();
    }
    if (ForestMainWindowCompetitions* rating = ratingContent.Get(); rating != nullptr && !rating->GetGameObject().ActiveSelf()) {
        rating->Free();
    }
    if (ForestMainWindowRewards* rewards = rewardContent.Get(); rewards != nullptr && !rewards->GetGameObject().ActiveSelf()) {
        rewards->RemoveListeners();
    }
}

void ForestMainWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

// Repeats the clean-up of Close for a window destroyed without it, and also drops the button
// subscriptions, which Close leaves in place.
void ForestMainWindow::OnDestroy()
{
    if (Instance.Get() == this) {
        Instance = {};
    }
    _timer.Clear();
    _clicks.Clear();
    MiniGameDefaultWindow::OnDestroy();
}
