/*
 * Sells a single offer and closes itself once the time is up or the purchase has ended. Of opens
 * the window through the controller and passes the offer to Init, which needs the child elements
 * that OnAwake has bound. Init starts the countdown, wires the purchase and hands the two pictures
 * to ShowItem and ShowDecoration, whose loading finishes later. The window shares ownership of the
 * offer, while late picture and purchase callbacks reach the window through handles that they test
 * first.
 */
#include "UI/Screens/Offers/OfferNewDecorWindow.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/Loader.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/HeaderTextHintBubble.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemDescriptionHintBubble.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferNewDecor.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace {

constexpr float DECOR_ICON_BORDER = 5.0f;
constexpr int DECOR_ICON_STATE = 1;

template <class T>
T* DecorPart(engine::GameObject& root, std::string_view name)
{
    return Utils::GetChildComponentByName<T>(root, name);
}

void SetDecorText(engine::Text* label, const std::string& value)
{
    if (label != nullptr) {
        label->SetText(value);
    }
}

// Looked up anew at each call, and null while the HUD or its builder does not exist;
// AttachDecorHint then leaves the element without a hint.
HintBuilder* DecorHints() { return Game::HUD && Game::HUD->builder ? Game::HUD->builder.Get() : nullptr; }

// A hint bubble over the element, raised by half its height, opening on a pointer enter or press.
template <class H, class Fill>
void AttachDecorHint(engine::GameObject& element, Fill fill)
{
    if (DecorHints() == nullptr) {
        return;
    }
    // Rounded to a whole number: a height of 75 gives 37.5 and so a raise of 38.
    const float raise = std::round(engine::RectTransform::Ensure(element).Size().y / 2);
    HintBuilder::SetupOnMouseEnterOrDownHint<H>(element, std::function<void(H&)>(std::move(fill)))
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayOffset(0, raise)
        .SetDisplayPivot(0.5f, 0)
        .SetDelayAppear(true)
        .SetDelayHide(true);
}

} // namespace

