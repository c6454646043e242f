/*
 * Opens and runs the window of an offer that sells decorations singly or all together. Of asks the
 * windows controller for the screen, and Init then takes the offer, draws everything, listens for
 * the offer's updates and starts a one-second timer. Both an update event and the answer to a
 * single purchase lead to Redraw, which rebuilds the strip from a refreshed shop list. Purchases
 * check the cost, send a request and pass the server's answer to the shared updater. Request
 * callbacks may outlive the window, so they reach it through a handle.
 */
#include "UI/Screens/Offers/OfferChapterDecorWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Items/ShopItemUnlockOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopItemEntity.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/OfferChapterDecorItemClip.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferChapterDecor.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <exception>

namespace {

constexpr float DECOR_OFFER_SPACING = 20;
constexpr int TIMER_GROUPS = 2;

// Without a checks object the purchase is let through to the request instead of being blocked.
bool DecorOfferCanPay(const std::vector<ItemCount>& price)
{
    return Game::Checks == nullptr || Game::Checks->EnoughItems(price, 1, 0, true);
}

void DecorOfferApply(const std::shared_ptr<BaseApiResponse>& answer)
{
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

// Both kinds of purchase call this before the request is sent, not when the answer arrives.
void DecorOfferMarkNew(const std::vector<std::shared_ptr<Entity>>& entities)
{
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->AddNewEntities(entities);
    }
}

void DecorOfferPurchaseSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPurchase();
    }
}

// Null while there is no network; both purchase methods then return before they change anything.
QueryManager* DecorOfferQueries() { return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr; }

} // namespace

OfferChapterDecorWindow* OfferChapterDecorWindow::Of(
    UserOfferChapterDecor& userOfferChapterDecor, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    // shared_from_this needs an offer that a shared pointer already owns. The lambda holds its own
    // shared pointer, so the offer is still alive when the controller runs the setup, whenever
    // that happens.
    auto offer = std::static_pointer_cast<UserOfferChapterDecor>(userOfferChapterDecor.shared_from_this());
    return windows != nullptr ? windows->ScreenChange<OfferChapterDecorWindow>(
               false, [offer](OfferChapterDecorWindow& window) { window.Init(*offer); }, true, addLogParams)
                              : nullptr;
}

// Looks up the parts by their node names. Init and the draw methods write into these fields, so
// they have to be bound before Init runs.
void OfferChapterDecorWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    Timer = WindowLayout::TextAt(root, "Timer");
    Desc = WindowLayout::TextAt(root, "Desc");
    BackImage = WindowLayout::ImageAt(root, "BackImage");
    BtnBuy = WindowLayout::IconButtonAt(root, "BtnBuy");
    Sale = WindowLayout::Node(root, "Sale");
    // The text is looked up below the sale node, not the root; without that node the handle stays
    // empty.
    SaleText = Sale != nullptr ? WindowLayout::TextAt(*Sale, "Text") : engine::Handle<engine::Text>();
    if (engine::ScrollRect* strip = WindowLayout::StripAt(root, "ScrollRect", "ScrollContent", DECOR_OFFER_SPACING)) {
        ScrollRect = strip;
        ScrollContent = strip->Content();
        // The row is as wide as its clips: only then does centring a few show, and
        // a row wider than the strip scroll.
        if (engine::RectTransform* content = ScrollContent.Get()) {
            content->GetGameObject().AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(
                engine::ContentSizeFitter::FitMode::PreferredSize);
        }
    }
    WindowLayout::AddCloser(*this);
}

// The listener, the timer and the click handler all hold this window by plain pointer, so each
// must be released before the window is gone.
void OfferChapterDecorWindow::OnDestroy()
{
    StopOfferUpdates();
    _timer.Dispose();
    _buyClick.Dispose();
    AbstractWindow::OnDestroy();
}

void OfferChapterDecorWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

UserOffer* OfferChapterDecorWindow::Offer() const { return _userOffer.get(); }

