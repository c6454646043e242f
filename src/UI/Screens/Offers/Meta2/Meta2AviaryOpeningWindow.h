#pragma once
// The notice that an aviary of the zoo has just been unlocked, with its
// picture. Its go button leads to the player's zoo and rejects the after-close
// promise, so a chain waiting on it stops; an ordinary close resolves it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
} // namespace engine
class BasicButton;

class Meta2AviaryOpeningWindow : public AbstractWindow {
public:
    static constexpr const char* ICON_PATH = "img/meta2/aviaries/";
    static constexpr const char* CLOSE_TAG = "Meta2AviaryOpeningWindow";

    // Opens over the other windows, none minimised; null when refused.
    static Meta2AviaryOpeningWindow* Of(int aviaryId);

    void Init(int aviaryId);
    void Close() override;
    const engine::Promise<void>& AfterCloseEventPromise() const { return _afterCloseEventPromise; }

    engine::Handle<engine::Image> icon;
    engine::Handle<BasicButton> buttonGo;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Go();

    engine::Promise<void> _afterCloseEventPromise;
    engine::Disposable _goClick;
};