OfferNewDecorWindow* OfferNewDecorWindow::Of(
    std::shared_ptr<UserOfferNewDecor> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferNewDecorWindow* OfferNewDecorWindow::Of(WindowsController& windows, std::shared_ptr<UserOfferNewDecor> offer,
    const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The callback moves the offer out of a captured reference to this method's parameter, so it
    // has to run before ScreenChange returns, and no more than once.
    return windows.ScreenChange<OfferNewDecorWindow>(
        false, [&offer](OfferNewDecorWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

void OfferNewDecorWindow::OnAwake()
{
    ScaleOnDisappear = true;
    engine::GameObject& root = GetGameObject();
    titleText = DecorPart<engine::Text>(root, "titleText");
    descText = DecorPart<engine::Text>(root, "descText");
    timerText = DecorPart<engine::Text>(root, "timerText");
    ribbonText = DecorPart<engine::Text>(root, "ribbonText");
    countText = DecorPart<engine::Text>(root, "countText");
    itemImage = DecorPart<engine::Image>(root, "itemImage");
    backImage = DecorPart<engine::Image>(root, "backImage");
    animationRect = DecorPart<engine::RectTransform>(root, "animationRect");
    entityRect = DecorPart<engine::RectTransform>(root, "entityRect");
    TrainLayout::WireClose(*this, _clicks);
    if (auto* node = DecorPart<engine::RectTransform>(root, "buyButton")) {
        engine::GameObject& object = node->GetGameObject();
        auto* button = object.GetComponent<ButtonTextIcon>();
        // An existing button component is kept and a plain node gets a new one, so a layout that
        // only has the named node works too.
        buyButton = button != nullptr ? button : &object.AddComponent<ButtonTextIcon>();
        buyButton->text = DecorPart<engine::Text>(object, "text");
        buyButton->icon = DecorPart<engine::Image>(object, "icon");
    }
    if (auto* node = DecorPart<engine::RectTransform>(root, "loader")) {
        engine::GameObject& object = node->GetGameObject();
        auto* busy = object.GetComponent<::Loader>();
        loader = busy != nullptr ? busy : &object.AddComponent<::Loader>();
    }
}

// Fills the window from the offer. Without an offer or a bank item there is nothing to sell, and
// the window closes before a timer or a button is set up.
void OfferNewDecorWindow::Init(std::shared_ptr<UserOfferNewDecor> offer)
{
    _userOffer = std::move(offer);
    const std::shared_ptr<const UserBankItem> bankItem = _userOffer != nullptr ? _userOffer->BankItem : nullptr;
    if (bankItem == nullptr) {
        Close();
        return;
    }
    SetDecorText(titleText.Get(), _userOffer->Title());
    SetDecorText(descText.Get(), _userOffer->Desc());
    SetDecorText(ribbonText.Get(), Game::Localize("offer_new_decor_right_ribbon"));
    // Stored before the direct OnTimer call below, because that call may already find the offer
    // expired and has to dispose this very timer.
    _timer = Utils::ForEachTime(TIMER_PERIOD, [this] { OnTimer(); });
    OnTimer();
    // The direct tick closes the window when less than 1 is left; the buy button and the pictures
    // are then not set up at all.
    if (WasClose()) {
        return;
    }
    UserBank::MakeBuyButton(buyButton.Get(), bankItem.get(), [this] { OnBuyClick(); });
    // Stays hidden until the next frame, when ShowDecoration turns it on just before it asks for
    // the icon.
    if (animationRect) {
        animationRect->GetGameObject().SetActive(false);
    }
    ShowItem(bankItem->BuyItem(), bankItem->Count);
    ShowDecoration(bankItem->Entity());
}

// Writes the count even if the picture can't be shown, so a count of 3 reads "x3" with no item or
// image as well.
void OfferNewDecorWindow::ShowItem(const std::shared_ptr<Item>& item, int count)
{
    SetDecorText(countText.Get(), "x" + std::to_string(count));
    if (item == nullptr || !itemImage) {
        return;
    }
    engine::Image* image = itemImage.Get();
    if (item->IsMoney2()) {
        // The load may end after the window is gone, so the callback keeps a handle to the image
        // and tests it, while its shared pointer keeps the item alive.
        const engine::Handle<engine::Image> target(image);
        IconPlacer::LoadFromAssets(image, MONEY2_PILE, true, true)
            .Done(
                [target, item](const std::optional<engine::Sprite>& pile) {
                    // An empty result means that the pile picture was not found; the item's own
                    // picture is loaded in its place.
                    if (!pile && target) {
                        IconPlacer::LoadItemImage(target.Get(), *item).Done([](const auto&) {}, [](const std::exception_ptr&) {});
                    }
                },
                [](const std::exception_ptr&) {});
    } else {
        IconPlacer::LoadItemImage(image, *item).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    AttachDecorHint<ItemDescriptionHintBubble>(image->GetGameObject(), [item](ItemDescriptionHintBubble& hint) {
        hint.SetData(item);
    });
}

// Shows the loader, waits a frame, then builds the decoration's icon inside entityRect. Both steps
// run after this method has returned, so each tests the window and the rect again before it uses
// them.
void OfferNewDecorWindow::ShowDecoration(std::shared_ptr<Entity> decoration)
{
    if (loader) {
        loader->Show(nullptr, true, 0.0f);
    }
    const engine::Handle<OfferNewDecorWindow> self(this);
    engine::Waits::NextFrame()
        .Then([self, decoration] {
            if (!self || !self->entityRect) {
                // Rejecting skips the success handler below and ends in the empty failure handler,
                // so nothing touches a missing window or rect.
                return engine::Promise<engine::Handle<engine::GameObject>>::Rejected(nullptr);
            }
            if (self->animationRect) {
                self->animationRect->GetGameObject().SetActive(true);
            }
            return IconPlacer::InstantiateEntityIconInsideRect(
                *self->entityRect, decoration.get(), DECOR_ICON_STATE, DECOR_ICON_BORDER);
        })
        .Done(
            [self, decoration](const engine::Handle<engine::GameObject>& icon) {
                if (!self || !icon || !self->entityRect) {
                    return;
                }
                if (self->loader) {
                    self->loader->Hide(true);
                }
                if (decoration != nullptr) {
                    // The texts are copied into the data now and the hint's callback keeps that
                    // copy, so it needs neither the window nor the decoration.
                    const HeaderTextHintBubbleData data(decoration->Name(), decoration->Description(), HINT_WIDTH);
                    AttachDecorHint<HeaderTextHintBubble>(self->entityRect->GetGameObject(),
                        [data](HeaderTextHintBubble& hint) { hint.SetData(data); });
                }
            },
            [](const std::exception_ptr&) {});
}

// Runs on each timer period and once directly from Init. A value of 1 still keeps the window open;
// 0 or less stops the timer first, so that no further tick follows, and then closes.
void OfferNewDecorWindow::OnTimer()
{
    if (_userOffer == nullptr || WasClose()) {
        return;
    }
    const std::int64_t left = _userOffer->TimeLeft();
    SetDecorText(timerText.Get(), TextFormatting::GetNumericTime(left, true, true));
    if (left < 1) {
        _timer.Dispose();
        Close();
    }
}

void OfferNewDecorWindow::OnBuyClick()
{
    const std::shared_ptr<const UserBankItem> bankItem = _userOffer != nullptr ? _userOffer->BankItem : nullptr;
    const engine::Handle<OfferNewDecorWindow> self(this);
    // The purchase may answer after the player has closed the window, so the callback holds a
    // handle and does nothing once the window is gone. The same callback serves as both outcomes.
    auto close = [self] {
        if (self) {
            self->Close();
        }
    };
    if (_userOffer != nullptr) {
        _userOffer->BuyBankItem(bankItem.get(), close, close);
    }
}

UserOffer* OfferNewDecorWindow::Offer() const { return _userOffer.get(); }

void OfferNewDecorWindow::OnDestroy()
{
    // The timer's callback holds a bare pointer to this window, so it must be stopped before the
    // window goes away.
    _timer.Dispose();
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
