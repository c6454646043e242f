/*
 * Runs one trip from the drag on the catapult to the result screen as a state machine. OnDrag
 * aims, OnEndDrag launches, and OnLaunch turns the arc into a queue of velocity changes that
 * FixedUpdate uses up one per step. After that, gravity, taps, bubbles and hits on the top
 * boundary steer _playerVelocityY, where negative means up, while a tween moves _curScrollSpeed. A
 * crash or a confirmed exit leads to OnCrashComplete, which sends the totals and opens the end
 * window.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPattern.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameCatapult.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGamePlayerContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineEndGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineExitGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/Offers/IADWindowNew.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameItemType.h"
#include "Static/MiniGames/SubmarineGameMap.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/UserMiniGameData.h"

#include "engine/core/UnscaledInterval.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Steps with a velocity change of 0 after the climb. FixedUpdate cancels gravity while the queue
// lasts, so the figure keeps its last climbing speed for these 15 steps unless a tap or a top hit
// cuts them short.
constexpr int LAUNCH_PLATEAU_STEPS = 15;
constexpr float PISTON_DRAW = SubmarineGameController::MAX_PISTON_WIDTH - SubmarineGameController::MIN_PISTON_WIDTH;

// The no-ads window that the result's answer may open comes before the end
// window, which would otherwise stand over it.
engine::Promise<void> NoAdsWindowClosed()
{
    // Looked up once the result has arrived, since Then calls this late; with no such window the
    // chain goes on at once.
    const WindowsController* windows = Game::Windows();
    const IADWindowNew* window = windows != nullptr ? windows->GetOpenWindow<IADWindowNew>() : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

} // namespace

// The default keeps Config non-null before Init, or when Init gets none, because g(), vx() and
// others read it unchecked.
SubmarineGameController::SubmarineGameController() : Config(std::make_shared<SubmarineGameConfig>()) {}

void SubmarineGameController::Init(
    SubmarineGameWindow& window, std::shared_ptr<SubmarineGameMap> map, std::shared_ptr<SubmarineGameConfig> config)
{
    _win = &window;
    _map = std::move(map);
    if (config) {
        Config = std::move(config);
    }
    // Taken after the config is chosen, so the battery matches the run's own config.
    _curBattery = Config->Battery;
    if (_gameView != nullptr) {
        _gameView->AfterControllerInit();
    }
    // Fills both rows ahead of the start, one pattern per call, until the last pattern of each
    // lies past the look-ahead. A missing view, items container or map ends the loop at once.
    while (TryToGeneratePatterns()) {
    }
    engine::Handle<SubmarineGameController> self(this);
    window.BindTapButton(
        [self] {
            if (SubmarineGameController* controller = self.Get()) {
                controller->OnTapHold();
            }
        },
        [self] {
            if (SubmarineGameController* controller = self.Get()) {
                controller->OnTapUnHold();
            }
        });
}

void SubmarineGameController::ChangeState(SubmarineGameState state)
{
    _curState = state;
    GameLogger::info("state = " + std::string(SubmarineGameStateName(state)));
}

void SubmarineGameController::OnBeginDrag(const engine::PointerEventData& eventData)
{
    if (!IsNeedLaunch()) {
        return;
    }
    _startDragEventData = eventData;
}

// The throw points opposite to the pull, and the draw depends on the horizontal part alone. A drag
// that turns back to the right of its start keeps the last pose.
void SubmarineGameController::OnDrag(const engine::PointerEventData& eventData)
{
    if (!IsNeedLaunch() || !_startDragEventData || _gameView == nullptr || _gameView->Catapult() == nullptr) {
        return;
    }
    const double dx = static_cast<double>(eventData.Position.x) - _startDragEventData->Position.x;
    const double dy = static_cast<double>(eventData.Position.y) - _startDragEventData->Position.y;
    // Only drags towards the left draw the piston.
    if (dx >= 0) {
        return;
    }
    // A pull of dx = -100, dy = -100 gives -135 degrees, which becomes 45; a pull with dy of 0 or
    // more aims at 0. The clamp then applies the catapult's limits.
    const double a = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    double aim = dy < 0 ? a : 0;
    if (aim < 0) {
        aim += 180;
    }
    aim = std::clamp(aim, static_cast<double>(MIN_CATAPULT_ANGLE), static_cast<double>(MAX_CATAPULT_ANGLE));
    // A pull longer than PISTON_DRAW counts as a full one.
    const double ratio = std::clamp(-dx / PISTON_DRAW, 0.0, 1.0);
    _gameView->Catapult()->OnMoveFinger(MIN_PISTON_WIDTH + PISTON_DRAW * static_cast<float>(ratio), static_cast<float>(aim));
}

void SubmarineGameController::OnEndDrag(const engine::PointerEventData& /*eventData*/)
{
    if (!IsNeedLaunch()) {
        return;
    }
    _startDragEventData.reset();
    SubmarineGameCatapult* catapult = _gameView != nullptr ? _gameView->Catapult() : nullptr;
    if (catapult == nullptr) {
        return;
    }
    // AddPistonBack resets the draw but leaves the tilt where the finger put it.
    if (catapult->PistonRatio < PISTON_MIN_RATIO) {
        catapult->AddPistonBack();
        return;
    }
    OnLaunch();
}