// Can be called again on the same window: the old listener and timer are removed before new ones
// are set, so updates and ticks don't double.
void OfferChapterDecorWindow::Init(UserOfferChapterDecor& userOfferChapterDecor)
{
    _userOffer = std::static_pointer_cast<UserOfferChapterDecor>(userOfferChapterDecor.shared_from_this());
    if (engine::Image* back = BackImage.Get()) {
        // A failed background load is ignored, and the rest of the window is filled regardless.
        IconPlacer::LoadFromAssets(back, _userOffer->GetFilePath(BACK), true).Done([](auto&&) {}, [](const std::exception_ptr&) {});
    }
    WindowLayout::SetText(Title, _userOffer->Title());
    WindowLayout::SetText(Desc, _userOffer->Desc());
    Redraw();
    StopOfferUpdates();
    EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferChapterDecor>>(
        this, &OfferChapterDecorWindow::OnOfferUpdate));
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { DrawTimer(); });
}

// Init, Close and OnDestroy all call this, so it also runs when nothing is registered. The event
// controller may already be gone by then, hence the check.
void OfferChapterDecorWindow::StopOfferUpdates()
{
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferChapterDecor>>(
            this, &OfferChapterDecorWindow::OnOfferUpdate));
    }
}

void OfferChapterDecorWindow::Close()
{
    StopOfferUpdates();
    AbstractWindow::Close();
}

void OfferChapterDecorWindow::OnOfferUpdate(const UserEvents::UserOfferUpdated<UserOfferChapterDecor>& e)
{
    // The event is sent for offers of this type in general, so the pointer is compared to react
    // only to the offer shown here.
    if (e.Offer == _userOffer.get()) {
        Redraw();
    }
}

// The shop list is refreshed first because DrawList reads it. DrawTimer comes last, as it closes
// the window when the offer is no longer available.
void OfferChapterDecorWindow::Redraw()
{
    if (_userOffer != nullptr) {
        _userOffer->RefreshShopList();
    }
    DrawBtns();
    DrawSale();
    DrawList();
    DrawTimer();
}

void OfferChapterDecorWindow::DrawBtns()
{
    if (BtnBuy == nullptr || _userOffer == nullptr) {
        return;
    }
    // An offer without a price hides the button. The handler is still attached, but OnBuyAll
    // checks the price again before it buys.
    const std::optional<ItemCount>& price = _userOffer->Price;
    BtnBuy->GetGameObject().SetActive(price.has_value());
    // Each redraw replaces the handler, so one press buys once.
    _buyClick.Dispose();
    BtnBuy->onClick().Clear();
    _buyClick = BtnBuy->onClick().Subscribe([this](const engine::Unit&) { OnBuyAll(); });
    if (!price) {
        return;
    }
    const std::shared_ptr<Item> item = price->GetItem();
    // Only a price in the IsMoney2 item asks for a second confirming press; a price whose item
    // can't be found doesn't.
    BtnBuy->SetDoubleConfirm(item != nullptr && item->IsMoney2());
    // The count is joined directly to the localised words, so any space between them must be part
    // of the translation.
    BtnBuy->SetText(Game::Localize("buy_all_for") + std::to_string(price->Count));
    if (item != nullptr && BtnBuy->Icon() != nullptr) {
        IconPlacer::LoadItemImage(BtnBuy->Icon(), *item).Done();
    }
}

void OfferChapterDecorWindow::DrawSale()
{
    // A sale of 30 is shown as "-30%"; zero or less hides the whole sale node, and its text is
    // left as it was.
    const bool shown = _userOffer != nullptr && _userOffer->Sale > 0;
    WindowLayout::SetActive(Sale, shown);
    if (shown) {
        WindowLayout::SetText(SaleText, "-" + std::to_string(_userOffer->Sale) + "%");
    }
}

void OfferChapterDecorWindow::DrawList()
{
    engine::RectTransform* content = ScrollContent.Get();
    if (content == nullptr || _userOffer == nullptr) {
        return;
    }
    // Anchor and pivot change together: with 4 entries both are 0.5 and the row sits in the middle
    // of the strip, with 5 both are 0 and it starts at the left edge. Only x is changed; the
    // vertical values are kept.
    const float anchor = static_cast<int>(_userOffer->ShopList.size()) <= CENTRED_ITEMS ? 0.5f : 0.0f;
    content->SetAnchorMin({anchor, content->AnchorMin().y});
    content->SetAnchorMax({anchor, content->AnchorMax().y});
    content->SetPivot({anchor, content->Pivot().y});
    Utils::RemoveAllChilds(content->GetGameObject());
    // Attach is given to the template loader as its setup step, which is why each instance can be
    // asked for its clip component below.
    if (const std::optional<engine::Template> clip = WindowTemplates::Load(CLIP_TEMPLATE, OfferChapterDecorItemClip::Attach)) {
        for (const std::shared_ptr<ShopItemEntity>& entry : _userOffer->ShopList) {
            engine::GameObject& made = clip->Instantiate(&content->GetGameObject());
            made.GetTransform().SetLocalPosition({});
            if (auto* shown = made.GetComponent<OfferChapterDecorItemClip>()) {
                shown->SetData(entry, *this);
            }
        }
    }
    if (engine::ScrollRect* strip = ScrollRect.Get()) {
        // The clips have just been rebuilt, so the strip goes back to its left end, also after a
        // single purchase.
        strip->SetHorizontalNormalizedPosition(0);
    }
}

