#pragma once
// Decides which tutorial runs. The tutorials are not built yet, so none starts
// by itself and there are none to close; an item search's tutorial is held
// until the next one replaces it.

#include "Tutors/AbstractTutor.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <memory>
#include <utility>

class TutorController {
public:
    virtual ~TutorController() = default;

    // The main tutorial runs, and the step it is at.
    virtual bool IsMainTutor() const { return false; }
    virtual int CurrentStep() const { return 0; }
    // The main tutorial is behind the player; with no tutorial running nobody is in it.
    virtual bool WasMainTutor() const { return !IsMainTutor(); }
    // Some tutorial runs now; only the main one exists yet.
    virtual bool HasAnyActiveTutor() const { return IsMainTutor(); }
    // Checks which tutorial should start.
    virtual void Check() {}
    // Starts the helicopter tutorial when the player is due for it.
    virtual void CheckHelicopterTutor() {}
    // The same check as Check, after a load.
    virtual void OnGameLoad() { Check(); }
    // Closes the running tutorials; resolved when they are gone.
    virtual engine::Promise<void> Dispose() { return engine::Promise<void>::Resolved(); }

    // Ends the running item-search tutorial and starts this one.
    virtual void RunSearchItemTutor(std::shared_ptr<AbstractTutor> tutor)
    {
        if (_searchItemTutor != nullptr) {
            _searchItemTutor->Dispose(false);
        }
        _searchItemTutor = std::move(tutor);
        if (_searchItemTutor != nullptr) {
            _searchItemTutor->Start();
        }
    }

    // Raised when the main tutorial has ended.
    engine::Event<> OnMainTutorEnd;

private:
    std::shared_ptr<AbstractTutor> _searchItemTutor;
};
