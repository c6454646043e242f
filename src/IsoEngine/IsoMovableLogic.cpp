/*
 * Drives an object's moves as a chain of tweened steps, each answered by a promise. Step runs the
 * single tween and is the base of every walk: MoveByPath feeds it one cell after another, and
 * FastMoveByPath hides the middle of a long path behind a fade before handing the tail to
 * MoveByPath. The object keeps its old cell until a step completes, so facing and duration are
 * worked out from that cell beforehand. Searches and random placement ask the container which
 * cells can take the object.
 */
#include "IsoEngine/IsoMovableLogic.h"

#include "IsoEngine/IIsoRenderer.h"
#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Null when either the container or its matrix is absent, so callers need to test only one
// pointer.
IsoTileMatrixAbstract* MatrixOf(const IsoObject& isoObject)
{
    auto* container = isoObject.Container();
    return container != nullptr ? container->TileMatrix.get() : nullptr;
}

void RenderDepth(IsoObject& isoObject)
{
    auto* container = isoObject.Container();
    if (container != nullptr && container->Renderer() != nullptr) {
        container->Renderer()->Render(isoObject);
    }
}

float CellDistance(IsoCell a, IsoCell b)
{
    return std::hypot(static_cast<float>(a.x - b.x), static_cast<float>(a.y - b.y));
}

} // namespace

void IsoMovableLogic::SetIsoObject(IsoObject* isoObject)
{
    _isoObject = isoObject;
}

IsoMovableLogic::IsoMovableLogic(float speed, bool diagonal)
    : Speed(speed), CanMoveFunction(&PathFinder::CanMove), IsDiagonal(diagonal)
{
}

void IsoMovableLogic::Destroy()
{
    _movingTween.Kill();
}

float IsoMovableLogic::GetTimeToMove(IsoCell toPoint, std::optional<IsoCell> fromPoint) const
{
    // Written as a negation so that zero, negative and NaN speeds all end here, before the
    // division below.
    if (!(Speed > 0.0f)) {
        return 0.0f;
    }
    const IsoObject* isoObject = GetIsoObject();
    const IsoCell from = fromPoint.value_or(isoObject != nullptr ? isoObject->Position() : IsoCell{});
    // At speed 8 a step of one cell takes 2 seconds, and a diagonal one about 2.83, since the
    // distance is the straight line.
    return CellDistance(toPoint, from) / Speed * 16.0f;
}

engine::Ease IsoMovableLogic::GetTweenEase(IsoCell) const
{
    return engine::Ease::Linear;
}

engine::Promise<void> IsoMovableLogic::MoveTo(IsoCell toPoint)
{
    return Step(toPoint, std::nullopt);
}

engine::Promise<void> IsoMovableLogic::MoveNearTo(IsoCell toPoint, float distanceToObject)
{
    return Step(toPoint, distanceToObject);
}

