/*
 * Decides whether the racing window may open, and runs it once it does. Of first looks at the
 * player's finished race: unsettled results go to the model and no window opens, otherwise Open
 * hands a new window to Init. OnAwake has to gather the scene nodes before Init fills them, wires
 * the clicks and picks the first tab. Tab changes go through OnBookmarkClick to a Show method,
 * which hides the panels and turns one on, falling back to the plug where the race's state has
 * nothing to show. Two one-second clocks keep the top bar current, and the one that follows a
 * running race closes the window when time runs out.
 */
#include "UI/Screens/Racing/RacingWindow.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Racing/RacingLeaguesContentView.h"
#include "UI/Screens/Racing/RacingPlugClip.h"
#include "UI/Screens/Racing/RacingRatingClip.h"
#include "UI/Screens/Racing/RacingRewardContent.h"
#include "UI/Screens/Racing/RacingTasksContentView.h"
#include "UI/Screens/Racing/RacingTutorContent.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/EventSchedule.h"
#include "User/Racing/EventSchedules.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The millisecond tick runs on GameTime and raises OnTimerEvent; the one in seconds runs on the
// frame stream and counts down the running race.
constexpr std::int64_t RACING_WINDOW_TICK_MS = 1000;
constexpr float RACING_WINDOW_TIMER_SECONDS = 1.0f;

// Label keys by bookmark position, so the order has to match both the BOOKMARK_ constants and the
// children of the "bookmarks" node.
constexpr std::array<const char*, 4> BOOKMARK_KEYS = {
    "racing_bookmark_tasks", "racing_bookmark_rating", "racing_bookmark_leagues", "racing_bookmark_rewards"};

// Positions in Contents, which Init must fill in this same order. They are not bookmark numbers:
// rating is bookmark 1 but content 3, so a bookmark number must not be passed to Show.
enum RacingContent : std::size_t { CONTENT_PLUG, CONTENT_TASKS, CONTENT_LEAGUES, CONTENT_RATING, CONTENT_REWARDS, CONTENT_TUTOR };

UserGlobalRacing* RacingModel() { return Game::User != nullptr ? Game::User->GlobalRacing.get() : nullptr; }

std::shared_ptr<UserCommunity> PlayersCommunity()
{
    const UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    return communities != nullptr ? communities->Community() : nullptr;
}

std::shared_ptr<EventSchedule> ActiveSchedule()
{
    return Game::User != nullptr && Game::User->RacingSchedules != nullptr ? Game::User->RacingSchedules->GetFirstActiveSchedule()
                                                                           : nullptr;
}

std::shared_ptr<EventSchedule> NearestSchedule()
{
    return Game::User != nullptr && Game::User->RacingSchedules != nullptr ? Game::User->RacingSchedules->GetNearestSchedule()
                                                                           : nullptr;
}

UserSettings* RacingWindowSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

std::string ClockForm(std::int64_t seconds) { return TextFormatting::GetNumericTime(seconds, true, true); }

// Used for the log only: two items give "[a, b]", no items give "[]".
std::string RewardText(const std::vector<ItemCount>& items)
{
    std::string text;
    for (const ItemCount& item : items) {
        text += (text.empty() ? "" : ", ") + item.ToString();
    }
    return "[" + text + "]";
}

// A threshold without a reward list is written as null, so three thresholds with the middle one
// unset read "[[a], null, [b]]".
std::string ThresholdsRewardText(const std::vector<std::optional<std::vector<ItemCount>>>& rewards)
{
    std::string text;
    for (const auto& items : rewards) {
        text += (text.empty() ? "" : ", ") + (items ? RewardText(*items) : std::string("null"));
    }
    return "[" + text + "]";
}

// An empty view handle becomes an empty node handle, so Contents keeps its length and its
// positions even when a panel is absent from the layout.
template <class View>
engine::Handle<engine::GameObject> NodeOf(const engine::Handle<View>& view)
{
    return engine::Handle<engine::GameObject>(view ? &view->GetGameObject() : nullptr);
}

bool IsParticipant(const RacingCommunity& racing, const std::string& uid)
{
    return std::find(racing.Participants.begin(), racing.Participants.end(), uid) != racing.Participants.end();
}

} // namespace

RacingWindow* RacingWindow::Of(bool forTakePrize, bool needTutor) { return Of(Game::Windows(), forTakePrize, needTutor); }

