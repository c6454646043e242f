/*
 * Sells the decorations a completed story has left, one by one or together, and turns a first
 * attempt to leave into a warning. Of opens the window, Init stores the story and fills the fixed
 * texts and pictures, and Redraw repaints what a purchase can change. Both purchase paths begin
 * with a price check and end in Redraw, with payment, delivery, the progress update and the server
 * request in between. The story's decor progress is the shared state: the strip, the prices and
 * the decision to close are read from it afresh.
 */
#include "UI/Screens/Story/StoryCompleteWithDecorWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Story/StoryBuyDecorOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopItemEntity.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Story/StoryCompleteWithDecorItemClip.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/MapStore/UserMapStore.h"
#include "User/Shop/UserShop.h"
#include "User/Story/Decor/UserDecorAreaProgress.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* DECOR_PERS_KIND = "story_pers";

constexpr float DECOR_CLIP_SPACING = 20;
// Buy-all sends the area alone.
constexpr int ALL_DECORS = -1;

bool DecorCanPay(const ItemCount& cost)
{
    return Game::Checks == nullptr || Game::Checks->EnoughItems(&cost, 1, 0, true);
}

// An unknown item or a missing inventory makes this do nothing, and the caller isn't told.
void DecorPay(const ItemCount& cost)
{
    const std::shared_ptr<Item> item = cost.GetItem();
    if (item != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(*item, cost.Count, 1, true);
    }
}

// Unlocked in the shop for the island and put into the map store; none without a shop entry.
std::shared_ptr<Entity> DecorReceive(const UserStoryDecor& decor, int areaId)
{
    const std::shared_ptr<ShopItemEntity> entry = decor.Shop.ShopItem();
    std::shared_ptr<Entity> entity = entry != nullptr ? entry->Entity() : nullptr;
    // A non-null result also proves that Game::User exists, which OnBuyDecor relies on when it
    // reaches for the settings.
    if (entity == nullptr || Game::User == nullptr) {
        return nullptr;
    }
    if (Game::User->Shop != nullptr) {
        Game::User->Shop->UnlockByIsland(entity->Id, areaId);
    }
    // The amount comes from the shop entry, so a single purchase may store several: a Count of 3
    // adds 3 of the entity.
    if (Game::User->Store != nullptr) {
        Game::User->Store->AddEntities(entity->Id, entry->Count);
    }
    return entity;
}

// The callers don't wait for a reply: the purchase is already applied locally when the request
// goes out. A decorId of -1 stands for the whole area.
void DecorSendPurchase(int areaId, int decorId)
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<StoryBuyDecorOperation>(areaId, decorId)).Done();
    }
}

void DecorPlayPurchase()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundPurchase();
    }
}

void DecorLoadPicture(const engine::Handle<engine::Image>& image, const char* path)
{
    if (image) {
        IconPlacer::LoadFromAssets(image.Get(), path).Done();
    }
}

// The story's heroine: without art, her name stands in her pictures.
void DecorLoadPers(const engine::Handle<engine::Image>& image, const char* path, const std::string& name)
{
    if (image) {
        IconPlacer::LoadOrStandIn(image.Get(), path, IconStandIn::PortraitOf(DECOR_PERS_KIND, name, path)).Done();
    }
}

} // namespace

engine::Promise<bool> StoryCompleteWithDecorWindow::Of(UserStory& userStory)
{
    const UserDecorAreaProgress* decor = userStory.StoryDecor();
    WindowsController* windows = Game::Windows();
    // Nothing to sell, or no way to show it, counts as finished, so a caller waiting on the
    // promise isn't held up.
    if (decor == nullptr || decor->GetAllLockedDecors().empty() || windows == nullptr) {
        return engine::Promise<bool>::Resolved(true);
    }
    auto* window = windows->ScreenChange<StoryCompleteWithDecorWindow>(
        false, [&userStory](StoryCompleteWithDecorWindow& opened) { opened.Init(userStory); }, false);
    if (window == nullptr) {
        return engine::Promise<bool>::Resolved(true);
    }
    // The handler keeps its own copy of the promise, so this depends on copies sharing one state:
    // resolving the copy resolves what the caller holds.
    engine::Promise<bool> closed;
    window->ClosePromise().Done([closed]() mutable { closed.Resolve(true); });
    return closed;
}

void StoryCompleteWithDecorWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    CirclePers = WindowLayout::ImageAt(root, "CirclePers");
    Desc = WindowLayout::TextAt(root, "Desc");
    BackImage = WindowLayout::ImageAt(root, "BackImage");
    BtnBuy = WindowLayout::IconButtonAt(root, "BtnBuy");
    Sale = WindowLayout::Node(root, "Sale");
    SaleText = Sale ? WindowLayout::TextAt(*Sale, "Text") : engine::Handle<engine::Text>();
    BottomContainer = WindowLayout::Node(root, "BottomContainer");
    BottomPers = WindowLayout::ImageAt(root, "BottomPers");
    BottomText = WindowLayout::TextAt(root, "BottomText");
    // Scroll area and content are set together or not at all; DrawList draws nothing without the
    // content.
    if (engine::ScrollRect* strip = WindowLayout::StripAt(root, "ScrollRect", "ScrollContent", DECOR_CLIP_SPACING)) {
        ScrollRect = strip;
        ScrollContent = strip->Content();
    }
    WindowLayout::AddCloser(*this);
}

void StoryCompleteWithDecorWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundProhibited();
    }
}

void StoryCompleteWithDecorWindow::Init(UserStory& userStory)
{
    // Kept as a plain pointer, so the story must outlive the window.
    _userStory = &userStory;
    WindowLayout::SetText(Desc,
        Utils::Localize(userStory.Time.IsAvailable() ? "story_complete_decor_desc" : "story_complete_decor_desc_3"));
    WindowLayout::SetText(BottomText, Utils::Localize("story_complete_decor_desc_2"));
    const std::string heroine = Utils::Localize(userStory.PersName());
    DecorLoadPers(CirclePers, PORTRAIT_PERS_PATH, heroine);
    DecorLoadPers(BottomPers, FULL_LENGTH_PERS_PATH, heroine);
    DecorLoadPicture(BackImage, BACK_PATH);
    // Last, because it may close the window at once when the story has nothing locked.
    Redraw();
}

UserDecorAreaProgress* StoryCompleteWithDecorWindow::StoryDecor() const
{
    return _userStory != nullptr ? _userStory->StoryDecor() : nullptr;
}

// A window without a story or decor progress counts as having nothing locked, so Close shuts it
// without the warning.
bool StoryCompleteWithDecorWindow::HasLocked() const
{
    const UserDecorAreaProgress* decor = StoryDecor();
    return decor != nullptr && !decor->GetAllLockedDecors().empty();
}

void StoryCompleteWithDecorWindow::Redraw()
{
    // Reached after buying the last decoration. Close tests HasLocked too, so it shuts the window
    // here even if the warning was never shown.
    if (!HasLocked()) {
        Close();
        return;
    }
    DrawBtns();
    DrawSale();
    DrawList();
    DrawBottom();
}

void StoryCompleteWithDecorWindow::DrawBtns()
{
    ButtonTextIcon* button = BtnBuy.Get();
    const UserDecorAreaProgress* decor = StoryDecor();
    if (button == nullptr || decor == nullptr) {
        return;
    }
    const std::optional<ItemCount> cost = decor->AllDecorCost;
    const std::shared_ptr<Item> item = cost ? cost->GetItem() : nullptr;
    // Without a total price, or with one whose item can't be found, buying everything isn't
    // offered and the button is hidden.
    button->GetGameObject().SetActive(item != nullptr);
    // Each redraw replaces the handler, so one press buys once.
    button->onClick().Clear();
    button->onClick().Subscribe([this](const engine::Unit&) { OnBuyAll(); });
    if (item == nullptr) {
        return;
    }
    button->SetDoubleConfirm(item->IsMoney2());
    button->SetText(Utils::Localize("buy_all_for") + std::to_string(cost->Count));
    if (button->Icon() != nullptr) {
        IconPlacer::LoadItemImage(button->Icon(), *item).Done();
    }
}

void StoryCompleteWithDecorWindow::DrawSale()
{
    const UserDecorAreaProgress* decor = StoryDecor();
    const bool shown = decor != nullptr && decor->AllDecorSale > 0;
    WindowLayout::SetActive(Sale.Get(), shown);
    if (shown) {
        // The cast drops a fraction: a sale of 12.7 would read -12%.
        WindowLayout::SetText(SaleText, "-" + std::to_string(static_cast<int>(decor->AllDecorSale)) + "%");
    }
}

