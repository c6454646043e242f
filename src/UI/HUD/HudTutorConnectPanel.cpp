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

#include <exception>
#include <utility>

namespace {

AbstractSocialAdapter* CurrentAdapter() { return Game::Social != nullptr ? Game::Social->Adapter.get() : nullptr; }

// The networks that link by a code typed on another device.
bool LinksByDeviceCode(const std::string& sn) { return sn == "ok" || sn == "mm"; }

} // namespace

void HudTutorConnectPanel::Init()
{
    mobileSocialConnector = std::make_shared<MobileSocialConnector>();
    GetGameObject().SetActive(false);
    _loginWatch.Dispose();
    if (AbstractSocialAdapter* adapter = CurrentAdapter()) {
        _loginWatch = adapter->IsLoggedIn().Subscribe([this](bool loggedIn) {
            if (loggedIn) {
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
    for (const auto& [button, shown] : buttons) {
        if (button != nullptr) {
            button->GetGameObject().SetActive(shown);
        }
    }
}

void HudTutorConnectPanel::Show()
{
    if (!SocialNetwork::NeedSoc) {
        return;
    }
    GetGameObject().SetActive(true);
    GetTransform().SetLocalPosition(HIDDEN_POSITION);
    SlideTo(SHOWN_POSITION, nullptr);
}

void HudTutorConnectPanel::Hide()
{
    if (!SocialNetwork::NeedSoc || !GetGameObject().ActiveSelf()) {
        return;
    }
    engine::Handle<HudTutorConnectPanel> self(this);
    SlideTo(HIDDEN_POSITION, [self] {
        if (self) {
            self->GetGameObject().SetActive(false);
        }
    });
}

void HudTutorConnectPanel::SlideTo(engine::Vector3 target, std::function<void()> onDone)
{
    tween.Kill();
    engine::Transform* transform = &GetTransform();
    tween = engine::Tween::To([transform] { return transform->LocalPosition(); },
        [transform](engine::Vector3 position) { transform->SetLocalPosition(position); }, target, SLIDE_DURATION)
                .SetLink(GetGameObject().LifeToken())
                .OnComplete([onDone = std::move(onDone)] {
                    if (onDone) {
                        onDone();
                    }
                });
}

void HudTutorConnectPanel::CheckLogin()
{
    AbstractSocialAdapter* adapter = CurrentAdapter();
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
    std::shared_ptr<MobileSocialConnector> connector = mobileSocialConnector;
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
    if (mobileSocialConnector) {
        mobileSocialConnector->Disconnect();
    }
}

void HudTutorConnectPanel::OnDestroy()
{
    _loginWatch.Dispose();
    tween.Kill();
}
