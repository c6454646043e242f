#pragma once
// The consent window: the terms of service and the privacy policy, each behind
// a link, and an accept button. It is drawn in front of every screen layer
// while open; any close counts as consent and resolves its promise.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;

class GDPRWindow : public AbstractWindow {
public:
    static constexpr const char* ICON = "img/gdpr_icon";

    // Moves the window layer to the front and opens the window; resolved when it closes.
    static engine::Promise<void> Of();

    std::string ClassName() const override { return "GDPRWindow"; }
    // Puts the window layer back at position 1 and resolves the promise.
    void Close() override;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Image> icon;
    engine::Handle<ButtonText> term1;
    engine::Handle<ButtonText> term2;
    engine::Handle<ButtonText> AcceptBtn;

protected:
    void OnAwake() override;

private:
    void Init();

    engine::Promise<void> resultPromise;
};
