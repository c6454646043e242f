/*
 * Drives a tutorial as one promise chain: prepare the game state, take the cut scene, wait for
 * windows to close, init, run the steps, finish. The step counter lives in the user settings, so a
 * later start resumes from it. Each link checks an alive token and the disposed flag before
 * touching the tutorial, because a map change can end it between links. Both success and rejection
 * lead to Dispose, which cleans up the steps and takes the tutorial off the controller. Helpers at
 * the end place temporary characters on the current map for subclasses.
 */
#include "Tutors/StepsTutor/ComplexTutor.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectNPCClotheComponent.h"
#include "Map/Components/MapObjectPersBuilderComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"
#include "Tutors/TutorController.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Components/UserMapObjectPersBuilderComponent.h"
#include "User/Map/UserMapObject.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <limits>

namespace {

constexpr int STAGED_PERS_SPEED = 20;
constexpr const char* STAGED_PERS_IDLE = "stay_1";
constexpr int STAGED_PERS_PATH_TO_PORTAL = 5;

void LogComplexTutor(const std::string& what, const ComplexTutor& tutor)
{
    engine::Log::Write(engine::LogLevel::Info, what + tutor.ToString());
}

// The chain stops here: the tutorial was disposed (or is gone) meanwhile.
engine::Promise<void> ComplexTutorStopped() { return engine::Promise<void>::Rejected(); }

} // namespace

ComplexTutor::ComplexTutor() = default;

ComplexTutor::~ComplexTutor() { _mapChange.Dispose(); }