// Relies on OnEndDrag having checked the view and the catapult.
void SubmarineGameController::OnLaunch()
{
    ChangeState(SubmarineGameState::PRE_LAUNCHING);
    // Half the flight time is the climb to the apex, rounded to whole steps.
    const int n = static_cast<int>(std::nearbyint(t() * 0.5));
    _launchSpeed = static_cast<float>(vx());
    _launchVelocityDelta.clear();
    float previousY = 0;
    float sum = 0;
    for (int k = 1; k <= n; ++k) {
        const float y = getYByTime(k);
        // The change of velocity that makes step k cover the arc's way from k - 1 to k; sum is the
        // velocity reached so far. With an upward speed of 10 and gravity 2, n is 5, the steps
        // move -9, -7, -5, -3, -1 and the queue is -9, 2, 2, 2, 2.
        const float d = (y - previousY) - sum;
        _launchVelocityDelta.push_back(d);
        sum += d;
        previousY = y;
    }
    _launchVelocityDelta.insert(_launchVelocityDelta.end(), LAUNCH_PLATEAU_STEPS, 0.0f);
    // Counts down to the apex, where FixedUpdate calls PassHalf and taps open.
    _platoFrames = n;
    engine::Handle<SubmarineGameController> self(this);
    _gameView->Catapult()->OnLaunch().Done([self, n] {
        SubmarineGameController* controller = self.Get();
        if (controller == nullptr) {
            return;
        }
        // Paused in the moment before the flight, the run flies once the pause ends.
        if (controller->IsPaused() && controller->_tmpState == SubmarineGameState::PRE_LAUNCHING) {
            controller->_tmpState = SubmarineGameState::LAUNCHING;
        } else if (controller->IsPreLaunching()) {
            controller->ChangeState(SubmarineGameState::LAUNCHING);
        } else {
            // Reached when the run has left PRE_LAUNCHING in another way, such as an exit
            // confirmed before the flight.
            return;
        }
        // A flat throw has no apex to pass: taps are allowed at once.
        if (n == 0) {
            controller->PassHalf();
        }
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundSubmarineLoop();
        }
        controller->_curScrollSpeed = controller->_launchSpeed;
        if (controller->_win != nullptr) {
            controller->_win->ShowTapButton();
        }
    });
}

