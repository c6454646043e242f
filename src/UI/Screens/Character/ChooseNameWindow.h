#pragma once
// The window where the player names something: the character (with its avatar)
// or, from a story action, a place (with a picture). A speech bubble, a text
// field and a "choose" button; the name comes back as a promise, rejected with
// "Manual close window" when the close button closes it. Names under two
// characters are refused silently, and so is an unchanged default taken from a
// key while closing is locked.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Image;
class InputField;
class RectTransform;
class Sprite;
class Text;
} // namespace engine
class ButtonText;
class BasicButton;

class ChooseNameWindow : public AbstractWindow {
public:
    static constexpr const char* MANUAL_CLOSE = "Manual close window";
    static constexpr std::size_t MIN_NAME_LENGTH = 2;

    struct Request {
        // A localisation key.
        std::string Title;
        std::string DefaultName;
        std::shared_ptr<const engine::Sprite> Avatar;
        bool RemoveDefOnActivate = false;
        bool LockClose = false;
        // The default name is a prepared text rather than the player's own.
        bool IsDefaultNameInitial = false;
    };

    // Tests stand in for the player with it: when set, it answers instead of the window.
    static inline std::function<engine::Promise<std::string>(const Request&)> Answer;

    // With an avatar object (moved into the window); an empty default means none.
    static engine::Promise<std::string> Of(const std::string& title, const std::string& defaultName,
        engine::Handle<engine::GameObject> avatarObject, bool removeDefOnActivate, bool lockClose);
    // With a picture instead of an avatar.
    static engine::Promise<std::string> Of(const std::string& title, const std::string& defaultName,
        std::shared_ptr<const engine::Sprite> avatarSprite, bool removeDefOnActivate, bool lockClose,
        bool isDefaultNameInitial);

    std::string ClassName() const override { return "ChooseNameWindow"; }

    void ChooseBtn();
    void CloseBtn();
    void FieldSelected();
    void OnNameEndEdit();

    engine::Handle<engine::Text> chooseNameText;
    engine::Handle<engine::InputField> inputField;
    engine::Handle<ButtonText> chooseBtn;
    engine::Handle<BasicButton> closeBtn;
    engine::Handle<engine::RectTransform> avatar;
    engine::Handle<engine::RectTransform> buble;
    engine::Handle<engine::GameObject> avatarContent;
    engine::Handle<engine::Image> avatarSprite;

    engine::Promise<std::string> CloseWindow;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Init(const std::string& title, const std::string& defaultName, engine::GameObject* avatarObject,
        bool removeDefOnActivate, const engine::Sprite* picture, bool lockClose, bool isDefaultNameInitial);
    void PlayIntro();
    void KillTweens();
    // Empty, under two characters, or the unchanged key default while locked.
    bool Refused(const std::string& name) const;
    std::string FieldText() const;

    std::vector<std::pair<engine::Tween, engine::Tween>> tweens;
    engine::CompositeDisposable _subscriptions;
    bool _removeDefOnActivate = false;
    bool _lockClose = false;
    std::string _defaultName;
    bool _isDefaultNameInitial = false;
};
