#include "Tutors/Events/Meta1Tutor_OBSOLETE.h"

#include "Utils/Utils.h"

#include "engine/core/Promise.h"

Meta1Tutor_OBSOLETE::Meta1Tutor_OBSOLETE() : AbstractTutor(KEY)
{
    Utils::NextFrame().Done(_alive.Wrap([this] { Dispose(false); }));
}
