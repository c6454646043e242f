/*
 * Fills the airship purchase window and, if a matching offer applies, a side panel for it. Of
 * opens the window through the controller and hands it a callback that runs Init, which relies on
 * the nodes bound in OnAwake. Init draws the price and items, looks for the offer and saves the
 * decision in _needShowOfferSaved. DrawRightPanel then fills the panel but leaves it hidden and
 * shifted aside, and OnScaleComplete starts the slide that brings it in. Button callbacks reach
 * the window through a handle, since it may be gone by the time they run.
 */
#include "UI/Screens/Airship/AirshipBuyWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Airship/AirshipItemsList.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOfferBuildObject.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Resting x of the offer panel once it has slid in.
constexpr float AIRSHIP_RIGHT_PANEL_X = -140;
// Taken off half the offer panel's width to get how far the main panel moves left.
constexpr float AIRSHIP_MAIN_PANEL_SHIFT = 70;

// Moves x alone: y is read again at each step, so a change made meanwhile is kept. With the panel
// gone the getter gives 0 and the setter does nothing.
engine::Tween SlideX(const engine::Handle<engine::RectTransform>& rect, float x, float time)
{
    return engine::Tween::To([rect] { return rect ? rect->AnchoredPosition().x : 0.0f; },
        [rect](float value) {
            if (rect) {
                rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
            }
        },
        x, time);
}

} // namespace

AirshipBuyWindow* AirshipBuyWindow::Of(const std::shared_ptr<UserMapObject>& userMapObject, std::function<void()> onBuy)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, userMapObject, std::move(onBuy)) : nullptr;
}

AirshipBuyWindow* AirshipBuyWindow::Of(
    WindowsController& windows, const std::shared_ptr<UserMapObject>& userMapObject, std::function<void()> onBuy)
{
    // The lambda captures copies, not references, so it stays valid whenever the controller runs
    // it.
    AirshipBuyWindow* window = windows.ScreenChange<AirshipBuyWindow>(
        false, [userMapObject, onBuy](AirshipBuyWindow& made) { made.Init(userMapObject, onBuy); }, true);
    if (window == nullptr) {
        GameLogger::warning("[AirshipBuyWindow] The window did not open");
    }
    return window;
}

// Kills the slide along with the subscriptions, so no sequence goes on running for a destroyed
// window.
AirshipBuyWindow::~AirshipBuyWindow()
{
    _clicks.Dispose();
    _slide.Kill();
}

void AirshipBuyWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _backImage = WindowLayout::ImageAt(root, "_backImage");
    head = WindowLayout::ImageAt(root, "head");
    title = WindowLayout::TextAt(root, "title");
    bubbleText = WindowLayout::TextAt(root, "bubbleText");
    listText = WindowLayout::TextAt(root, "listText");
    buyButton = WindowLayout::IconButtonAt(root, "buyButton");
    itemTemplate = WindowLayout::Node(root, "itemTemplate");
    itemsViewport = WindowLayout::Node(root, "itemsViewport");
    // A node missing from the layout leaves its handle empty; the later steps test for that and
    // skip the panel.
    for (auto [field, name] : {std::pair{&_mainPanel, "_mainPanel"}, std::pair{&_rightPanel, "_rightPanel"}}) {
        if (engine::GameObject* node = WindowLayout::Node(root, name)) {
            *field = &engine::RectTransform::Ensure(*node);
        }
    }
    _rightTitle = WindowLayout::TextAt(root, "_rightTitle");
    _rightOldPrice = WindowLayout::TextAt(root, "_rightOldPrice");
    _bonusText = WindowLayout::TextAt(root, "_bonusText");
    _bonusContainer = WindowLayout::Node(root, "_bonusContainer");
    _storageImage = WindowLayout::ImageAt(root, "_storageImage");
    _rightBuyButton = WindowLayout::IconButtonAt(root, "_rightBuyButton");
    WindowLayout::AddCloser(*this);
}