// Common body of MoveTo and MoveNearTo; a distance makes it the near variant. The returned promise
// resolves when the tween completes and is rejected when another step or Stop cuts it short.
engine::Promise<void> IsoMovableLogic::Step(IsoCell toPoint, std::optional<float> distanceToObject)
{
    // Comes before the early return, so a request for the object's own cell also cancels the step
    // under way.
    CancelStep();
    IsoObject* isoObject = GetIsoObject();
    IsoTileMatrixAbstract* matrix = isoObject != nullptr ? MatrixOf(*isoObject) : nullptr;
    // Nothing to animate: the promise is already settled and the move callback is not called.
    if (matrix == nullptr || toPoint == isoObject->Position()) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> promise;
    _currentMovePromise = promise;
    // Raised before SetDirection, which refreshes the animation and passes this flag to SetMove.
    IsMoving = true;
    const float duration = GetTimeToMove(toPoint);
    engine::Vector3 end = matrix->GetCellTopWorld(toPoint);
    if (distanceToObject) {
        const engine::Vector3 start = matrix->GetCellTopWorld(isoObject->Position());
        const float length = engine::Vector3::Distance(start, end);
        // Steps back from the end toward the start by the share the distance has in the whole
        // length: for a length of 1 and a distance of 0.25 the tween stops three quarters of the
        // way. A distance of the full length or more leaves the object at the start, which also
        // keeps a zero length out of the division.
        end = *distanceToObject >= length ? start : end + (start - end) * (*distanceToObject / length);
    }
    SetDirection(toPoint);
    // Like the facing above, this needs the cell the object is leaving, so it must be taken before
    // SetPosition runs on completion.
    PreviousMove = toPoint - isoObject->Position();
    MovingToPosition = toPoint;
    UpdateCurrentAnimation();
    const engine::Handle<IsoObject> target = isoObject;
    _movingTween = engine::Tween::To([target] { return target->WorldPosition(); },
        [target](engine::Vector3 position) { target->SetWorldPosition(position); }, end, duration)
                       .SetEase(GetTweenEase(toPoint))
                       .SetLink(isoObject->LifeToken())
                       // A bare pointer (the tween ends with the object) keeps the
                       // callback small enough to be copied every frame without allocating.
                       .OnUpdate([this, moved = target.Get()] {
                           // The world position has just changed, so the renderer is asked to
                           // place the object in depth again before listeners hear of the update.
                           RenderDepth(*moved);
                           OnMoveUpdate();
                       })
                       .OnComplete([this, target, toPoint, promise, end, near = distanceToObject.has_value()] {
                           // The tween and the stored promise are cleared before the promise
                           // resolves. If a handler starts the next step from inside Resolve, that
                           // step's own tween and promise are then not wiped by this callback.
                           _movingTween = {};
                           // A near step takes the target cell but skips the snap to that cell's
                           // world point; its shortened end point is set just below instead.
                           target->SetPosition(toPoint, !near, true);
                           if (near) {
                               target->SetWorldPosition(end);
                           }
                           IsMoving = false;
                           _currentMovePromise.reset();
                           // Captures are const inside a lambda that is not mutable, so a copy is
                           // needed to call Resolve.
                           auto settled = promise;
                           settled.Resolve();
                           OnMove();
                           // Reads IsMoving afresh: false after the last step, true if a follow-up
                           // step has begun in the meantime.
                           UpdateCurrentAnimation();
                       });
    return promise;
}

// Kills the tween and rejects a promise still pending with MOVE_CANCEL. The object stays at the
// world point it had reached, with its old cell, and IsMoving is left to the caller.
void IsoMovableLogic::CancelStep()
{
    _movingTween.Kill();
    _movingTween = {};
    if (_currentMovePromise && _currentMovePromise->IsPending()) {
        auto pending = *_currentMovePromise;
        // Dropped before Reject, so a handler that reacts by starting a move does not meet the old
        // promise again.
        _currentMovePromise.reset();
        pending.Reject(Failure(MOVE_CANCEL));
    }
    _currentMovePromise.reset();
}

// A walk by path ends here too: the rejected step fails the whole walk, and the cells left are not
// visited.
void IsoMovableLogic::Stop()
{
    CancelStep();
    IsMoving = false;
    UpdateCurrentAnimation();
}

engine::Promise<void> IsoMovableLogic::MoveByPath(std::optional<PathFinder::Path> path)
{
    // A missing path counts as nothing to walk and resolves, whereas FastMoveByPath rejects it
    // with NO_PATH.
    if (!path || path->empty()) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> done;
    // The path is shared because each continuation of WalkNext must see the same shrinking list
    // after this call has returned.
    WalkNext(std::make_shared<PathFinder::Path>(std::move(*path)), done);
    return done;
}

// Takes the front cell, moves there and calls itself again from the step's continuation. A path of
// A and B makes three calls: the first two step, the third finds the list empty and resolves. A
// first cell equal to the object's own passes at once, as Step resolves it without a tween.
void IsoMovableLogic::WalkNext(std::shared_ptr<PathFinder::Path> path, engine::Promise<void> done)
{
    if (path->empty()) {
        UpdateContentByDirection(CurrentDirection);
        done.Resolve();
        return;
    }
    const IsoCell next = path->front();
    path->erase(path->begin());
    MoveTo(next).Done([this, path, done] { WalkNext(path, done); },
        [done](const std::exception_ptr& error) {
            auto failed = done;
            failed.Reject(error);
        });
}