// One physics step: the state decides the new vertical velocity, the view moves, and then the top
// hit, the crash and the collected items are handled. States without motion return before the view
// is touched.
void SubmarineGameController::FixedUpdate()
{
    float& v = _playerVelocityY;
    const float gravity = g();
    switch (_curState) {
    case SubmarineGameState::NEED_LAUNCH:
    case SubmarineGameState::PRE_LAUNCHING:
    case SubmarineGameState::END:
    case SubmarineGameState::PAUSED: return;
    case SubmarineGameState::LAUNCHING: {
        v += gravity;
        TapPush();
        if (_launchVelocityDelta.empty()) {
            // An empty queue means the climb and its plateau are over, or a tap or a top hit cut
            // them short.
            OnStartGamePlay();
        } else {
            const float f = _launchVelocityDelta.front();
            _launchVelocityDelta.erase(_launchVelocityDelta.begin());
            // Gravity was added above, so taking it away here makes the net change exactly f,
            // apart from a tap's push.
            v += f - gravity;
        }
        const int before = _platoFrames;
        --_platoFrames;
        // before is the count ahead of this step, so this is the n-th step. Later counts are 0 and
        // below and don't match again.
        if (before == 1) {
            PassHalf();
        }
        break;
    }
    case SubmarineGameState::GAME_PLAY:
        v += gravity;
        TapPush();
        if (!_jumpVelocityDelta.empty()) {
            const float f = _jumpVelocityDelta.front();
            _jumpVelocityDelta.erase(_jumpVelocityDelta.begin());
            // Braking after a top hit works like the launch: +1 per step in place of gravity.
            v += f - gravity;
        }
        // Play is clamped, but the launch is not, so that it can follow its arc at whatever speed
        // that takes.
        v = std::clamp(v, MIN_VELOCITY, MAX_VELOCITY);
        break;
    // Crashing lands here: the figure stops rising or sinking while the scroll runs out.
    default: v = 0; break;
    }
    if (_gameView == nullptr) {
        return;
    }
    _gameView->OnEnterFrame(_curScrollSpeed, -v);
    CheckTopHit();
    SubmarineGamePlayerContainer* playerContainer = _gameView->PlayerContainer();
    if (!IsCrashing() && playerContainer != nullptr && playerContainer->IsCrashed) {
        OnStartCrash();
    }
    for (SubmarineGameItem* item : _gameView->GetIntersectsItems()) {
        AddToCollected(*item);
    }
    TryToGeneratePatterns();
}

// Eases the scroll from the launch speed to the config's speed over two seconds; taps and gravity
// already work as in normal play meanwhile.
void SubmarineGameController::OnStartGamePlay()
{
    ChangeState(SubmarineGameState::GAME_PLAY);
    _speedTween.Kill();
    _speedTween = engine::Tween::To([this] { return _curScrollSpeed; }, [this](float speed) { _curScrollSpeed = speed; },
        Config->ScrollSpeed, 2.0f)
                      .SetLink(LifeToken());
}

// Spends one unit of stored push per step: a store of 3 lifts for three steps, and so does 2.5,
// because the last 0.5 is still above 0.
void SubmarineGameController::TapPush()
{
    if (_bonusTapVelocity > 0) {
        _playerVelocityY += -2.5f * defaultG();
        _bonusTapVelocity -= 1;
    }
}

// Both the apex and a top hit can call this in one flight. The callback is taken out before the
// call, so it runs once and may itself set a new one.
void SubmarineGameController::PassHalf()
{
    _halfPassed = true;
    if (_onHalfCallback) {
        std::function<void()> callback = std::move(_onHalfCallback);
        _onHalfCallback = nullptr;
        callback();
    }
}

// Taps at once and then repeats by way of itself: the timer's callback lands here again, drops the
// old interval and starts a new one. A repeat during a jump spends nothing, because OnTap refuses
// it, but the repetition goes on.
void SubmarineGameController::OnTapHold()
{
    if (!(IsLaunching() || IsGamePlay()) || !_halfPassed || _curBattery <= 0) {
        return;
    }
    _holdTween.Dispose();
    engine::Handle<SubmarineGameController> self(this);
    _holdTween = engine::UnscaledInterval::Every(HOLD_REPEAT_SECONDS, [self] {
        SubmarineGameController* controller = self.Get();
        if (controller == nullptr) {
            return;
        }
        // A repeat the run refuses (a pause, an empty battery) ends the repetition
        // until the button is pressed again.
        if (!(controller->IsLaunching() || controller->IsGamePlay()) || !controller->_halfPassed
            || controller->_curBattery <= 0) {
            controller->_holdTween.Dispose();
            return;
        }
        controller->OnTapHold();
    });
    OnTap();
}

void SubmarineGameController::OnTapUnHold()
{
    _holdTween.Dispose();
    _holdTween = {};
}

