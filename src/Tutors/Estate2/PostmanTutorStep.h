#pragma once
// What the second-estate introduction's steps share: their tutor, a guard
// for their continuations, and the lines they speak.

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"

#include <functional>
#include <memory>

class DialogueBuilder;
class PostmanTutor;

class PostmanTutorStep : public ComplexTutorStep {
public:
    // The dialogue portraits of the introduction.
    static constexpr const char* POSTMAN_ICON = "postman_joy";
    static constexpr const char* POSTMAN_NAME = "estate_postman_name";
    static constexpr const char* GIRL_ICON = "girl_happy";
    static constexpr const char* GIRL_NAME = "girl";
    static constexpr float CAMERA_TIME = 1.0f;

    explicit PostmanTutorStep(PostmanTutor& tutor);

    PostmanTutor& Tutor() const { return _tutor; }

protected:
    // Resolved when the line has closed; the builder lives until then.
    static engine::Promise<void> Speak(const std::shared_ptr<DialogueBuilder>& line);
    // Rejected with the reason; the tutorial then ends unsaved.
    static engine::Promise<void> Refuse(const char* reason);
    // Runs `next` only while this step lives; else the chain stops.
    std::function<engine::Promise<void>()> WhileAlive(std::function<engine::Promise<void>()> next) const;

    AliveGuard _alive;

private:
    PostmanTutor& _tutor;
};
