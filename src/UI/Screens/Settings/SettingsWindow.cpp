/*
 * Wires the settings screen's buttons to the game's services and shows the ones that fit the
 * platform, the locale and the login state. OnAwake finds nodes by name, connects clicks and sets
 * what is visible; Init fills in the localized texts. The login row is worked out from flags set
 * in InitLoginButtons, and ApplyLoginState runs again whenever the adapter reports a change.
 * Support goes its own way: a form is posted, and the answer opens in a view that can outlive this
 * window.
 */
#include "UI/Screens/Settings/SettingsWindow.h"

#include "BuildSettings/BuildSettings.h"
#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/Implements/CodeMobileAdapter.h"
#include "Platform/Adapter/Implements/MobileAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Clipboard.h"
#include "Platform/Mobile/Advertising/ConsentController.h"
#include "Platform/SystemBrowser.h"
#include "Static/Settings.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/HudTutorConnectPanel.h"
#include "UI/Screens/DeleteUidConfirmScreen.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Settings/SettingsLanguageWindow.h"
#include "UI/Screens/Settings/SettingsNotifyWindow.h"
#include "UI/Screens/Settings/SupportWebView.h"
#include "UI/Utils/NodeLabel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Notifications/UserNotifications.h"
#include "User/Support/UserSupport.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/io/Http.h"
#include "engine/scene/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <functional>
#include <utility>

