#pragma once
// The submarine event's lobby: four tabs over the station, the fuel shop, the
// competitions and the pass rewards, a one-second tick for all of them, the
// tabs' badges, a native advert strip and the hooks the event's tutorials use.
// At most one lobby is open; the controller reaches it through Instance.

#include "UI/Screens/MiniGame/MiniGameDefaultWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class BasicButton;
class CurrentSubmarine;
class MiniGameBookmarkClip;
class SubmarineFirstRewardTutor;
class SubmarineGameMap;
class SubmarineMainWindowCompetitions;
class SubmarineMainWindowFuel;
class SubmarineMainWindowRewards;
class SubmarineMainWindowStation;
struct OfferBuyTimePositionData;

namespace engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

class SubmarineMainWindow : public MiniGameDefaultWindow {
public:
    static constexpr int BM_STATION = 1;
    static constexpr int BM_FUEL = 2;
    static constexpr int BM_RATING = 3;
    static constexpr int BM_REWARDS = 4;
    static constexpr float NATIVE_AD_SHIFT = 166;

    // The open lobby, or none.
    static inline engine::Handle<SubmarineMainWindow> Instance;
    // While set, the station's bar keeps its value until UpdateProgress runs.
    static inline bool LockUpdateProgress = false;

    // Opens over the top window, which is minimised and stays.
    static SubmarineMainWindow* Of(int needBookmark);
    // The open station's bar redraw; resolved at once without a lobby.
    static engine::Promise<void> UpdateProgress();
    // "img/mini_games/<event>/".
    static std::string IMAGE_PATH();

    SubmarineMainWindow();
    ~SubmarineMainWindow() override;
    std::string ClassName() const override { return "SubmarineMainWindow"; }
    void Init(int needBookmark);
    void RedrawByNewChannel() override;
    void OnTabClick(int id, bool instant);
    MiniGameBookmarkClip* GetBookmark(int id) const;
    engine::GameObject* GetStationBookmark() const;
    // A one-shot action the next time tab `id` shows; a second call replaces the first.
    void SetCallbackOnBookmarkShow(int id, std::function<void()> callback);
    void OnStartGame();
    // Buys a position of the timed fuel offer; one purchase at a time, the lobby kept open meanwhile.
    void BuyPos(const std::shared_ptr<OfferBuyTimePositionData>& position, engine::Transform* buttonTransform);
    void Tutor1Prepare(bool enable);
    void TutorRewardPrepare(bool enable);
    engine::Promise<void> SetWaitForRedraw();
    // Resolved once the opening animation has ended.
    engine::Promise<void> ScaleComplete() const { return OpenAnimEndPromise(); }
    // The rewards tab's track has been shown and caught up with the score; at once without a track.
    engine::Promise<void> RewardsCentred() const;

    bool IsCanPlay() const;
    bool IsUpgradeButtonEnabled() const;
    int CurrentBookmark() const { return _curBookmark; }
    bool IsMapStarted() const { return _isMapStarted; }
    // Where coins and parts fly to after a run.
    std::optional<engine::Vector3> CoinsBtnPoint() const;
    std::optional<engine::Vector3> UpgradeBtnPoint() const;

    engine::Handle<BasicButton> helpBtn;
    std::vector<engine::Handle<MiniGameBookmarkClip>> bookmarks;
    engine::Handle<SubmarineMainWindowStation> stationContent;
    engine::Handle<engine::GameObject> fuelContent;
    engine::Handle<SubmarineMainWindowFuel> fuelPanel;
    engine::Handle<engine::GameObject> ratingContent;
    engine::Handle<SubmarineMainWindowCompetitions> competitionsContent;
    engine::Handle<SubmarineMainWindowRewards> rewardContent;
    std::vector<engine::Handle<engine::GameObject>> contents;
    engine::Handle<engine::GameObject> _nativeAd;
    engine::Handle<engine::RectTransform> _tabsContent;

    std::shared_ptr<::CurrentSubmarine> CurrentSubmarine;
    std::shared_ptr<SubmarineGameMap> CurMap;
    // The first-reward tutorial made at set-up while it is due; it goes with the lobby.
    std::unique_ptr<SubmarineFirstRewardTutor> FirstRewardTutor;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void BindLayout();
    void BuildTabs();
    void OnTimer();
    void CheckRewardAlarm();
    void AddListeners();
    void SetupNativeAd();
    void EnableTabs(bool enable);

    int _curBookmark = 0;
    std::map<int, std::function<void()>> _bookmarkShowCallbacks;
    std::optional<engine::Promise<void>> _waitForRedrawPromise;
    bool _isMapStarted = false;
    engine::CompositeDisposable _subscriptions;
    engine::CompositeDisposable _clicks;
};