void ComplexTutor::Start()
{
    LogComplexTutor("Start tutor: ", *this);
    // Steps are built before the check for a finished tutorial, so even then Dispose has them to
    // clean up, though none has run.
    _steps = StepsFactory();
    if (IsTutorOver()) {
        Dispose(false);
        return;
    }
    if (Game::MapLoader != nullptr) {
        // The guard's wrapper ties the callback to this object's life; the subscription itself is
        // dropped in Dispose and in the destructor.
        _mapChange = Game::MapLoader->MapChangeEvent.Subscribe(_alive.Wrap([this](const UserMap*) { Dispose(false); }));
    }
    const std::weak_ptr<const bool> token = _alive.Token();
    // The token has to be tested first: once it has expired, `this` is gone and reading _disposed
    // would touch freed memory.
    const auto live = [this, token] { return !token.expired() && !_disposed; };
    engine::Promise<void>::Resolved()
        .Then([this, live] {
            if (!live()) {
                return ComplexTutorStopped();
            }
            SetStateWithoutTutor();
            return TakeCutscene();
        })
        .Then([this, live] { return live() ? WaitForAvailable() : ComplexTutorStopped(); })
        .Then([this, live] {
            if (!live()) {
                return ComplexTutorStopped();
            }
            LogComplexTutor("Init tutor: ", *this);
            return Init();
        })
        .Then([this, live] { return live() ? RunSteps() : ComplexTutorStopped(); })
        .Then([this, live] {
            if (!live()) {
                return ComplexTutorStopped();
            }
            OnTutorEnd();
            return engine::Promise<void>::Resolved();
        })
        .Finally([this, token] {
            if (!token.expired()) {
                Dispose(false);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> ComplexTutor::TakeCutscene()
{
    if (!NeedCutscene()) {
        return engine::Promise<void>::Resolved();
    }
    // Kept as a member so that Dispose can resolve it if the tutorial ends while it is still
    // pending.
    _endCutscene = engine::Promise<void>();
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return map->AddMapComponent<MapDeferredsComponent>().WaitCutSceneEndAndRun(TutorKey(), *_endCutscene, true);
}

engine::Promise<void> ComplexTutor::DefaultWaitForAvailable()
{
    // Without a controller there is no queue to drain, but the delay and the wait for open windows
    // still apply. The windows controller is looked up only after the delay, so it is the one
    // current at that moment.
    const engine::Promise<void> queue = Game::ServerWindowsController != nullptr
        ? Game::ServerWindowsController->QueueDeferred()
        : engine::Promise<void>::Resolved();
    return queue.Then([] { return Utils::Wait(WAIT_AFTER_SERVER_WINDOWS); }).Then([] {
        WindowsController* windows = Game::Windows();
        return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
    });
}

engine::Promise<void> ComplexTutor::RunSteps()
{
    const std::weak_ptr<const bool> token = _alive.Token();
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    // Links run strictly in order, and a rejected step makes the remaining links pass the
    // rejection on without running. With 3 steps and a stored counter of 1, step 0 is disposed
    // unrun, then steps 1 and 2 run and store 2 and 3, at which point IsTutorOver holds.
    for (int id = 0; id < StepsCount(); ++id) {
        chain = chain.Then([this, token, id] { return !token.expired() && !_disposed ? RunStep(id) : ComplexTutorStopped(); });
    }
    return chain;
}

engine::Promise<void> ComplexTutor::RunStep(int id)
{
    // An absent step counts as passed but leaves the counter alone. If step 1 of 3 is null, the
    // counter stays 1 until step 2 ends and stores 3.
    if (id >= StepsCount() || id >= static_cast<int>(_steps.size()) || _steps[id] == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The counter is read again for each step, so a value raised meanwhile also skips the steps
    // below it.
    if (id < CurrentStep()) {
        _steps[id]->DisposeOnce();
        return engine::Promise<void>::Resolved();
    }
    const std::weak_ptr<const bool> token = _alive.Token();
    return _steps[id]->Run().Then([this, token, id] {
        // A step that settles after a map change or a reload saves nothing.
        if (token.expired() || _disposed) {
            return ComplexTutorStopped();
        }
        // The step's leftovers are removed before the counter moves on, so the next step starts
        // without them.
        _steps[id]->DisposeOnce();
        SetCurrentStep(id + 1);
        return engine::Promise<void>::Resolved();
    });
}

// Can be entered repeatedly: steps guard themselves through DisposeOnce, and the cut scene promise
// is resolved only while pending.
void ComplexTutor::Dispose(bool /*needSave*/)
{
    LogComplexTutor("Dispose tutor: ", *this);
    // Set before anything is torn down, so a step that settles during the cleanup finds the
    // tutorial disposed and does not advance the counter.
    _disposed = true;
    _mapChange.Dispose();
    for (const std::unique_ptr<ComplexTutorStep>& step : _steps) {
        if (step != nullptr) {
            step->DisposeOnce();
        }
    }
    // Copied to a local because the call to the controller may destroy this object, after which no
    // member can be read. The copy shares its state with the member, so resolving it reaches
    // whoever waits on the original.
    std::optional<engine::Promise<void>> endCutscene = _endCutscene;
    // The controller may drop its last hold of this tutorial here.
    if (TutorController* controller = Game::Tutor()) {
        controller->DisposeTutor(this);
    }
    if (endCutscene.has_value() && endCutscene->IsPending()) {
        endCutscene->Resolve();
    }
}

int ComplexTutor::CurrentStep() const
{
    // With no user or settings the counter reads 0, so the tutorial counts as not yet begun.
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    return settings != nullptr ? settings->Get<int>(TutorKey()) : 0;
}

void ComplexTutor::SetCurrentStep(int step)
{
    // Without settings the step is silently not stored.
    if (UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr) {
        settings->Set(TutorKey(), step, true);
    }
}

MapObjectPersComponent* ComplexTutor::CreatePers(const std::string& sex, IsoCell position, bool isRotated)
{
    // Capturing `sex` by reference is fine because the callback is run before CreateStagedPers
    // returns. Storing the callback for later would leave the reference dangling.
    return CreateStagedPers(Entity::GetFake("estate_tutor_" + sex), position, isRotated, [&sex](MapObject& pers) {
        pers.AddMapComponent<MapObjectNPCClotheComponent>().Sex = sex;
        auto& builder = pers.AddMapComponent<MapObjectPersBuilderComponent>();
        if (const UserCharacter* player = Game::User != nullptr ? Game::User->Character.get() : nullptr) {
            // When the player has no pack for this sex, the builder is left without one being set
            // here.
            if (auto pack = player->Packs.find(sex); pack != player->Packs.end()) {
                builder.SetClothesPack(pack->second);
            }
        }
    });
}

// The order matters: the object joins the map, gets its components, is dressed, and only then
// receives the model. The returned pointer does not keep the character alive, and the tutorial
// keeps no list of those it has staged, so Dispose does not remove them.
MapObjectPersComponent* ComplexTutor::CreateStagedPers(std::shared_ptr<Entity> entity, IsoCell position, bool isRotated,
    const std::function<void(MapObject&)>& dress)
{
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return nullptr;
    }
    MapObject& pers = map->CreateIsoObject<MapObject>({1, 1});
    pers.SetIsRepresentInMatrix(false);
    map->AddChild(pers);
    // Never entered in the player map's objects: staged characters share this one id.
    auto model = std::make_shared<UserMapObject>(std::numeric_limits<std::int32_t>::max(), std::move(entity), &map->UserMap());
    // Staged characters cross the farm's roads and sand, and run no faster than they walk.
    model->AddUserMapComponent<UserMapObjectPersBuilderComponent>()
        .SetSpeed(STAGED_PERS_SPEED)
        .SetRunSpeed(STAGED_PERS_SPEED)
        .SetSpeed({TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand, TileBaseType::TeleportGround})
        .SetIdleAnim(STAGED_PERS_IDLE);
    auto& character = pers.AddMapComponent<MapObjectPersComponent>();
    character.PathLengthToPortal = STAGED_PERS_PATH_TO_PORTAL;
    if (dress) {
        dress(pers);
    }
    // Rotation belongs to the model and is set before the model is applied, so the first update
    // already sees it.
    model->IsRotated = isRotated;
    pers.UpdateByUserMapObject(model, false, true);
    pers.SetPosition(position);
    return &character;
}
