/*
 * Shows the tutorial reward and claims it as the window closes. Init fills the texts, draws one
 * cell per reward and starts the timer; the take button does nothing but call Close, where the
 * decision to claim is made. TakeReward then starts a promise chain that lives on after the
 * window, holding the offer by shared pointer. The chain shows the received items, locks input for
 * a moment and lets the offer lead on.
 */
#include "UI/Screens/Offers/OfferTutorRewardWindow.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Offers/OfferRewardViews.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferTutorReward.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

constexpr float ITEM_SPACING = 20;

// Called both as a step of the chain and as its last handler, so it must bear being run twice.
void Unlock()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(OfferTutorRewardWindow::LOCK_KEY);
    }
}

} // namespace

OfferTutorRewardWindow* OfferTutorRewardWindow::Of(
    std::shared_ptr<UserOfferTutorReward> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferTutorRewardWindow* OfferTutorRewardWindow::Of(WindowsController& windows,
    std::shared_ptr<UserOfferTutorReward> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    return windows.ScreenChange<OfferTutorRewardWindow>(
        false, [&offer](OfferTutorRewardWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

void OfferTutorRewardWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    textTitle = TrainLayout::Text(root, "textTitle");
    textDesc = TrainLayout::Text(root, "textDesc");
    imgBack = TrainLayout::Image(root, "imgBack");
    _itemsPanel = TrainLayout::Node(root, "_itemsPanel");
    if (_itemsPanel) {
        // Line leaves a panel that already has a layout group as it is, so this spacing counts
        // only for a panel without one.
        OfferViews::Line(*_itemsPanel, false, ITEM_SPACING);
    }
    _itemTemplate = OfferRewardViews::LoadCell();
    btn = TrainLayout::TextButton(root, "btn");
}

void OfferTutorRewardWindow::Init(std::shared_ptr<UserOfferTutorReward> offer)
{
    _userOffer = std::move(offer);
    if (_userOffer == nullptr) {
        // The base Close is called directly, past the override that would look at the offer.
        AbstractWindow::Close();
        return;
    }
    OfferViews::SetText(textTitle.Get(), _userOffer->Title());
    OfferViews::SetText(textDesc.Get(), _userOffer->Desc());
    OfferRewardViews::LoadBack(imgBack.Get(), _userOffer->ImgBack());
    if (btn) {
        btn->SetText(Game::Localize("take_it"));
        btn->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    DrawReward();
}

void OfferTutorRewardWindow::DrawReward()
{
    if (_itemsPanel && _itemTemplate) {
        for (const ItemCount& entry : _userOffer->Reward) {
            ItemCountView& cell = OfferRewardViews::AddCell(*_itemTemplate, *_itemsPanel, entry);
            OfferRewardViews::AttachItemHint(cell.GetGameObject(), entry.GetItem());
        }
    }
    // The template serves only to make the copies and is released here, so a second call would add
    // no cells.
    _itemTemplate.reset();
}

void OfferTutorRewardWindow::OnTimer()
{
    // The countdown goes through the overridden Close too, so whether a reward is taken at that
    // moment rests on IsAvailable.
    if (_userOffer != nullptr && _userOffer->TimeLeft() < 1) {
        _timer.Dispose();
        Close();
    }
}

void OfferTutorRewardWindow::Close()
{
    // WasClose keeps a repeated Close from claiming twice, and a window held open by CanClose
    // claims nothing yet. The claim comes before the base Close, while WasClose still tells the
    // first closing from later ones.
    if (!WasClose() && CanClose.Value() && _userOffer != nullptr && _userOffer->IsAvailable()) {
        TakeReward();
    }
    AbstractWindow::Close();
}

void OfferTutorRewardWindow::TakeReward()
{
    const std::shared_ptr<UserOfferTutorReward> offer = _userOffer;
    // The icons are changed on a local list, which is then moved into the received-items window.
    std::vector<ItemCount> reward = offer->Reward;
    for (ItemCount& entry : reward) {
        entry.RemoveReplaceIcon();
    }
    // Shared between the two callbacks below, which outlive this method. It stays empty unless an
    // advert was watched: afterAdvert fills it and then calls take, which passes a pointer to the
    // options, while a plain take passes null.
    auto watched = std::make_shared<std::optional<AdOptions>>();
    auto take = [offer, watched] {
        return offer->GetReward(watched->has_value() ? &**watched : nullptr)
            .Then([](const std::shared_ptr<BaseApiResponse>&) {});
    };
    auto afterAdvert = [take, watched](const AdOptions& options, const std::shared_ptr<UserPartnersPoint>&) {
        *watched = options;
        return take();
    };
    // The lock is taken only after the received-items step has finished. It is held for LOCK_TIME,
    // 0.5 seconds, and released before ShowTreeTutor, so the next step starts with input free. If
    // an earlier step fails, the later ones are skipped but the final handler still unlocks, and
    // the error ends there.
    YouGotItemsNewWindow::OfReward(std::move(reward), take, afterAdvert, offer->AdvertId, true, true, true)
        .Then([](bool) {
            if (Game::Locker != nullptr) {
                Game::Locker->Lock(LOCK_KEY);
            }
            return engine::Waits::Seconds(LOCK_TIME);
        })
        .Then([offer] {
            Unlock();
            offer->ShowTreeTutor();
        })
        .Finally(Unlock)
        .Done([] {}, [](const std::exception_ptr&) {});
}

UserOffer* OfferTutorRewardWindow::Offer() const { return _userOffer.get(); }

void OfferTutorRewardWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void OfferTutorRewardWindow::OnDestroy()
{
    // The timer's callback uses this window, so it is stopped before the base class tears down.
    _timer.Dispose();
    AbstractWindow::OnDestroy();
}