// Costs one battery and adds TapStrength to the stored push, so quick taps add up rather than
// replace one another.
void SubmarineGameController::OnTap()
{
    if (!(IsLaunching() || IsGamePlay()) || _isJumpAnim || !_halfPassed || _curBattery < 1) {
        return;
    }
    _curBattery -= 1;
    _bonusTapVelocity += Config->TapStrength;
    _tapCount += 1;
    if (_gameView != nullptr) {
        if (SubmarineGamePlayer* player = _gameView->Player()) {
            player->OnTap();
        }
        _gameView->UpdateBatteryCount();
    }
    if (IsLaunching()) {
        // Drops the rest of the launch queue; the next step finds it empty and starts play.
        _launchVelocityDelta.clear();
    }
}

// Turns a touch of the top boundary into one jump: the first step with IsTopHit starts it, further
// steps of the same touch are ignored, and the first step without it ends it. OnTap refuses taps
// in between.
void SubmarineGameController::CheckTopHit()
{
    SubmarineGamePlayerContainer* playerContainer = _gameView->PlayerContainer();
    if (playerContainer == nullptr) {
        return;
    }
    if (!playerContainer->IsTopHit) {
        if (_isJumpAnim) {
            playerContainer->OnJumpEnd();
        }
        _isJumpAnim = false;
        return;
    }
    if (_isJumpAnim) {
        return;
    }
    if (IsLaunching()) {
        // A hit during the climb ends it early, so taps are allowed now rather than at an apex
        // that won't come.
        PassHalf();
        _launchVelocityDelta.clear();
    }
    if (_playerVelocityY != 0) {
        // Enough steps of +1 to bring a rising figure to 0 or just past it: -3.4 gives 4 steps and
        // ends at 0.6, which is sinking.
        const int brakes = std::max(1, static_cast<int>(std::ceil(std::fabs(_playerVelocityY))));
        _jumpVelocityDelta.insert(_jumpVelocityDelta.end(), brakes, 1.0f);
    }
    // Leftover push would work against the brakes.
    _bonusTapVelocity = 0;
    _isJumpAnim = true;
    playerContainer->OnJumpStart();
}

void SubmarineGameController::AddToCollected(SubmarineGameItem& item)
{
    const std::string type = item.ItemType();
    _collected[type] += 1;
    if (SubmarineGameItemType::IsBattery(type) || SubmarineGameItemType::IsBonus(type)) {
        _curBattery += item.Value();
    }
    if (SubmarineGameItemType::IsFish(type)) {
        OnFishCollect();
    } else if (SubmarineGameItemType::IsGeyser(type)) {
        OnGeyserBubbleCollect();
    }
    // The loop runs on a copy, so a callback may add or remove callbacks without upsetting it.
    const auto callbacks = _onCollectCallbacks;
    for (const auto& callback : callbacks) {
        callback(item);
    }
}

// A fish touched while the crash slows the scroll must not replace the crash's tween, whose
// completion ends the run.
void SubmarineGameController::OnFishCollect()
{
    if (IsCrashing()) {
        return;
    }
    _speedTween.Kill();
    // FishReduction is the percentage that remains: a speed of 8 at 40 becomes 3.2, then climbs
    // back over FishTime. A second fish before that cuts the reduced speed again.
    _curScrollSpeed *= Config->FishReduction / 100.0f;
    _speedTween = engine::Tween::To([this] { return _curScrollSpeed; }, [this](float speed) { _curScrollSpeed = speed; },
        Config->ScrollSpeed, Config->FishTime)
                      .SetLink(LifeToken());
    // SetPause held the earlier tween, not this new one; its Play on resuming starts this one.
    if (IsPaused()) {
        _speedTween.Pause();
    }
}

// Shares the store with taps, so bubbles lift through TapPush too, at no battery cost.
void SubmarineGameController::OnGeyserBubbleCollect()
{
    _bonusTapVelocity += static_cast<float>(Config->GeyserStrength);
}

