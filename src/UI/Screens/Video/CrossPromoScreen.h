#pragma once
// A promotional film shown as a rewarded advert of the game's own. Its promise
// resolves when the film was watched to the end and is rejected when the
// player closed it early; the music is off while it plays and comes back as
// the player had it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <string>

class VideoPlayer;

class CrossPromoScreen : public AbstractWindow {
public:
    // The clip that plays when the named one is late or missing.
    static constexpr const char* FALLBACK_CLIP = "intro_2";

    CrossPromoScreen();

    // Rejected at once when the controller refuses the window.
    static engine::Promise<void> Of(const std::string& videoName, const std::string& packageName);

    void Init(const std::string& videoName, const std::string& packageName);
    // Resolves the reward after the film's end, rejects it before; then closes.
    void Close() override;
    // The close button: closes after the end, else pauses and asks.
    void OnCloseClick();
    void OnPlayerClick();

    VideoPlayer* Player() const { return _videoPlayer; }
    bool WasEnd() const { return _wasEnd; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::GameObject* Node(const char* name) const;
    void OfferClip(const std::string& name);
    void OnEnd();
    void ShowTime();
    void SettleReward();

    VideoPlayer* _videoPlayer = nullptr;
    engine::Promise<void> _rewardPromise;
    std::string _packageName;
    bool _wasEnd = false;
    bool _musicTaken = false;
    bool _musicWasOn = false;
    engine::CompositeDisposable _listeners;
};
