#pragma once
// A one-button message of the party spoken by its host; the button runs the
// confirm action, when there is one, and closes.

#include "UI/Screens/Party/PartyWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;

class PartyConfirmWindow : public PartyWindow {
public:
    // The window's close promise; resolved at once when no window opens. Without an emotion the host is surprised.
    static engine::Promise<void> Of(const std::string& text, std::function<void()> confirmAction,
        std::optional<std::string> emotion = std::nullopt);

    std::string ClassName() const override { return "PartyConfirmWindow"; }

    void Init(const std::string& text, std::function<void()> confirmAction, const std::optional<std::string>& emotion);

    engine::Handle<engine::Image> pers;
    engine::Handle<engine::Text> message;
    engine::Handle<BasicButton> okButton;

protected:
    void OnAwake() override;
};