engine::Promise<void> IsoMovableLogic::FastMoveByPath(std::optional<PathFinder::Path> path, int maxLength)
{
    if (!path) {
        return engine::Promise<void>::Rejected(Failure(NO_PATH));
    }
    IsoObject* isoObject = GetIsoObject();
    if (path->empty() || isoObject == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const auto length = static_cast<int>(path->size());
    const IsoTileMatrixAbstract* matrix = MatrixOf(*isoObject);
    const bool crossesTeleport = matrix != nullptr && std::any_of(path->begin(), path->end(), [matrix](IsoCell cell) {
        return matrix->GetTileType(cell) == TileBaseType::TeleportGround;
    });
    // Short paths, and those within maxLength that cross no teleport tile, are walked in full.
    // Past this point the path has at least four cells, so the index 1 used below exists.
    if (length <= 3 || (maxLength >= length && !crossesTeleport)) {
        return MoveByPath(std::move(path));
    }
    const std::size_t index = ReappearIndex(*path, maxLength, *isoObject);
    const IsoCell comeFromPos = (*path)[index];
    PathFinder::Path lastPath(path->begin() + static_cast<std::ptrdiff_t>(index), path->end());
    // Index 1, because a path from FindPath starts with the cell the object stands on. At nine
    // tenths of the step's time, the fade is over just before the step would arrive.
    const float fadeOut = 0.9f * GetTimeToMove((*path)[1]);
    const float fadeIn = 0.9f * GetTimeToMove(lastPath.front(), comeFromPos);
    // This step is normally still running when the tail begins, and the tail's first MoveTo
    // cancels it. The rejection is expected and is swallowed here.
    MoveTo((*path)[1]).Done([] {}, [](const std::exception_ptr&) {});
    engine::Promise<void> done;
    _fastMoveSequence.Kill();
    const engine::Handle<IsoObject> target = isoObject;
    const auto alpha = [target] { return target->Alpha(); };
    const auto setAlpha = [target](float value) { target->SetAlpha(value); };
    _fastMoveSequence = engine::Sequence::Create()
                            .Append(engine::Tween::To(alpha, setAlpha, 0.0f, fadeOut))
                            .AppendCallback([this, target, comeFromPos, lastPath, done] {
                                // Jumps while the alpha is zero. The tail begins with this same
                                // cell, so its first step resolves at once and the visible walk
                                // starts with the second.
                                target->SetPosition(comeFromPos, true, true);
                                MoveByPath(lastPath).Done(
                                    [done] {
                                        // The promise given to the caller follows the walk of the
                                        // tail, not the fade in.
                                        auto settled = done;
                                        settled.Resolve();
                                    },
                                    [done](const std::exception_ptr& error) {
                                        auto settled = done;
                                        settled.Reject(error);
                                    });
                            })
                            .Append(engine::Tween::To(alpha, setAlpha, 1.0f, fadeIn))
                            .AppendCallback([this] { _fastMoveSequence = {}; });
    _fastMoveSequence.SetLink(isoObject->LifeToken());
    return done;
}

// Picks where the fast walk becomes visible again: half of maxLength before the end, moved past
// teleport cells. For 10 cells and a maxLength of 6 that is index 10 − 3 = 7.
std::size_t IsoMovableLogic::ReappearIndex(const PathFinder::Path& path, int maxLength, const IsoObject& isoObject)
{
    const IsoTileMatrixAbstract* matrix = MatrixOf(isoObject);
    const auto teleport = [matrix](IsoCell cell) {
        return matrix != nullptr && matrix->IsTileExist(cell) && matrix->GetTileType(cell) == TileBaseType::TeleportGround;
    };
    const auto length = static_cast<int>(path.size());
    // The clamp covers a generous maxLength on a path taken here only because of a teleport: 5
    // cells with 20 would give −5.
    const auto start = static_cast<std::size_t>(std::max(0, length - maxLength / 2));
    std::size_t index = start;
    while (index < path.size() && teleport(path[index])) {
        ++index;
    }
    // Either everything from the start on is teleport ground, or maxLength was below 2 and the
    // start lies past the end.
    if (index >= path.size()) {
        index = start;
    }
    // Leaves at least one step to walk in view, so index 9 of 10 cells becomes 8. This also brings
    // a start past the end back into range.
    if (index + 1 >= path.size() && path.size() > 1) {
        index = path.size() - 2;
    }
    return index;
}

std::optional<PathFinder::Path> IsoMovableLogic::FindPath(IsoCell toPoint) const
{
    const IsoObject* isoObject = GetIsoObject();
    if (isoObject == nullptr) {
        return std::nullopt;
    }
    // Searched from the target toward the object and then reversed, which puts the object's own
    // cell first.
    auto path = PathFinder::GetPath(toPoint, isoObject->Position(), *isoObject, IsDiagonal, CanMoveFunction);
    if (path) {
        std::reverse(path->begin(), path->end());
    }
    return path;
}

// Takes the first candidate that has a path. Candidates are ordered by straight-line distance, so
// the result need not be the shortest walk.
std::optional<PathFinder::Path> IsoMovableLogic::FindPath(const IsoObject& target) const
{
    for (const IsoCell cell : GetNearAvailablePositionsByTarget(target)) {
        if (auto path = FindPath(cell)) {
            return path;
        }
    }
    return std::nullopt;
}

// Candidates are the target's footprint and the cells around it that the container would accept
// the object on, nearest first.
std::vector<IsoCell> IsoMovableLogic::GetNearAvailablePositionsByTarget(const IsoObject& target) const
{
    const IsoObject* isoObject = GetIsoObject();
    const IsoObjectContainer* container = isoObject != nullptr ? isoObject->Container() : nullptr;
    if (container == nullptr) {
        return {};
    }
    std::vector<IsoCell> cells;
    for (const IsoCell cell : target.AllInsidePoints(1)) {
        if (container->CanAddChild(*isoObject, cell)) {
            cells.push_back(cell);
        }
    }
    const IsoCell from = isoObject->Position();
    // Distances are compared as whole hundredths, 1.414 as 141, so that near-equal ones tie; the
    // stable sort then keeps the order of the scan.
    const auto hundredths = [from](IsoCell cell) { return static_cast<int>(CellDistance(cell, from) * 100.0f); };
    std::stable_sort(cells.begin(), cells.end(), [&](IsoCell a, IsoCell b) { return hundredths(a) < hundredths(b); });
    return cells;
}

PathFinder::Path IsoMovableLogic::GetPathToNearPoints(const IsoObject& target) const
{
    const IsoObject* isoObject = GetIsoObject();
    if (isoObject == nullptr) {
        return {};
    }
    for (const IsoCell cell : GetNearAvailablePositionsByTarget(target)) {
        // Unlike FindPath, searches from the object outward without diagonals and without passing
        // CanMoveFunction, so the result needs no reversal. No reachable cell gives an empty path.
        auto path = PathFinder::GetPath(isoObject->Position(), cell, *isoObject, false);
        if (path && !path->empty()) {
            return *path;
        }
    }
    return {};
}

engine::Promise<void> IsoMovableLogic::FindPathAndMove(IsoCell toPoint)
{
    auto path = FindPath(toPoint);
    if (!path) {
        engine::Log::Write(engine::LogLevel::Warning,
            "No path find to point (" + std::to_string(toPoint.x) + ", " + std::to_string(toPoint.y) + ")");
        return engine::Promise<void>::Rejected(Failure(NO_PATH));
    }
    return MoveByPath(std::move(path));
}

engine::Promise<void> IsoMovableLogic::FindPathAndMoveFast(const IsoObject& toObject, int maxLength)
{
    return FastMoveByPath(FindPath(toObject), maxLength);
}

engine::Promise<void> IsoMovableLogic::FindPathAndMoveFast(IsoCell toPoint, int maxLength)
{
    return FastMoveByPath(FindPath(toPoint), maxLength);
}

bool IsoMovableLogic::SetRandomPosition(const std::vector<IsoCell>& available, bool changeContainerPosition,
    bool needRender, const std::vector<IsoCell>* except, bool forceIfNonAvailable)
{
    IsoObject* isoObject = GetIsoObject();
    const IsoObjectContainer* container = isoObject != nullptr ? isoObject->Container() : nullptr;
    if (container == nullptr) {
        return false;
    }
    std::vector<IsoCell> candidates;
    for (const IsoCell cell : available) {
        const bool excluded = except != nullptr && std::find(except->begin(), except->end(), cell) != except->end();
        if (!excluded && container->CanAddChild(*isoObject, cell)) {
            candidates.push_back(cell);
        }
    }
    // With no candidate left, forcing falls back to the whole list, ignoring both the exceptions
    // and the container's answer. An empty list fails even when forced, as there is nothing to
    // pick from.
    if (candidates.empty()) {
        if (available.empty() || !forceIfNonAvailable) {
            return false;
        }
        candidates = available;
    }
    isoObject->SetPosition(Utils::RandomElement(candidates), changeContainerPosition, needRender);
    return true;
}

bool IsoMovableLogic::SetRandomPosition(std::optional<IsoCell> nearPosition, bool changeContainerPosition, bool needRender)
{
    IsoObject* isoObject = GetIsoObject();
    const IsoObjectContainer* container = isoObject != nullptr ? isoObject->Container() : nullptr;
    if (container == nullptr) {
        return false;
    }
    auto positions = container->GetAvailablePositions(*isoObject, nearPosition, false, false);
    if (positions.empty()) {
        return false;
    }
    isoObject->SetPosition(Utils::RandomElement(positions), changeContainerPosition, needRender);
    return true;
}

void IsoMovableLogic::SetDirection(IsoCell toPoint)
{
    const IsoObject* isoObject = GetIsoObject();
    if (isoObject != nullptr) {
        UpdateContentByDirection(IsoGrid::Direction(isoObject->Position(), toPoint));
    }
}

void IsoMovableLogic::UpdateCurrentAnimation()
{
    const IsoObject* isoObject = GetIsoObject();
    if (isoObject == nullptr || !isoObject->AnimationController) {
        return;
    }
    // −1 means no facing has been set yet; flip and down are then left alone, while the moving
    // state is still passed on.
    if (CurrentDirection != -1) {
        SetFlip(IsNeedFilp(CurrentDirection));
        SetDown(IsNeedDown(CurrentDirection));
    }
    SetMove(IsMoving);
}

void IsoMovableLogic::UpdateContentByDirection(int newDirection)
{
    CurrentDirection = newDirection;
    UpdateCurrentAnimation();
}

// Sets the facing and its flip directly, without the down and moving states and without needing an
// animation controller.
void IsoMovableLogic::SetContentDirection(int direction)
{
    CurrentDirection = direction;
    SetFlip(IsNeedFilp(direction));
}

void IsoMovableLogic::OnMove() const
{
    if (_onMoveCallback) {
        // Passes the last step as a cell offset: from (4, 4) to (5, 4) it is (1, 0).
        _onMoveCallback(PreviousMove.x, PreviousMove.y);
    }
}

void IsoMovableLogic::OnMoveUpdate() const
{
    if (_onMoveUpdateCallback) {
        _onMoveUpdateCallback();
    }
}

void IsoMovableLogic::SetMirrored(bool negative) const
{
    if (IsoObject* isoObject = GetIsoObject()) {
        auto scale = isoObject->GetTransform().LocalScale();
        // The absolute value makes repeated calls harmless: −0.8 stays −0.8 when mirrored again
        // instead of turning back.
        scale.x = std::abs(scale.x) * (negative ? -1.0f : 1.0f);
        isoObject->GetTransform().SetLocalScale(scale);
    }
}

std::exception_ptr IsoMovableLogic::Failure(std::string_view message)
{
    return std::make_exception_ptr(std::runtime_error(std::string(message)));
}
