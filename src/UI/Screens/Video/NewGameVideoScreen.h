#pragma once
// The intro film at the start of a new player's main tutorial. Its promise
// resolves when the film ends or the window goes, so the tutorial always goes
// on; the music is silent while it plays.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <string>

class VideoPlayer;

class NewGameVideoScreen : public AbstractWindow {
public:
    NewGameVideoScreen();

    // Resolved at once when the controller refuses the window.
    static engine::Promise<void> Of();
    // "intro_" + the game's intro index + ".mp4" beside the app.
    static std::string IntroPath();

    void Init();
    // Closes as every window does, then logs the film as viewed.
    void Close() override;

    VideoPlayer* Player() const { return _videoPlayer; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnEnd();
    void HidePlayButton();

    VideoPlayer* _videoPlayer = nullptr;
    engine::Promise<void> endVideo;
    engine::Disposable _endListener;
    bool _musicWasOn = false;
};
