#pragma once
// The choice of the player's character: both avatars side by side. At the very
// start the player must pick one and then type a name; from the rename flow a
// player with a character can switch gender and rename, saved on "done".

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class WindowsController;

class CharacterChooseWindow : public AbstractWindow {
public:
    // The first start: (false, false, false); the rename flow: (true, true, true).
    static engine::Promise<void> Of(bool canClose, bool haveCharacter, bool needCloseBtn);
    // The same on a given window controller.
    static engine::Promise<void> Of(WindowsController* windows, bool canClose, bool haveCharacter, bool needCloseBtn);

    std::string ClassName() const override { return "CharacterChooseWindow"; }

    void MaleBtn();
    void FemaleBtn();
    void Done();
    void OnNameClick();

    engine::Handle<engine::RectTransform> malPos;
    engine::Handle<engine::RectTransform> femPos;
    engine::Handle<ButtonText> doneBtn;
    engine::Handle<engine::Text> charTitle;
    engine::Handle<engine::Text> charDesc;
    engine::Handle<engine::RectTransform> selector;
    engine::Handle<BasicButton> nameButton;
    engine::Handle<engine::Text> nameText;

    engine::Handle<BasicButton> maleBtn;
    engine::Handle<BasicButton> femaleBtn;
    engine::Sequence textFlash;
    engine::Sequence textAlpha;
    engine::Promise<void> promise;
    // Resolved once both avatars are placed and wired.
    engine::Promise<void> Inited;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Init(bool haveCharacter, bool needCloseBtn);
    // At the first start the HUD's login panel shows beside this window, steps
    // aside for the name and code-login windows and comes back after the latter.
    void WatchLogin();
    void OnAvatarsLoaded(engine::GameObject* male, engine::GameObject* female);
    void Choose(bool male);
    void SaveAndClose(const std::string& name);
    void ShowDone(bool visible);
    // The current gender's avatar in the name window; its answer.
    engine::Promise<std::string> AskName();
    engine::GameObject* Avatar(bool male) const;

    engine::CompositeDisposable _loginWatch;
    bool _initialHaveCharacter = false;
    bool _needCloseBtn = false;
    bool _doneOnce = false;
    bool _wasDoneActive = false;
};
