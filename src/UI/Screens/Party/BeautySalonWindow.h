#pragma once
// The Hawaii party's beauty salon: the 2048 board wired to the salon's model,
// the player's swipes, the move and coupon counters, the rewards of the tile
// kinds, the end of a game (buying moves, the end window, the reward flight
// under an input lock) and the wait plug while no game can be played.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BasicButton;
class BeautySaloon;
class BeautySalonWindowWaitPlug;
class GestureController;
class GestureEventArgs;
class ICell;
class ItemCountView;
class Play2048Field;
class UserStoryOfferPartyHawaii;

namespace engine {
class Image;
class Text;
} // namespace engine

class BeautySalonWindow : public AbstractWindow {
public:
    using RewardFunction = std::function<engine::Promise<void>()>;

    static constexpr const char* WINDOW_LOCK = "BeautySalonGameEnd";
    static constexpr float HIDE_OUTLINE_TIME = 0.02f;
    static constexpr float SWIPE_THRESHOLD = 20;

    // Over the party screen, which is minimised; null without a Hawaii party or when refused.
    static BeautySalonWindow* Of();

    BeautySalonWindow();
    ~BeautySalonWindow() override;

    std::string ClassName() const override { return "BeautySalonWindow"; }

    void Init(std::shared_ptr<UserStoryOfferPartyHawaii> party);
    void SetupTexts();
    void SetupCounters();
    void UpdatePanels();
    void UpdatePlugPromise();
    void UpdatePlug();
    void ReloadField();
    void UpdateMoveCounter();
    void DoMove(const std::vector<std::shared_ptr<ICell>>& cells);
    void OnSwipe(const GestureEventArgs& args);
    void OnGameEnd(RewardFunction animationsPromise);
    void OnGameEndInner(RewardFunction animationsPromise);
    void OnRewardUpdated() { UpdatePanels(); }
    void Party_TimerEnd() { Close(); }
    void OnInfoClick();
    void Close() override;

    // A move can be made now.
    bool CanPlay() const;
    // No move is held and nothing is awaited: the game is to end.
    bool NeedEndGame() const;
    engine::Promise<void> WaitPromiseSafe() const;
    BeautySaloon* Saloon() const;

    // Set with the layout.
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> panelTitle;
    BasicButton* infoButton = nullptr;
    Play2048Field* playField = nullptr;
    ItemCountView* couponCounter = nullptr;
    ItemCountView* moveCounter = nullptr;
    engine::Handle<engine::Image> boxOutline;
    std::vector<engine::Handle<engine::Image>> RewardboxImages;
    BasicButton* helpRewardBtn = nullptr;
    BeautySalonWindowWaitPlug* waitPlug = nullptr;
    ItemCountView* rewardTemplate = nullptr;
    ItemCountView* cellRewardTemplate = nullptr;

    std::shared_ptr<UserStoryOfferPartyHawaii> Party;
    std::unique_ptr<GestureController> gestureController;
    std::vector<ItemCountView*> CellRewardItems;
    std::vector<ItemCountView*> RewardItems;
    bool EndOfGame = false;
    std::optional<engine::Promise<void>> WaitPromise;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void SetupBoard();
    void SetupRewardHint();
    void LoadRewardBoxPictures();
    static void DestroyCounters(std::vector<ItemCountView*>& counters);
    void ReleaseLock();
    void RemoveListeners();

    engine::CompositeDisposable _subscriptions;
    engine::Tween _outlineFade;
};
