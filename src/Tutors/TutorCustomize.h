#pragma once
// The character customisation tutorial: on the player's own farm the
// character thinks aloud under a hand, still touchable, until the
// customisation window opens. Nothing in the game starts it by itself.

#include "Tutors/ITutor.h"
#include "Tutors/TutorThought.h"

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"

#include <string>

class AbstractWindow;

class TutorCustomize : public ITutor {
public:
    static constexpr const char* BUBBLE_KEY = "tutor_notif_1";
    static constexpr const char* WINDOW = "CustomizeCharacterWindow";
    static constexpr float CAMERA_TIME = 0.3f;
    static constexpr float HAND_RAISE = 0.4f;

    void Start() override;
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorCustomize"; }

private:
    void OnOpenWindow(AbstractWindow* window);

    TutorThought _thought;
    engine::Disposable _onOpenWindow;
    AliveGuard _alive;
};
