#pragma once
// The introduction and the stage chapters of a meta event told in numbered
// stages. Once its building stands on the home farm, the camera flies to it,
// the character and the player talk, the event window opens with its lines
// and the paged help screen (step 1 is stored after those lines). Later, each
// time the event window reaches a stage not below the stored step, the
// stage's chapter plays and step stage + 1 is stored.

#include "Tutors/Events/MetaEventTutor.h"

#include <string>
#include <vector>

class AbstractWindow;
class MapObjectStoryOffer;

class MetaStageTutor : public MetaEventTutor {
public:
    static constexpr int START_FRAMES = 5;
    static constexpr float CAMERA_SECONDS = 0.3f;
    static constexpr float WINDOW_LOCK_SECONDS = 0.5f;

    // Registers, then plays the introduction on the home farm when its building is this event's.
    void Start() override;
    // The stage's chapter once: resolved at once for a stage below the step.
    engine::Promise<void> TutorWindow(int chapter);

    engine::Promise<void> TutorStart();
    engine::Promise<void> TutorWindow();
    engine::Promise<void> TutorWindowFirstOpened();
    engine::Promise<void> TutorWindowByTask(int chapter);

protected:
    using MetaEventTutor::MetaEventTutor;

    // The home farm's building when it is this event's; none elsewhere.
    virtual MapObjectStoryOffer* EventBuilding() const = 0;
    // Keeps the building found at the start, for the tutorials that hold it.
    virtual void KeepBuilding(MapObjectStoryOffer&) {}
    // Opens the event window with its controls hidden; none when it did not open.
    virtual AbstractWindow* OpenEventWindow() = 0;
    // Resolved when the paged help screen has closed.
    virtual engine::Promise<void> OpenHelpScreen() = 0;
    // What the window does once the help screen has closed.
    virtual engine::Promise<void> AfterHelpScreen() = 0;
    // Between the opening lines and the window.
    virtual engine::Promise<void> AfterOpening() { return engine::Promise<void>::Resolved(); }
    virtual std::vector<Phrase> OpeningPhrases() const = 0;
    virtual std::vector<Phrase> WindowPhrases() const = 0;
    // Empty for a chapter without lines.
    virtual std::vector<Phrase> ChapterPhrases(int chapter) const = 0;

    engine::Handle<AbstractWindow> _eventWindow;

private:
    engine::Promise<void> FocusBuilding();
};