// Each call adds another subscription to the buy button, so this is to be called once per window;
// a second call would make one click run both callbacks.
void AirshipBuyWindow::Init(const std::shared_ptr<UserMapObject>& userMapObject, std::function<void()> onBuy)
{
    if (_backImage) {
        IconPlacer::LoadFromAssets(_backImage.Get(), std::string(AirshipWindow::IMG_PATH) + BACK_IMAGE).Done();
    }
    _userMapObject = userMapObject;
    const int level = Game::Static != nullptr && Game::Static->Settings != nullptr ? Game::Static->Settings->LEVEL_NEED_AIRSHIP : 0;
    WindowLayout::SetText(title, Utils::Localize("airship_buy_title"));
    WindowLayout::SetText(bubbleText, Utils::Localize("airship_buy_desc", {std::to_string(level)}));
    WindowLayout::SetText(listText, Utils::Localize("airship_buy_desc2"));
    const std::shared_ptr<EntityLevel> next = _userMapObject != nullptr ? _userMapObject->NextLevel() : nullptr;
    // Only the first build item of the next level serves as the price: with 50 of one item and 10
    // of another, the button shows 50. Without a next level or build items it is a default
    // ItemCount, and the icon is hidden if that yields no item.
    _needItem = next != nullptr && next->BuildItems && !next->BuildItems->empty() ? next->BuildItems->front() : ItemCount();
    if (ButtonTextIcon* buy = buyButton.Get()) {
        buy->SetText(std::to_string(_needItem.Count));
        const std::shared_ptr<Item> item = _needItem.GetItem();
        if (engine::Image* icon = buy->Icon()) {
            icon->GetGameObject().SetActive(item != nullptr);
            if (item != nullptr) {
                IconPlacer::LoadItemImage(icon, *item).Done();
            }
        }
        engine::Handle<AirshipBuyWindow> self(this);
        // onBuy runs before the close, and the window is looked up only afterwards because onBuy
        // may itself have closed it. An empty onBuy just closes the window.
        _clicks.Add(buy->onClick().Subscribe([self, onBuy](const engine::Unit&) {
            if (onBuy) {
                onBuy();
            }
            if (AirshipBuyWindow* window = self.Get()) {
                window->Close();
            }
        }));
    }
    if (head) {
        AirshipWindow::LoadPilot(head.Get(), AirshipWindow::CHARACTER_HEAD_PATH);
    }
    DrawItems();
    _buyOffer = nullptr;
    const int entityId = _userMapObject != nullptr && _userMapObject->Entity != nullptr ? _userMapObject->Entity->Id : 0;
    if (Game::User != nullptr && Game::User->Offers != nullptr) {
        // The first offer whose ticket upgrades this entity wins. Holding it as a shared_ptr keeps
        // it alive for the panel even if the player's list drops it.
        for (const std::shared_ptr<UserOfferBuildObject>& offer : Game::User->Offers->GetAllByType<UserOfferBuildObject>()) {
            if (offer != nullptr && offer->ItemTicket != nullptr && offer->ItemTicket->EntityUpgradeId == entityId) {
                _buyOffer = offer;
                break;
            }
        }
    }
    // Needs _needItem and _buyOffer, so it comes after both are set. The result is saved so that
    // the choice to fill or hide the panel here and the later slide agree.
    _needShowOfferSaved = NeedShowOffer();
    if (_needShowOfferSaved) {
        DrawRightPanel();
    } else if (_rightPanel) {
        _rightPanel->GetGameObject().SetActive(false);
    }
}

void AirshipBuyWindow::DrawItems()
{
    AirshipItemsList::Draw(_userMapObject != nullptr ? _userMapObject->Entity : nullptr, itemTemplate.Get(), itemsViewport.Get());
}

