/*
 * Presents a timed offer with its items, price and remaining time, and closes itself once the
 * offer is no longer available. Init fills the window, starts a timer that ticks each second and
 * takes a lock that keeps the player out while the opening runs. When the window's own opening
 * ends, StartAnim passes control to PlaySale, which shows the sale badge and releases the lock.
 * Closing and destruction stop the timer and release the lock too, so that it can't outlast the
 * window.
 */
#include "UI/Screens/Offers/OfferAchievExtencionWindow.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"
#include "UI/Screens/Offers/Items3Group.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/MathUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferAchiev.h"
#include "Utils/AnimationController/SpineAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

constexpr float ACHIEV_HINT_OFFSET_X = 0.7f;
constexpr float ACHIEV_HINT_OFFSET_Y = 0.5f;

// Skips a picture the layout lacks and ignores a failed load, so missing art does not stop the
// rest of the window from being filled.
void LoadAchievPicture(engine::Image* image, const std::string& path)
{
    if (image != nullptr) {
        IconPlacer::LoadFromAssets(image, path).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
}

} // namespace

// Returns null when there is no windows controller to open the window in.
OfferAchievExtencionWindow* OfferAchievExtencionWindow::Of(std::shared_ptr<UserOfferAchiev> userOfferAchiev)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(userOfferAchiev)) : nullptr;
}

OfferAchievExtencionWindow* OfferAchievExtencionWindow::Of(
    WindowsController& windows, std::shared_ptr<UserOfferAchiev> userOfferAchiev)
{
    // The callback holds the parameter by reference and moves from it, so it has to run before
    // this function returns, and only once.
    return windows.ScreenChange<OfferAchievExtencionWindow>(
        false, [&userOfferAchiev](OfferAchievExtencionWindow& window) { window.Init(std::move(userOfferAchiev)); });
}

void OfferAchievExtencionWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    _title = TrainLayout::Text(root, "_title");
    _time = TrainLayout::Text(root, "_time");
    _saleTitle = TrainLayout::Text(root, "_saleTitle");
    _saleDesc = TrainLayout::Text(root, "_saleDesc");
    _hintDesc = TrainLayout::Text(root, "_hintDesc");
    _persImage = TrainLayout::Image(root, "_persImage");
    _background = TrainLayout::Image(root, "_background");
    // The groups are kept in the order of the layout's children, which is the order in which
    // SetItems fills them.
    for (engine::GameObject* group : TrainLayout::Children(root, "_itemGroups")) {
        _itemGroups.emplace_back(&Items3Group::On(*group));
    }
    _buyButton = TrainLayout::TextIconButton(root, "_buyButton");
    saleContainer = TrainLayout::Node(root, "saleContainer");
    if (engine::GameObject* anim = TrainLayout::Node(root, "saleAnim")) {
        saleAnim = anim->GetComponent<SpineAnimationController>();
    }
    if (engine::GameObject* texts = TrainLayout::Node(root, "saleTextContainer")) {
        saleTextContainer = &texts->GetTransform();
    }
}

