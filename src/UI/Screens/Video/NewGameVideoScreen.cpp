/*
 * Plays a film from a path beside the app's data and resolves a promise when it is over. Init
 * silences the music, sets the path and prepares the player; OnStart plays it, or ends on the next
 * frame when the player has no clip. OnEnd brings the volume back, resolves the promise and
 * closes. OnDestroy resolves it too if it is still pending, so whoever awaits Of is released on
 * either path.
 */
#include "UI/Screens/Video/NewGameVideoScreen.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/VideoPlayer.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace {

UserSettings* IntroSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

void SetIntroMusicVolume(float volume, float duration)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->SetMusicVolume(volume, duration);
    }
}

} // namespace

NewGameVideoScreen::NewGameVideoScreen() { ScaleOnAppear = false; }

engine::Promise<void> NewGameVideoScreen::Of()
{
    WindowsController* windows = Game::Windows();
    NewGameVideoScreen* screen = windows != nullptr
        ? windows->ScreenChange<NewGameVideoScreen>(false, [](NewGameVideoScreen& window) { window.Init(); }, true)
        : nullptr;
    // A window that did not open counts as a film already over, so the caller goes on.
    return screen != nullptr ? screen->endVideo : engine::Promise<void>::Resolved();
}

std::string NewGameVideoScreen::IntroPath()
{
    // An index of 2 gives "intro_2.mp4" in the read-only data folder.
    return (AssetsLoader::ReadOnlyDataFolder / ("intro_" + std::to_string(Game::IntrioIndex) + ".mp4")).string();
}

void NewGameVideoScreen::OnAwake()
{
    _videoPlayer = &VideoPlayer::OfWindow(GetGameObject());
}

void NewGameVideoScreen::Init()
{
    _endListener = _videoPlayer->LoopPointReached.Subscribe([this](engine::Unit) { OnEnd(); });
    const UserSettings* settings = IntroSettings();
    // Read here for OnDestroy. The silence below goes through the volume, so the player's music
    // setting itself is not touched.
    _musicWasOn = settings != nullptr && settings->IsMusic();
    SetIntroMusicVolume(0, 0);
    const std::string path = IntroPath();
    _videoPlayer->SetUrl(path);
    _videoPlayer->Prepare();
    GameLogger::debug("video url = " + path);
    HidePlayButton();
}

void NewGameVideoScreen::HidePlayButton()
{
    if (engine::GameObject* button = Util::FindInChildrenRecursively(&GetGameObject(), "btnPlay")) {
        button->SetActive(false);
    }
}

void NewGameVideoScreen::OnStart()
{
    AbstractWindow::OnStart();
    _videoPlayer->Play();
    // Hidden again after Play, although Init has already done it.
    HidePlayButton();
    if (!_videoPlayer->Clip()) {
        // This build has no film of that name: the intro ends rather than hold the new player on a black screen.
        engine::Handle<NewGameVideoScreen> self(this);
        // Ending on the next frame keeps the window from closing inside its own OnStart. The
        // handle covers a window destroyed in between.
        Utils::NextFrame().Done([self] {
            if (NewGameVideoScreen* screen = self.Get()) {
                screen->OnEnd();
            }
        });
    }
}

void NewGameVideoScreen::OnEnd()
{
    // Dropped first, so another loop point cannot run this method again.
    _endListener.Dispose();
    // Back to full volume over a duration of 2, where Init cut it with a duration of 0.
    SetIntroMusicVolume(1, 2);
    // Both this method and OnDestroy settle the promise, so each checks that it is still pending.
    if (endVideo.IsPending()) {
        endVideo.Resolve();
    }
    Close();
}

void NewGameVideoScreen::Close()
{
    AbstractWindow::Close();
    ServerLogs::VideoViewed();
}

void NewGameVideoScreen::OnDestroy()
{
    // Off and on again restarts the music, but only for a player who had it on.
    if (UserSettings* settings = IntroSettings(); settings != nullptr && _musicWasOn) {
        settings->SetIsMusic(false);
        settings->SetIsMusic(true);
    }
    // Needed when the window goes without OnEnd, because the listener captures a bare `this`.
    _endListener.Dispose();
    if (endVideo.IsPending()) {
        endVideo.Resolve();
    }
    AbstractWindow::OnDestroy();
}