// The state changes first, so a contact that lasts doesn't begin a second crash. The run ends when
// the two-second slow-down completes, and the distance can still grow until then.
void SubmarineGameController::OnStartCrash()
{
    if (IsCrashing()) {
        return;
    }
    ChangeState(SubmarineGameState::CRASHING);
    if (_win != nullptr) {
        _win->HideTapButton();
    }
    OnTapUnHold();
    // A slow-down still running from the start of play or from a fish would
    // go on writing the speed beside the crash's.
    _speedTween.Kill();
    engine::Handle<SubmarineGameController> self(this);
    _speedTween = engine::Tween::To([this] { return _curScrollSpeed; }, [this](float speed) { _curScrollSpeed = speed; }, 0.0f, 2.0f)
                      .SetLink(LifeToken())
                      .OnComplete([self] {
                          if (SubmarineGameController* controller = self.Get()) {
                              controller->_curScrollSpeed = 0;
                              controller->OnCrashComplete();
                          }
                      });
}

// Reached from the end of the crash and straight from a confirmed exit, where no slow-down runs
// first.
void SubmarineGameController::OnCrashComplete()
{
    ChangeState(SubmarineGameState::END);
    OnTapUnHold();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->StopSoundSubmarineLoop();
    }
    if (_gameView != nullptr) {
        _gameView->OnCrashComplete();
    }
    AfterCrash();
}

// Takes the last entry of the window's list; without one, the player's own score in the current
// room, and 0 as a last resort.
int SubmarineGameController::ScoreToBeat() const
{
    if (_win != nullptr && !_win->UserPlaces.empty() && _win->UserPlaces.back() != nullptr) {
        return _win->UserPlaces.back()->Score;
    }
    if (const auto room = SubmarineEventController::Current()) {
        if (const auto own = room->CurrentUser()) {
            return own->Score;
        }
    }
    return 0;
}

void SubmarineGameController::AfterCrash()
{
    // Equalling the score isn't a record: 120 against 120 gives false, 121 gives true. This is
    // settled before MapEnd, so it uses the score known before the result was sent.
    const bool isNewRecord = ScoreToBeat() < CurDistanceMeters();
    SubmarineGameResult result;
    result.Distance = CurDistanceMeters();
    result.Battery = _curBattery;
    result.TapCount = _tapCount;
    result.Integrity = true;
    result.Collected = _collected;
    if (_gameView != nullptr && _gameView->ItemsContainer() != nullptr) {
        result.Generated = _gameView->ItemsContainer()->GeneratedObjects;
    }
    result.UsedMiddlePatterns = _usedMiddlePatterns;
    result.UsedBottomPatterns = _usedBottomPatterns;
    engine::Handle<SubmarineGameController> self(this);
    // The steps are chained: result, no-ads window, end window. A failed MapEnd reaches the empty
    // handler, and no end window opens.
    SubmarineEventController::MapEnd(result).Then([] { return NoAdsWindowClosed(); }).Done([self, isNewRecord] {
        SubmarineGameController* controller = self.Get();
        if (controller == nullptr) {
            return;
        }
        SubmarineEndGameWindow::Of(controller->_collected, controller->CurDistanceMeters(), isNewRecord, [self] {
            if (SubmarineGameController* owner = self.Get(); owner != nullptr && owner->_win != nullptr) {
                owner->_win->SetCanClose(true);
                owner->_win->Close();
            }
            // From here on the controller isn't needed, so the main window is asked for even if it
            // is gone.
            SubmarineMainWindow::LockUpdateProgress = true;
            SubmarineEventController::ShowMainWindow(SubmarineMainWindow::BM_STATION, false).Done([] {
                SubmarineEndGameWindow* window = SubmarineEndGameWindow::Current();
                engine::Promise<void> drop = window != nullptr ? window->DropAndHide() : engine::Promise<void>::Resolved();
                // Progress is updated once the end window has finished dropping, or at once when
                // there is none.
                drop.Done([] { SubmarineMainWindow::UpdateProgress(); });
            });
        });
    }, [](const std::exception_ptr&) {});
}

