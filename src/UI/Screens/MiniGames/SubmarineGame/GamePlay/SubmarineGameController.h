/*
 * Holds the state and the tools that the other parts of a run share. The drag area passes pointer
 * events in, while the containers for marks and items reach the controller through the view and
 * take templates, patterns and the window from it. The single field _curState answers the state
 * tests, so no two of them can hold at once. Members set with the layout are public and start null
 * or empty, and the containers test them before use.
 */
#pragma once
// Plays one submarine run on the device. The player aims a catapult by
// dragging, the submarine follows a precomputed arc, and from then on the
// world scrolls left while the submarine sinks; each tap spends a unit of
// battery and pushes it up. Touching the surface brakes its rise, touching the
// sea bed crashes it, and the result goes to the event. Every number comes
// from the run's config and map; one call of FixedUpdate is one step. The
// party's controller overrides AddToCollected, OpenExitWindow and AfterCrash.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameResult.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameState.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerEventData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Below, these types appear only behind pointers, references and shared pointers, so forward
// declarations are enough and their headers stay out of this one.
class SubmarineGameConfig;
class SubmarineGameItem;
class SubmarineGameItemsPattern;
class SubmarineGameMap;
class SubmarineGameView;
class SubmarineGameWindow;

class SubmarineGameController : public engine::Component {
public:
    static constexpr float MIN_CATAPULT_ANGLE = 0;
    static constexpr float MAX_CATAPULT_ANGLE = 50;
    static constexpr float MIN_PISTON_WIDTH = 192;
    static constexpr float MAX_PISTON_WIDTH = 300;
    static constexpr float PISTON_MIN_RATIO = 0.6f;
    // World units per metre. The mark container multiplies a distance by it and adds the view's
    // start offset, so 100 metres lie 3320 units past that offset.
    static constexpr float DISTANCE_DELIMITER = 33.2f;
    // At 33.2 units a metre, 996 is a length of 30 metres, and the bottom row's 1411 is one of
    // 42.5.
    static constexpr int FIRST_PATTERN_X = 996;
    static constexpr int FIRST_BOTTOM_PATTERN_X = 1411;
    static constexpr int PATTERNS_GAP = 200;
    static constexpr float MIN_VELOCITY = -20;
    static constexpr float MAX_VELOCITY = 10;
    static constexpr float HOLD_REPEAT_SECONDS = 0.25f;

    // One template per item kind, with the type it makes.
    struct GameItemTemplate {
        std::string ItemType;
        engine::Template Template;
    };

    SubmarineGameController();

    // The drag area calls these three through a base pointer, so they must stay virtual for a
    // derived controller's own handling to take effect.
    virtual void OnDrag(const engine::PointerEventData& eventData);
    virtual void OnBeginDrag(const engine::PointerEventData& eventData);
    virtual void OnEndDrag(const engine::PointerEventData& eventData);
    // The map and the config arrive as shared pointers and can be kept alive from here; the window
    // is a plain reference, and _win, being a raw pointer, does not extend its life.
    virtual void Init(SubmarineGameWindow& window, std::shared_ptr<SubmarineGameMap> map, std::shared_ptr<SubmarineGameConfig> config);
    virtual void AddToCollected(SubmarineGameItem& item);
    virtual void OpenExitWindow(std::function<void()> onExit, std::function<void()> onCancel);
    virtual void AfterCrash();

    void OnTapHold();
    void OnTapUnHold();
    void OnTap();
    void SetPause(bool pause);
    void OnExitClick();
    void OnFishCollect();
    void OnGeyserBubbleCollect();
    // The amount is signed: from 5, a value of -2 leaves 3. No limit is applied here, so any bound
    // on the charge is for the caller to keep.
    void IncreaseDecreaseBattery(int value) { _curBattery += value; }
    void OnStartCrash();
    void OnCrashComplete();
    void RemoveListeners();
    // There is one slot for this callback, so a second call replaces the first.
    void SetOnHalfCallback(std::function<void()> callback) { _onHalfCallback = std::move(callback); }
    // Unlike the half-way callback, these add up: each call appends one, and registering the same
    // function twice stores it twice.
    void SetOnCollectCallback(std::function<void(SubmarineGameItem&)> callback)
    {
        _onCollectCallbacks.push_back(std::move(callback));
    }
    bool TryToGeneratePatterns();
    // The item container takes null as "no such pattern" and then builds nothing. The bottom flag
    // is part of the lookup, so an id must be passed with the row it belongs to.
    SubmarineGameItemsPattern* GetPatternById(std::int32_t id, bool bottom, engine::GameObject* parent = nullptr) const;
    // Gives the shell that CreatePatternAt names, sizes and fills with pooled items; the parent
    // passed there is the item container's own object.
    SubmarineGameItemsPattern* GetEmptyPattern(engine::GameObject& parent) const;

