#pragma once
// Moves one iso object over the cell grid: animated steps, paths walked cell
// by cell, path search and walk, a fast walk that fades out and reappears
// near the end, random placement, and the facing its art follows. Every move
// answers a promise; a new step cancels the pending one with "move_cancel".

#include "IsoEngine/IsoCell.h"
#include "IsoEngine/PathFinder.h"

#include "engine/core/Easing.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class IsoObject;

class IsoMovableLogic {
public:
    static constexpr std::string_view MOVE_CANCEL = "move_cancel";
    static constexpr std::string_view NO_PATH = "NO_PATH";
    static constexpr int FLIP_TYPE_PERSON = 1;
    static constexpr int FLIP_TYPE_CAR = 2;

    IsoMovableLogic(float speed, bool diagonal);
    virtual ~IsoMovableLogic() = default;
    IsoMovableLogic(const IsoMovableLogic&) = delete;
    IsoMovableLogic& operator=(const IsoMovableLogic&) = delete;

    bool NeedFlip = true;
    bool NeedDown = false;
    // A step of d cells lasts d / Speed × 16 seconds; no speed makes steps instant.
    float Speed;
    bool IsMoving = false;
    PathFinder::StepTest CanMoveFunction;
    bool IsDiagonal;
    int CurrentDirection = -1;
    IsoCell PreviousMove;
    IsoCell MovingToPosition;

    virtual IsoObject* GetIsoObject() const { return _isoObject.Get(); }
    virtual void SetIsoObject(IsoObject* isoObject);
    virtual void Destroy();
    // From the object's own cell when fromPoint is none.
    virtual float GetTimeToMove(IsoCell toPoint, std::optional<IsoCell> fromPoint = std::nullopt) const;
    virtual engine::Ease GetTweenEase(IsoCell toPoint) const;
    virtual engine::Promise<void> MoveStraightTo(IsoCell toPoint) { return MoveTo(toPoint); }
    virtual engine::Promise<void> MoveTo(IsoCell toPoint);
    // A step that ends distanceToObject world units short of the target.
    virtual engine::Promise<void> MoveNearTo(IsoCell toPoint, float distanceToObject);
    virtual PathFinder::Path GetPathToNearPoints(const IsoObject& target) const;
    virtual std::vector<IsoCell> GetNearAvailablePositionsByTarget(const IsoObject& target) const;
    virtual void SetDirection(IsoCell toPoint);
    virtual void SetFlip(bool) {}
    virtual void SetMove(bool) {}
    virtual void SetDown(bool) {}
    virtual void UpdateCurrentAnimation();
    virtual void UpdateContentByDirection(int newDirection);

    // The path is consumed as it is walked.
    engine::Promise<void> MoveByPath(std::optional<PathFinder::Path> path);
    engine::Promise<void> FastMoveByPath(std::optional<PathFinder::Path> path, int maxLength);
    void Stop();
    // In walking order, from the object's own cell.
    std::optional<PathFinder::Path> FindPath(IsoCell toPoint) const;
    std::optional<PathFinder::Path> FindPath(const IsoObject& target) const;
    engine::Promise<void> FindPathAndMove(IsoCell toPoint);
    engine::Promise<void> FindPathAndMoveFast(const IsoObject& toObject, int maxLength);
    engine::Promise<void> FindPathAndMoveFast(IsoCell toPoint, int maxLength);
    bool SetRandomPosition(const std::vector<IsoCell>& available, bool changeContainerPosition, bool needRender,
        const std::vector<IsoCell>* except = nullptr, bool forceIfNonAvailable = false);
    bool SetRandomPosition(std::optional<IsoCell> nearPosition, bool changeContainerPosition, bool needRender);
    void SetContentDirection(int direction);
    bool IsNeedFilp(int direction) const { return NeedFlip && (direction == 1 || direction == 2); }
    bool IsNeedDown(int direction) const { return !NeedDown && (direction == 2 || direction == 3); }
    void SetOnMoveCallback(std::function<void(int, int)> callback) { _onMoveCallback = std::move(callback); }
    void SetOnMoveUpdateCallback(std::function<void()> callback) { _onMoveUpdateCallback = std::move(callback); }

protected:
    void OnMove() const;
    void OnMoveUpdate() const;
    void OnCompleteMove() { UpdateContentByDirection(CurrentDirection); }
    static std::exception_ptr Failure(std::string_view message);
    // Gives the node's x scale that sign, keeping its size.
    void SetMirrored(bool negative) const;

private:
    engine::Promise<void> Step(IsoCell toPoint, std::optional<float> distanceToObject);
    void CancelStep();
    void WalkNext(std::shared_ptr<PathFinder::Path> path, engine::Promise<void> done);
    static std::size_t ReappearIndex(const PathFinder::Path& path, int maxLength, const IsoObject& isoObject);

    engine::Handle<IsoObject> _isoObject;
    engine::Tween _movingTween;
    engine::Sequence _fastMoveSequence;
    std::optional<engine::Promise<void>> _currentMovePromise;
    std::function<void(int, int)> _onMoveCallback;
    std::function<void()> _onMoveUpdateCallback;
};