// The checks run from the least settled state to the most settled, and each relies on the ones
// above having returned. A null result can mean that a reward request was started instead of a
// window, so callers must not take it for a plain failure.
RacingWindow* RacingWindow::Of(WindowsController* windows, bool forTakePrize, bool needTutor)
{
    UserGlobalRacing* model = RacingModel();
    if (model == nullptr) {
        return nullptr;
    }
    const std::shared_ptr<RacingCommunity> mine = model->MyRacingCommunity();
    // With no community or no race there is no result to settle; the window opens and shows what
    // it can.
    if (PlayersCommunity() == nullptr || mine == nullptr) {
        if (PlayersCommunity() != nullptr && ActiveSchedule() == nullptr && NearestSchedule() == nullptr) {
            GameLogger::debug("Racing is not active and active schedule not found!");
        }
        return Open(windows, needTutor);
    }
    // A running race has nothing to settle yet, and forTakePrize skips the settling even after the
    // race has ended.
    if (mine->TimeLeft() > 0 || forTakePrize) {
        return Open(windows, needTutor);
    }
    // The reward lists are read only once the race is counted; until then the model is asked to
    // generate the reward and this call opens nothing.
    if (!mine->IsCounted) {
        model->GenerateReward();
        return nullptr;
    }
    if (mine->ResultRewardTaken && mine->IsThresholdsRewardTaken()) {
        return Open(windows, needTutor);
    }
    if (!mine->ResultReward.empty() && !mine->ResultRewardTaken) {
        GameLogger::warning("Get prize from result reward " + RewardText(mine->ResultReward));
        model->GetPrize();
        return nullptr;
    }
    if (!mine->ThresholdsReward.empty() && !mine->IsThresholdsRewardTaken()) {
        GameLogger::warning("Get prize from thresholds reward " + ThresholdsRewardText(mine->ThresholdsReward));
        model->GetPrize();
        return nullptr;
    }
    // Here an untaken result reward must be an empty one, since a filled one returned above, so
    // the reward is generated again rather than collected.
    if (!mine->ResultRewardTaken) {
        model->GenerateReward();
        return nullptr;
    }
    // What is left is a taken result reward and an empty thresholds list. There is nothing to
    // collect, so the thresholds are marked as taken, which lets a later call pass the check for
    // both being taken. The window opens now only if a race is active or scheduled.
    mine->SetThresholdsRewardTaken();
    return ActiveSchedule() != nullptr || NearestSchedule() != nullptr ? Open(windows, needTutor) : nullptr;
}

// Init runs inside the ScreenChange callback, so needTutor is captured by value. A missing
// controller and a refused window end the same way: a warning and null.
RacingWindow* RacingWindow::Open(WindowsController* windows, bool needTutor)
{
    RacingWindow* window = windows != nullptr
        ? windows->ScreenChange<RacingWindow>(false, [needTutor](RacingWindow& made) { made.Init(needTutor); }, true)
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[RacingWindow] The window did not open");
    }
    return window;
}

// Init and the Show methods work on the handles collected here. Panel nodes are looked up before
// the views placed on them, because leaguesView, ratingClip and the others are built from the node
// handle.
void RacingWindow::OnAwake()
{
    ScaleOnDisappear = true;
    engine::GameObject& root = GetGameObject();
    WindowLayout::AddCloser(*this);
    // Child order becomes the bookmark number that the click handlers pass on, so reordering the
    // nodes in the layout changes which tab each one opens.
    if (engine::GameObject* list = WindowLayout::Node(root, "bookmarks")) {
        for (engine::GameObject* node : list->Children()) {
            bookmarks.emplace_back(WindowLayout::ButtonAt(*node, node->Name()));
        }
    }
    title = WindowLayout::TextAt(root, "title");
    btnInfo = WindowLayout::BasicButtonAt(root, "btnInfo");
    infoBox = WindowLayout::Node(root, "infoBox");
    infoText = WindowLayout::TextAt(root, "infoText");
    contentPlug = WindowLayout::Node(root, "contentPlug");
    plugClip = RacingPlugClip::On(contentPlug.Get());
    tasksContent = RacingTasksContentView::On(WindowLayout::Node(root, "tasksContent"), this);
    leaguesContent = WindowLayout::Node(root, "leaguesContent");
    leaguesView = RacingLeaguesContentView::On(leaguesContent.Get(), this);
    ratingContent = WindowLayout::Node(root, "ratingContent");
    ratingClip = RacingRatingClip::On(ratingContent.Get(), this);
    rewardsContent = WindowLayout::Node(root, "rewardsContent");
    rewardContent = RacingRewardContent::On(rewardsContent.Get(), this);
    tutorContent = RacingTutorContent::On(WindowLayout::Node(root, "tutorContent"));
    time = WindowLayout::TextAt(root, "time");
    timeContent = WindowLayout::Node(root, "timeContent");
    place = WindowLayout::TextAt(root, "place");
    placeContent = WindowLayout::Node(root, "placeContent");
    coins_count = WindowLayout::TextAt(root, "coins_count");
    coinsContent = WindowLayout::Node(root, "coinsContent");
    communityEmblem = CommunityEmblemView::On(WindowLayout::Node(root, "communityEmblem"));
    timeDesc = WindowLayout::TextAt(root, "timeDesc");
    timeValue = WindowLayout::TextAt(root, "timeValue");
    timeLeftContent = WindowLayout::Node(root, "timeLeftContent");
}

