#pragma once
// Runs one NPC behaviour script on a character's command queue: it plays the
// script's steps one after another along their weighted links, stops and
// resumes (a resumed step plays again from its start), ends, and tells, when
// another script is asked for while one runs, which of the two goes on. Its
// promise resolves when the script ends (and the employer disposes itself)
// and is rejected when the employer is disposed first.

#include "Network/Sockets/AliveGuard.h"
#include "Static/Story/NpcScripts/NPCScript.h"

#include "engine/core/Promise.h"

#include <memory>

class BaseCommandController;

class ScriptEmployerBase {
public:
    // Outcomes of CompareWith.
    static constexpr int NONE_CMD = 0;
    static constexpr int END_NEW_CMD = 1;
    static constexpr int PLAY_NEW_CMD = 2;
    static constexpr int WAIT_OLD_CMD = 3;
    static constexpr int WAIT_NEW_CMD = 4;
    // Statuses of UpdateByStatus.
    static constexpr int NONE = 0;
    static constexpr int PLAY = 1;
    static constexpr int STOP = 2;
    static constexpr int END = 3;

    // The kind of employer for the script's type.
    static std::shared_ptr<ScriptEmployerBase> Of(
        std::shared_ptr<NPCScript> script, std::shared_ptr<BaseCommandController> commandController);

    ScriptEmployerBase(std::shared_ptr<NPCScript> script, std::shared_ptr<BaseCommandController> commandController);
    virtual ~ScriptEmployerBase() = default;
    ScriptEmployerBase(const ScriptEmployerBase&) = delete;
    ScriptEmployerBase& operator=(const ScriptEmployerBase&) = delete;

    int LastStatus = NONE;
    std::shared_ptr<NPCScript> Script;
    std::shared_ptr<BaseCommandController> CommandController;
    engine::Promise<void> Promise;

    bool IsDisposed() const { return *_disposed; }
    // How this employer meets the one that drives the character now (or none).
    virtual int CompareWith(const ScriptEmployerBase* oldEmployer) const;
    // Whether an employer of this kind must not start now.
    virtual bool NeedEnd() const { return IsDisposed(); }
    // PLAY, STOP or END; a repeated status, NONE and a disposed employer are ignored.
    virtual void UpdateByStatus(int status);
    // The step being played or played last; null before the first.
    const ScriptCommand* LastCommand() const { return _lastCommand; }
    void Dispose();

protected:
    // The common rules first; -1 when the kinds decide.
    int CompareCommon(const ScriptEmployerBase* oldEmployer) const;
    virtual void Play();
    // Cancels the queue only when its head is this script's step.
    void Pause();
    // The next step on an emptied queue; the script completes without one.
    void RunNext();
    virtual void Complete();
    virtual void End();
    static bool IsCutScene();
    static bool IsEditor();

private:
    // One step of RunNext; false when none was started.
    bool StartNextStep();
    void PlayLastCommand();
    // Goes on with the steps next frame, at most once at a time.
    void ContinueNextFrame();

    const ScriptCommand* _lastCommand = nullptr;
    // Set while RunNext walks the script, so that a step ending at once does
    // not start the next one inside itself but hands it back to the walk.
    bool _isRunningSteps = false;
    bool _stepEnded = false;
    // Whether the steps go on next frame, and which call of ContinueNextFrame may do it.
    bool _continuationPending = false;
    unsigned _continuation = 0;
    std::shared_ptr<bool> _disposed = std::make_shared<bool>(false);
    AliveGuard _alive;
};
