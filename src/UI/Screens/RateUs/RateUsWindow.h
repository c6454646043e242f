#pragma once
// The game's own rating: one to five stars. Five stars send the player to the
// store page to rate the game there; fewer turn the window into a feedback
// form (e-mail address and message) sent to the server as a behaviour event.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class InputField;
} // namespace engine

class RateUsWindow : public AbstractWindow {
public:
    using SendAction = std::function<void()>;
    using BadRateAction = std::function<void(int stars, const std::string& email, const std::string& message)>;

    // False, opening nothing, without a player or once the player has rated.
    static bool ShowRateUs();
    // Null when the controller refuses it.
    static RateUsWindow* Of(SendAction onSend, BadRateAction onBadRateSend, SendAction onExit);

    void Init(SendAction onSend, BadRateAction onBadRateSend, SendAction onExit);
    void SetStars(int score);
    void Rate();
    void Send();
    // Closes as every window does, then runs OnExit.
    void Close() override;

    int StarsCount() const { return starsCount; }
    engine::InputField* Email() const { return _email; }
    engine::InputField* Comment() const { return _comment; }

private:
    engine::GameObject* Node(const std::string& path) const;
    engine::InputField* AddInput(const std::string& path);
    void ClearStars();
    void SetActionButton(const std::string& key, void (RateUsWindow::*action)());
    void ApplySendLock();

    SendAction OnSend;
    BadRateAction OnBadRateSend;
    SendAction OnExit;
    int starsCount = 0;
    engine::Subject<std::string> InputFieldChanged;
    engine::InputField* _email = nullptr;
    engine::InputField* _comment = nullptr;
    engine::CompositeDisposable _inputs;
    engine::Disposable _sendLock;
};