// Runs on every tick and at the end of each Redraw. The null check comes first because the offer
// is read right after it.
void OfferChapterDecorWindow::DrawTimer()
{
    if (_userOffer == nullptr || !_userOffer->IsAvailable()) {
        Close();
        return;
    }
    WindowLayout::SetText(Timer, TextFormatting::GetCharNumericTime(_userOffer->TimeLeft(), true, TIMER_GROUPS));
}

// Runs in a fixed order: check, drop, mark as new, sound, request. The drop starts before the
// answer because it needs the clip's position, and the Redraw that follows the answer removes
// every clip.
void OfferChapterDecorWindow::OnBuyDecor(OfferChapterDecorItemClip& clip)
{
    // A copy of the shared pointer, not a reference to the clip's field, so the entry doesn't
    // depend on how long the clip lives.
    const std::shared_ptr<ShopItemEntity> entry = clip.ShopItemEntity();
    QueryManager* queries = DecorOfferQueries();
    // The lock may cost more than the price its button shows: the player pays every cost.
    if (entry == nullptr || !entry->Locker || !entry->Locker->CanUnlock() || !DecorOfferCanPay(*entry->Locker->Cost)
        || queries == nullptr) {
        return;
    }
    const std::shared_ptr<Entity> entity = entry->Entity();
    if (entity != nullptr) {
        if (DropController* drop = DropController::Instance()) {
            drop->DropEntities(entity, clip.DropPoint(), true);
        }
        DecorOfferMarkNew({entity});
    }
    DecorOfferPurchaseSound();
    // The handle gives null if the window is destroyed before the answer comes; the answer is
    // still applied, and only the redraw is skipped.
    const engine::Handle<OfferChapterDecorWindow> self(this);
    queries->RequestPromise(std::make_shared<ShopItemUnlockOperation>(entry->Id), true)
        .Done(
            [self](const std::shared_ptr<BaseApiResponse>& answer) {
                // The user's data is updated before Redraw, so that the refreshed list is built
                // from the new state.
                DecorOfferApply(answer);
                if (OfferChapterDecorWindow* window = self.Get()) {
                    window->Redraw();
                }
            },
            [](const std::exception_ptr&) {});
}

void OfferChapterDecorWindow::OnBuyAll()
{
    QueryManager* queries = DecorOfferQueries();
    if (_userOffer == nullptr || !_userOffer->Price || !DecorOfferCanPay({*_userOffer->Price}) || queries == nullptr) {
        return;
    }
    // Collected before the request because the callback needs them after the answer, when the
    // window may be gone. Entries that are null or have no entity are left out, so the list may be
    // empty.
    std::vector<std::shared_ptr<Entity>> entities;
    for (const std::shared_ptr<ShopItemEntity>& entry : _userOffer->ShopList) {
        if (std::shared_ptr<Entity> entity = entry != nullptr ? entry->Entity() : nullptr) {
            entities.push_back(std::move(entity));
        }
    }
    DecorOfferMarkNew(entities);
    const engine::Handle<OfferChapterDecorWindow> self(this);
    // Unlike a single purchase, the sound and the drop wait for the answer here. The callback owns
    // its copy of the list and needs the window only to close it; after a failed request the
    // window stays open.
    queries->RequestPromise(std::make_shared<OfferGetPrizeOperation>(_userOffer->Id), true)
        .Done(
            [self, entities](const std::shared_ptr<BaseApiResponse>& answer) {
                DecorOfferApply(answer);
                DecorOfferPurchaseSound();
                if (DropController* drop = DropController::Instance()) {
                    drop->DropEntities(entities, {}, true);
                }
                if (OfferChapterDecorWindow* window = self.Get()) {
                    window->Close();
                }
            },
            [](const std::exception_ptr&) {});
}
