#pragma once
// The web side of the login by code: shows the player's short-lived code with
// its countdown, asks for a new one when it runs out, and points to the two
// phone stores.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Text;
} // namespace engine

class UserMobileCode;

class MobileCodeWindow : public AbstractWindow {
public:
    static constexpr std::string_view APPSTORE_IMG = "img/AppS_1_ru";
    static constexpr std::string_view GOOGLE_PLAY_IMG = "img/gp_btn_ru";

    // Minimises the top window; null when refused.
    static MobileCodeWindow* Of();

    std::string ClassName() const override { return "MobileCodeWindow"; }
    // Stops the countdown first.
    void Close() override;

    // Once a second: the code and its time left; at expiry a new code is asked for.
    void OnTimer();
    // Closes the window and sends the player to the store's page of the web game.
    void OnMobileClick(const std::string& store);

protected:
    void OnShowPlaySound() override;

private:
    void Init();
    void GetCode();
    void OnUpdate();
    void StartTimer();
    std::int64_t TimeLeft() const;

    engine::Handle<engine::Text> titleText, textCodeDesc, topText, text0, text0_or, text0_gplay, text0_appstore, text1,
        text2, textCode, textTimeLeft;
    engine::Handle<engine::Button> btnGp, btnAppstore, btnOK, btnMailRu;
    std::shared_ptr<UserMobileCode> _mobileCode;
    engine::Disposable _timer;
    std::int64_t _lastTimeLeft = 0;
};