    SubmarineGameState State() const { return _curState; }
    bool IsNeedLaunch() const { return _curState == SubmarineGameState::NEED_LAUNCH; }
    bool IsPreLaunching() const { return _curState == SubmarineGameState::PRE_LAUNCHING; }
    bool IsLaunching() const { return _curState == SubmarineGameState::LAUNCHING; }
    bool IsGamePlay() const { return _curState == SubmarineGameState::GAME_PLAY; }
    bool IsCrashing() const { return _curState == SubmarineGameState::CRASHING; }
    bool IsEnd() const { return _curState == SubmarineGameState::END; }
    bool IsPaused() const { return _curState == SubmarineGameState::PAUSED; }
    int CollectedCoinsCount() const;
    int CurDistanceMeters() const;
    int CurBattery() const { return _curBattery; }
    int TapCount() const { return _tapCount; }
    float CurScrollSpeed() const { return _curScrollSpeed; }
    float PlayerVelocityY() const { return _playerVelocityY; }
    float BonusTapVelocity() const { return _bonusTapVelocity; }
    bool HalfPassed() const { return _halfPassed; }
    bool IsJumpAnim() const { return _isJumpAnim; }
    // This and the list getters below return references to live members, so their contents change
    // as the run goes on; copy them to keep a snapshot.
    const SubmarineGameResult::Counts& Collected() const { return _collected; }
    const std::vector<std::int32_t>& UsedMiddlePatterns() const { return _usedMiddlePatterns; }
    const std::vector<std::int32_t>& UsedBottomPatterns() const { return _usedBottomPatterns; }
    const std::vector<float>& LaunchVelocityDelta() const { return _launchVelocityDelta; }
    const std::vector<GameItemTemplate>& GameItems() const { return _gameItems; }
    // Null until a window is set, which is why the containers check it before reading places or
    // icons.
    SubmarineGameWindow* Win() const { return _win; }
    SubmarineGameView* GameView() const { return _gameView; }

    // Launch quantities of the catapult's current tilt and draw.
    float g() const;
    float defaultG() const;
    float defaultVx() const;
    double Theta() const;
    double vx() const;
    double v0() const;
    double t() const;
    double s() const;
    double h() const;
    double getXByTime(double time) const;
    float getYByTime(double time) const;
    double getDeltaTimeByX(double x) const;

    std::shared_ptr<SubmarineGameConfig> Config;

    // Set with the layout.
    SubmarineGameView* _gameView = nullptr;
    engine::GameObject* _templateContainer = nullptr;
    // Raw pointers own nothing: these patterns must be kept alive elsewhere for as long as the
    // lists are used.
    std::vector<SubmarineGameItemsPattern*> _gamePatterns;
    std::vector<SubmarineGameItemsPattern*> _bottomGamePatterns;
    std::vector<GameItemTemplate> _gameItems;
    std::optional<engine::Template> BoostHelperTemplate;
    std::optional<engine::Template> EmptyPatternTemplate;
    // While this is empty DrawDistanceMarks returns without making a mark; the player template
    // below has the same effect on the players' cards.
    std::optional<engine::Template> DistanceMarkTemplate;
    std::optional<engine::Template> DistanceMarkPlayerTemplate;
    std::optional<engine::Template> RightPlayerTemplate;

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

    void ChangeState(SubmarineGameState state);
    void OnLaunch();
    void OnStartGamePlay();
    void TapPush();
    void CheckTopHit();
    void PassHalf();
    // The score to beat: the last of the room's best places, else the player's own best.
    int ScoreToBeat() const;

    SubmarineGameWindow* _win = nullptr;
    // Before the first change of state only IsNeedLaunch is true.
    SubmarineGameState _curState = SubmarineGameState::NEED_LAUNCH;
    SubmarineGameState _tmpState = SubmarineGameState::GAME_PLAY;
    engine::Vector2 _lastMiddlePatternPosition;
    float _lastMiddlePatternWidth = 0;
    engine::Vector2 _lastBottomPatternPosition;
    float _lastBottomPatternWidth = 0;
    float _playerVelocityY = 0;
    int _curBattery = 0;
    int _tapCount = 0;
    float _curScrollSpeed = 0;
    engine::Tween _speedTween;
    float _bonusTapVelocity = 0;
    std::vector<float> _launchVelocityDelta;
    std::vector<float> _jumpVelocityDelta;
    bool _halfPassed = false;
    std::shared_ptr<SubmarineGameMap> _map;
    std::vector<std::int32_t> _usedMiddlePatterns;
    std::vector<std::int32_t> _usedBottomPatterns;
    SubmarineGameResult::Counts _collected;
    // Empty until set, and calling an empty std::function throws, so it has to be tested before
    // the call.
    std::function<void()> _onHalfCallback;
    std::vector<std::function<void(SubmarineGameItem&)>> _onCollectCallbacks;
    bool _isJumpAnim = false;
    // Held by value, so it stays readable after the event passed to the handler is gone; empty
    // means no drag has been stored.
    std::optional<engine::PointerEventData> _startDragEventData;
    engine::Disposable _holdTween;
    int _platoFrames = -1;
    float _launchSpeed = 0;
};