void RacingWindow::Init(bool needTutor)
{
    NeedTutor = needTutor;
    UserGlobalRacing* model = RacingModel();
    Racing = model != nullptr ? model->MyRacingCommunity() : nullptr;
    if (Racing != nullptr) {
        // A failed request is swallowed on purpose of the empty handler: the window goes on with
        // the Racing it already holds.
        model->GetCommunityInfo(Racing).Catch([](const std::exception_ptr&) {});
    }
    Contents = {contentPlug, NodeOf(tasksContent), leaguesContent, ratingContent, rewardsContent, NodeOf(tutorContent)};
    for (int i = 0; i < static_cast<int>(bookmarks.size()); ++i) {
        BasicButton* bookmark = bookmarks[i].Get();
        if (bookmark == nullptr) {
            continue;
        }
        // The width is measured before any bookmark is selected. OnBookmarkClick adds the extra to
        // this base, so 120 becomes 150 and returns to 120; adding to the current width instead
        // would let it grow with each selection.
        bookmarkInactiveWidths[bookmark] = engine::RectTransform::Ensure(bookmark->GetGameObject()).SizeDelta().x;
        if (auto* labelled = dynamic_cast<ButtonText*>(bookmark); labelled != nullptr && i < static_cast<int>(BOOKMARK_KEYS.size())) {
            labelled->SetText(Utils::Localize(BOOKMARK_KEYS[static_cast<std::size_t>(i)]));
        }
        _clicks.Add(bookmark->onClick().Subscribe([this, i](engine::Unit) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickBookmark();
            }
            OnBookmarkClick(i);
        }));
    }
    Community = PlayersCommunity();
    // Has to come before UpdateTop, which hides the race's time, place and score while this node
    // is active.
    WindowLayout::SetActive(timeLeftContent.Get(), false);
    UpdateTop();
    WindowLayout::SetText(title, Utils::Localize("racing_top_title"));
    if (btnInfo) {
        _clicks.Add(btnInfo->onClick().Subscribe([this](engine::Unit) { ShowTutor(); }));
    }
    // Without a community there is no emblem to show: no empty frame in the top bar.
    WindowLayout::SetActive(communityEmblem ? &communityEmblem->GetGameObject() : nullptr, Community != nullptr);
    // No community means no tabs: the method ends here with the plug shown, before a tab is chosen
    // and before either clock starts.
    if (Community == nullptr) {
        for (const auto& bookmark : bookmarks) {
            WindowLayout::SetActive(bookmark ? &bookmark->GetGameObject() : nullptr, false);
        }
        ShowPlug();
        return;
    }
    // With no race or a running one, a pending task notification leads to the rating tab,
    // otherwise to tasks. After a race, untaken threshold rewards come first. Failing that, the
    // leagues tab is shown once, and the flag set here makes the next opening fall back to tasks.
    int first = BOOKMARK_TASKS;
    UserSettings* settings = RacingWindowSettings();
    if (Racing == nullptr || Racing->TimeLeft() > 0) {
        first = settings != nullptr && settings->NearestNotifyTaskId() > 0 ? BOOKMARK_RATING : BOOKMARK_TASKS;
    } else if (!Racing->ThresholdsReward.empty() && !Racing->IsThresholdsRewardTaken()) {
        first = BOOKMARK_REWARD;
    } else if (settings != nullptr && !settings->LeaguesShowed()) {
        GameLogger::debug("Threshold rewards is absent");
        settings->SetLeaguesShowed(true);
        first = BOOKMARK_LEAGUES;
    }
    // CurrentBookmark starts at BOOKMARK_NONE, which equals no tab number, so this first call is
    // not dropped as a repeat.
    OnBookmarkClick(first);
    if (communityEmblem) {
        communityEmblem->Init(&Community->Emblem);
    }
    if (needTutor) {
        WindowLayout::SetActive(infoBox.Get(), true);
        WindowLayout::SetText(infoText, Utils::Localize("tutor_racing_info_text"));
        if (btnInfo) {
            btnInfo->StartBlinkAnimation();
            // The bubble goes with the first tap; the tap still shows the pages.
            _infoBoxHide = btnInfo->onClick().Subscribe([this](engine::Unit) {
                WindowLayout::SetActive(infoBox.Get(), false);
                _infoBoxHide.Dispose();
            });
        }
    }
    StartTimers();
    timerSubscribe.Dispose();
    timerSubscribe = GameTime::Subscribe([this] { OnTimerEvent.Invoke(); }, RACING_WINDOW_TICK_MS);
    // The countdown to the next race hangs on OnTimerEvent, so it needs the game clock
    // subscription above; without a scheduled race it is not started.
    if (NearestSchedule() != nullptr) {
        UpdateNearestTime();
        _pauseUpdate.Dispose();
        _pauseUpdate = OnTimerEvent.Subscribe([this] { OnPauseUpdateTimer(); });
    }
}

