/*
 * Shows a board skin pack with its main item, a group of extra items and an animated sale block,
 * and sells it for a bank position. Init fills the views, starts the timer, takes the input lock
 * and hands over to StartAnim, which waits for the opening animation before OpenSale reveals the
 * sale. The lock is the state to watch: _locked records whether this window holds it, and the
 * animation's success and failure paths, closing and destruction all release it through Unlock.
 * Because Unlock can be repeated, these paths may overlap in any order.
 */
#include "UI/Screens/Offers/OfferBoardSkinWindow.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "Static/Items/SkinItem.h"
#include "Static/Skins/SkinBuff.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"
#include "UI/Screens/Offers/Items3Group.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferBoardSkin.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/SpineAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace {

constexpr float BOARD_HINT_OFFSET_X = 0.7f;
constexpr float BOARD_HINT_OFFSET_Y = 0.5f;

} // namespace

OfferBoardSkinWindow* OfferBoardSkinWindow::Of(
    std::shared_ptr<UserOfferBoardSkin> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    // The result is null when there is no windows controller.
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferBoardSkinWindow* OfferBoardSkinWindow::Of(WindowsController& windows, std::shared_ptr<UserOfferBoardSkin> offer,
    const std::optional<ServerLogsParams::Map>& addLogParams)
{
    return windows.ScreenChange<OfferBoardSkinWindow>(
        false, [&offer](OfferBoardSkinWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

void OfferBoardSkinWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    _title = TrainLayout::Text(root, "_title");
    _time = TrainLayout::Text(root, "_time");
    _persImage = TrainLayout::Image(root, "_persImage");
    _background = TrainLayout::Image(root, "_background");
    _saleTitle = TrainLayout::Text(root, "_saleTitle");
    _saleDesc = TrainLayout::Text(root, "_saleDesc");
    _hintDesc = TrainLayout::Text(root, "_hintDesc");
    _boardIcon = OfferViews::Rect(root, "_boardIcon");
    _mainItemIcon = TrainLayout::Image(root, "_mainItemIcon");
    _mainItemText = TrainLayout::Text(root, "_mainItemText");
    _mainItemTextMult = TrainLayout::Text(root, "_mainItemTextMult");
    if (engine::GameObject* group = TrainLayout::Node(root, "_itemGroup")) {
        _itemGroup = &Items3Group::On(*group);
    }
    _buyButton = TrainLayout::TextIconButton(root, "_buyButton");
    saleContainer = OfferViews::Rect(root, "saleContainer");
    // The sale animation is optional: if the node or its controller is missing, saleAnim stays
    // empty and OpenSale releases the input itself.
    if (engine::GameObject* sale = TrainLayout::Node(root, "saleAnim")) {
        saleAnim = sale->GetComponent<AbstractAnimationController>();
    }
    saleTextContainer = OfferViews::Rect(root, "saleTextContainer");
}

void OfferBoardSkinWindow::Init(std::shared_ptr<UserOfferBoardSkin> offer)
{
    _offerBoardSkin = std::move(offer);
    // Returns before the lock is taken, so a window without an offer does not block input.
    if (_offerBoardSkin == nullptr) {
        GameLogger::error(ClassName() + " init failed UserOfferBoardSkin is null");
        return;
    }
    OfferViews::SetText(_title.Get(), _offerBoardSkin->Title());
    OfferViews::SetText(_hintDesc.Get(), _offerBoardSkin->Desc());
    if (engine::Image* pers = _persImage.Get()) {
        constexpr std::string_view PERS_STAND_IN_KIND = "character";
        IconPlacer::LoadOrStandIn(pers, PERS_PATH, IconStandIn::PortraitOf(PERS_STAND_IN_KIND, _offerBoardSkin->Title(), PERS_PATH))
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    IconPlacer::LoadFromAssets(_background.Get(), BACK_PATH).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    OfferViews::SetText(_saleTitle.Get(), _offerBoardSkin->SaleTop);
    OfferViews::SetText(_saleDesc.Get(), Game::Localize(_offerBoardSkin->SaleKeyBottom));
    SetItems();
    _timer.Dispose();
    // Stored before the first tick, so that a tick which finds the offer expired has a timer to
    // stop.
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    OnTimer();
    UserBank::MakeBuyButton(_buyButton.Get(), _offerBoardSkin->BankItem.get(), [this] { OnBuyClick(); });
    // Locks at most once for each Unlock, even if Init runs again. The flag is set before
    // StartAnim because its callbacks may release the lock: an Unlock that came first would find
    // nothing to release, and the lock taken afterwards would stay until the window closed.
    if (Game::Locker != nullptr && !_locked) {
        Game::Locker->Lock(LOCK_KEY);
        _locked = true;
    }
    StartAnim();
}

UserOffer* OfferBoardSkinWindow::Offer() const { return _offerBoardSkin.get(); }

void OfferBoardSkinWindow::SetItems()
{
    // Done before the group is tested, so the main item appears even in a layout without an item
    // group.
    SetMainItem();
    const std::vector<ItemCount>& items = _offerBoardSkin->Items;
    if (!_itemGroup) {
        return;
    }
    for (std::size_t i = 0; i < _itemGroup->Items.size(); ++i) {
        ItemCountView* slot = _itemGroup->Items[i].Get();
        if (slot == nullptr) {
            continue;
        }
        // A slot past the end of the list and an entry whose item cannot be found are treated
        // alike: the slot is hidden.
        const std::shared_ptr<Item> item = i < items.size() ? items[i].GetItem() : nullptr;
        slot->GetGameObject().SetActive(item != nullptr);
        if (item == nullptr) {
            continue;
        }
        slot->SetItemCount(items[i]).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        if (slot->icon) {
            OfferItemHints::HeaderText(
                slot->icon->GetGameObject(), item, BOARD_HINT_OFFSET_X, BOARD_HINT_OFFSET_Y, HINT_APPEAR_DELAY_CONST);
        }
    }
    if (auto* wheel = _itemGroup->WheelAnimation.Get()) {
        wheel->GoToTime(engine::Random::Unit());
    }
}

void OfferBoardSkinWindow::SetMainItem()
{
    const ItemCount& main = _offerBoardSkin->MainItem;
    const std::shared_ptr<Item> item = main.GetItem();
    // A replacement path wins over the item's own picture. With neither a path nor an item, the
    // icon is left as the layout had it.
    if (item != nullptr && main.ReplaceIconPath.empty()) {
        IconPlacer::LoadItemImage(_mainItemIcon.Get(), *item).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    } else if (!main.ReplaceIconPath.empty()) {
        IconPlacer::LoadFromAssets(_mainItemIcon.Get(), main.ReplaceIconPath).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    // An item that is not a skin, or no item at all, shows its plain count. The cast of a null
    // pointer gives null, so that case needs no test of its own.
    std::string text = std::to_string(main.Count);
    std::string mult;
    if (const auto* skin = dynamic_cast<const SkinItem*>(item.get())) {
        // Rounds up, then uses one of the two texts and empties the other. A bonus of 49.2 becomes
        // 50 and reads "+50%"; 100 is a whole multiple and reads "x2", since the bonus comes on
        // top of the base; 200 reads "x3", and 150 stays "+150%".
        const int percent = static_cast<int>(std::ceil(skin->GetSkinPercent(SkinBuff::TYPE_ITEM)));
        const bool whole = percent % 100 == 0;
        text = whole ? "" : "+" + std::to_string(percent) + "%";
        mult = whole ? "x" + std::to_string(percent / 100 + 1) : "";
    }
    OfferViews::SetText(_mainItemText.Get(), text);
    OfferViews::SetText(_mainItemTextMult.Get(), mult);
    if (_boardIcon) {
        OfferItemHints::HeaderText(_boardIcon->GetGameObject(), item, BOARD_HINT_OFFSET_X, BOARD_HINT_OFFSET_Y, HINT_APPEAR_DELAY_CONST);
    }
}

void OfferBoardSkinWindow::OnTimer()
{
    if (_offerBoardSkin == nullptr) {
        return;
    }
    OfferViews::SetText(_time.Get(), _offerBoardSkin->TimeLeftString());
    if (!_offerBoardSkin->IsAvailable() && !WasClose()) {
        // The timer stops before Close, so no further tick can find the expired offer and act on
        // it.
        _timer.Dispose();
        Close();
    }
}

// Hides the sale block and shrinks its text to nothing until the window has finished opening. The
// zero scale is also the starting point of the growth in OpenSale.
void OfferBoardSkinWindow::StartAnim()
{
    if (saleTextContainer) {
        saleTextContainer->GetGameObject().GetTransform().SetLocalScale({0, 0, 0});
    }
    if (saleContainer) {
        saleContainer->GetGameObject().SetActive(false);
    }
    const engine::Handle<OfferBoardSkinWindow> self(this);
    OpenAnimEndPromise().Done(
        [self] {
            if (self) {
                self->OpenSale();
            }
        },
        [self](const std::exception_ptr&) {
            if (self) {
                // If the opening animation fails, the sale stays hidden, but the input still has
                // to be released.
                self->Unlock();
            }
        });
}

void OfferBoardSkinWindow::OpenSale()
{
    if (saleContainer) {
        saleContainer->GetGameObject().SetActive(true);
    }
    if (saleTextContainer) {
        const engine::Handle<engine::RectTransform> target = saleTextContainer;
        // Grows the text from the zero scale set in StartAnim to full size in half a second;
        // OutBack runs slightly past full size before settling. Both callbacks test the handle,
        // since the text can go before the tween does.
        _saleScale = engine::Tween::To(
            [target] { return target ? target->GetGameObject().GetTransform().LocalScale() : engine::Vector3{1, 1, 1}; },
            [target](engine::Vector3 scale) {
                if (target) {
                    target->GetGameObject().GetTransform().SetLocalScale(scale);
                }
            },
            engine::Vector3{1, 1, 1}, SALE_OPEN_ANIM_DUR)
                         .SetEase(engine::Ease::OutBack)
                         .SetLink(LifeToken());
    }
    if (!saleAnim) {
        // Without its label nothing would ever release the input.
        Unlock();
        return;
    }
    const engine::Handle<OfferBoardSkinWindow> self(this);
    // Plays the opening part once, then starts the loop. The input is released as soon as the loop
    // has been started, not when it completes, because waiting for a repeating animation could
    // hold the lock until the window closes.
    saleAnim->Play("st_0-1").Done(
        [self] {
            if (self && self->saleAnim) {
                self->saleAnim->Play("st_1", true).Done([] {}, [](const std::exception_ptr&) {});
            }
            // Tested apart from the animation, so the lock is released even if saleAnim has
            // disappeared while the window still lives.
            if (self) {
                self->Unlock();
            }
        },
        [self](const std::exception_ptr&) {
            if (self) {
                self->Unlock();
            }
        });
}

// Releases the key only if this window took it, then clears the flag, so a second call does not
// unlock again.
void OfferBoardSkinWindow::Unlock()
{
    if (_locked && Game::Locker != nullptr) {
        Game::Locker->Unlock(LOCK_KEY);
    }
    _locked = false;
}

void OfferBoardSkinWindow::OnBuyClick()
{
    // The button was wired in Init, so the click checks again that there is a position to buy and
    // that the window is still open.
    if (_offerBoardSkin == nullptr || _offerBoardSkin->BankItem == nullptr || WasClose()) {
        return;
    }
    if (WindowsController* windows = Controller.Get()) {
        windows->DispatchSomeWindowAction(this);
    }
    // The purchase can outlast the window; the handle lets its callback skip Close once the window
    // is gone.
    const engine::Handle<OfferBoardSkinWindow> self(this);
    _offerBoardSkin->BuyBankItem(
        _offerBoardSkin->BankItem.get(),
        [self] {
            if (self) {
                self->Close();
            }
        },
        nullptr);
}

void OfferBoardSkinWindow::BeforeClose()
{
    _timer.Dispose();
    // Closing during the sale animation would otherwise leave the input locked until that
    // animation ended or the window was destroyed.
    Unlock();
    AbstractWindow::BeforeClose();
}

void OfferBoardSkinWindow::OnDestroy()
{
    // Repeats the cleanup for a window destroyed without being closed. After a normal close the
    // lock is already released and Unlock does nothing.
    _timer.Dispose();
    Unlock();
    AbstractWindow::OnDestroy();
}
