/*
 * Draws a guide trail of marks and an arrow, moves the camera over it and clears it again, all as
 * one chain of promises. The public calls pack their differences into a Display, which
 * StartDisplay runs through AddSteps; a new call cuts the running display and starts once that one
 * has settled. The steps share _marks and _arrow, while _marksPull and _arrowPull keep removed
 * objects for the next trail. Input is locked only around camera moves, and a display that fails
 * is cleared at once without animation.
 */
#include "Map/Components/MapPathComponent.h"

#include "Core/Locker.h"
#include "Game.h"
#include "IsoEngine/IsoGrid.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapPlaceholders.h"
#include "Static/Settings.h"
#include "Utils/PromiseUtils/EveryThenPromise.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SortingGroup.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr float PATH_CAMERA_SIZE = 3.0f;
constexpr float PATH_FRAME_TIME = 1.0f;
constexpr float PATH_POP_PEAK = 1.2f;
// From this many marks on, every pop takes its shortest time.
constexpr float PATH_POP_FASTEST_AT = 50.0f;

std::exception_ptr PathError(const std::string& what) { return std::make_exception_ptr(std::runtime_error(what)); }

const Settings& PathSettings()
{
    // A default-built object fills in while no settings are loaded, so the helpers below need no
    // null check. Being static, it outlives the returned reference.
    static const Settings defaults;
    const Settings* settings = Game::Settings();
    return settings != nullptr ? *settings : defaults;
}

int PathStep() { return PathSettings().STORY_QUEST_PATH_STEP; }

float PathTime() { return static_cast<float>(PathSettings().STORY_QUEST_PATH_TIME); }

// Returns a resolved promise so that it can serve as a chain step; UnlockPathInput is its
// counterpart.
engine::Promise<void> LockPathInput()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(MapPathComponent::LOCK_KEY);
    }
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> UnlockPathInput()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(MapPathComponent::LOCK_KEY);
    }
    return engine::Promise<void>::Resolved();
}

// Linear in the number of marks, from `slowest` with none to `fastest` from 50 on.
float PopDuration(std::size_t marks, float fastest)
{
    // With `fastest` at 0.001, 25 marks give 0.05 - 0.049 * 0.5 = 0.0255 seconds, and 50 or more
    // give 0.001.
    constexpr float slowest = 0.05f;
    return slowest + (fastest - slowest) * std::min(static_cast<float>(marks) / PATH_POP_FASTEST_AT, 1.0f);
}

engine::Tween PathScaleTween(const engine::Handle<engine::GameObject>& target, float to, float duration)
{
    // Both lambdas check the handle, so a tween that outlives its object reads a zero scale and
    // writes nothing.
    return engine::Tween::To(
        [target] { return target ? target->GetTransform().LocalScale() : engine::Vector3{}; },
        [target](engine::Vector3 scale) {
            if (target) {
                target->GetTransform().SetLocalScale(scale);
            }
        },
        engine::Vector3{to, to, to}, duration);
}

} // namespace

// Wraps an action as a chain step that may come due after the component has gone. The token is
// tested before the raw pointer is used, and an expired one rejects, which ends the chain. Actions
// receive the component as a parameter; capturing `this` in them would bypass the test.
template <typename F>
MapPathComponent::Step MapPathComponent::Guarded(F action)
{
    return [alive = _alive.Token(), self = this, action]() -> engine::Promise<void> {
        if (alive.expired()) {
            return engine::Promise<void>::Rejected(PathError("the guide path is gone"));
        }
        return action(*self);
    };
}

engine::Promise<void> MapPathComponent::ShowPath(Path path, IsoCell lastPoint)
{
    const Display display{
        Guarded([path, lastPoint](MapPathComponent& self) { return self.FillPath(path, lastPoint, PathStep()); }),
        Guarded([](MapPathComponent& self) { return self.ZoomToAll(); }),
        Guarded([](MapPathComponent& self) { return self.ShowPath(); }),
        1.0f,
        Guarded([](MapPathComponent& self) { return self.ReturnCamera({}, 1.0f); }),
        1.0f,
    };
    // The first argument repeats this whole call with the same path, for the case that another
    // display has to end first.
    return StartDisplay(Guarded([path, lastPoint](MapPathComponent& self) { return self.ShowPath(path, lastPoint); }), display);
}