// Without time left the top bar is drawn once and no timer remains. This lets a window opened
// after the race stay open, because OnTimer would close it at once. With time left, the direct
// OnTimer call fills the bar without waiting for the first second.
void RacingWindow::StartTimers()
{
    TimerListener.Dispose();
    if (Racing == nullptr || Racing->TimeLeft() <= 0) {
        UpdateTop();
        return;
    }
    TimerListener = engine::FrameStreams::Interval(RACING_WINDOW_TIMER_SECONDS, [this] { OnTimer(); });
    OnTimer();
}

// The last tick redraws the bar first, then stops its own timer and closes the window.
void RacingWindow::OnTimer()
{
    UpdateTop();
    if (Racing != nullptr && Racing->TimeLeft() <= 0) {
        TimerListener.Dispose();
        Close();
    }
}

// Refreshes the clock text alone, since the description beside it does not change from second to
// second. If the schedule is gone, the last text stays.
void RacingWindow::OnPauseUpdateTimer()
{
    if (const auto schedule = NearestSchedule()) {
        WindowLayout::SetText(timeValue, ClockForm(schedule->TimeLeftToStart()));
    }
}

void RacingWindow::UpdateNearestTime()
{
    const auto schedule = NearestSchedule();
    if (schedule == nullptr) {
        return;
    }
    WindowLayout::SetText(timeValue, ClockForm(schedule->TimeLeftToStart()));
    // The race type is localized by itself and then inserted into the sentence: type 2 looks up
    // "race_type_2_genitive".
    const std::string type = Utils::Localize("race_type_" + std::to_string(schedule->Type) + "_genitive");
    WindowLayout::SetText(timeDesc, Utils::Localize("racing_top_next_racing_time", {type}));
}

// With 0 seconds left the time reads as the pause text and the score is blank, while the place
// stays. Without a race the texts are left alone and their groups are hidden.
void RacingWindow::UpdateTop()
{
    if (Racing != nullptr) {
        const std::int64_t left = Racing->TimeLeft();
        WindowLayout::SetText(time, left > 0 ? ClockForm(left) : Utils::Localize("pause"));
        WindowLayout::SetText(place, Utils::Localize("racing_top_place", {std::to_string(Racing->GetPlace())}));
        WindowLayout::SetText(coins_count, left > 0 ? std::to_string(Racing->GetScore()) : std::string());
    }
    UpdateNearestTime();
    // The race's groups and the time until the next race exclude each other; an active
    // timeLeftContent wins.
    const bool showRace = Racing != nullptr && !(timeLeftContent && timeLeftContent->ActiveSelf());
    WindowLayout::SetActive(timeContent.Get(), showRace);
    WindowLayout::SetActive(placeContent.Get(), showRace);
    WindowLayout::SetActive(coinsContent.Get(), showRace);
}

