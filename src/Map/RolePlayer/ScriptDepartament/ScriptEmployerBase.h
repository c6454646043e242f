#pragma once
// Runs one behaviour script on a character's command queue and tells, when
// another script is asked for while one runs, which of the two goes on. Its
// promise resolves when the script ends (and the employer disposes itself) and
// is rejected when the employer is disposed first. Playing the script's steps
// comes with the role-play scripts; until then a played script waits to be ended.

#include "engine/core/Promise.h"

#include <memory>

class BaseCommandController;
class NPCScript;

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
    void Dispose();

protected:
    // The common rules first; -1 when the kinds decide.
    int CompareCommon(const ScriptEmployerBase* oldEmployer) const;
    virtual void Play() {}
    virtual void Pause() {}
    virtual void End();
    static bool IsCutScene();
    static bool IsEditor();

private:
    std::shared_ptr<bool> _disposed = std::make_shared<bool>(false);
};