// True while the offer is available and the price is not covered: with a price of 50, a player
// holding 30 gets the offer and one holding 50 does not. Without Game::Checks the answer is false.
bool AirshipBuyWindow::NeedShowOffer() const
{
    return _buyOffer != nullptr && _buyOffer->IsAvailable() && Game::Checks != nullptr
        && !Game::Checks->EnoughItems(&_needItem, 1, 0, false, false);
}

// Asks again instead of using the saved flag, so it can turn null while the panel is still on
// screen. The pointer is not owned by the caller.
UserOffer* AirshipBuyWindow::Offer() const { return NeedShowOffer() ? _buyOffer.get() : nullptr; }

void AirshipBuyWindow::DrawRightPanel()
{
    if (_buyOffer == nullptr) {
        return;
    }
    WindowLayout::SetText(_rightTitle, _buyOffer->Title());
    if (engine::Text* old = _rightOldPrice.Get()) {
        old->GetGameObject().SetActive(_buyOffer->HasOldPrice());
        // OldPrice is optional; an empty text stands in when there is none, and the line above
        // hides the label by HasOldPrice.
        old->SetText(_buyOffer->OldPrice().value_or(std::string()));
    }
    if (_storageImage) {
        AirshipWindow::LoadAirship(_storageImage.Get(), _buyOffer->GetBuildRightSpritePath());
    }
    WindowLayout::SetActive(_bonusContainer.Get(), _buyOffer->HasBonus());
    if (_buyOffer->HasBonus()) {
        WindowLayout::SetText(_bonusText, _buyOffer->GetBonusString());
    }
    engine::Handle<AirshipBuyWindow> self(this);
    UserBank::MakeBuyButton(_rightBuyButton.Get(), _buyOffer->BankItem.get(), [self] {
        if (AirshipBuyWindow* window = self.Get()) {
            window->OnOfferBuyClick();
        }
    });
    if (engine::RectTransform* panel = _rightPanel.Get()) {
        panel->GetGameObject().SetActive(false);
        // Start position for the slide: a panel 400 wide is put at x = -(400 + 10) = -410. It
        // stays inactive until AnimateRightPanel.
        panel->SetAnchoredPosition({-(panel->SizeDelta().x + PANEL_GAP), panel->AnchoredPosition().y});
    }
}

void AirshipBuyWindow::OnScaleComplete()
{
    AbstractWindow::OnScaleComplete();
    // Tests the saved flag, not NeedShowOffer: if the offer became available only during the
    // opening, DrawRightPanel has not filled the panel.
    if (_needShowOfferSaved) {
        AnimateRightPanel();
    }
}

void AirshipBuyWindow::AnimateRightPanel()
{
    engine::RectTransform* panel = _rightPanel.Get();
    if (panel == nullptr) {
        return;
    }
    panel->GetGameObject().SetActive(true);
    // The previous sequence is stopped first, or two would write the same x values.
    _slide.Kill();
    // Join runs both moves together over 0.5 seconds. For a panel 400 wide, it goes from -410 to
    // -140 while the main panel goes to -(400 / 2 - 70) = -130.
    _slide = engine::Sequence::Create()
                 .Append(SlideX(_rightPanel, AIRSHIP_RIGHT_PANEL_X, PANEL_SLIDE_TIME))
                 .Join(SlideX(_mainPanel, -(panel->SizeDelta().x / 2 - AIRSHIP_MAIN_PANEL_SHIFT), PANEL_SLIDE_TIME));
}

void AirshipBuyWindow::OnOfferBuyClick()
{
    if (_buyOffer == nullptr) {
        return;
    }
    engine::Handle<AirshipBuyWindow> self(this);
    // Unlike the main buy button, the click itself does not close the window; that is left to the
    // callback passed here.
    _buyOffer->BuyBankItem(_buyOffer->BankItem.get(),
        [self] {
            if (AirshipBuyWindow* window = self.Get()) {
                window->Close();
            }
        },
        nullptr);
}
