#pragma once
// The base of the tutorials that run as numbered steps and resume where they
// stopped: the index of the next step is an integer setting under TutorKey,
// stored and sent after every finished step. A start skips the steps done
// before (disposing them unrun); a map change, a rejected step or the end
// disposes the tutorial, and nothing runs or saves after that.

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ITutor.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ComplexTutorStep;
class Entity;
class MapObject;
class MapObjectPersComponent;

class ComplexTutor : public ITutor {
public:
    ComplexTutor();
    ~ComplexTutor() override;
    ComplexTutor(const ComplexTutor&) = delete;
    ComplexTutor& operator=(const ComplexTutor&) = delete;

    void Start() final;
    // Safe to call again: the controller calls it once more while the tutorial is listed.
    void Dispose(bool needSave) override;
    void Dispose() { Dispose(false); }

    // The step counter's settings key, and the key of the tutorial's cut scene.
    virtual std::string TutorKey() const = 0;
    virtual int StepsCount() const = 0;
    // Each step made with this tutorial; index = step id.
    virtual std::vector<std::unique_ptr<ComplexTutorStep>> StepsFactory() = 0;
    virtual bool NeedCutscene() const { return true; }
    // Puts the game into the state the tutorial expects.
    virtual void SetStateWithoutTutor() {}
    // Prepares the scene (characters, objects).
    virtual engine::Promise<void> Init() = 0;
    // The server's window queue drained, then 0.5 s, then no window open.
    virtual engine::Promise<void> WaitForAvailable() { return DefaultWaitForAvailable(); }
    // That wait, for the feature tutorials that take it too.
    static engine::Promise<void> DefaultWaitForAvailable();
    virtual void OnTutorEnd() {}

    int CurrentStep() const;
    // Stored and sent at once.
    void SetCurrentStep(int step);
    bool IsTutorOver() const { return CurrentStep() >= StepsCount(); }
    bool IsDisposed() const { return _disposed; }
    bool HasEndCutscene() const { return _endCutscene.has_value(); }
    const std::vector<std::unique_ptr<ComplexTutorStep>>& Steps() const { return _steps; }

    // A temporary character of the sex ("guy" or "girl") on the current map,
    // dressed in the player's clothes for it; null without a map.
    MapObjectPersComponent* CreatePers(const std::string& sex, IsoCell position, bool isRotated = false);
    // A temporary 1 by 1 character of `entity`, kept out of the player map's
    // objects; `dress` adds the components it needs before its model is applied.
    MapObjectPersComponent* CreateStagedPers(std::shared_ptr<Entity> entity, IsoCell position, bool isRotated,
        const std::function<void(MapObject&)>& dress = {});

    static constexpr float WAIT_AFTER_SERVER_WINDOWS = 0.5f;

protected:
    std::vector<std::unique_ptr<ComplexTutorStep>> _steps;
    std::optional<engine::Promise<void>> _endCutscene;

private:
    engine::Promise<void> TakeCutscene();
    engine::Promise<void> RunSteps();
    engine::Promise<void> RunStep(int id);

    engine::Disposable _mapChange;
    bool _disposed = false;
    AliveGuard _alive;
};
