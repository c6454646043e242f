#pragma once
// Makes its map object a character: it gives the object a movement logic and
// a command queue from its model's character settings, walks it to cells and
// objects, and keeps it busy with scripts. Exactly one script employer drives
// the character at a time; when none does, the character picks one of its idle
// scripts at random, never one that another character runs now. Cut scenes
// pause idle scripts. Every live character of the game is listed in
// AllComponents, in creation order, so the map kinds can start them all after
// loading.

#include "Map/Components/MapObjectAbstractComponent.h"

#include "Core/TileBaseType.h"
#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class BaseCommandController;
class IsoMovableLogic;
class IsoObject;
class NPCScript;
class PlayerMoveLogic;
class ScriptEmployerBase;
class UserMapObjectAbstractPersComponent;

class MapObjectPersComponent : public MapObjectAbstractComponent {
public:
    static inline std::vector<MapObjectPersComponent*> AllComponents;
    static constexpr float CUT_SCENE_END_DELAY = 1.5f;
    static constexpr const char* NO_CONTROLLER = "[MapObjectPersComponent] The character has no command queue";
    static constexpr const char* NO_COMMAND = "[MapObjectPersComponent] An interaction drives the character";

    // Paths longer than this are walked fast; the largest value means never.
    std::int32_t PathLengthToPortal = std::numeric_limits<std::int32_t>::max();
    bool NeedAutoRunScriptsPlay = true;

    void Create() override;
    void UpdateByUserMapObject(const ::UserMapObject& userMapObject) override;
    void Destroy() override;

    ScriptEmployerBase* CurrentEmployer() const { return _currentEmployer.get(); }
    // Null before the owner's model has set the character up.
    BaseCommandController* CommandController() const { return _commandController.get(); }
    // The controller as script employers keep it.
    const std::shared_ptr<BaseCommandController>& SharedCommandController() const { return _commandController; }
    // The owner's model character settings, or null.
    virtual UserMapObjectAbstractPersComponent* UserComponent() const;
    // The owner's movement logic when it is a character's, else null.
    PlayerMoveLogic* MovableLogic() const;

    virtual void CreateMoveLogic();
    // A tap was released on a map cell; a plain character ignores it.
    virtual void OnTileClick(IsoCell /*position*/, TileBaseType /*type*/) {}
    virtual std::shared_ptr<BaseCommandController> CommandControllerFactory();
    // Settles when the walk ends: rejected with the walk's error ("NO_PATH"),
    // when the character has no command queue, and when an interaction drives
    // the character (no walk is queued then).
    virtual engine::Promise<void> MoveTo(IsoCell cell);
    virtual engine::Promise<void> MoveTo(const IsoObject& isoObject);

    // Settled when the script ends; rejected when its employer is disposed.
    engine::Promise<void> TryRunScript(std::shared_ptr<NPCScript> script);
    // Replaces, queues or ends employers by the new one's comparison with the current one.
    void TrySetNewEmployer(std::shared_ptr<ScriptEmployerBase> newEmployer);
    // Resumes a paused idle script, or starts one nobody else runs.
    void RunDefaultScript();
    void PauseScript();
    void ResumeCurrentScript();
    void EndScript();
    void EndScriptIfItAutorun();

protected:
    // Gives the owner a movement logic of the kind at its model's speeds; none without a model.
    template <typename Logic>
    void CreateMoveLogicOf()
    {
        CreateMoveLogicWith([](float speed, float runSpeed) -> std::unique_ptr<IsoMovableLogic> {
            return std::make_unique<Logic>(speed, runSpeed);
        });
    }

private:
    void CreateMoveLogicWith(const std::function<std::unique_ptr<IsoMovableLogic>(float, float)>& make);
    void SetNewEmployer(std::shared_ptr<ScriptEmployerBase> newEmployer);
    void DropDisposedEmployer();
    // Runs the action on this component when the promise resolves, if it still lives.
    template <typename F>
    void WhenResolved(const engine::Promise<void>& promise, F action) const;
    void AddListeners();
    void RemoveListeners();
    void OnCutSceneStarted();
    void OnCutSceneEnded();

    std::shared_ptr<ScriptEmployerBase> _currentEmployer;
    std::shared_ptr<BaseCommandController> _commandController;
    engine::Disposable _tileUpListener;
    engine::Disposable _cutSceneStartListener;
    engine::Disposable _cutSceneEndListener;
    AliveGuard _alive;
};