namespace {

using Flags = SettingsWindow::LoginFlags;

// A login control and when it shows, given that a login is wanted.
struct LoginControl {
    std::string_view Name;
    bool (*Shown)(const Flags&);
};

// Big and small buttons exclude each other through needBig. With gpg and gsi wanted but neither
// rus nor hsi, btnGooglePlayGamesEngNonIosLogin and btnGoogleSignInBigLogin show; with rus added
// it is btnGoogleSignInSmallLogin, the vk, ok and mm buttons and btnGooglePlayGamesRusLogin.
// VisibleLoginControls lists the names in this order.
constexpr std::array LOGIN_CONTROLS = {
    LoginControl{"btnAppleEngIosLogin", [](const Flags& f) { return f.needAppleSignIn && !f.needRus; }},
    LoginControl{"btnGooglePlayGamesEngNonIosLogin", [](const Flags& f) { return f.needGpg && !f.needRus; }},
    LoginControl{"btnGoogleSignInBigLogin", [](const Flags& f) { return f.needBig && f.needGsi; }},
    LoginControl{"btnGoogleSignInSmallLogin", [](const Flags& f) { return f.needGsi && !f.needBig; }},
    LoginControl{"btnAppleRusLogin", [](const Flags& f) { return f.needAppleSignIn && f.needRus && !f.needBig; }},
    LoginControl{"btnVkRusLogin", [](const Flags& f) { return f.needVk && !f.needBig; }},
    LoginControl{"btnOkRusLogin", [](const Flags& f) { return f.needRus && !f.needBig; }},
    LoginControl{"btnMmRusLogin", [](const Flags& f) { return f.needRus && !f.needBig; }},
    LoginControl{"btnGooglePlayGamesRusLogin", [](const Flags& f) { return f.needGpg && f.needRus && !f.needBig; }},
    LoginControl{"btnHuaweiSignInSmallLogin", [](const Flags& f) { return f.needHsi && !f.needBig; }},
};

// The network each login button connects.
constexpr std::array<std::pair<std::string_view, const char*>, 13> LOGIN_NETWORKS = {{
    {"btnFacebookEngNonIosLogin", "fb_2"},
    {"btnFacebookEngIosLogin", "fb_2"},
    {"btnFacebookRusLogin", "fb_2"},
    {"btnAppleEngIosLogin", "apple"},
    {"btnAppleRusLogin", "apple"},
    {"btnVkRusLogin", "vk"},
    {"btnOkRusLogin", "ok"},
    {"btnMmRusLogin", "mm"},
    {"btnGooglePlayGamesEngNonIosLogin", "gpg"},
    {"btnGooglePlayGamesRusLogin", "gpg"},
    {"btnGoogleSignInBigLogin", "gsi"},
    {"btnGoogleSignInSmallLogin", "gsi"},
    {"btnHuaweiSignInSmallLogin", "hsi"},
}};

// The size is written out, so an entry taken away without lowering it leaves one with a null key,
// which Init would hand to Localize.
constexpr std::array<std::pair<std::string_view, const char*>, 15> SETTINGS_LABELS = {{
    {"consentBtn", "consent_btn"},
    {"headerText", "settings"},
    {"soundOnBtn", "mob_sound_on"},
    {"soundOffBtn", "mob_sound_off"},
    {"musicOnBtn", "mob_music_on"},
    {"musicOffBtn", "mob_music_off"},
    {"langBtn", "language"},
    {"characterBtn", "character"},
    {"supportBtn", "btn_support"},
    {"notifyBtn", "notifications_window_title"},
    {"privPolText", "gdpr_term2"},
    {"autorizetext", "nosn_connect_desc"},
    {"liceseText", "terms_of_service"},
    {"removeProfileBtn", "delete_uid"},
    {"logoutText", "settings_sn_logout"},
}};

// Searches depth first, the root included, and returns the first match, so of two nodes with one
// name the earlier in the tree wins. Every call walks the tree again; null when nothing matches.
engine::GameObject* FindSettingsNode(engine::GameObject& root, std::string_view name)
{
    if (root.Name() == name) {
        return &root;
    }
    for (engine::GameObject* child : root.Children()) {
        if (engine::GameObject* found = FindSettingsNode(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Which login buttons show depends on the platform and the locale, so the
// row lays out only the shown ones, centred, instead of keeping a place for each.
constexpr float LOGIN_BUTTON_SPACING = 20;

void PlaySettingsClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

using SettingsRecord = ::Settings;
using SettingsLinks = std::optional<SettingsRecord::Links>;

// links picks which of the record's optional maps to use, so one function serves both the privacy
// and the terms link. Nothing opens without settings, without the map or without a "url" entry.
void OpenSettingsLink(const SettingsLinks SettingsRecord::*links)
{
    const ::Settings* settings = Game::Settings();
    // With a nullopt branch the expression yields a copy of the map, which the reference keeps
    // alive to the end of the function.
    const auto& map = settings != nullptr ? settings->*links : std::nullopt;
    if (!map) {
        return;
    }
    if (const auto url = map->find("url"); url != map->end()) {
        SystemBrowser::OpenURL(url->second);
    }
}

// Login and logout go through the HUD's panel, and any link of the chain from the HUD down to it
// can be missing; the result is then null.
HudTutorConnectPanel* SettingsConnectPanel()
{
    const HUD* hud = Game::HUD.Get();
    const HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    engine::GameObject* panel = content != nullptr ? content->TutorConnectPanel.Get() : nullptr;
    return panel != nullptr ? panel->GetComponent<HudTutorConnectPanel>() : nullptr;
}

// A login by code is shown by the web network the code reached.
std::string LogoutNetwork(const AbstractSocialAdapter& adapter)
{
    std::string network = adapter.SN();
    // Every other network is returned as it is. OKMM needs the code adapter inside the mobile one,
    // whose CurSn is the result; if either cast fails, OKMM itself is returned.
    if (network != SocialNetwork::OKMM) {
        return network;
    }
    const auto* mobile = dynamic_cast<const MobileAdapter*>(&adapter);
    const auto* code = mobile != nullptr ? dynamic_cast<const CodeMobileAdapter*>(mobile->ChildAdapter().get()) : nullptr;
    return code != nullptr ? code->CurSn : network;
}

UserSupport* SettingsSupport() { return Game::User != nullptr ? Game::User->Support.get() : nullptr; }

// Fields URL-encoded in the order given.
std::string SupportFormBody(const SettingsWindow::SupportParams& params)
{
    std::string body;
    for (const auto& [name, value] : params) {
        // The separator goes in front of all but the first field: uid 5 and lang en give
        // "uid=5&lang=en".
        if (!body.empty()) {
            body += '&';
        }
        body += Utils::Escape(name);
        body += '=';
        body += Utils::Escape(value);
    }
    return body;
}

// The desk's error text, without the form.
std::string SupportErrorText(const engine::HttpResponse& response)
{
    // A response with an error text reports that; otherwise only the status is left, as in "HTTP
    // 503".
    if (!response.Error.empty()) {
        return response.Error;
    }
    return "HTTP " + std::to_string(response.StatusCode);
}

void ShowSupportNotAvailable()
{
    if (InfoScreen* box = InfoScreen::Of("error_", "serverNotAvailable", true, false, true)) {
        box->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok"));
    }
}

// The view outlives the settings window, so the mark reaches the window's dot only while it is there.
void OffSupportTutor(engine::GameObject* supportDot)
{
    UserSupport* support = SettingsSupport();
    // The settings are marked even when the window and its dot are gone.
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasSupportTutor(true);
    }
    if (supportDot != nullptr) {
        // The dot follows the current state, so an answer that came in meanwhile keeps it lit.
        supportDot->SetActive(support != nullptr && support->HasSupportResponse());
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserSupport::SupportResponseUpdate{});
    }
}

} // namespace

void SettingsWindow::Of()
{
    if (WindowsController* windows = Game::Windows()) {
        windows->ScreenChange<SettingsWindow>(false, [](SettingsWindow& window) { window.Init(); });
    }
}

SettingsWindow::LoginFlags SettingsWindow::LoginFlagsOf(bool appleSignIn, bool gpg, bool hsi, bool gsi, bool rus, bool vk)
{
    // The list fills the fields by position, so it has to match their order in LoginFlags; needVk
    // and needBig are worked out below.
    LoginFlags flags{appleSignIn, rus, gpg, gsi, false, false, hsi};
    // vk comes along with rus in any case: rus true and vk false still give needVk. The big layout
    // is for neither rus nor hsi.
    flags.needVk = rus || vk;
    flags.needBig = !rus && !hsi;
    return flags;
}

std::vector<std::string_view> SettingsWindow::VisibleLoginControls(const LoginFlags& flags, bool needSoc, bool connected)
{
    // Three outcomes: no social networks wanted gives an empty list, connected gives just
    // btnSnLogout, otherwise the fitting buttons and then autorizetext.
    const bool login = needSoc && !connected;
    // The views point at string literals, so they stay valid after the return.
    std::vector<std::string_view> shown;
    for (const LoginControl& control : LOGIN_CONTROLS) {
        if (login && control.Shown(flags)) {
            shown.push_back(control.Name);
        }
    }
    if (needSoc && connected) {
        shown.push_back("btnSnLogout");
    }
    if (login) {
        shown.push_back("autorizetext");
    }
    return shown;
}

// Not cached: each call searches from the window's root, and the result is null for a node the
// template lacks.
engine::GameObject* SettingsWindow::Node(std::string_view name) const { return FindSettingsNode(GetGameObject(), name); }

engine::RectTransform* SettingsWindow::NotifyBtnRect() const
{
    engine::GameObject* button = Node("notifyBtn");
    return button != nullptr ? button->GetComponent<engine::RectTransform>() : nullptr;
}

// Adds a handler, or does nothing when the node or its button is missing. Handlers pile up, so a
// name connected twice would run twice per press.
void SettingsWindow::OnClick(std::string_view name, std::function<void()> action)
{
    engine::GameObject* node = Node(name);
    if (auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr) {
        button->OnClick().Subscribe([action = std::move(action)](engine::Unit) { action(); });
    }
}

void SettingsWindow::OnAwake()
{
    if (engine::GameObject* consent = Node("consentBtn")) {
        consent->SetActive(true);
    }
    OnClick("consentBtn", [] {
        const Game* game = Game::Instance();
        if (ConsentController* consent = game != nullptr ? game->Consent() : nullptr) {
            consent->ShowPrivacyOptionsForm();
        }
    });
    OnClick("copyUidButton", [this] { CopyUID(); });
    OnClick("langBtn", [] {
        PlaySettingsClick();
        SettingsLanguageWindow::Of();
    });
    OnClick("notifyBtn", [] { SettingsNotifyWindow::Of(); });
    OnClick("characterBtn", [] {
        if (WindowsController* windows = Game::Windows()) {
            WindowsControllerExtension::ShowRenameWindow(*windows);
        }
    });
    OnClick("closeBtn", [this] { Close(); });
    OnClick("removeProfileBtn", [] {
        PlaySettingsClick();
        DeleteUidConfirmScreen::Of();
    });
    UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // Without settings both switches start as off. The store callbacks look the user up again at
    // each press instead of keeping this pointer.
    InitSwitch("soundOnBtn", "soundOffBtn", settings != nullptr && settings->IsSound(), [](bool on) {
        if (Game::User != nullptr && Game::User->Settings != nullptr) {
            Game::User->Settings->SetIsSound(on);
        }
    });
    InitSwitch("musicOnBtn", "musicOffBtn", settings != nullptr && settings->IsMusic(), [](bool on) {
        if (Game::User != nullptr && Game::User->Settings != nullptr) {
            Game::User->Settings->SetIsMusic(on);
        }
    });
    // Has to come before ApplyLoginState below, which reads the flags and the logout icons
    // collected here.
    InitLoginButtons();
    OnClick("privPolText", [this] { OnPrivacyPolClick(); });
    OnClick("liceseText", [this] { OnLicenseClick(); });
    const UserNotifications* notifications = Game::User != nullptr ? Game::User->Notifications.get() : nullptr;
    engine::GameObject* notifyBtn = Node("notifyBtn");
    // With no notifications the window behind the button would have no rows. Hiding the button
    // also moves the block two levels above it to a fixed place.
    if (notifyBtn != nullptr && (notifications == nullptr || notifications->Notifications.empty())) {
        notifyBtn->SetActive(false);
        if (engine::GameObject* parent = notifyBtn->Parent(); parent != nullptr && parent->Parent() != nullptr) {
            parent->Parent()->GetTransform().SetLocalPosition({0, 138, 0});
        }
    }
    if (AbstractSocialAdapter* adapter = Game::Social != nullptr ? Game::Social->Adapter.get() : nullptr) {
        // Kept in _loginState, because the adapter belongs to the game and can report after this
        // window is gone; OnDestroy cuts it off.
        _loginState = adapter->IsLoggedIn().Subscribe([this](bool loggedIn) { ApplyLoginState(loggedIn); });
    } else {
        ApplyLoginState(false);
    }
    InitSnGroups();
    InitSupport();
    // Stays last, as InitSupport may have switched supportBtn on. Later login changes switch the
    // buttons inside snButtonsContainer, not the container, so it stays hidden.
    if (BuildSettings::IsWeb()) {
        for (const char* name : {"snButtonsContainer", "supportBtn", "liceseText", "privPolText"}) {
            if (engine::GameObject* node = Node(name)) {
                node->SetActive(false);
            }
        }
    }
}

// The button shown tells the present state, and pressing it stores the opposite: with sound on,
// soundOnBtn shows, and a press swaps in soundOffBtn and stores false. If one button is missing,
// the other is left untouched and without a handler.
void SettingsWindow::InitSwitch(
    std::string_view onName, std::string_view offName, bool on, std::function<void(bool)> store)
{
    engine::GameObject* onBtn = Node(onName);
    engine::GameObject* offBtn = Node(offName);
    if (onBtn == nullptr || offBtn == nullptr) {
        return;
    }
    onBtn->SetActive(on);
    offBtn->SetActive(!on);
    // The click sound and the swap come before the setting changes.
    for (auto [button, value] : {std::pair{onBtn, false}, std::pair{offBtn, true}}) {
        if (auto* clickable = button->GetComponent<engine::Button>()) {
            clickable->OnClick().Subscribe([onBtn, offBtn, store, value = value](engine::Unit) {
                PlaySettingsClick();
                SwitchButtons(*onBtn, *offBtn);
                store(value);
            });
        }
    }
}

void SettingsWindow::InitLoginButtons()
{
    if (engine::GameObject* container = Node("snButtonsContainer")) {
        OfferViews::Line(*container, false, LOGIN_BUTTON_SPACING);
    }
    for (const auto& [name, network] : LOGIN_NETWORKS) {
        OnClick(name, [this, network = std::string(network)] { OnSnLogin(network); });
    }
    OnClick("btnSnLogout", [this] { OnSnLogout(); });
    // These three are not in LOGIN_CONTROLS, so ApplyLoginState does not bring them back.
    for (const char* facebook : {"btnFacebookEngNonIosLogin", "btnFacebookEngIosLogin", "btnFacebookRusLogin"}) {
        if (engine::GameObject* node = Node(facebook)) {
            node->SetActive(false);
        }
    }
    // Worked out once per window; a login or logout changes which controls show, not these flags.
    _loginFlags = LoginFlagsOf(SocialNetwork::NeedAppleSignIn, SocialNetwork::NeedGPG, SocialNetwork::NeedHSI,
        SocialNetwork::NeedGSI, SocialNetwork::NeedRusSoc(), SocialNetwork::NeedVK());
    _logoutIcons.clear();
    if (engine::GameObject* logout = Node("btnSnLogout")) {
        for (engine::GameObject* child : logout->Children()) {
            // What counts as an icon is a child with an image and no button, other than "inner".
            // Its name is taken as the network's code, which drawLogoutIcon compares.
            if (child->Name() != "inner" && child->GetComponent<engine::Image>() != nullptr
                && child->GetComponent<engine::Button>() == nullptr) {
                _logoutIcons[child->Name()] = child;
            }
        }
    }
}

void SettingsWindow::ApplyLoginState(bool connected)
{
    const std::vector<std::string_view> shown = VisibleLoginControls(_loginFlags, SocialNetwork::NeedSoc, connected);
    for (const LoginControl& control : LOGIN_CONTROLS) {
        if (engine::GameObject* node = Node(control.Name)) {
            // Each control is switched both ways, so going from login to logout hides the old
            // buttons as well as showing the new one.
            node->SetActive(std::ranges::find(shown, control.Name) != shown.end());
        }
    }
    for (std::string_view name : {std::string_view("btnSnLogout"), std::string_view("autorizetext")}) {
        if (engine::GameObject* node = Node(name)) {
            node->SetActive(std::ranges::find(shown, name) != shown.end());
        }
    }
    drawLogoutIcon();
    if (engine::GameObject* container = Node("snButtonsContainer")) {
        engine::RectTransform& row = engine::RectTransform::Ensure(*container);
        // The row is 140 high when connected and 177 when not. The rebuild comes after the last
        // SetActive, so it counts the children that now show.
        row.SetSizeDelta({943, connected ? 140.0f : 177.0f});
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    }
}

void SettingsWindow::drawLogoutIcon()
{
    const AbstractSocialAdapter* adapter = Game::Social != nullptr ? Game::Social->Adapter.get() : nullptr;
    const std::string network = adapter != nullptr ? LogoutNetwork(*adapter) : std::string();
    for (const auto& [code, icon] : _logoutIcons) {
        // Names are unique keys, so at most one icon shows; a network without an icon of its own
        // shows none.
        icon->SetActive(code == network);
    }
}

void SettingsWindow::InitSnGroups()
{
    engine::GameObject* container = Node("snGroupContainer");
    if (container == nullptr) {
        return;
    }
    // Hidden first and shown again by a listed button: with only "vk" in SettingsSnGroups,
    // btnSnVkGroup and the container show and btnSnOkGroup does not.
    container->SetActive(false);
    NodeLabel::Set(Node("textSnGroupContainer"), Utils::Localize("settings_sn_group_title"));
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    for (const auto& [code, name] : {std::pair{"ok", "btnSnOkGroup"}, std::pair{"vk", "btnSnVkGroup"}}) {
        engine::GameObject* button = Node(name);
        if (button == nullptr) {
            continue;
        }
        const bool listed = settings != nullptr && std::ranges::find(settings->SettingsSnGroups, code) != settings->SettingsSnGroups.end();
        button->SetActive(listed);
        if (listed) {
            OnClick(name, [this, sn = std::string(code)] { OnSnGroupBtnClick(sn); });
            container->SetActive(true);
        }
    }
}

void SettingsWindow::InitSupport()
{
    engine::GameObject* supportBtn = Node("supportBtn");
    if (supportBtn == nullptr) {
        return;
    }
    const UserSupport* support = SettingsSupport();
    const bool available = support != nullptr && support->IsSupportAvailable();
    supportBtn->SetActive(available);
    // Returning here leaves the press unconnected; past this point support is known to be set.
    if (!available) {
        return;
    }
    if (engine::GameObject* dot = Node("supportResponseAlarm")) {
        dot->SetActive(support->HasSupportResponse());
    }
    OnClick("supportBtn", [this] { OnSupportClick(); });
}

void SettingsWindow::OnSupportClick()
{
    GameLogger::debug("Support: OnSupportClick");
    UserSupport* support = SettingsSupport();
    if (support == nullptr) {
        return;
    }
    // Cleared before the request; the dot itself is switched later, when the view's callback
    // reaches OffSupportTutor.
    support->SetHasSupportResponse(false);
    SendSupportRequest(support->SupportUrl, GetSupportParams());
}

SettingsWindow::SupportParams SettingsWindow::GetSupportParams()
{
    SupportParams params;
    auto add = [&params](const char* name, const std::string& value) {
        // Empty values are left out: without a user the form has no uid field. The order of the
        // calls is the order in the posted body.
        if (!value.empty()) {
            params.emplace_back(name, value);
        }
    };
    const UserSupport* support = SettingsSupport();
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    add("uid", Game::User != nullptr ? Game::User->Uid() : std::string());
    add("skey", support != nullptr ? support->SecretKey : std::string());
    add("sn", Game::Social != nullptr ? Game::Social->Network.value_or(std::string()) : std::string());
    add("project", support != nullptr ? support->ProjectId : std::string());
    add("lang", settings != nullptr ? settings->LangPref() : std::string());
    // Sent in every case, as "1" or "0".
    params.emplace_back("tutor", settings != nullptr && settings->WasStoryMapTutor() ? "1" : "0");
    return params;
}

void SettingsWindow::SendSupportRequest(const std::string& url, const SupportParams& postParams)
{
    const UserSupport* support = SettingsSupport();
    if (support == nullptr) {
        return;
    }
    GameLogger::debug("Support: Start load " + url);
    // The answer can come after the window is closed, so both callbacks hold a handle and stop
    // when it is empty; then neither the view nor the error box opens.
    engine::Handle<SettingsWindow> window(this);
    support->PostForm(url, SupportFormBody(postParams))
        .Done(
            [window, url](const engine::HttpResponse& response) {
                SettingsWindow* alive = window.Get();
                if (alive == nullptr) {
                    return;
                }
                GameLogger::debug("Support: End loading " + url);
                // An answer with a failing status lands here, an exception in the second callback;
                // both end in the same box.
                if (!response.IsOk()) {
                    GameLogger::warning("Support: " + SupportErrorText(response));
                    ShowSupportNotAvailable();
                    return;
                }
                alive->ShowSupportWebView(url, response);
            },
            [window, url](const std::exception_ptr& error) {
                if (!window) {
                    return;
                }
                GameLogger::debug("Support: End loading " + url);
                GameLogger::warning("Support: " + engine::DescribeException(error));
                ShowSupportNotAvailable();
            });
}

void SettingsWindow::ShowSupportWebView(const std::string& url, const engine::HttpResponse& downloadHandler)
{
    // Created without a parent, so closing the settings does not take the view along. The dot goes
    // into the callback as a handle because it can be gone by then, and OffSupportTutor accepts
    // null.
    engine::GameObject& holder = engine::GameObject::Create(std::string(SupportWebView::OBJECT_NAME));
    auto& view = holder.AddComponent<SupportWebView>();
    engine::Handle<engine::GameObject> dot(Node("supportResponseAlarm"));
    view.ShowHtmlWebView(url, downloadHandler.Text(), [dot] { OffSupportTutor(dot.Get()); });
}

void SettingsWindow::DoOffSupportTutor() { OffSupportTutor(Node("supportResponseAlarm")); }

void SettingsWindow::Init()
{
    for (const auto& [name, key] : SETTINGS_LABELS) {
        NodeLabel::Set(Node(name), Utils::Localize(key));
    }
    // Each login button names the network it connects.
    for (const auto& [name, network] : LOGIN_NETWORKS) {
        NodeLabel::Set(Node(name), Utils::Localize(std::string(LOGIN_LABEL_PREFIX) + network));
    }
    NodeLabel::Set(Node("copyUidButton"), "uid: " + (Game::User != nullptr ? Game::User->Uid() : std::string()));
    // The number in brackets is the user's group, 0 without a user.
    NodeLabel::Set(Node("versionText"),
        Game::AppVersion + " (" + std::to_string(Game::User != nullptr ? Game::User->Group : 0) + ")");
}

// The panel in the HUD does the login; without it the press has no effect. The buttons change when
// the adapter's IsLoggedIn reports, not from here.
void SettingsWindow::OnSnLogin(const std::string& needSn)
{
    if (HudTutorConnectPanel* panel = SettingsConnectPanel()) {
        panel->OnSnClick(needSn, false);
    }
}

void SettingsWindow::OnSnLogout()
{
    if (HudTutorConnectPanel* panel = SettingsConnectPanel()) {
        panel->OnSnLogout();
    }
}

void SettingsWindow::OnPrivacyPolClick() { OpenSettingsLink(&::Settings::PRIVACY_POLICY); }

void SettingsWindow::OnLicenseClick() { OpenSettingsLink(&::Settings::TOS); }

void SettingsWindow::OnSnGroupBtnClick(const std::string& sn)
{
    // Logged before the lookup, so a press counts even when the settings have no link for the
    // network.
    ServerLogs::SocialGroupClick(sn);
    const ::Settings* settings = Game::Settings();
    const std::optional<std::string> link = settings != nullptr ? settings->GetSocialGroupLink(sn) : std::nullopt;
    if (!link) {
        GameLogger::warning("[SettingsWindow] No group link for " + sn);
        return;
    }
    SystemBrowser::OpenURL(*link);
}

void SettingsWindow::CopyUID()
{
    if (Game::User != nullptr) {
        Clipboard::SetText(Game::User->Uid());
    }
    ShootTextCopyText();
}

void SettingsWindow::ShootTextCopyText()
{
    if (engine::GameObject* button = Node("copyUidButton")) {
        Utils::ShowFloatingText(button->GetTransform(), Utils::Localize("copied_to_clipboard"));
    }
}

void SettingsWindow::SwitchButtons(engine::GameObject& btn1, engine::GameObject& btn2)
{
    // Only btn1's state is read, and before either changes, so the two end up opposite even if
    // they were both shown.
    const bool first = btn1.ActiveSelf();
    btn1.SetActive(!first);
    btn2.SetActive(first);
}

void SettingsWindow::OnDestroy()
{
    _loginState.Dispose();
    AbstractWindow::OnDestroy();
}
