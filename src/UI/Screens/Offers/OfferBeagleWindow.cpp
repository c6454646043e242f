/*
 * Presents the beagle offer and carries out its purchase. Init stores the offer and starts a
 * ticking timer, then draws the button, the items and the animations in turn. DrawButton and
 * OnBuyClick both try a bank position before an item price, and the two must keep agreeing, or the
 * label would promise another payment than the click makes. The free case bypasses OnBuyClick: its
 * claim is part of the overridden Close. Work that may finish late holds a handle to the window or
 * captures no window at all.
 */
#include "UI/Screens/Offers/OfferBeagleWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"
#include "UI/Screens/Offers/BeagleHelpWindow.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferBeagle.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace {

constexpr float STAGGERED_SPACING = 2;

} // namespace

OfferBeagleWindow* OfferBeagleWindow::Of(
    std::shared_ptr<UserOfferBeagle> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    // Without a windows controller no window is made and the result is null, so callers have to
    // allow for that.
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferBeagleWindow* OfferBeagleWindow::Of(WindowsController& windows, std::shared_ptr<UserOfferBeagle> offer,
    const std::optional<ServerLogsParams::Map>& addLogParams)
{
    return windows.ScreenChange<OfferBeagleWindow>(
        false, [&offer](OfferBeagleWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

void OfferBeagleWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    _titleText = TrainLayout::Text(root, "_titleText");
    _backImage = TrainLayout::Image(root, "_backImage");
    _timerText = TrainLayout::Text(root, "_timerText");
    _bubbleContainer = OfferViews::Rect(root, "_bubbleContainer");
    _bubbleText = TrainLayout::Text(root, "_bubbleText");
    _oldPriceText = TrainLayout::Text(root, "_oldPriceText");
    _helpButton = TrainLayout::PlainButton(root, "_helpButton");
    _buyButton = TrainLayout::TextIconButton(root, "_buyButton");
    _character = OfferViews::Rect(root, "_character");
    for (engine::GameObject* chest : TrainLayout::Children(root, "_chests")) {
        _chests.emplace_back(&engine::RectTransform::Ensure(*chest));
    }
    _salePanel = OfferViews::Rect(root, "_salePanel");
    _itemsPanel = OfferViews::Rect(root, "_itemsPanel");
    if (_itemsPanel) {
        OfferViews::Line(_itemsPanel->GetGameObject(), false, 0);
    }
    // Loaded once here and dropped at the end of DrawItems, so the cells can be created for one
    // fill only.
    _itemTemplate = WindowTemplates::Load(ITEM_PREFAB, OfferViews::AttachItemCell);
    _timerContainer = OfferViews::Rect(root, "_timerContainer");
    _noItemsBubbleContainer = OfferViews::Rect(root, "_noItemsBubbleContainer");
    _noItemsBubbleText = TrainLayout::Text(root, "_noItemsBubbleText");
    _noItemsBubbleImage = TrainLayout::Image(root, "_noItemsBubbleImage");
    _helpButtonNoItems = TrainLayout::PlainButton(root, "_helpButtonNoItems");
}

void OfferBeagleWindow::Init(std::shared_ptr<UserOfferBeagle> offer)
{
    _offer = std::move(offer);
    // The drawing methods below read _offer without a check; this early close is what lets them do
    // so.
    if (_offer == nullptr) {
        Close();
        return;
    }
    IconPlacer::LoadFromAssets(_backImage.Get(), _offer->GetFilePath("back_beagle")).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    OfferViews::SetText(_titleText.Get(), _offer->Title());
    OfferViews::SetText(_bubbleText.Get(), _offer->Desc());
    OfferViews::SetText(_noItemsBubbleText.Get(), _offer->Desc());
    OfferViews::SetActive(_timerContainer.Get(), false);
    DrawButton();
    // Two buttons share one handler because DrawItems shows either the items or the bubble that
    // has its own help button. The handler tests the offer and Controller at click time, not now.
    for (BasicButton* help : {_helpButton.Get(), _helpButtonNoItems.Get()}) {
        if (help != nullptr) {
            help->onClick().Subscribe([this](engine::Unit) {
                if (_offer != nullptr && Controller) {
                    BeagleHelpWindow::Of(*Controller, _offer->GetFilePath("help"));
                }
            });
        }
    }
    _timer.Dispose();
    // The timer is stored before the first direct tick because OnTimer passes _timer on to
    // TickTimeLeft. The direct call handles the time left at once instead of a second later.
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    OnTimer();
    DrawItems();
    DrawAnimation();
}

// Chooses among three cases in a fixed order: a free dog first, then a bank position, then an item
// price. A free offer therefore shows no price even if it also has a bank position.
void OfferBeagleWindow::DrawButton()
{
    ButtonTextIcon* button = _buyButton.Get();
    if (button == nullptr) {
        return;
    }
    if (_offer->FreeBuy) {
        OfferViews::SetActive(button->Icon(), false);
        button->SetText(Game::Localize("take_it"));
        // The claim must not be added here: Close makes it, and a second call would claim twice.
        button->onClick().Subscribe([this](engine::Unit) { Close(); });
        OfferViews::SetActive(_oldPriceText.Get(), false);
        ShowSale(false, 0);
        return;
    }
    if (const UserOffer::BankItemPtr position = _offer->GetBankItem()) {
        UserBank::MakeBuyButton(button, position.get(), [this] { OnBuyClick(); });
        // The old price is shown only when the offer has an old bank position to take the label
        // from.
        OfferViews::SetActive(_oldPriceText.Get(), _offer->OldBankItem != nullptr);
        if (_offer->OldBankItem != nullptr) {
            OfferViews::SetText(_oldPriceText.Get(), _offer->OldBankItem->Label());
        }
        // No sale value counts as 0 and hides the panel, while 30 shows it with "30%" above the
        // localized word.
        const int sale = _offer->Sale.value_or(0);
        ShowSale(sale >= 1, sale);
        return;
    }
    // A price in the game's own money has no old price and no sale.
    OfferViews::SetActive(_oldPriceText.Get(), false);
    ShowSale(false, 0);
    if (_offer->Price.Count > 0) {
        // The count alone does not tell what it buys: the button says so.
        TextFormatting::CheckAsianStringPrice(*button, _offer->Price, "buy_for", true);
        button->onClick().Subscribe([this](engine::Unit) { OnBuyClick(); });
    }
}

void OfferBeagleWindow::ShowSale(bool shown, int sale)
{
    OfferViews::SetActive(_salePanel.Get(), shown);
    if (shown && _salePanel) {
        OfferViews::SetText(_salePanel->GetGameObject().GetComponentInChildren<engine::Text>(true),
            std::to_string(sale) + "%\n" + Game::Localize("sale"));
    }
}

UserOffer* OfferBeagleWindow::Offer() const { return _offer.get(); }

void OfferBeagleWindow::OnTimer()
{
    if (_offer != nullptr) {
        OfferViews::TickTimeLeft(*this, *_offer, _timerText.Get(), _timer);
    }
}

void OfferBeagleWindow::DrawItems()
{
    // A free dog gets the bubble without items even when Reward has entries, so the two layouts
    // are never shown together.
    const bool withItems = !_offer->FreeBuy && !_offer->Reward.empty();
    OfferViews::SetActive(_itemsPanel.Get(), withItems);
    OfferViews::SetActive(_bubbleContainer.Get(), withItems);
    OfferViews::SetActive(_noItemsBubbleContainer.Get(), !withItems);
    // The bubble without items brings a help button of its own.
    if (_helpButton) {
        _helpButton->GetGameObject().SetActive(withItems);
    }
    if (!withItems) {
        const std::string help = _offer->GetFilePath("help");
        IconPlacer::LoadOrStandIn(_noItemsBubbleImage.Get(), help,
            IconStandIn::PortraitOf(BeagleHelpWindow::STAND_IN_KIND, Game::Localize("beagle_reward_title"), help))
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    if (withItems && _itemsPanel && _itemTemplate) {
        // Limits the row to MAX_PACK_COUNT: a reward of five makes three cells, a reward of two
        // makes two.
        const std::size_t shown = std::min<std::size_t>(_offer->Reward.size(), MAX_PACK_COUNT);
        for (std::size_t i = 0; i < shown; ++i) {
            engine::GameObject& clone = _itemTemplate->Instantiate(&_itemsPanel->GetGameObject());
            auto* cell = clone.GetComponent<ItemCountView>();
            if (cell != nullptr) {
                cell->SetItemCount(_offer->Reward[i]).Done([](const auto&) {}, [](const std::exception_ptr&) {});
            }
            OfferItemHints::ItemDescriptionAtCell(engine::RectTransform::Ensure(clone), _offer->Reward[i].GetItem());
        }
    }
    _itemTemplate.reset();
    // Only a full row is staggered; one or two items keep the places the layout gave them.
    if (!withItems || _offer->Reward.size() < MAX_PACK_COUNT) {
        return;
    }
    auto* line = _itemsPanel->GetGameObject().GetComponent<engine::HorizontalLayoutGroup>();
    if (line != nullptr) {
        line->SetSpacing(STAGGERED_SPACING);
    }
    // The order matters. The rebuild places the cells now, with the new spacing, and only then is
    // the layout group switched off, because an active group would set the positions again and
    // undo the offsets below.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_itemsPanel);
    if (line != nullptr) {
        line->SetEnabled(false);
    }
    const std::vector<ItemCountView*> cells = ItemCells();
    // If the layout left the three cells at y 0, they end at 0, -40 and 60.
    OffsetY(engine::RectTransform::Ensure(cells[1]->GetGameObject()), SECOND_ITEM_OFFSET);
    OffsetY(engine::RectTransform::Ensure(cells[2]->GetGameObject()), THIRD_ITEM_OFFSET);
}

std::vector<ItemCountView*> OfferBeagleWindow::ItemCells() const
{
    if (!_itemsPanel) {
        return {};
    }
    return _itemsPanel->GetGameObject().GetComponentsInChildren<ItemCountView>(false);
}

// Adds to the current position instead of setting it, so a second call on the same cell would move
// it again.
void OfferBeagleWindow::OffsetY(engine::RectTransform& rect, float delta)
{
    engine::Vector2 position = rect.AnchoredPosition();
    position.y += delta;
    rect.SetAnchoredPosition(position);
}

void OfferBeagleWindow::DrawAnimation()
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr) {
        return;
    }
    // The template's named tile stands in for the art until an animation takes its place.
    auto atOrigin = [](const engine::Handle<AbstractAnimationController>& loaded) {
        if (loaded) {
            engine::GameObject& animation = loaded->GetGameObject();
            engine::RectTransform::Ensure(animation).SetAnchoredPosition({0, 0});
            if (engine::GameObject* holder = animation.Parent()) {
                if (auto* tile = holder->GetComponent<engine::Image>()) {
                    tile->SetEnabled(false);
                }
            }
        }
        return loaded;
    };
    if (_character) {
        assets->CreateSpineGraphic(std::string(PATH) + "object_ui_beagle", _character.Get(), "idle")
            .Done([atOrigin](const auto& loaded) { atOrigin(loaded); }, [](const std::exception_ptr&) {});
    }
    for (const auto& chest : _chests) {
        if (!chest) {
            continue;
        }
        // No starting animation is named here, unlike for the character: each chest begins with
        // "open" once its own load has finished, then goes to "idle".
        assets->CreateSpineGraphic(std::string(PATH) + "object_ui_chest_chains", chest.Get())
            .Done(
                [atOrigin](const auto& loaded) {
                    if (const auto placed = atOrigin(loaded)) {
                        placed->PlaySequence({"open", "idle"}, true).Done([] {}, [](const std::exception_ptr&) {});
                    }
                },
                [](const std::exception_ptr&) {});
    }
}

void OfferBeagleWindow::OnBuyClick()
{
    // A click can still arrive once the window has closed; it must not start a purchase.
    if (_offer == nullptr || WasClose()) {
        return;
    }
    // The purchase may finish after the window is destroyed, so its callback keeps a handle that
    // can be tested, not a bare this.
    const engine::Handle<OfferBeagleWindow> self(this);
    auto closeSelf = [self] {
        if (self) {
            self->Close();
        }
    };
    if (_offer->GetBankItem() != nullptr) {
        _offer->BuyBankItem(closeSelf, nullptr);
        return;
    }
    // An item price is checked against what the player has before BuyOffer is called; an offer
    // without an area is checked with area 0.
    if (Game::Checks != nullptr && Game::Checks->EnoughItems(&_offer->Price, 1, _offer->AreaId.value_or(0), true, false)) {
        _offer->BuyOffer(closeSelf);
    }
}

// Claims the free dog on the step from open to closed. The first successful call sees open before
// and closed after, and claims; a repeated call sees closed before and does nothing more. If the
// base leaves the window open, nothing is claimed either.
void OfferBeagleWindow::Close()
{
    const bool wasOpen = !WasClose();
    AbstractWindow::Close();
    if (wasOpen && WasClose() && _offer != nullptr && _offer->FreeBuy) {
        _offer->BuyFreeBeagle(nullptr);
    }
}

void OfferBeagleWindow::OnDestroy()
{
    AbstractWindow::OnDestroy();
    // The tick captures a bare this, so it must not outlive the window.
    _timer.Dispose();
}
