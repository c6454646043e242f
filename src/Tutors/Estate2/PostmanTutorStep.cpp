/*
 * Gives the introduction's steps their common promise helpers: speaking a line, rejecting with a
 * reason, and guarding a continuation.
 */
#include "Tutors/Estate2/PostmanTutorStep.h"

#include "Tutors/Estate2/PostmanTutor.h"
#include "Tutors/StepsTutor/DialogueBuilder.h"

#include <stdexcept>
#include <utility>

PostmanTutorStep::PostmanTutorStep(PostmanTutor& tutor) : ComplexTutorStep(tutor), _tutor(tutor) {}

engine::Promise<void> PostmanTutorStep::Speak(const std::shared_ptr<DialogueBuilder>& line)
{
    // The empty callback exists only to hold the shared builder until the promise settles.
    return line->Build().Finally([line] {});
}

engine::Promise<void> PostmanTutorStep::Refuse(const char* reason)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(reason)));
}

std::function<engine::Promise<void>()> PostmanTutorStep::WhileAlive(std::function<engine::Promise<void>()> next) const
{
    // The guard is this step's own, not the tutor's.
    return ComplexTutorStep::WhileAlive(_alive, std::move(next), "postman tutorial step gone");
}
