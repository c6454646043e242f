#pragma once
// One step of a step-sequence tutorial: one asynchronous Run, a Dispose that
// removes what the step made (called once, whether the step ran or was
// skipped), the letterbox of a cut scene and pointing hands that the step keeps
// by target until it removes them.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <map>

class AliveGuard;
class ComplexTutor;
class MapObject;
class TutorHand;

namespace engine {
class Transform;
} // namespace engine

class ComplexTutorStep {
public:
    explicit ComplexTutorStep(ComplexTutor& tutor) : Tutor(tutor) {}
    virtual ~ComplexTutorStep() = default;
    ComplexTutorStep(const ComplexTutorStep&) = delete;
    ComplexTutorStep& operator=(const ComplexTutorStep&) = delete;

    // The step's whole work, resolved when it is done.
    virtual engine::Promise<void> Run() = 0;
    void DisposeOnce();
    bool IsDisposed() const { return _disposed; }

    engine::Promise<void> StartCutscene();
    engine::Promise<void> EndCutscene();
    // A second hand over the same target replaces the first.
    void AddTutorHandTo(MapObject* mapObject);
    void RemoveTutorHandFrom(MapObject* mapObject);
    void AddTutorHandToUI(engine::Transform* uiTransform);
    void RemoveTutorHandFromUI(engine::Transform* uiTransform);
    int HandsCount() const { return static_cast<int>(_tutorHands.size() + _tutorHandsUI.size()); }

    ComplexTutor& Tutor;

protected:
    // A subclass removes what it made, then calls the base.
    virtual void Dispose() {}
    // A link of the step's chain that runs only while the step's guard lives;
    // once the step is gone the chain stops there, rejected with `reason`.
    static std::function<engine::Promise<void>()> WhileAlive(
        const AliveGuard& alive, std::function<engine::Promise<void>()> next, const char* reason = "tutorial step gone");

private:
    using HandPromise = engine::Promise<engine::Handle<TutorHand>>;
    static void AddHand(HandPromise created, HandPromise& slot);
    static void DestroyHand(const HandPromise& hand);

    bool _disposed = false;
    std::map<const MapObject*, HandPromise> _tutorHands;
    std::map<const engine::Transform*, HandPromise> _tutorHandsUI;
};
