#pragma once
// The running contest's main screen: the track with every player's airship,
// the header with the time left, the player's place and score, the load
// button while the player's airship waits, and the prizes tab. It closes
// itself when the contest's time is up.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class PvpRatingClip;
class UserPVPOffer;
class UserPVPPlayer;
class UserView;
class WindowsController;

class PvpRatingWindow : public AbstractWindow {
public:
    static constexpr int BOOKMARK_NONE = -1;
    static constexpr int BOOKMARK_RATING = 0;
    static constexpr int BOOKMARK_INFO = 1;
    static constexpr float BOOKMARK_ACTIVE_X = -740;
    static constexpr float BOOKMARK_X = -710;
    static constexpr float REWARD_DELAY = 1;

    // Over the open windows, set up for the current contest; null when refused.
    static PvpRatingWindow* Of();
    static PvpRatingWindow* Of(WindowsController& windows);

    ~PvpRatingWindow() override;

    void Init();
    void onPlayerUpdate();
    void OnBookmarkClick(int tab);
    void OnTimer();
    void UpdateTop();
    void onAirshipComplete(const std::shared_ptr<UserPVPPlayer>& player);
    void onLoadClick();
    void ShowRating();
    void ShowRewardInfo();
    void HideAll();
    void onTimeEnd() { Close(); }
    void SetTopForNearest();
    void Close() override;

    std::vector<engine::Handle<BasicButton>> bookmarks;
    engine::Handle<engine::Text> title, btnLoad_text, time, place, coins_count, info_mess, info1place, info2place, info3place,
        info1mess, info2mess, info3mess;
    engine::Handle<ButtonText> btnLoad;
    engine::Handle<engine::GameObject> infoContent, timeContent, placeContent, coinsContent;
    engine::Handle<PvpRatingClip> ratingContent;
    engine::Handle<UserView> topUserView;
    int CurrentBookmark = BOOKMARK_NONE;
    std::shared_ptr<UserPVPOffer> PvpOffer;
    std::vector<engine::GameObject*> Contents;
    engine::Disposable TimerListener;

protected:
    void OnAwake() override;

private:
    void PlaceBookmark(int index, float x);

    engine::CompositeDisposable _clicks;
    engine::Disposable _contestUpdated, _rewardDelay;
    bool _rewardPending = false;
};