engine::Promise<void> MapPathComponent::ShowPathReverse(Path path, IsoCell lastPoint, MapObject* mapObjectStory)
{
    // Held as a handle because the object may be destroyed in the time before the focus step reads
    // it.
    const engine::Handle<MapObject> story(mapObjectStory);
    const Display display{
        Guarded([path, lastPoint](MapPathComponent& self) { return self.FillPathReverse(path, lastPoint, PathStep()); }),
        Guarded([](MapPathComponent& self) { return self.ZoomToAll(); }),
        Guarded([](MapPathComponent& self) { return self.ShowPathReverse(); }),
        0.1f,
        Guarded([story](MapPathComponent& self) {
            // The simulated tap may change the map, so ReturnCamera gets the handle and resolves
            // it again instead of reusing `tapped`.
            if (MapObject* tapped = story.Get()) {
                tapped->SimulateClick();
            }
            return self.ReturnCamera(story, 0.5f);
        }),
        0.5f,
    };
    return StartDisplay(Guarded([path, lastPoint, story](MapPathComponent& self) {
        return self.ShowPathReverse(path, lastPoint, story.Get());
    }),
        display);
}

engine::Promise<void> MapPathComponent::ShowPoint(IsoCell lastPoint)
{
    const Display display{
        Guarded([lastPoint](MapPathComponent& self) { return self.CreateArrow(lastPoint); }),
        Guarded([lastPoint](MapPathComponent& self) { return self.ZoomToPoint(lastPoint); }),
        Guarded([](MapPathComponent& self) { return self.ShowPathReverse(); }),
        0.1f,
        Guarded([lastPoint](MapPathComponent& self) {
            IsoViewPort* viewPort = self.ActiveViewPort();
            return viewPort != nullptr ? viewPort->MoveTo(lastPoint, 0.5f, PATH_CAMERA_SIZE) : engine::Promise<void>::Resolved();
        }),
        0.5f,
    };
    return StartDisplay(Guarded([lastPoint](MapPathComponent& self) { return self.ShowPoint(lastPoint); }), display);
}

// Runs one display at a time. If one is pending, it is told to stop and `again` is queued behind
// it; otherwise a new chain is built and its end is reported through `finished`.
engine::Promise<void> MapPathComponent::StartDisplay(const Step& again, const Display& display)
{
    if (IsDisposed) {
        return engine::Promise<void>::Rejected(PathError("the guide path is destroyed"));
    }
    if (ShowPlayerPathToPointPromise && ShowPlayerPathToPointPromise->IsPending()) {
        // Rejecting this promise makes the running chain's own check fail, which sends it to its
        // failure handler. A third call finds it rejected already and only queues up.
        if (_disposePathToPoint.IsPending()) {
            _disposePathToPoint.Reject(PathError("the guide path was cut by another"));
        }
        return ShowPlayerPathToPointPromise->Then(again);
    }
    // Both promises are made anew for each run: a rejection left from a cut display would end this
    // one at its first check.
    _disposePathToPoint = engine::Promise<void>();
    ShowPlayerPathToPointPromise = engine::Promise<void>();
    // Kept apart from the member so that the handlers can settle this run's promise even after the
    // component has gone.
    const engine::Promise<void> finished = *ShowPlayerPathToPointPromise;
    const std::weak_ptr<const bool> alive = _alive.Token();
    MapPathComponent* self = this;
    EveryThenPromise chain([alive, self, dispose = _disposePathToPoint] {
        if (alive.expired() || self->IsDisposed || dispose.IsRejected()) {
            return engine::Promise<void>::Rejected(PathError("the guide path display ended early"));
        }
        return engine::Promise<void>::Resolved();
    });
    AddSteps(chain, display);
    // Success and failure both resolve `finished`, so a display waiting behind this one starts
    // even when this one was cut.
    return chain.Base().Then([finished] { Utils::ResolveOnce(finished); },
        [alive, self, finished](const std::exception_ptr&) {
            // The chain may have stopped between a lock and its unlock, so input is released here
            // even if the component has gone.
            UnlockPathInput();
            if (!alive.expired()) {
                self->ForceClearPath();
            }
            // Comes after the clearing because it lets the next display start, and that one uses
            // the same marks and pools.
            Utils::ResolveOnce(finished);
        });
}

