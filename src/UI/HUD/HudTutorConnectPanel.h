#pragma once
// The HUD's invitation to connect the game to a social network or store
// account: it slides in from the left when asked and out once the adapter
// reports a login. Its OnSnClick is the one way other screens start a
// connection, and OnSnLogout the one way they end it.

#include "Platform/Mobile/Social/MobileSocialConnector.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
}

class HudTutorConnectPanel : public engine::Component {
public:
    static constexpr float SLIDE_DURATION = 0.5f;
    static constexpr engine::Vector3 HIDDEN_POSITION{-550, 0, 0};
    static constexpr engine::Vector3 SHOWN_POSITION{};

    // Set on the template, one a network.
    engine::Handle<engine::Button> FbButton, AppleButton, VkButton, OkButton, MmButton, GpgButton, GsiButton, HsiButton;

    // Once, after the panel was put on the HUD's top layer: hidden, its
    // buttons wired and shown by what this build and locale offer.
    void Init();
    void Show();
    void Hide();
    // Shows the panel unless the adapter knows of a login.
    void CheckLogin();
    // Connects to the network of the code: switches the adapter, then logs in;
    // "ok" and "mm" first take the web account's code in the device-code window.
    void OnSnClick(const std::string& needSn, bool byHudTutorConnectPanel);
    void OnSnLogout();

protected:
    void OnDestroy() override;

private:
    void WireButtons();
    void ShowButtons();
    void SlideTo(engine::Vector3 target, std::function<void()> onDone);
    void SwitchAndConnect(const std::string& needSn);

    engine::Tween tween;
    std::shared_ptr<MobileSocialConnector> mobileSocialConnector;
    engine::Disposable _loginWatch;
};