// Holds the items, the speed tween and, through PAUSED, the physics step. _tmpState remembers
// where to return, and OnLaunch may move it from PRE_LAUNCHING to LAUNCHING meanwhile.
void SubmarineGameController::SetPause(bool pause)
{
    SubmarineGameItemsContainer* items = _gameView != nullptr ? _gameView->ItemsContainer() : nullptr;
    if (pause) {
        // A second pause would store PAUSED in _tmpState, and resuming would then stay paused.
        if (IsPaused()) {
            return;
        }
        if (items != nullptr) {
            items->PauseUnpauseAllItems(true);
        }
        _speedTween.Pause();
        _tmpState = _curState;
        ChangeState(SubmarineGameState::PAUSED);
        return;
    }
    // _tmpState is restored without a test, so a resume has to follow a pause.
    ChangeState(_tmpState);
    _speedTween.Play();
    if (items != nullptr) {
        items->PauseUnpauseAllItems(false);
    }
}

// The run pauses behind the question: leaving goes straight to OnCrashComplete, cancelling
// resumes.
void SubmarineGameController::OnExitClick()
{
    if (IsCrashing() || IsEnd()) {
        return;
    }
    SetPause(true);
    engine::Handle<SubmarineGameController> self(this);
    OpenExitWindow(
        [self] {
            if (SubmarineGameController* controller = self.Get()) {
                controller->OnCrashComplete();
            }
        },
        [self] {
            if (SubmarineGameController* controller = self.Get()) {
                controller->SetPause(false);
            }
        });
}

void SubmarineGameController::OpenExitWindow(std::function<void()> onExit, std::function<void()> onCancel)
{
    SubmarineExitGameWindow::Of(_collected, CurDistanceMeters(), std::move(onExit), std::move(onCancel));
}

void SubmarineGameController::RemoveListeners()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->StopSoundSubmarineLoop();
    }
}

// Places at most one pattern per call and tells whether it did. The middle row comes first; the
// bottom row gets its turn when the middle one already reaches past the look-ahead.
bool SubmarineGameController::TryToGeneratePatterns()
{
    if (_gameView == nullptr || _gameView->ItemsContainer() == nullptr || !_map) {
        return false;
    }
    SubmarineGameItemsContainer& items = *_gameView->ItemsContainer();
    // With 1000 scrolled and a screen 1920 wide this is 4840: a row gets its next pattern while
    // its last one lies at or before that.
    const float lookAhead = std::fabs(_gameView->HorizontalScrollPosition()) + 2 * _gameView->ScreenWidth();
    // "None placed yet" is told by the row's list, not by a width of 0: a
    // pattern of no width must not make every later call place another at the start.
    auto place = [&](bool bottom, std::int32_t id, float firstX, float& lastWidth, engine::Vector2& lastPosition,
                     std::vector<std::int32_t>& used) {
        const float x = used.empty() ? firstX : std::nearbyint(lastWidth + lastPosition.x + PATTERNS_GAP);
        SubmarineGameItemsPattern* pattern = items.CreatePatternAt(id, x, 0, bottom, *_map);
        if (pattern == nullptr) {
            // The row's list and position stay as they were, so a later call tries the same place
            // again.
            return false;
        }
        lastWidth = pattern->Width();
        lastPosition = pattern->RectTransform().AnchoredPosition();
        used.push_back(id);
        return true;
    };
    bool placed = false;
    if (_usedMiddlePatterns.empty() || _lastMiddlePatternPosition.x <= lookAhead) {
        placed = place(false, _map->GetMiddlePatternId(), FIRST_PATTERN_X, _lastMiddlePatternWidth, _lastMiddlePatternPosition,
            _usedMiddlePatterns);
    } else if (_usedBottomPatterns.empty() || _lastBottomPatternPosition.x <= lookAhead) {
        const std::int32_t id = _map->GetBottomPatternId();
        // A negative id means that no bottom pattern is placed.
        if (id < 0) {
            return false;
        }
        placed = place(true, id, FIRST_BOTTOM_PATTERN_X, _lastBottomPatternWidth, _lastBottomPatternPosition, _usedBottomPatterns);
    }
    if (!placed) {
        return false;
    }
    items.SetDirty();
    return true;
}

