#include "UI/Screens/Offers/OfferSocialGroupWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferSGStepOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/SystemBrowser.h"
#include "Static/Settings.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferRewardViews.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferSocialGroup.h"
#include "User/ServerDataUpdater.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

OfferSocialGroupWindow* OfferSocialGroupWindow::Of(
    std::shared_ptr<UserOfferSocialGroup> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // With no windows controller nothing is opened and the caller gets null.
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferSocialGroupWindow* OfferSocialGroupWindow::Of(WindowsController& windows,
    std::shared_ptr<UserOfferSocialGroup> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The callback refers to the local offer and moves it out, so it is good for a single call
    // made before Of returns.
    return windows.ScreenChange<OfferSocialGroupWindow>(
        false, [&offer](OfferSocialGroupWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

void OfferSocialGroupWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    textDesc = TrainLayout::Text(root, "textDesc");
    textTimer = TrainLayout::Text(root, "textTimer");
    imgBack = TrainLayout::Image(root, "imgBack");
    imgGiftOk = TrainLayout::Image(root, "imgGiftOk");
    imgGiftVk = TrainLayout::Image(root, "imgGiftVk");
    _btnOk = TrainLayout::TextIconButton(root, "_btnOk");
    _btnVk = TrainLayout::TextIconButton(root, "_btnVk");
    _itemTemplate = TrainLayout::Cell(root, "_itemTemplate");
    _socialBtns = {{OK, _btnOk}, {VK, _btnVk}};
    // The player may leave without joining: the close button or a tap outside the panel.
    WindowLayout::AddCloser(*this, "closeButton");
    WindowLayout::AddCloser(*this, "UIBlock");
}

void OfferSocialGroupWindow::Init(std::shared_ptr<UserOfferSocialGroup> offer)
{
    // A null offer closes the window before the timer starts or a button is wired; OnTimer and the
    // click handler test for null again on their own.
    _userOffer = std::move(offer);
    if (_userOffer == nullptr) {
        Close();
        return;
    }
    OfferViews::SetText(textDesc.Get(), _userOffer->Desc());
    OfferRewardViews::LoadBack(imgBack.Get(), _userOffer->ImgBack());
    OfferRewardViews::LoadPicture(imgGiftOk.Get(), _userOffer->ImgOkGift(), GiftStandIn(OK));
    OfferRewardViews::LoadPicture(imgGiftVk.Get(), _userOffer->ImgVkGift(), GiftStandIn(VK));
    DrawButtons();
    // The timer is stored before the first direct tick, so that OnTimer can dispose it if the
    // offer has already run out. The direct call writes the time at once instead of leaving the
    // text blank until the first second has passed.
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    OnTimer();
    DrawReward();
}

engine::Sprite OfferSocialGroupWindow::GiftStandIn(const char* code) const
{
    // The lookup uses find because this method is const and must not add an entry. A missing
    // button, or one without an image, falls back to the colour of NETWORK_KIND.
    const auto button = _socialBtns.find(code);
    const engine::Image* face = button != _socialBtns.end() && button->second
        ? button->second->GetGameObject().GetComponent<engine::Image>()
        : nullptr;
    const engine::Color fill = face != nullptr ? face->GetColor() : IconStandIn::ColorOf(NETWORK_KIND);
    // The label nests two texts: for "ok" the text of "sn_login_ok" is put into
    // "stand_in_group_gift".
    const std::string name = Game::Localize("stand_in_group_gift", {Game::Localize(std::string("sn_login_") + code)});
    return engine::SpriteStandIn{fill, name}.ToSprite({IconStandIn::SIZE, IconStandIn::SIZE});
}

void OfferSocialGroupWindow::DrawButtons()
{
    // An offer without links counts as an empty list, which hides both buttons.
    const std::vector<std::string> links = _userOffer->Links.value_or(std::vector<std::string>{});
    for (const char* code : {OK, VK}) {
        ButtonTextIcon* button = _socialBtns[code].Get();
        if (button == nullptr) {
            continue;
        }
        // The list holds strings, so the code is compared by its characters and not by its
        // pointer.
        const bool hasGroup = std::find(links.begin(), links.end(), code) != links.end();
        button->GetGameObject().SetActive(hasGroup);
        if (hasGroup) {
            button->SetText(Game::Localize("sn_group_enter"));
            // The network's logo has no art here: its tile names the network.
            if (engine::Image* logo = button->Icon()) {
                logo->SetSprite(IconStandIn::SpriteOf(NETWORK_KIND, Game::Localize(std::string("sn_login_") + code), code));
                logo->SetColor(engine::Color::White());
            }
            // The handler owns a string copy of the code. Nothing here drops an earlier
            // subscription, so the buttons are meant to be drawn once per window.
            button->onClick().Subscribe([this, code = std::string(code)](engine::Unit) { OnSnGroupBtnClick(code); });
        }
    }
}

void OfferSocialGroupWindow::DrawReward()
{
    if (!_itemTemplate) {
        return;
    }
    // The cell is hidden first, so an offer without a reward leaves no blank cell behind.
    _itemTemplate->GetGameObject().SetActive(false);
    if (!_userOffer->Reward || _userOffer->Reward->empty()) {
        return;
    }
    // The window has one cell, so just the first reward entry is shown, even when the offer holds
    // more.
    const ItemCount& first = _userOffer->Reward->front();
    _itemTemplate->GetGameObject().SetActive(true);
    // Both outcomes of setting the cell are ignored: a failure neither stops the window nor
    // reaches the player.
    _itemTemplate->SetItemCount(first, _userOffer->GetItemIcon(&first))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    OfferRewardViews::AttachItemHint(_itemTemplate->GetGameObject(), first.GetItem());
}

void OfferSocialGroupWindow::OnTimer()
{
    // A tick may still come after a click has closed the window, and it must not close it again.
    if (_userOffer == nullptr || WasClose()) {
        return;
    }
    OfferViews::SetText(textTimer.Get(), _userOffer->TimeLeftString());
    // With 1 left the window stays open; at 0 it stops the timer and closes.
    if (_userOffer->TimeLeft() < 1) {
        _timer.Dispose();
        Close();
    }
}

void OfferSocialGroupWindow::OnSnGroupBtnClick(const std::string& code)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (_userOffer == nullptr || queries == nullptr || WasClose()) {
        return;
    }
    // The callbacks below run after Close, when the window may be gone, so they hold the offer and
    // the code and never use this.
    const std::shared_ptr<UserOfferSocialGroup> offer = _userOffer;
    auto step = queries->RequestPromise(std::make_shared<OfferSGStepOperation>(offer->Id, code), true);
    Close();
    step.Done(
        [offer, code](const std::shared_ptr<BaseApiResponse>& answer) {
            // The answer is applied before the offer is asked for its reward, so that TryGetReward
            // works on the updated data. A null answer skips the update, but the link and the
            // reward still follow.
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            OpenLink(code);
            offer->TryGetReward();
        },
        [](const std::exception_ptr&) { GameLogger::warning("[OfferSocialGroupWindow] The step was not answered"); });
}

void OfferSocialGroupWindow::OpenLink(const std::string& code)
{
    const ::Settings* settings = Game::Settings();
    // Missing settings and a network without a link end the same way, with a warning and no
    // browser. The caller still goes on to the reward.
    const std::optional<std::string> link = settings != nullptr ? settings->GetSocialGroupLink(code) : std::nullopt;
    if (!link) {
        GameLogger::warning("[OfferSocialGroupWindow] No link " + code);
        return;
    }
    SystemBrowser::OpenURL(*link);
}

UserOffer* OfferSocialGroupWindow::Offer() const { return _userOffer.get(); }

void OfferSocialGroupWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void OfferSocialGroupWindow::OnDestroy()
{
    // The timer's callback holds a bare this, so it has to stop before the window goes away.
    _timer.Dispose();
    AbstractWindow::OnDestroy();
}
