/*
 * Walks the estate postman round a ring of way points. GoToPoint waits for the game to load,
 * checks his order record, pauses for a random time and calls WalkToWayPoint, which on arrival
 * advances the index and calls GoToPoint again. The loop ends when the postman is gone, his order
 * is missing or unavailable, a walk is rejected, or StopMove cancels the pause.
 */
#include "Map/MapObjects/EstatePostmanMovableLogic.h"

#include "Game.h"
#include "IsoEngine/PathFinder.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/Handle.h"

#include <exception>
#include <string>

namespace {

// The postman's walk, while the postman (and so his walk) still exists.
EstatePostmanMovableLogic* PostmanWalkOf(const engine::Handle<MapObjectEstatePostman>& postman)
{
    // A disposed postman counts as gone even while his handle still resolves.
    MapObjectEstatePostman* alive = postman.Get();
    return alive != nullptr && !alive->Disposed ? alive->PostmanMovableLogic() : nullptr;
}

} // namespace

EstatePostmanMovableLogic::EstatePostmanMovableLogic(float speed, bool diagonal, MapObjectEstatePostman& postman)
    : IsoRandomMovableLogic(speed, diagonal), _postman(postman)
{
    CanMoveFunction = &EstatePostmanMovableLogic::CanMove;
}

// The load poll captures this directly, so it must not outlive the object; the pause holds only a
// handle but is cancelled too.
EstatePostmanMovableLogic::~EstatePostmanMovableLogic()
{
    _waitBeforeMoveSubscribe.Dispose();
    timer.Dispose();
}

void EstatePostmanMovableLogic::GoToPoint()
{
    const engine::Handle<MapObjectEstatePostman> postman(&_postman);
    WaitForLoad().Done([postman] {
        EstatePostmanMovableLogic* walk = PostmanWalkOf(postman);
        if (walk == nullptr) {
            return;
        }
        // A pause begun before he went to rest would still send him off.
        walk->_waitBeforeMoveSubscribe.Dispose();
        const ServerEstate2Order* record = postman->PostmanOrder();
        // He stays where he is and no new pause is armed, so another GoToPoint call is needed to
        // set him walking again.
        if (record == nullptr || !record->PostmanAvailable()) {
            return;
        }
        // Scales the random value onto the pause range: 0 gives the minimum, 0.5 the midpoint and
        // 1 the maximum.
        const float pause = WAIT_BEFORE_MOVE_MIN + walk->Random() * (WAIT_BEFORE_MOVE_MAX - WAIT_BEFORE_MOVE_MIN);
        walk->_waitBeforeMoveSubscribe = Utils::TimerOnce(pause, [postman] {
            if (EstatePostmanMovableLogic* walking = PostmanWalkOf(postman)) {
                walking->WalkToWayPoint();
            }
        });
    });
}

void EstatePostmanMovableLogic::WalkToWayPoint()
{
    const engine::Handle<MapObjectEstatePostman> postman(&_postman);
    // The path is just his present cell and the way point, so no route is searched for between
    // them.
    MoveByPath(PathFinder::Path{_postman.Position(), NextWayPoint()})
        .Done(
            [postman] {
                if (EstatePostmanMovableLogic* walk = PostmanWalkOf(postman)) {
                    // The index advances only on arrival, so after an interrupted walk the next
                    // one heads for the same way point. The remainder wraps the last point back to
                    // the first.
                    walk->_currentWayPointIndex = (walk->_currentWayPointIndex + 1) % WAY_POINTS.size();
                    walk->GoToPoint();
                }
            },
            [](const std::exception_ptr&) {});
}

void EstatePostmanMovableLogic::StopMove()
{
    // The pause is cancelled as well as the walk, or its timer would set him off again after the
    // stop.
    _waitBeforeMoveSubscribe.Dispose();
    Stop();
}

engine::Promise<void> EstatePostmanMovableLogic::WaitForLoad()
{
    if (Game::IsLoaded.Value()) {
        return engine::Promise<void>::Resolved();
    }
    // Callers arriving while the game still loads share one promise and one poll; a new poll would
    // dispose the timer the earlier callers depend on.
    if (_waiter && _waiter->IsPending()) {
        return *_waiter;
    }
    timer.Dispose();
    engine::Promise<void> waiter;
    _waiter = waiter;
    // Loading is polled at a fixed interval, and the first tick that finds the game loaded ends
    // the poll and releases the waiters.
    timer = Utils::ForEachTime(LOAD_POLL_SECONDS, [this, waiter] {
        if (Game::IsLoaded.Value()) {
            timer.Dispose();
            Utils::ResolveOnce(waiter);
        }
    });
    return waiter;
}

bool EstatePostmanMovableLogic::CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal)
{
    return PathFinder::CanMove(object, from, to, diagonal);
}

// The rotated flag is the inverse of flip, so flip true clears it.
void EstatePostmanMovableLogic::SetFlip(bool flip) { _postman.SetIsRotated(!flip); }

void EstatePostmanMovableLogic::SetMove(bool move) { PlayLooped(move ? "walk_1" : "stay_1"); }

void EstatePostmanMovableLogic::PlayLooped(const char* animation) const
{
    AbstractAnimationController* controller = _postman.AnimationController.Get();
    // An animation already playing is left to run, since playing it again on each move signal
    // would restart the loop.
    if (controller != nullptr && controller->CurrentPlayingAnimation() != std::string(animation)) {
        controller->Play(animation, true);
    }
}
