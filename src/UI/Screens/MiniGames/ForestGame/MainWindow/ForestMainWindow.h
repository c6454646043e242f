#pragma once
// The forest event's lobby, in its least form: its game tab alone, which hosts
// the forest board and its boost buttons. The keys, competitions and rewards
// tabs and the lobby's own dressing come with the full lobby.

#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/MiniGames/IForestGameWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <string>

class ForestMainWindowGame;

class ForestMainWindow : public AbstractWindow, public IForestGameWindow {
public:
    static inline engine::Handle<ForestMainWindow> Instance;

    // The folder of the event's pictures.
    static std::string IMAGE_PATH();

    std::string ClassName() const override { return "ForestMainWindow"; }
    // Binds the game tab to the event's room; resolved once the board is drawn.
    engine::Promise<void> Init();
    void Close() override;
    bool IsGameShow() const override { return true; }
    bool IsCanPlay() const override;
    ForestMainWindowGame* GameContent() const { return _gameContent.Get(); }

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    engine::Handle<ForestMainWindowGame> _gameContent;
    engine::CompositeDisposable _clicks;
};