void StoryCompleteWithDecorWindow::DrawList()
{
    engine::RectTransform* content = ScrollContent.Get();
    const UserDecorAreaProgress* decor = StoryDecor();
    if (content == nullptr || decor == nullptr) {
        return;
    }
    // The strip is rebuilt from nothing, so clips of decorations just bought disappear. References
    // to the old clips must not be used after this.
    Utils::RemoveAllChilds(content->GetGameObject());
    const std::optional<engine::Template> clip = WindowTemplates::Load(CLIP_TEMPLATE, StoryCompleteWithDecorItemClip::Attach);
    if (clip) {
        for (const UserStoryDecor& locked : decor->GetAllLockedDecors()) {
            engine::GameObject& made = clip->Instantiate(&content->GetGameObject());
            made.GetTransform().SetLocalPosition({});
            if (auto* shown = made.GetComponent<StoryCompleteWithDecorItemClip>()) {
                shown->SetData(locked, *this);
            }
        }
    }
    if (engine::ScrollRect* strip = ScrollRect.Get()) {
        strip->SetHorizontalNormalizedPosition(0);
    }
}

// Redraw calls this as well, so the warning stays visible through later purchases once it has been
// shown.
void StoryCompleteWithDecorWindow::DrawBottom() { WindowLayout::SetActive(BottomContainer.Get(), _wasHideClick); }

// The first try only warns; nothing left to buy closes at once.
void StoryCompleteWithDecorWindow::Close()
{
    if (_wasHideClick || !HasLocked()) {
        AbstractWindow::Close();
        return;
    }
    // Set before DrawBottom, which reads it. Nothing in this class clears it, so one warning
    // covers the whole life of the window: try to close, buy something, try again, and it closes.
    _wasHideClick = true;
    DrawBottom();
}

void StoryCompleteWithDecorWindow::OnBuyDecor(StoryCompleteWithDecorItemClip& clip)
{
    UserDecorAreaProgress* decor = StoryDecor();
    // Copied, because Redraw below removes the strip's clips, including the one passed in.
    const UserStoryDecor bought = clip.Decor();
    if (decor == nullptr || !bought.Cost || !DecorCanPay(*bought.Cost)) {
        return;
    }
    // StoryDecor gave a result, so _userStory can't be null here.
    const int areaId = _userStory->AreaId;
    const std::shared_ptr<Entity> entity = DecorReceive(bought, areaId);
    // The progress must know of the purchase before Redraw, which rebuilds the strip and decides
    // on closing from its locked list.
    decor->OnBuyDecor(bought);
    if (entity != nullptr) {
        if (Game::User->Settings != nullptr) {
            Game::User->Settings->AddNewEntities({entity});
        }
        if (DropController* drop = DropController::Instance()) {
            drop->DropEntities(entity, clip.DropPoint(), true);
        }
    }
    DecorPay(*bought.Cost);
    DecorPlayPurchase();
    DecorSendPurchase(areaId, bought.Id);
    Redraw();
}

void StoryCompleteWithDecorWindow::OnBuyAll()
{
    UserDecorAreaProgress* decor = StoryDecor();
    if (decor == nullptr || !decor->AllDecorCost || !DecorCanPay(*decor->AllDecorCost)) {
        return;
    }
    const int areaId = _userStory->AreaId;
    // Paid before the loop, while AllDecorCost is still the price that was just checked; the loop
    // reports purchases to the progress that holds it.
    DecorPay(*decor->AllDecorCost);
    std::vector<std::shared_ptr<Entity>> entities;
    for (const UserStoryDecor& locked : decor->GetAllLockedDecors()) {
        // A decoration with no shop entity is still reported as bought below; it just adds nothing
        // to the flight.
        if (std::shared_ptr<Entity> entity = DecorReceive(locked, areaId)) {
            entities.push_back(std::move(entity));
        }
        decor->OnBuyDecor(locked);
    }
    if (DropController* drop = DropController::Instance()) {
        drop->DropEntities(entities, {}, true);
    } else if (Game::User->Settings != nullptr) {
        Game::User->Settings->AddNewEntities(entities);
    }
    DecorPlayPurchase();
    // One request covers the area: three decorations bought together send a single -1, not three
    // ids.
    DecorSendPurchase(areaId, ALL_DECORS);
    Redraw();
}
