#pragma once
// Shows the player the way to a cell: a trail of marks laid on a path and an
// arrow over the goal, popped in one after another while the camera frames
// them under an input lock, then taken away. One display runs at a time: a new
// one cancels the running one and starts once that one has ended. Marks and
// the arrow are pooled, never destroyed.

#include "Map/Components/MapAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class EveryThenPromise;
class IsoViewPort;
class MapObject;

namespace engine {
class GameObject;
}

class MapPathComponent : public MapAbstractComponent {
public:
    static constexpr std::string_view LOCK_KEY = "MapPathComponent";
    static constexpr const char* MARK = "Entities/mark_story";
    static constexpr const char* ARROW = "Entities/here_arrow";
    // Above the map's objects.
    static constexpr int SORTING_ORDER = 101;

    using Path = std::vector<IsoCell>;

    // --- Displays; each settles once its display has ended, cut short or not.
    // The trail from the start of the path, then the arrow.
    engine::Promise<void> ShowPath(Path path, IsoCell lastPoint);
    // The arrow first, then the trail back from the goal; then a tap on the
    // story object (when given) and the camera on it.
    engine::Promise<void> ShowPathReverse(Path path, IsoCell lastPoint, MapObject* mapObjectStory);
    // The arrow alone.
    engine::Promise<void> ShowPoint(IsoCell lastPoint);

    // --- The displays' building blocks
    engine::Promise<void> FillPath(Path path, IsoCell lastPoint, int step);
    engine::Promise<void> FillPathReverse(Path path, IsoCell lastPoint, int step);
    engine::Promise<void> FillPoint(IsoCell lastPoint) { return CreateArrow(lastPoint); }
    // Pop in the laid objects one after another: the marks, then the arrow.
    engine::Promise<void> ShowPath();
    // The arrow, then the marks.
    engine::Promise<void> ShowPathReverse();
    engine::Promise<void> ZoomToAll();
    engine::Promise<void> ZoomToPoint(IsoCell point);
    engine::Promise<void> ClearPath();
    void ForceClearPath();
    engine::Promise<void> CreateMark(IsoCell position);
    engine::Promise<void> CreateArrow(IsoCell position);
    void RemoveMark(engine::GameObject* mark);
    void RemoveArrow();
    engine::Promise<void> ShowAnim(engine::GameObject* object);
    engine::Promise<void> HideAnim(engine::GameObject* object);
    void KillTween();
    void SetObjectPosition(engine::GameObject& object, IsoCell position);
    void Destroy() override;

    const std::vector<engine::Handle<engine::GameObject>>& Marks() const { return _marks; }
    const std::deque<engine::Handle<engine::GameObject>>& MarksPull() const { return _marksPull; }
    engine::GameObject* Arrow() const { return _arrow.Get(); }
    engine::GameObject* ArrowPull() const { return _arrowPull.Get(); }
    const Path& MarksPath() const { return _marksPath; }

    // Pending while a display runs.
    std::optional<engine::Promise<void>> ShowPlayerPathToPointPromise;

private:
    using Step = std::function<engine::Promise<void>()>;

    // What tells the three displays apart.
    struct Display {
        Step fill;
        Step zoom;
        Step show;
        float pause;
        Step focus;
        float focusTime;
    };

    engine::Promise<void> StartDisplay(const Step& again, const Display& display);
    void AddSteps(EveryThenPromise& chain, const Display& display);
    // Back from the trail: to the story object, else to the first open cell
    // from the goal back, else to the player.
    engine::Promise<void> ReturnCamera(const engine::Handle<MapObject>& mapObjectStory, float time);
    // The map's camera mover while the map lives and has a camera.
    IsoViewPort* ActiveViewPort() const;
    // The cells one after another, each placed before the next is asked for.
    engine::Promise<void> LayOut(const Path& marks, IsoCell lastPoint, bool arrowFirst);
    engine::Promise<engine::Handle<engine::GameObject>> Instantiate(const char* path);
    engine::Promise<void> PlayScale(engine::GameObject& object, float peak, float end, float duration);
    // The action on this component, or a rejection once it has gone.
    template <typename F>
    Step Guarded(F action);

    std::vector<engine::Handle<engine::GameObject>> _marks;
    std::deque<engine::Handle<engine::GameObject>> _marksPull;
    Path _marksPath;
    engine::Handle<engine::GameObject> _arrow;
    engine::Handle<engine::GameObject> _arrowPull;
    engine::Sequence _sequence;
    engine::Promise<void> _disposePathToPoint;
    // Loads, tweens and waits may end after the component has gone.
    AliveGuard _alive;
};
