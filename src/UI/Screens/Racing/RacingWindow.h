#pragma once
// The community race's one window: the top bar with the race's time, place
// and score (or the time until the next race), four bookmarks over the tasks,
// rating track, leagues and rewards tabs, and five tutorial pages. A tab that
// the race's state cannot show gives way to the plug panel, which says why.
// Opening after a race first settles its result with the server.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class CommunityEmblemView;
class RacingCommunity;
class RacingLeaguesContentView;
class RacingPlugClip;
class RacingRatingClip;
class RacingRewardContent;
class RacingTasksContentView;
class RacingTutorContent;
class UserCommunity;
class WindowsController;

class RacingWindow : public AbstractWindow {
public:
    static constexpr int BOOKMARK_NONE = -1;
    static constexpr int BOOKMARK_TASKS = 0;
    static constexpr int BOOKMARK_RATING = 1;
    static constexpr int BOOKMARK_LEAGUES = 2;
    static constexpr int BOOKMARK_REWARD = 3;
    // How much wider the selected bookmark stands.
    static constexpr float BOOKMARK_SELECTED_EXTRA_WIDTH = 30;

    std::vector<engine::Handle<BasicButton>> bookmarks;
    engine::Handle<engine::Text> title;
    engine::Handle<BasicButton> btnInfo;
    engine::Handle<engine::GameObject> infoBox;
    engine::Handle<engine::Text> infoText;
    engine::Handle<engine::GameObject> contentPlug;
    engine::Handle<RacingPlugClip> plugClip;
    engine::Handle<RacingTasksContentView> tasksContent;
    engine::Handle<engine::GameObject> leaguesContent;
    engine::Handle<RacingLeaguesContentView> leaguesView;
    engine::Handle<engine::GameObject> ratingContent;
    engine::Handle<RacingRatingClip> ratingClip;
    engine::Handle<engine::GameObject> rewardsContent;
    engine::Handle<RacingRewardContent> rewardContent;
    engine::Handle<RacingTutorContent> tutorContent;
    engine::Handle<engine::Text> time;
    engine::Handle<engine::GameObject> timeContent;
    engine::Handle<engine::Text> place;
    engine::Handle<engine::GameObject> placeContent;
    engine::Handle<engine::Text> coins_count;
    engine::Handle<engine::GameObject> coinsContent;
    engine::Handle<CommunityEmblemView> communityEmblem;
    engine::Handle<engine::Text> timeDesc;
    engine::Handle<engine::Text> timeValue;
    engine::Handle<engine::GameObject> timeLeftContent;

    int CurrentBookmark = BOOKMARK_NONE;
    std::shared_ptr<RacingCommunity> Racing;
    std::shared_ptr<UserCommunity> Community;
    // Plug, tasks, leagues, rating, rewards, tutorial.
    std::vector<engine::Handle<engine::GameObject>> Contents;
    std::map<const BasicButton*, float> bookmarkInactiveWidths;
    // Raised once a second of the game clock while the window lives.
    engine::Event<> OnTimerEvent;
    // Init was asked for the tutorial's information bubble.
    bool NeedTutor = false;

    // Settles a finished race's result first when needed, then opens the
    // window; null when it did not open now.
    static RacingWindow* Of(bool forTakePrize, bool needTutor);
    // The same over a given window stack.
    static RacingWindow* Of(WindowsController* windows, bool forTakePrize, bool needTutor);

    std::string ClassName() const override { return "RacingWindow"; }

    void Init(bool needTutor);
    void OnBookmarkClick(int bookmark);
    void ShowPlug();
    void ShowTasks();
    void ShowRating();
    void ShowLeagues();
    void ShowReward();
    void ShowTutor();
    void HideAll();
    void UpdateTop();
    void SetTopForNearest();
    void Close() override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    static RacingWindow* Open(WindowsController* windows, bool needTutor);
    void StartTimers();
    void OnTimer();
    void OnPauseUpdateTimer();
    void UpdateNearestTime();
    void Show(std::size_t content);

    engine::Disposable timerSubscribe;
    engine::Disposable TimerListener;
    engine::Disposable _pauseUpdate;
    engine::Disposable _infoBoxHide;
    engine::CompositeDisposable _clicks;
};
