/*
 * Wires the network buttons, lays out the ones on offer and slides the panel in and out. Init has
 * to come first: it creates the connector that SwitchAndConnect and OnSnLogout use, and it watches
 * the adapter's login state, which triggers Hide. A click enters OnSnClick, which for the
 * device-code networks obtains the web account's credentials first, and SwitchAndConnect then
 * changes the adapter and connects. Show and Hide share one tween through SlideTo, so a new slide
 * replaces the running one.
 */
#include "UI/HUD/HudTutorConnectPanel.h"

#include "Game.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Network/Queries/Operations/Api/Account/GetOKUserInfoOperation.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "UI/Screens/MobileCodeDeviceWindow.h"
#include "User/UserRegisterData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <exception>
#include <utility>

namespace {

AbstractSocialAdapter* CurrentAdapter() { return Game::Social != nullptr ? Game::Social->Adapter.get() : nullptr; }

// The networks that link by a code typed on another device.
bool LinksByDeviceCode(const std::string& sn) { return sn == "ok" || sn == "mm"; }

constexpr float CONNECT_STRIP_MARGIN = 20;
constexpr float CONNECT_BUTTON_GAP = 6;

// The shown buttons side by side from the strip's left edge, and the strip
// only as long as they need: a build offers two or three of the eight.
void PackShownButtons(engine::GameObject& strip)
{
    // x is where the next button goes. Two shown buttons 100 wide land at 20 and 126 and leave x
    // at 232, so the strip becomes 232 - 6 + 20 = 246 long.
    float x = CONNECT_STRIP_MARGIN;
    for (engine::GameObject* child : strip.Children()) {
        // Hidden buttons and children that are no buttons, such as decoration, keep their place
        // and take up no room.
        if (!child->ActiveSelf() || child->GetComponent<engine::Button>() == nullptr) {
            continue;
        }
        engine::RectTransform& rect = engine::RectTransform::Ensure(*child);
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
        x += rect.SizeDelta().x + CONNECT_BUTTON_GAP;
    }
    engine::RectTransform& back = engine::RectTransform::Ensure(strip);
    // The loop leaves a gap after the last button; it is taken off again and the margin put in its
    // place.
    back.SetSizeDelta({x - CONNECT_BUTTON_GAP + CONNECT_STRIP_MARGIN, back.SizeDelta().y});
}

} // namespace

void HudTutorConnectPanel::Init()
{
    mobileSocialConnector = std::make_shared<MobileSocialConnector>();
    GetGameObject().SetActive(false);
    // Drops an earlier watch, so that a repeated Init leaves one at most, and none when there is
    // no adapter.
    _loginWatch.Dispose();
    if (AbstractSocialAdapter* adapter = CurrentAdapter()) {
        _loginWatch = adapter->IsLoggedIn().Subscribe([this](bool loggedIn) {
            if (loggedIn) {
                // Hide ignores an inactive panel, so a login that comes while the panel is away
                // starts no slide.
                Hide();
            }
        });
    }
    WireButtons();
    ShowButtons();
}

void HudTutorConnectPanel::WireButtons()
{
    const std::pair<engine::Button*, const char*> buttons[] = {{FbButton.Get(), "fb_2"}, {AppleButton.Get(), "apple"},
        {VkButton.Get(), "vk"}, {OkButton.Get(), "ok"}, {MmButton.Get(), "mm"}, {GpgButton.Get(), "gpg"},
        {GsiButton.Get(), "gsi"}, {HsiButton.Get(), "hsi"}};
    for (const auto& [button, code] : buttons) {
        if (button != nullptr) {
            button->SwapOnClick();
            // The code is copied into a string the callback owns, and true tells OnSnClick that
            // the request came from this panel.
            button->OnClick().Subscribe([this, sn = std::string(code)](engine::Unit) { OnSnClick(sn, true); });
        }
    }
}