void OfferAchievExtencionWindow::Init(std::shared_ptr<UserOfferAchiev> offer)
{
    _offerAchiev = std::move(offer);
    // Returns before the lock and the timer are taken, so a window without an offer does not block
    // the player.
    if (_offerAchiev == nullptr) {
        GameLogger::error(ClassName() + " init failed UserOfferWindows is null");
        return;
    }
    if (Game::Locker != nullptr) {
        // From here each way out must reach Unlock: the end or failure of the animations, a
        // missing sale animation, closing or destruction.
        Game::Locker->Lock(LOCK_KEY);
    }
    if (_offerAchiev->Step == 0) {
        _offerAchiev->OnFirstOpen();
    }
    if (engine::Image* pers = _persImage.Get()) {
        constexpr std::string_view PERS_STAND_IN_KIND = "character";
        IconPlacer::LoadOrStandIn(pers, _offerAchiev->GetFilePath(PERS_PATH),
            IconStandIn::PortraitOf(PERS_STAND_IN_KIND, _offerAchiev->WindowName(), PERS_PATH))
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    LoadAchievPicture(_background.Get(), _offerAchiev->GetFilePath(BACK_PATH));
    OfferViews::SetText(_title.Get(), _offerAchiev->WindowName());
    OfferViews::SetText(_hintDesc.Get(), _offerAchiev->WindowDesc());
    OfferViews::SetText(_saleTitle.Get(), _offerAchiev->SaleText);
    OfferViews::SetText(_saleDesc.Get(), Game::Localize("offer_profit_text"));
    SetItems();
    // Drops the timer of an earlier Init, so that two don't tick side by side. The callback holds
    // a bare this, which is why BeforeClose and OnDestroy also dispose of it.
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    // The first tick is made by hand; otherwise the time text would stay unfilled until a second
    // had passed.
    OnTimer();
    UserBank::MakeBuyButton(_buyButton.Get(), _offerAchiev->BankItem.get(), [this] { OnBuyClick(); });
    StartAnim();
}

// Spreads the offer's items over the groups in order and hides the slots left over. With two
// groups of three slots and four items, shown is 4: the second group's first slot takes index 3,
// and its other two are switched off.
void OfferAchievExtencionWindow::SetItems()
{
    if (_itemGroups.empty() || !_itemGroups.front()) {
        return;
    }
    // The first group's size stands for all of them, so the index is right only if the groups have
    // equally many slots.
    const std::size_t perGroup = _itemGroups.front()->Items.size();
    const std::size_t shown = std::min(_offerAchiev->Items.size(), _itemGroups.size() * perGroup);
    for (std::size_t g = 0; g < _itemGroups.size(); ++g) {
        Items3Group* group = _itemGroups[g].Get();
        if (group == nullptr) {
            continue;
        }
        bool filled = false;
        for (std::size_t j = 0; j < group->Items.size(); ++j) {
            ItemCountView* slot = group->Items[j].Get();
            if (slot == nullptr) {
                continue;
            }
            const std::size_t index = g * perGroup + j;
            // The bound is tested before the list is read. An item that can't be found also gives
            // null, and its slot is hidden like an unused one.
            const std::shared_ptr<Item> item = index < shown ? _offerAchiev->Items[index].GetItem() : nullptr;
            slot->GetGameObject().SetActive(item != nullptr);
            if (item == nullptr) {
                continue;
            }
            filled = true;
            slot->SetItemCount(_offerAchiev->Items[index]).Done([](const auto&) {}, [](const std::exception_ptr&) {});
            if (engine::Image* icon = slot->icon.Get()) {
                OfferItemHints::HeaderText(
                    icon->GetGameObject(), item, ACHIEV_HINT_OFFSET_X, ACHIEV_HINT_OFFSET_Y, HINT_APPEAR_DELAY_CONST);
            }
        }
        // A group without an item would show an empty column.
        group->GetGameObject().SetActive(filled);
        if (SpineAnimationController* wheel = group->WheelAnimation.Get()) {
            // Each wheel starts at a random point of its animation, so that the groups don't all
            // turn in step.
            wheel->UpdateTimeFromPercent(MathUtils::RandomBetween(0, 1));
        }
    }
}

void OfferAchievExtencionWindow::OnTimer()
{
    if (_offerAchiev == nullptr) {
        return;
    }
    OfferViews::SetText(_time.Get(), _offerAchiev->TimeLeftString());
    // WasClose keeps a further tick from closing a window that is already on its way out.
    if (!_offerAchiev->IsAvailable() && !WasClose()) {
        Close();
    }
}

// Hides the sale badge first, so that it is not seen during the window's opening, and waits for
// that opening to end before PlaySale brings it in.
void OfferAchievExtencionWindow::StartAnim()
{
    if (saleTextContainer) {
        saleTextContainer->SetLocalScale({0, 0, 0});
    }
    if (saleContainer) {
        saleContainer->SetActive(false);
    }
    const engine::Handle<OfferAchievExtencionWindow> self(this);
    OpenAnimEndPromise().Done(
        [self] {
            // If the window is gone by now there is nothing to play, and its own teardown has
            // already released the lock.
            if (self) {
                self->PlaySale();
            }
        },
        [](const std::exception_ptr&) { Unlock(); });
}

void OfferAchievExtencionWindow::PlaySale()
{
    if (saleContainer) {
        saleContainer->SetActive(true);
    }
    if (saleTextContainer) {
        const engine::Handle<engine::Transform> target(saleTextContainer.Get());
        // Grows the text from the zero scale set in StartAnim to full size. The transform is held
        // by a handle, since the tween reads and writes it on later frames.
        _saleScale = engine::Tween::To([target] { return target ? target->LocalScale() : engine::Vector3{}; },
            [target](engine::Vector3 scale) {
                if (target) {
                    target->SetLocalScale(scale);
                }
            },
            engine::Vector3{1, 1, 1}, SALE_OPEN_ANIM_DUR)
                         .SetEase(engine::Ease::OutBack);
    }
    SpineAnimationController* anim = saleAnim.Get();
    // Placeholder art has no sale animation: the player must not stay locked out.
    if (anim == nullptr || !anim->HasAnimation(SALE_OPEN)) {
        Unlock();
        return;
    }
    const engine::Handle<SpineAnimationController> played(anim);
    // The lock lasts only for the opening animation; the loop after it runs while the player can
    // already use the window. A failure unlocks as well.
    anim->Play(SALE_OPEN).Done(
        [played] {
            if (played) {
                played->Play(SALE_LOOP, true).Done([] {}, [](const std::exception_ptr&) {});
            }
            Unlock();
        },
        [](const std::exception_ptr&) { Unlock(); });
}

// Called without an instance from the callbacks, so it works after the window is gone. One Lock
// can be followed by several calls, for example from PlaySale, then BeforeClose, then OnDestroy.
void OfferAchievExtencionWindow::Unlock()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(LOCK_KEY);
    }
}

void OfferAchievExtencionWindow::OnBuyClick()
{
    if (_offerAchiev == nullptr || _offerAchiev->BankItem == nullptr) {
        return;
    }
    if (WindowsController* windows = Controller.Get()) {
        windows->DispatchSomeWindowAction(this);
    }
    // The purchase may finish after the window has been closed, so the callback goes through a
    // handle and not this.
    const engine::Handle<OfferAchievExtencionWindow> self(this);
    _offerAchiev->BuyBankItem(
        UserOfferAchiev::EXTENSION_WINDOW,
        [self] {
            if (self) {
                self->Close();
            }
        },
        nullptr);
}

// The window keeps ownership; the result is null until Init has received an offer.
UserOffer* OfferAchievExtencionWindow::Offer() const { return _offerAchiev.get(); }

void OfferAchievExtencionWindow::BeforeClose()
{
    _timer.Dispose();
    Unlock();
    AbstractWindow::BeforeClose();
}

// Repeats the cleanup of BeforeClose for a window destroyed without being closed, and stops the
// sale tween, which BeforeClose leaves running.
void OfferAchievExtencionWindow::OnDestroy()
{
    _timer.Dispose();
    _saleScale.Kill();
    Unlock();
    AbstractWindow::OnDestroy();
}
