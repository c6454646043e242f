/*
 * Gives the steps one shared check to make before their work.
 */
#include "Tutors/Expansion/ExpansionTutorStep.h"

#include "Map/MapHome.h"
#include "Tutors/Expansion/ExpansionTutor.h"

#include <stdexcept>

ExpansionTutorStep::ExpansionTutorStep(ExpansionTutor& tutor) : ComplexTutorStep(tutor), _tutor(tutor) {}

std::optional<engine::Promise<void>> ExpansionTutorStep::Guard()
{
    const MapHome* home = ExpansionTutor::Home();
    // Tested first because HaveExpansionsToBuy is also false without a home map, which would make
    // the step count as done instead of failed.
    if (home == nullptr || !home->IsHome()) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("not on the own farm")));
    }
    if (!ExpansionTutor::HaveExpansionsToBuy()) {
        return engine::Promise<void>::Resolved();
    }
    return std::nullopt;
}
