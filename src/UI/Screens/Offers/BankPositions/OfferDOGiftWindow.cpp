/*
 * Extends the base offer window with a picture, a gift bubble and its own vendor. Of opens the
 * window and hands the offer to Init, which relies on the handles OnAwake has bound. The bubble's
 * state is _bubbleShown, and after Init it changes only in ToggleBubble, reached from the gift
 * button, the closing timer and a click outside the bubble. OnDestroy stops the timer and the
 * light's pulse before the base cleans up.
 */
#include "UI/Screens/Offers/BankPositions/OfferDOGiftWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferDOGift.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

constexpr float BUBBLE_CELL_SPACING = 10;
constexpr float GIFT_HINT_OFFSET_X = 0.8f;
constexpr float GIFT_HINT_OFFSET_Y = 0.6f;
constexpr float LIGHT_MIN = 0.9f;
constexpr float LIGHT_MAX = 1.0f;
constexpr float LIGHT_HALF_PERIOD = 0.5f;

} // namespace

// Returns null when there is no windows controller to open the window with.
OfferDOGiftWindow* OfferDOGiftWindow::Of(
    std::shared_ptr<UserOfferDOGift> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferDOGiftWindow* OfferDOGiftWindow::Of(WindowsController& windows, std::shared_ptr<UserOfferDOGift> offer,
    const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The callback holds the offer by reference and moves out of it, so it must run during this
    // call and no more than once.
    return windows.ScreenChange<OfferDOGiftWindow>(
        false, [&offer](OfferDOGiftWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

void OfferDOGiftWindow::OnAwake()
{
    // The base binds its own handles first; the lookups below add only what this window has on
    // top.
    OfferBaseWindow::OnAwake();
    const engine::GameObject& root = GetGameObject();
    backImage = TrainLayout::Image(root, "backImage");
    bubblePanel = OfferViews::Rect(root, "bubblePanel");
    bubbleItemsPanel = OfferViews::Rect(root, "bubbleItemsPanel");
    if (bubbleItemsPanel) {
        OfferViews::Line(bubbleItemsPanel->GetGameObject(), false, BUBBLE_CELL_SPACING);
    }
    giftButton = TrainLayout::PlainButton(root, "giftButton");
    bubbleItemPrefab = WindowTemplates::Load("Windows/OfferBankPosItem");
    bubbleLightAnim = OfferViews::Rect(root, "bubbleLightAnim");
    bubbleRewardText = TrainLayout::Text(root, "bubbleRewardText");
}

void OfferDOGiftWindow::Init(std::shared_ptr<UserOfferDOGift> offer)
{
    // Kept with its own type because the base stores a plain UserOffer, which has no access to the
    // gift. It is copied before the parameter is moved away.
    _giftOffer = offer;
    OfferBaseWindow::Init(std::move(offer), VENDOR_ANIM, VENDOR_TABLE_ANIM, true);
    // The base Init may already have closed the window. Stopping here keeps a closed window from
    // loading pictures or starting the pulse.
    if (_giftOffer == nullptr || WasClose()) {
        return;
    }
    if (backImage) {
        // The empty error handler lets the window go on without its picture if loading fails.
        IconPlacer::LoadFromAssets(backImage.Get(), _giftOffer->GetFilePath("bg_img"))
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    if (bubbleRewardText) {
        bubbleRewardText->SetText(Game::Localize("prize"));
    }
    SetBubbleItems();
    if (bubbleLightAnim) {
        // Kept in a member so that OnDestroy can stop it; the animation works on a transform that
        // belongs to this window.
        _lightPulse = Utils::StartScaleAnimation(
            bubbleLightAnim->GetGameObject().GetTransform(), LIGHT_MIN, LIGHT_MAX, LIGHT_HALF_PERIOD);
    }
    if (giftButton) {
        giftButton->onClick().Subscribe([this](engine::Unit) { ToggleBubble(); });
    }
}

// Called from Init after its null check, as the gift list is read without another one. Cells are
// made once, and opening the bubble later only shows them. An entry without an item still gets its
// count, but no picture or hint.
void OfferDOGiftWindow::SetBubbleItems()
{
    if (bubbleItemsPanel && bubbleItemPrefab) {
        for (const ItemCount& itemCount : _giftOffer->Gift()) {
            engine::GameObject& cell = bubbleItemPrefab->Instantiate(&bubbleItemsPanel->GetGameObject());
            if (auto* count = cell.GetComponentInChildren<engine::Text>(true)) {
                count->SetText("x" + std::to_string(itemCount.Count));
            }
            const std::shared_ptr<Item> item = itemCount.GetItem();
            if (auto* image = cell.GetComponentInChildren<engine::Image>(true); image != nullptr && item != nullptr) {
                IconPlacer::LoadItemImage(image, *item).Done([](const auto&) {}, [](const std::exception_ptr&) {});
            }
            OfferItemHints::ItemName(cell, item, GIFT_HINT_OFFSET_X, GIFT_HINT_OFFSET_Y);
        }
    }
    // Hidden at once, without a fade, and with the flag set to match, so the first click on the
    // gift button opens the bubble.
    if (bubblePanel) {
        bubblePanel->GetGameObject().SetActive(false);
    }
    _bubbleShown = false;
}

void OfferDOGiftWindow::ToggleBubble()
{
    const bool wasShown = _bubbleShown;
    // The pending timer is dropped on every toggle. If the bubble opened at 0 s and was closed by
    // a click at 1 s, the timer due at 3 s would otherwise open it again. When the timer itself
    // calls, the bubble is shown, so it closes and no new timer starts.
    _closePanel.Dispose();
    if (!wasShown) {
        // The timer ends with the window, so a late closing never reaches it.
        _closePanel = Utils::TimerOnce(HINT_CLOSE_TIME, [this] { ToggleBubble(); });
    }
    // The flag changes before the fade has finished, so a click during the fade already counts as
    // the opposite toggle.
    _bubbleShown = !wasShown;
    if (bubblePanel) {
        Utils::FadeAndDisable(bubblePanel->GetGameObject(), _bubbleShown, BUBBLE_FADE).Done();
    }
}

void OfferDOGiftWindow::OnPointerClick(engine::PointerEventData& eventData)
{
    if (!_bubbleShown || !bubblePanel) {
        return;
    }
    const engine::GameObject* hit = eventData.PointerCurrentRaycast.GameObject();
    const bool inside = hit != nullptr && hit->IsChildOf(bubblePanel->GetGameObject());
    // An outside click is sent through the button's own event, so it closes the bubble by the same
    // path as a second click on the button. A click that hit no object counts as outside.
    if (!inside && giftButton) {
        giftButton->onClick().OnNext(engine::Unit{});
    }
}

void OfferDOGiftWindow::OnTimer()
{
    if (userOffer == nullptr) {
        return;
    }
    if (timerTMP) {
        timerTMP->SetText(userOffer->TimeLeftString());
    }
    // Comes after the text, since it may close the window.
    CloseWhenOver(userOffer->TimeLeft());
}

// Needs userOffer to be set, as the count is read without a check. Two positions still get a
// vendor, three don't.
void OfferDOGiftWindow::DrawAnims()
{
    AssetsManager* assets = AssetsManager::Instance();
    if (userOffer->BankItems.size() > MAX_VENDOR_POSITIONS || assets == nullptr || !AnimContainer) {
        return;
    }
    assets->CreateSpineGraphic(PATH + _characterAnim, AnimContainer.Get(), "idle", true)
        .Done(
            [](const engine::Handle<AbstractAnimationController>& vendor) {
                // Loading ends later, when the vendor may be gone. The callback captures nothing
                // of the window, so it can also run after the window has closed.
                if (!vendor) {
                    return;
                }
                // Standing at the bottom centre of its container.
                engine::RectTransform& rect = engine::RectTransform::Ensure(vendor->GetGameObject());
                rect.SetPivot({0.5f, 0});
                rect.SetAnchors({0.5f, 0}, {0.5f, 0});
                rect.SetAnchoredPosition({0, 0});
            },
            [](const std::exception_ptr&) {});
}

// Both are stopped before the base cleanup: the timer's callback uses this window, and the pulse
// scales one of its transforms.
void OfferDOGiftWindow::OnDestroy()
{
    _closePanel.Dispose();
    _lightPulse.Kill();
    OfferBaseWindow::OnDestroy();
}