void HudTutorConnectPanel::ShowButtons()
{
    const bool rus = SocialNetwork::NeedRusSoc();
    const std::pair<engine::Button*, bool> buttons[] = {{FbButton.Get(), false},
        {AppleButton.Get(), SocialNetwork::NeedAppleSignIn}, {GpgButton.Get(), SocialNetwork::NeedGPG},
        {GsiButton.Get(), SocialNetwork::NeedGSI}, {HsiButton.Get(), SocialNetwork::NeedHSI},
        {VkButton.Get(), rus || SocialNetwork::NeedVK()}, {OkButton.Get(), rus}, {MmButton.Get(), rus}};
    engine::GameObject* strip = nullptr;
    for (const auto& [button, shown] : buttons) {
        if (button != nullptr) {
            button->GetGameObject().SetActive(shown);
            // Buttons that are switched off count too, so the strip is found even when none is
            // offered. The last button present decides, which relies on all of them sharing one
            // parent.
            strip = button->GetGameObject().Parent();
        }
    }
    if (strip != nullptr) {
        // Runs after the loop because packing reads each button's active state.
        PackShownButtons(*strip);
    }
}

void HudTutorConnectPanel::Show()
{
    if (!SocialNetwork::NeedSoc) {
        return;
    }
    GetGameObject().SetActive(true);
    // Starts from the hidden position each time, even if the panel was caught halfway through
    // sliding out.
    GetTransform().SetLocalPosition(HIDDEN_POSITION);
    SlideTo(SHOWN_POSITION, nullptr);
}

void HudTutorConnectPanel::Hide()
{
    if (!SocialNetwork::NeedSoc || !GetGameObject().ActiveSelf()) {
        return;
    }
    // The slide ends later, so its callback holds a handle and checks it instead of trusting the
    // raw pointer.
    engine::Handle<HudTutorConnectPanel> self(this);
    SlideTo(HIDDEN_POSITION, [self] {
        if (self) {
            self->GetGameObject().SetActive(false);
        }
    });
}

void HudTutorConnectPanel::SlideTo(engine::Vector3 target, std::function<void()> onDone)
{
    // Two running tweens would both write the position, so the earlier one goes first.
    tween.Kill();
    engine::Transform* transform = &GetTransform();
    tween = engine::Tween::To([transform] { return transform->LocalPosition(); },
        [transform](engine::Vector3 position) { transform->SetLocalPosition(position); }, target, SLIDE_DURATION)
                .SetLink(GetGameObject().LifeToken())
                .OnComplete([onDone = std::move(onDone)] {
                    // Show passes no callback, and calling an empty std::function throws.
                    if (onDone) {
                        onDone();
                    }
                });
}

void HudTutorConnectPanel::CheckLogin()
{
    AbstractSocialAdapter* adapter = CurrentAdapter();
    // Without an adapter no login can be known, so the panel is shown then too.
    if (adapter != nullptr && adapter->IsLoggedIn().Value()) {
        return;
    }
    Show();
}

void HudTutorConnectPanel::OnSnClick(const std::string& needSn, bool byHudTutorConnectPanel)
{
    engine::Handle<HudTutorConnectPanel> self(this);
    if (LinksByDeviceCode(needSn)) {
        // The web account's credentials come first, from the code typed in.
        MobileCodeDeviceWindow::Of(byHudTutorConnectPanel, [self, needSn](const GetOKUserInfoResponse& account) {
            // Saved before connecting, and even if the panel has gone by now. A missing uid or
            // akey is stored as an empty string.
            UserRegisterData::SaveCodeUser(account.uid.value_or(""), account.akey.value_or(""));
            if (self) {
                self->SwitchAndConnect(needSn);
            }
        });
        return;
    }
    SwitchAndConnect(needSn);
}

void HudTutorConnectPanel::SwitchAndConnect(const std::string& needSn)
{
    AbstractSocialAdapter* adapter = CurrentAdapter();
    if (adapter == nullptr) {
        return;
    }
    // The callback shares ownership of the connector, so a switch that finishes after the panel is
    // destroyed can still connect.
    std::shared_ptr<MobileSocialConnector> connector = mobileSocialConnector;
    // Connecting waits until the switch has succeeded; after a failed one nothing further happens.
    adapter->ChangeAdapter(needSn).Then(
        [connector, needSn](const std::shared_ptr<AbstractSocialAdapter>&) {
            if (connector) {
                connector->Connect(needSn);
            }
        },
        [](const std::exception_ptr&) {});
}

void HudTutorConnectPanel::OnSnLogout()
{
    // The connector is null until Init has run.
    if (mobileSocialConnector) {
        mobileSocialConnector->Disconnect();
    }
}

void HudTutorConnectPanel::OnDestroy()
{
    // The login callback captures this, so it must not outlive the component.
    _loginWatch.Dispose();
    tween.Kill();
}