void MapPathComponent::AddSteps(EveryThenPromise& chain, const Display& display)
{
    // The configured time covers the pause, the focus move and this rest; filling, zooming, pops
    // and removal come on top. With a time of 5, ShowPath rests for 5 - 1 - 1 = 3 seconds and
    // ShowPathReverse for 5 - 0.1 - 0.5 = 4.4.
    const float rest = PathTime() - display.pause - display.focusTime;
    // The order matters: the zoom reads the marks that the fill has laid out, and the pops start
    // only when the camera has arrived.
    chain.Then(display.fill)
        .Then(LockPathInput)
        .Then(display.zoom)
        .Then(UnlockPathInput)
        .Then(display.show)
        .Then([pause = display.pause] { return engine::Waits::Seconds(pause); })
        .Then(LockPathInput)
        .Then(display.focus)
        .Then(UnlockPathInput)
        .Then([rest] { return engine::Waits::Seconds(rest); })
        .Then(Guarded([](MapPathComponent& self) { return self.ClearPath(); }));
}

// Picks the camera's last target: the story object if it still exists, else the opened path cell
// closest to the path's end, else the player.
engine::Promise<void> MapPathComponent::ReturnCamera(const engine::Handle<MapObject>& mapObjectStory, float time)
{
    IsoViewPort* viewPort = IsDisposed ? nullptr : ActiveViewPort();
    if (viewPort == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (MapObject* story = mapObjectStory.Get()) {
        return viewPort->MoveTo(story, time, PATH_CAMERA_SIZE, {});
    }
    // Reversed in place so that the search begins at the far end. For cells A, B, C, D with only A
    // and B opened it finds B. The order is not restored, as the next fill replaces the list.
    std::reverse(_marksPath.begin(), _marksPath.end());
    if (const auto* clouds = Map->GetMapComponent<MapCloudsComponent>()) {
        const auto open = std::find_if(
            _marksPath.begin(), _marksPath.end(), [clouds](IsoCell cell) { return clouds->IsPointOpened(cell); });
        if (open != _marksPath.end()) {
            return viewPort->MoveTo(*open, time, PATH_CAMERA_SIZE);
        }
    }
    return viewPort->MoveTo(Map->Player.Get(), time, PATH_CAMERA_SIZE, {});
}

IsoViewPort* MapPathComponent::ActiveViewPort() const
{
    // Asked again by each camera step, since the map or its camera may go while the chain waits. A
    // null makes the step resolve without a move.
    if (Map == nullptr || Map->Disposed) {
        return nullptr;
    }
    IsoViewPort* viewPort = Map->ViewPort.Get();
    return viewPort != nullptr && viewPort->Camera() != nullptr ? viewPort : nullptr;
}

engine::Promise<void> MapPathComponent::FillPath(Path path, IsoCell lastPoint, int step)
{
    _marksPath = std::move(path);
    if (_marksPath.empty()) {
        return engine::Promise<void>::Rejected(PathError("an empty guide path"));
    }
    // A step of 1, 0 or less marks each cell, which also keeps the modulo below from dividing by
    // zero.
    const std::size_t every = step < 2 ? 1 : static_cast<std::size_t>(step);
    const IsoCell last = _marksPath.back();
    Path marks;
    // Stops at the first cell equal to the last one, leaving that end to the arrow. Ten different
    // cells with a step of 3 get marks at indexes 2, 5 and 8.
    for (std::size_t i = 0; i < _marksPath.size() && _marksPath[i] != last; ++i) {
        if ((i + 1) % every == 0) {
            marks.push_back(_marksPath[i]);
        }
    }
    return LayOut(marks, lastPoint, false);
}

engine::Promise<void> MapPathComponent::FillPathReverse(Path path, IsoCell lastPoint, int step)
{
    _marksPath = std::move(path);
    if (_marksPath.empty()) {
        return engine::Promise<void>::Rejected(PathError("an empty guide path"));
    }
    Path marks;
    int counter = 0;
    // Counts back from the cell before the last, so ten cells with a step of 3 get marks at
    // indexes 6, 3 and 0. The index is signed because a path of one cell starts at -1 and lays no
    // marks.
    for (auto i = static_cast<std::ptrdiff_t>(_marksPath.size()) - 2; i >= 0; --i) {
        ++counter;
        if (step <= 1 || counter >= step) {
            marks.push_back(_marksPath[static_cast<std::size_t>(i)]);
            counter = 0;
        }
    }
    return LayOut(marks, lastPoint, true);
}

engine::Promise<void> MapPathComponent::LayOut(const Path& marks, IsoCell lastPoint, bool arrowFirst)
{
    // The creations run in sequence, so _marks fills in the order of `marks`, which is the order
    // the show and clear steps later follow.
    std::vector<Step> creations;
    const Step arrow = Guarded([lastPoint](MapPathComponent& self) { return self.CreateArrow(lastPoint); });
    if (arrowFirst) {
        creations.push_back(arrow);
    }
    for (IsoCell cell : marks) {
        creations.push_back(Guarded([cell](MapPathComponent& self) { return self.CreateMark(cell); }));
    }
    if (!arrowFirst) {
        creations.push_back(arrow);
    }
    return engine::Promise<void>::Sequence(creations);
}

engine::Promise<void> MapPathComponent::ShowPath()
{
    std::vector<Step> pops;
    for (const auto& mark : _marks) {
        // A handle is captured, so a mark destroyed before its turn arrives as null and ShowAnim
        // skips it.
        pops.push_back(Guarded([mark](MapPathComponent& self) { return self.ShowAnim(mark.Get()); }));
    }
    pops.push_back(Guarded([](MapPathComponent& self) { return self.ShowAnim(self._arrow.Get()); }));
    return engine::Promise<void>::Sequence(pops);
}

engine::Promise<void> MapPathComponent::ShowPathReverse()
{
    std::vector<Step> pops{Guarded([](MapPathComponent& self) { return self.ShowAnim(self._arrow.Get()); })};
    for (const auto& mark : _marks) {
        pops.push_back(Guarded([mark](MapPathComponent& self) { return self.ShowAnim(mark.Get()); }));
    }
    return engine::Promise<void>::Sequence(pops);
}

engine::Promise<void> MapPathComponent::ZoomToAll()
{
    IsoViewPort* viewPort = ActiveViewPort();
    // Only marks count: a path too short to have one leaves the camera where it is.
    if (_marks.empty() || viewPort == nullptr || !Map->TileMatrix) {
        return engine::Promise<void>::Resolved();
    }
    Path cells;
    for (const auto& mark : _marks) {
        if (mark) {
            // The cell is worked out from the mark's world position, because _marks stores no
            // cells; the arrow's cell is not added.
            cells.push_back(Map->TileMatrix->WorldToCell(mark->GetTransform().Position()));
        }
    }
    return viewPort->ZoomAndMoveToAllPoints(cells, PATH_FRAME_TIME);
}

engine::Promise<void> MapPathComponent::ZoomToPoint(IsoCell point)
{
    IsoViewPort* viewPort = ActiveViewPort();
    // Size 0 keeps the camera's zoom.
    return viewPort != nullptr ? viewPort->MoveTo(point, PATH_FRAME_TIME, 0.0f) : engine::Promise<void>::Resolved();
}

engine::Promise<void> MapPathComponent::ClearPath()
{
    if (IsDisposed) {
        return engine::Promise<void>::Resolved();
    }
    std::vector<Step> removals;
    for (const auto& mark : _marks) {
        removals.push_back(Guarded([mark](MapPathComponent& self) {
            // A mark goes to the pool only when its hiding has ended. The inner step is guarded
            // anew, as the component may go during that wait.
            return self.HideAnim(mark.Get()).Then(self.Guarded([mark](MapPathComponent& owner) {
                owner.RemoveMark(mark.Get());
                return engine::Promise<void>::Resolved();
            }));
        }));
    }
    removals.push_back(Guarded([](MapPathComponent& self) {
        return self.HideAnim(self._arrow.Get()).Then(self.Guarded([](MapPathComponent& owner) {
            owner.RemoveArrow();
            // Emptied only at the very end: HideAnim takes its speed from the number of marks, and
            // a clear that stops halfway leaves the list for ForceClearPath.
            owner._marks.clear();
            return engine::Promise<void>::Resolved();
        }));
    }));
    return engine::Promise<void>::Sequence(removals);
}

void MapPathComponent::ForceClearPath()
{
    // Works in one go and not in steps, so the next display has nothing left to wait for.
    if (IsDisposed) {
        return;
    }
    for (const auto& mark : _marks) {
        if (mark) {
            mark->SetActive(false);
            RemoveMark(mark.Get());
        }
    }
    _marks.clear();
    if (_arrow) {
        _arrow->SetActive(false);
        RemoveArrow();
    }
}

engine::Promise<void> MapPathComponent::CreateMark(IsoCell position)
{
    // Pooled objects may have been destroyed in the meantime, so dead handles are dropped until a
    // live one or an empty pool is reached.
    while (!_marksPull.empty() && !_marksPull.front()) {
        _marksPull.pop_front();
    }
    if (!_marksPull.empty()) {
        const engine::Handle<engine::GameObject> mark = _marksPull.front();
        _marksPull.pop_front();
        // A reused mark still has the scale and inactive state of its removal; ShowAnim switches
        // it on when its turn comes.
        mark->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        _marks.push_back(mark);
        SetObjectPosition(*mark, position);
        return engine::Promise<void>::Resolved();
    }
    MapPathComponent* self = this;
    // The raw `self` relies on Instantiate, which throws once the component has gone, so this
    // continuation is then skipped.
    return Instantiate(MARK).Then([self, position](const engine::Handle<engine::GameObject>& mark) {
        self->_marks.push_back(mark);
        self->SetObjectPosition(*mark, position);
    });
}

engine::Promise<void> MapPathComponent::CreateArrow(IsoCell position)
{
    if (_arrowPull) {
        _arrow = _arrowPull;
        // Emptied on reuse, so that the arrow never counts as shown and pooled at once.
        _arrowPull = {};
        SetObjectPosition(*_arrow, position);
        return engine::Promise<void>::Resolved();
    }
    MapPathComponent* self = this;
    return Instantiate(ARROW).Then([self, position](const engine::Handle<engine::GameObject>& arrow) {
        self->_arrow = arrow;
        self->SetObjectPosition(*arrow, position);
    });
}

engine::Promise<engine::Handle<engine::GameObject>> MapPathComponent::Instantiate(const char* path)
{
    return Map->AssetManagerLocal.Create(path).Then(
        [alive = _alive.Token(), self = this, path](engine::Handle<engine::GameObject> made) {
            if (alive.expired()) {
                // The art can arrive after the component has gone. No list would hold the object
                // then, so it is destroyed before the throw.
                engine::Object::Destroy(made.Get());
                throw std::runtime_error("the guide path is gone");
            }
            // Without its art the trail still shows, drawn as shapes.
            if (!made && self->Map->TileMatrix) {
                const IsoGrid& grid = self->Map->TileMatrix->Grid();
                made = std::string_view(path) == MARK ? &MapPlaceholders::CreateGuideMark(grid) : &MapPlaceholders::CreateGuideArrow(grid);
            }
            if (!made) {
                throw std::runtime_error(std::string("no template ") + path);
            }
            // Stays inactive until ShowAnim, so the trail is laid out unseen while the camera
            // moves over it.
            made->SetActive(false);
            made->AddComponent<engine::SortingGroup>().SetSortingOrder(SORTING_ORDER);
            return made;
        });
}

void MapPathComponent::SetObjectPosition(engine::GameObject& object, IsoCell position)
{
    object.SetParent(Map->ObjectsContainer.Get(), false);
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Without a tile matrix no cell centre can be found, and the object remains at its container's
    // origin.
    if (Map->TileMatrix) {
        object.GetTransform().SetPosition(Map->TileMatrix->GetCellCenterWorld(position));
    }
}

void MapPathComponent::RemoveMark(engine::GameObject* mark)
{
    if (mark == nullptr) {
        return;
    }
    mark->SetParent(nullptr);
    // A clear cut short is finished by the forced one, which meets the marks
    // already pooled again: one object must not stand twice in the pool.
    const engine::Handle<engine::GameObject> pooled(mark);
    if (std::find(_marksPull.begin(), _marksPull.end(), pooled) == _marksPull.end()) {
        _marksPull.push_back(pooled);
    }
}

void MapPathComponent::RemoveArrow()
{
    if (!_arrow) {
        return;
    }
    _arrow->SetParent(nullptr);
    _arrowPull = _arrow;
    _arrow = {};
}

engine::Promise<void> MapPathComponent::ShowAnim(engine::GameObject* object)
{
    if (object == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    object->SetActive(true);
    object->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    // Grows past full size and settles back, each half taking the full duration: 10 marks give
    // 0.0402 seconds a half, about 0.08 in all.
    return PlayScale(*object, PATH_POP_PEAK, 1.0f, PopDuration(_marks.size(), 0.001f));
}

engine::Promise<void> MapPathComponent::HideAnim(engine::GameObject* object)
{
    if (IsDisposed || object == nullptr) {
        // Unlike in ShowAnim, a missing object is an error here. The rejection stops ClearPath,
        // and StartDisplay then finishes with ForceClearPath.
        return engine::Promise<void>::Rejected(PathError("a guide mark is gone"));
    }
    const engine::Handle<engine::GameObject> target(object);
    return PlayScale(*object, PATH_POP_PEAK, 0.0f, PopDuration(_marks.size(), 0.01f)).Then([target] {
        if (target) {
            target->SetActive(false);
        }
    });
}

engine::Promise<void> MapPathComponent::PlayScale(engine::GameObject& object, float peak, float end, float duration)
{
    // All marks and the arrow share one sequence, so a new pop ends the one before; callers
    // therefore play them in turn.
    KillTween();
    const engine::Handle<engine::GameObject> target(&object);
    _sequence = engine::Sequence::Create()
                    .Append(PathScaleTween(target, peak, duration))
                    .Append(PathScaleTween(target, end, duration))
                    .SetLink(object.LifeToken());
    // Ended, killed or dropped with its object: a linked sequence that goes
    // with its object calls nothing, so the end is watched instead.
    const engine::Sequence running = _sequence;
    // The captured copy goes on watching this pop after _sequence has been handed to the next one.
    return engine::Waits::Until([running] { return !running.IsActive(); });
}

void MapPathComponent::KillTween()
{
    _sequence.Kill();
    _sequence = {};
}

void MapPathComponent::Destroy()
{
    // Stopped before the base releases the component; steps that come due later are turned away by
    // the IsDisposed and token checks.
    KillTween();
    MapAbstractComponent::Destroy();
}