// An exact id wins; otherwise the first pattern with Id 1 stands in, and null comes back if the
// list has neither.
SubmarineGameItemsPattern* SubmarineGameController::GetPatternById(std::int32_t id, bool bottom, engine::GameObject* /*parent*/) const
{
    const std::vector<SubmarineGameItemsPattern*>& list = bottom ? _bottomGamePatterns : _gamePatterns;
    SubmarineGameItemsPattern* fallback = nullptr;
    for (SubmarineGameItemsPattern* pattern : list) {
        if (pattern == nullptr) {
            continue;
        }
        if (pattern->Id == id) {
            return pattern;
        }
        if (pattern->Id == 1 && fallback == nullptr) {
            fallback = pattern;
        }
    }
    return fallback;
}

// Gives a new copy under the parent, or null without a template or when the copy has no pattern
// component. Without an items container the copy is returned without Init.
SubmarineGameItemsPattern* SubmarineGameController::GetEmptyPattern(engine::GameObject& parent) const
{
    if (!EmptyPatternTemplate) {
        return nullptr;
    }
    engine::GameObject& copy = EmptyPatternTemplate->Instantiate(&parent);
    copy.GetTransform().SetLocalScale({1, 1, 1});
    auto* pattern = copy.GetComponent<SubmarineGameItemsPattern>();
    if (pattern != nullptr && _gameView != nullptr && _gameView->ItemsContainer() != nullptr) {
        pattern->Init(*_gameView->ItemsContainer());
    }
    return pattern;
}

int SubmarineGameController::CollectedCoinsCount() const
{
    const auto found = _collected.find("coin");
    return found != _collected.end() ? found->second : 0;
}

int SubmarineGameController::CurDistanceMeters() const
{
    const float scrolled = _gameView != nullptr ? std::fabs(_gameView->HorizontalScrollPosition()) : 0.0f;
    // Rounded to the nearest whole number, so 12.6 gives 13.
    return static_cast<int>(std::nearbyintf(scrolled / DISTANCE_DELIMITER));
}

float SubmarineGameController::g() const { return Config->Gravity; }
float SubmarineGameController::defaultG() const { return Config->DefaultGravity; }
float SubmarineGameController::defaultVx() const { return Config->ScrollSpeed; }

double SubmarineGameController::Theta() const
{
    const SubmarineGameCatapult* catapult = _gameView != nullptr ? _gameView->Catapult() : nullptr;
    return catapult != nullptr ? std::fabs(catapult->AngleRad()) : 0.0;
}

double SubmarineGameController::vx() const
{
    const SubmarineGameCatapult* catapult = _gameView != nullptr ? _gameView->Catapult() : nullptr;
    return static_cast<double>(Config->CatapultStrength) * (catapult != nullptr ? catapult->PistonRatio : 0.0f);
}

// The draw fixes the horizontal speed and the tilt adds the vertical one: vx() of 10 at 45 degrees
// gives about 14.1. The tilt has to stay below 90 degrees, where the cosine is 0.
double SubmarineGameController::v0() const { return vx() / std::cos(Theta()); }
// Time until the arc is back at its starting height; it needs a gravity other than 0, as do s()
// and h().
double SubmarineGameController::t() const { return 2 * v0() * std::sin(Theta()) / g(); }
double SubmarineGameController::s() const { return std::sin(2 * Theta()) * v0() * v0() / g(); }
double SubmarineGameController::h() const { return std::pow(std::sin(Theta()), 2) * v0() * v0() / (2 * g()); }
double SubmarineGameController::getXByTime(double time) const { return std::cos(Theta()) * v0() * time; }

// Up is negative, as in _playerVelocityY. With an upward speed of 10 and gravity 2, time 1 gives
// -(10 - 1) = -9.
float SubmarineGameController::getYByTime(double time) const
{
    return static_cast<float>(-(std::sin(Theta()) * v0() * time - 0.5 * g() * time * time));
}

double SubmarineGameController::getDeltaTimeByX(double x) const
{
    const double speed = v0();
    // Without a draw the speed is 0, and the test avoids dividing by it.
    return speed == 0 ? 0 : x / (speed * std::cos(Theta()));
}

// The speed tween's functions use this directly, so it must not outlive the controller.
void SubmarineGameController::OnDestroy()
{
    _holdTween.Dispose();
    _speedTween.Kill();
}