// timeLeftContent must be active before UpdateTop runs, or UpdateTop would turn the three race
// groups on again.
void RacingWindow::SetTopForNearest()
{
    WindowLayout::SetActive(timeContent.Get(), false);
    WindowLayout::SetActive(placeContent.Get(), false);
    WindowLayout::SetActive(coinsContent.Get(), false);
    WindowLayout::SetActive(timeLeftContent.Get(), true);
    UpdateTop();
}

// A click on the current tab does nothing. Otherwise the widths are set for the whole row, which
// also shrinks the bookmark selected before; heights are kept.
void RacingWindow::OnBookmarkClick(int bookmark)
{
    if (bookmark == CurrentBookmark) {
        return;
    }
    CurrentBookmark = bookmark;
    for (int i = 0; i < static_cast<int>(bookmarks.size()); ++i) {
        BasicButton* button = bookmarks[i].Get();
        if (button == nullptr) {
            continue;
        }
        engine::RectTransform& rect = engine::RectTransform::Ensure(button->GetGameObject());
        const float width = bookmarkInactiveWidths[button] + (i == bookmark ? BOOKMARK_SELECTED_EXTRA_WIDTH : 0);
        rect.SetSizeDelta({width, rect.SizeDelta().y});
    }
    switch (bookmark) {
    case BOOKMARK_TASKS:
        ShowTasks();
        break;
    case BOOKMARK_RATING:
        ShowRating();
        break;
    case BOOKMARK_LEAGUES:
        ShowLeagues();
        break;
    case BOOKMARK_REWARD:
        ShowReward();
        break;
    default:
        break;
    }
}

void RacingWindow::HideAll()
{
    for (const auto& content : Contents) {
        WindowLayout::SetActive(content.Get(), false);
    }
}

// Hiding all panels first keeps at most one visible. An index beyond Contents leaves them all
// hidden.
void RacingWindow::Show(std::size_t content)
{
    HideAll();
    if (content < Contents.size()) {
        WindowLayout::SetActive(Contents[content].Get(), true);
    }
}

void RacingWindow::ShowPlug()
{
    Show(CONTENT_PLUG);
    if (plugClip) {
        plugClip->Init(this);
    }
}

// Tasks need a running race that lists the player among its participants and a community with a
// race id. A player who joined the community but is not in Participants gets the plug.
void RacingWindow::ShowTasks()
{
    const bool takesPart = Racing != nullptr && Racing->TimeLeft() > 0 && Game::User != nullptr
        && IsParticipant(*Racing, Game::User->Uid()) && Community != nullptr && !Community->RacingId.empty();
    if (!takesPart) {
        ShowPlug();
        return;
    }
    Show(CONTENT_TASKS);
    if (tasksContent) {
        tasksContent->Init();
    }
}

// A finished race still has a rating to show, so only a missing race leads to the plug.
void RacingWindow::ShowRating()
{
    if (Racing == nullptr) {
        ShowPlug();
        return;
    }
    Show(CONTENT_RATING);
    if (ratingClip) {
        ratingClip->Init();
    }
}

void RacingWindow::ShowLeagues()
{
    Show(CONTENT_LEAGUES);
    if (leaguesView) {
        leaguesView->Init();
        leaguesView->Refresh();
    }
}

// The plug appears when the race is counted and its threshold rewards are empty or taken. A race
// not yet counted shows the rewards tab even with an empty list.
void RacingWindow::ShowReward()
{
    if (Racing == nullptr || (Racing->IsCounted && (Racing->ThresholdsReward.empty() || Racing->IsThresholdsRewardTaken()))) {
        ShowPlug();
        return;
    }
    Show(CONTENT_REWARDS);
    if (rewardContent) {
        rewardContent->Init();
        rewardContent->Refresh();
    }
}

void RacingWindow::ShowTutor()
{
    Show(CONTENT_TUTOR);
    if (tutorContent) {
        tutorContent->Init();
    }
}

void RacingWindow::Close()
{
    _pauseUpdate.Dispose();
    timerSubscribe.Dispose();
    AbstractWindow::Close();
}

// The callbacks capture this window, so their subscriptions must not outlive it. Some may already
// have been disposed by Close or OnTimer; repeating it here covers a window destroyed without
// Close.
void RacingWindow::OnDestroy()
{
    _pauseUpdate.Dispose();
    _infoBoxHide.Dispose();
    timerSubscribe.Dispose();
    TimerListener.Dispose();
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
