#pragma once
// The player's settings on one page: sound and music, the notification
// settings, connecting and disconnecting an account, the community groups,
// copying the user id, the privacy and terms links, deleting the profile and
// the version line. The window
// stores nothing itself: each switch writes through the player's settings and
// each action goes to the part that owns it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
struct HttpResponse;
} // namespace engine

class SettingsWindow : public AbstractWindow {
public:
    // Followed by a network's code: the text of its login button.
    static constexpr const char* LOGIN_LABEL_PREFIX = "sn_login_";

    // The login offers of this build, fixed when the window wakes.
    struct LoginFlags {
        bool needAppleSignIn = false;
        bool needRus = false;
        bool needGpg = false;
        bool needGsi = false;
        bool needBig = false;
        bool needVk = false;
        bool needHsi = false;
    };

    // Nothing opens while the controller refuses new windows.
    static void Of();

    static LoginFlags LoginFlagsOf(bool appleSignIn, bool gpg, bool hsi, bool gsi, bool rus, bool vk);
    // The login controls shown ("btnVkRusLogin", "btnSnLogout", "autorizetext"),
    // in the order of the page, for a build that offers a connection (`needSoc`).
    static std::vector<std::string_view> VisibleLoginControls(const LoginFlags& flags, bool needSoc, bool connected);

    // The support form's fields in the order they are posted.
    using SupportParams = std::vector<std::pair<std::string, std::string>>;

    void Init();
    void OnSupportClick();
    // Absent values are left out; "tutor" is always there.
    static SupportParams GetSupportParams();
    // Posts the form; nothing follows once the window is gone.
    void SendSupportRequest(const std::string& url, const SupportParams& postParams);
    void ShowSupportWebView(const std::string& url, const engine::HttpResponse& downloadHandler);
    void DoOffSupportTutor();
    void OnSnLogin(const std::string& needSn);
    void OnSnLogout();
    void OnPrivacyPolClick();
    void OnLicenseClick();
    void OnSnGroupBtnClick(const std::string& sn);
    void CopyUID();
    // A floating "copied" over the copy button.
    void ShootTextCopyText();
    // btn2 takes btn1's visibility, and btn1 the other.
    static void SwitchButtons(engine::GameObject& btn1, engine::GameObject& btn2);
    void ApplyLoginState(bool connected);
    // The notification button's rectangle, or null when the page has none.
    engine::RectTransform* NotifyBtnRect() const;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::GameObject* Node(std::string_view name) const;
    void OnClick(std::string_view name, std::function<void()> action);
    void InitSwitch(std::string_view onName, std::string_view offName, bool on, std::function<void(bool)> store);
    void InitLoginButtons();
    void InitSnGroups();
    void InitSupport();
    void drawLogoutIcon();

    LoginFlags _loginFlags;
    std::map<std::string, engine::GameObject*> _logoutIcons;
    engine::Disposable _loginState;
};
