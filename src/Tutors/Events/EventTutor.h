#pragma once
// The least form of an event's tutorial, until its event is built: a
// self-saving tutorial that ends during its construction, so the controller
// refuses it and nothing shows; its condition never holds.

#include "Tutors/AbstractTutor.h"

#include <string>
#include <utility>

class EventTutor : public AbstractTutor {
public:
    static bool NeedTutor() { return false; }

protected:
    // Ended, not disposed: nothing was started, entered or subscribed.
    explicit EventTutor(std::string key) : AbstractTutor(std::move(key)) { Disposed = true; }
};
