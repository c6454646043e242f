/*
 * Runs a loop in which each attempt either idles or steps to a neighbour, then schedules the next.
 * RandomMove hands a callback to itself to PlayStayIdle or MakeMove, so there is no polling. Once
 * the flag is off, a callback that still arrives ends in RandomMove's first test. PreviousMove
 * carries the heading from one attempt to the next.
 */
#include "IsoEngine/IsoRandomMovableLogic.h"

#include "IsoEngine/IIsoRenderer.h"
#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace {

float UniformUnit()
{
    return engine::Random::Unit();
}

float SquaredDistance(IsoCell a, IsoCell b)
{
    const auto dx = static_cast<float>(a.x - b.x);
    const auto dy = static_cast<float>(a.y - b.y);
    return dx * dx + dy * dy;
}

} // namespace

IsoRandomMovableLogic::IsoRandomMovableLogic(float speed, bool diagonal)
    : IsoMovableLogic(speed, diagonal), Random(&UniformUnit)
{
}

void IsoRandomMovableLogic::SetIsRandomMoving(bool value)
{
    if (value == isRandomMoving) {
        return;
    }
    // The flag must be set before RandomMove, which returns at once while it is off.
    isRandomMoving = value;
    UpdateCurrentAnimation();
    if (value) {
        RandomMove();
    } else {
        Stop();
    }
}

bool IsoRandomMovableLogic::RandomMove()
{
    IsoObject* isoObject = GetIsoObject();
    if (!isRandomMoving || isoObject == nullptr) {
        return false;
    }
    const auto again = [this] { RandomMove(); };
    float stay = StayProbability;
    const auto* container = isoObject->Container();
    IIsoRenderer* renderer = container != nullptr ? container->Renderer() : nullptr;
    if (!MoveWhenInvisible && (renderer == nullptr || !renderer->IsIsoObjectVisible(*isoObject))) {
        stay = 1.0f;
    }
    // With a probability of 0.9, a draw of 0.35 idles and 0.95 moves. A stay of 1 always idles, as
    // draws stay below 1.
    if (stay > Random()) {
        PlayStayIdle(again);
        return true;
    }
    // A direct call may come while an idle is pending; killing it keeps two loops from running
    // side by side.
    stayTween.Kill();
    std::vector<IsoCell> candidates = Candidates();
    RemoveForbiddenMoves(candidates);
    if (candidates.empty()) {
        PlayStayIdle(again);
        return true;
    }
    PreviousMove = Choose(std::move(candidates));
    if (PreviousMove == IsoCell{}) {
        return false;
    }
    MakeMove(PreviousMove, again);
    return true;
}

// Only a completed move calls again; a failed one is swallowed and schedules nothing.
void IsoRandomMovableLogic::MakeMove(IsoCell move, std::function<void()> again)
{
    MoveTo(GetIsoObject()->Position() + move).Done(std::move(again), [](const std::exception_ptr&) {});
}

void IsoRandomMovableLogic::Destroy()
{
    IsoMovableLogic::Destroy();
    // The pending callback holds a raw pointer to this logic and must not outlive it.
    stayTween.Kill();
}

void IsoRandomMovableLogic::PlayStayIdle(std::function<void()> callback)
{
    IsMoving = false;
    UpdateCurrentAnimation();
    stayTween.Kill();
    // With limits of 1 and 10, a draw of 0.5 gives 5.5 seconds.
    const float duration = StayTimeMin + Random() * (StayTimeMax - StayTimeMin);
    stayTween = engine::Sequence::Create().AppendInterval(duration).AppendCallback(std::move(callback)).SetUnscaled();
    if (const IsoObject* isoObject = GetIsoObject()) {
        stayTween.SetLink(isoObject->LifeToken());
    }
}

// Returns offsets, not cells. The object must not be null, which RandomMove has checked.
std::vector<IsoCell> IsoRandomMovableLogic::Candidates() const
{
    const IsoObject* isoObject = GetIsoObject();
    std::vector<IsoCell> candidates;
    for (const IsoCell offset : PathFinder::PRIORITIES) {
        if (CanMoveFunction(*isoObject, isoObject->Position(), isoObject->Position() + offset, IsDiagonal)) {
            candidates.push_back(offset);
        }
    }
    return candidates;
}

// Needs at least one candidate. Without a heading the first test short-circuits and takes one draw
// fewer, which matters when Random is scripted.
IsoCell IsoRandomMovableLogic::Choose(std::vector<IsoCell> candidates) const
{
    if (PreviousMove == IsoCell{} || Random() < ChangeDirectionProbability) {
        return candidates[static_cast<std::size_t>(RandomIndex(candidates.size()))];
    }
    // Keep the heading when possible, else turn as little as possible; equal
    // turns are taken in random order.
    for (std::size_t i = candidates.size(); i > 1; --i) {
        std::swap(candidates[i - 1], candidates[static_cast<std::size_t>(RandomIndex(i))]);
    }
    const IsoCell previous = PreviousMove;
    // For heading (1, 0) the distances are 0 for (1, 0), 1 for (1, 1), 2 for (0, 1) and 4 for (-1,
    // 0). The sort must be stable to preserve the shuffle among equals.
    std::stable_sort(candidates.begin(), candidates.end(), [previous](IsoCell a, IsoCell b) {
        return SquaredDistance(a, previous) < SquaredDistance(b, previous);
    });
    return candidates.front();
}

// The clamp covers a product that rounds up to count. A count of 0 would give -1, so callers pass
// at least 1.
int IsoRandomMovableLogic::RandomIndex(std::size_t count) const
{
    const auto index = static_cast<int>(Random() * static_cast<float>(count));
    return std::min(index, static_cast<int>(count) - 1);
}
