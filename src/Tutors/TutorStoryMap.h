#pragma once
// The story map tutorial: the player thinks of the islands while the HUD's map
// button blinks under a hand; the story map window then stays open, its home
// button dead, until the player taps an island.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ITutor.h"
#include "Tutors/TutorThought.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

class AbstractWindow;
class BasicButton;
class StoryMapWindow;
class TutorHand;

class TutorStoryMap : public ITutor {
public:
    static constexpr const char* BUBBLE_KEY = "story_islands_tutor";
    static constexpr float LOOK_OFFSET = 0.8f;

    void Start() override;
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorStoryMap"; }

    // The island handler the held window calls.
    void OnMapButtonClick();
    StoryMapWindow* HeldWindow() const { return _mapScreen.Get(); }

private:
    static BasicButton* MapButton();
    void BlinkMapButton() const;
    void PointAtMapButton();
    void OnWindowOpen(AbstractWindow* window);
    void HoldWindow(StoryMapWindow& window);
    void LetWindowGo();
    void StopListening();
    void CloseHand();

    TutorThought _thoughts;
    engine::Handle<StoryMapWindow> _mapScreen;
    engine::Handle<TutorHand> _hand;
    engine::Disposable _onOpenWindow;
    engine::Disposable _onAllClosed;
    AliveGuard _alive;
};
