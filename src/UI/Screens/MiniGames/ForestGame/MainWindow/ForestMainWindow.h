#pragma once
// The forest event's lobby: four tabs over the board, the keys, the
// competitions and the pass rewards, a one-second tick for all of them, the
// tabs' badges, where won items land, and the hooks the event's tutorials use.
// At most one lobby is open; the controller reaches it through Instance.

#include "UI/Screens/MiniGame/MiniGameDefaultWindow.h"
#include "User/MiniGames/IForestGameWindow.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BasicButton;
class CurrentForest;
class ForestMainWindowCompetitions;
class ForestMainWindowGame;
class ForestMainWindowKeys;
class ForestMainWindowRewards;
class Item;
class MiniGameBookmarkClip;
struct ItemCount;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class ForestMainWindow : public MiniGameDefaultWindow, public IForestGameWindow {
public:
    static constexpr int BM_GAME = 1;
    static constexpr int BM_KEYS = 2;
    static constexpr int BM_COMPETITION = 3;
    static constexpr int BM_REWARDS = 4;
    // The input-lock key of the forest board's animations.
    static constexpr const char* LOCK_KEY = "ForestMainWindow";

    // The open lobby, or none.
    static inline engine::Handle<ForestMainWindow> Instance;

    // "img/mini_games/<event>/".
    static std::string IMAGE_PATH();
    // Opens over the top window, which is minimised and stays; shown once the board is drawn.
    static engine::Promise<ForestMainWindow*> Of(int needBookmark);

    std::string ClassName() const override { return "ForestMainWindow"; }
    // Resolved once every tab is drawn.
    engine::Promise<void> Init(int needBookmark);
    void Close() override;
    void RedrawByNewChannel() override;
    bool IsGameShow() const override { return _curBookmark == BM_GAME; }
    bool IsCanPlay() const override;

    void OnTabClick(int id, bool instant);
    MiniGameBookmarkClip* GetBookmark(int id) const;
    engine::GameObject* GetGameBookmark() const;
    engine::GameObject* GetKeysBookmark() const;
    void CheckPlay();
    void CheckRewardAlarm();
    void OnTimer();
    void OnUpdated();
    void OnGlobalUpdated();
    void OnDropCollected(const ItemCount& item);
    // Where a flying forest key, boost or score item lands; none for other items.
    engine::GameObject* GetDropTargetClipForItem(const Item& item) const;
    // A one-shot action the next time tab `id` shows; a second call replaces the first.
    void SetCallbackOnBookmarkShow(int id, std::function<void()> callback);
    void TutorRewardPrepare(bool enable);
    void OnHelpClick();
    void SetPremiumColor();
    // Resolved once the opening animation has ended.
    engine::Promise<void> ScaleComplete() const { return OpenAnimEndPromise(); }
    int CurrentBookmark() const { return _curBookmark; }

    engine::Handle<BasicButton> helpBtn;
    std::vector<engine::Handle<MiniGameBookmarkClip>> bookmarks;
    std::vector<engine::Sprite> bookmarksIcons;
    engine::Handle<ForestMainWindowGame> gameContent;
    engine::Handle<ForestMainWindowKeys> keysContent;
    engine::Handle<ForestMainWindowCompetitions> ratingContent;
    engine::Handle<ForestMainWindowRewards> rewardContent;
    std::vector<engine::Handle<engine::GameObject>> contents;
    engine::Handle<engine::GameObject> timerPanel;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::GameObject> background;
    std::vector<engine::Handle<engine::Image>> borderImages;
    engine::Color premiumColor{0.95f, 0.75f, 0.2f, 1};

    std::shared_ptr<::CurrentForest> CurrentForest;

protected:
    void OnAwake() override;
    void OnScaleComplete() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void BindLayout();
    void FillBookmarks();
    engine::Promise<void> InitTabs();
    void AddListeners();
    void DestroyContent();

    int _curBookmark = 0;
    std::map<int, std::function<void()>> _bookmarkShowCallbacks;
    engine::CompositeDisposable _timer;
    engine::CompositeDisposable _clicks;
};
