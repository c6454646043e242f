/*
 * Plays a staged event's story as one chain of promises. The introduction runs inside a cut scene,
 * from the camera flight through the opening lines to the event window and its help screen. Later
 * chapters enter through the overload that takes a chapter number, which compares it with the
 * stored step and moves that step on. The steps are wrapped in Guarded, so once the tutorial is
 * gone the chain is rejected instead of touching its members. The building, the phrases and the
 * windows come from the virtual methods.
 */
#include "Tutors/Events/MetaStageTutor.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectStoryOffer.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "Utils/Utils.h"

#include <stdexcept>

namespace {

engine::Promise<void> StageFailed(const std::string& why)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(why)));
}

} // namespace

void MetaStageTutor::Start()
{
    AbstractTutor::Start();
    MapObjectStoryOffer* building = EventBuilding();
    if (building == nullptr) {
        return;
    }
    KeepBuilding(*building);
    WhenWindowsDone(Guarded([this] { return TutorStart(); }));
}

engine::Promise<void> MetaStageTutor::TutorStart()
{
    return RunCutScene(Guarded([this] {
        // Looked up again, because the building found in Start may be gone after the wait for the
        // windows.
        MapObjectStoryOffer* building = EventBuilding();
        if (building == nullptr) {
            return StageFailed("[" + ToString() + "] The event's building is gone");
        }
        return building->LoadContentPromise.Then(Guarded([] { return Utils::NextFrame(START_FRAMES); }))
            .Then(Guarded([this] { return FocusBuilding(); }))
            .Then(Guarded([this] {
                // Input is freed before the talk, since the player has to dismiss each phrase.
                LockInput(false);
                return PlayPhrases(OpeningPhrases());
            }))
            .Then(Guarded([this] { return AfterOpening(); }))
            .Then(Guarded([this] { return TutorWindow(); }));
    }));
}

engine::Promise<void> MetaStageTutor::FocusBuilding()
{
    MapObjectStoryOffer* building = EventBuilding();
    MapBase* map = Game::Map();
    if (building == nullptr || map == nullptr) {
        return StageFailed("[" + ToString() + "] The event's building is gone");
    }
    // Without a view port there is no flight, and the chain goes straight on to the phrases.
    return map->ViewPort ? map->ViewPort->ZoomAndMoveTo(building, {}, CAMERA_SECONDS) : engine::Promise<void>::Resolved();
}

engine::Promise<void> MetaStageTutor::TutorWindow()
{
    LockInput(true);
    _eventWindow = OpenEventWindow();
    return Utils::Wait(WINDOW_LOCK_SECONDS)
        .Then(Guarded([this] {
            LockInput(false);
            return TutorWindowFirstOpened();
        }))
        .Then(Guarded([this] { return OpenHelpScreen(); }))
        .Then(Guarded([this] { return AfterHelpScreen(); }))
        .Then(Guarded([this] {
            // The handle is empty when the window never opened or is already gone, and the
            // introduction then ends at once. Otherwise the cut scene lasts until the window
            // closes.
            const AbstractWindow* window = _eventWindow.Get();
            return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
        }));
}

engine::Promise<void> MetaStageTutor::TutorWindowFirstOpened()
{
    return Utils::NextFrame()
        .Then(Guarded([this] { return PlayPhrases(WindowPhrases()); }))
        .Then(Guarded([this] {
            // Stored before the help screen opens, so an introduction broken off there already
            // counts as step 1.
            SaveTutorStep(1);
            return engine::Promise<void>::Resolved();
        }));
}

engine::Promise<void> MetaStageTutor::TutorWindow(int chapter)
{
    // With step 2 stored, chapters 0 and 1 resolve at once, while chapter 2 plays and stores 3. If
    // chapter 4 comes first it stores 5, and chapters 2 and 3 are then skipped.
    if (chapter < GetTutorStep()) {
        return engine::Promise<void>::Resolved();
    }
    return TutorWindowByTask(chapter).Then(Guarded([this, chapter] {
        SaveTutorStep(chapter + 1);
        return engine::Promise<void>::Resolved();
    }));
}

engine::Promise<void> MetaStageTutor::TutorWindowByTask(int chapter)
{
    const std::vector<Phrase> phrases = ChapterPhrases(chapter);
    // A chapter without lines still succeeds, so the caller stores the step after it as well.
    if (phrases.empty()) {
        return engine::Promise<void>::Resolved();
    }
    return Utils::NextFrame().Then(Guarded([this, phrases] { return PlayPhrases(phrases); }));
}
