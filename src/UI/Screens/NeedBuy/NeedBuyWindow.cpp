/*
 * Shows the price of a building that is still to be built and starts the build on a click. The
 * Of... functions choose a gate from a fixed table and pass through Open, which refuses when there
 * is nothing to build. Init then fills the window and decides once whether a build pack is offered
 * beside it; that panel waits hidden until the opening animation ends. The outcome is reported
 * through _upgradePromise: OnBuildClick resolves it after a successful upgrade, and BeforeClose
 * rejects it if it is still pending.
 */
#include "UI/Screens/NeedBuy/NeedBuyWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/StaticData.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/EntitiesIconFactory.h"
#include "UI/Screens/Storage/UpgradeRows.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOfferBuildObject.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "Utils/Utils.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr const char* NEED_BUY_PANEL = "Content/_mainPanel/";
// The colour of the offered building's picture while it has no art.
constexpr const char* OFFER_KIND = "build_offer";
// How far behind the gate's right edge the pack's panel waits before it slides out.
constexpr float PANEL_GAP = 10;

engine::GameObject* NeedBuyNode(const engine::GameObject& root, const std::string& name)
{
    return root.Find(NEED_BUY_PANEL + name);
}

// Accepts a null node or one without a text, so callers can pass the result of a lookup straight
// in.
void SetNeedBuyLabel(engine::GameObject* node, const std::string& text)
{
    if (auto* label = node != nullptr ? node->GetComponent<engine::Text>() : nullptr) {
        label->SetText(text);
    }
}

// Gives an empty string when there is no user object or entity; no gate has an empty id, so the
// lookup then fails cleanly.
std::string NeedBuyModelId(const MapObject& mapObject)
{
    const UserMapObject* user = mapObject.UserMapObject.get();
    return user != nullptr && user->Entity != nullptr ? user->Entity->ModelId : std::string();
}

// One gate: the entity whose name is the title, the text, the picture and the referrer.
struct NeedBuyGate {
    std::string_view EntityId;
    const char* DescKey;
    const char* ImgName;
    const char* Refer;
};

// Ids are compared exactly, including case: "career" and "airship" are lower case here, while
// "Mine" and "Community" are not.
constexpr std::array NEED_BUY_GATES = {
    NeedBuyGate{"Community", "community_need_buy", "community", "community"},
    NeedBuyGate{"AnimalUpgrader", "animal_upgrader_need_buy", "animal_upgrader", "animalupgrader"},
    NeedBuyGate{"FishStorage", "fish_storage_need_buy", "fish_house", "fishstorage"},
    NeedBuyGate{"RailwayStation", "train_need_buy", "train", "train"},
    NeedBuyGate{"career", "career_need_buy", "career", "career"},
    NeedBuyGate{"Mine", "mine_need_buy", "mine", "mine"},
    NeedBuyGate{"airship", "airship_need_buy", "airship", "airship"},
};

// The first of the player's build packs whose ticket upgrades that entity, on sale or not.
std::shared_ptr<UserOfferBuildObject> BuildOfferFor(const Entity& entity)
{
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    if (offers == nullptr) {
        return nullptr;
    }
    for (const auto& offer : offers->GetAllByType<UserOfferBuildObject>()) {
        const std::shared_ptr<Item>& ticket = offer->ItemTicket;
        // Matches the entity's Id, whereas the gates are looked up by ModelId.
        if (ticket != nullptr && ticket->EntityUpgradeId == entity.Id) {
            return offer;
        }
    }
    return nullptr;
}

engine::RectTransform* PanelRect(engine::GameObject* panel)
{
    return panel != nullptr ? &engine::RectTransform::Ensure(*panel) : nullptr;
}

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// id has no gate.
const NeedBuyGate* NeedBuyGateOf(std::string_view entityId)
{
    const auto found = std::ranges::find(NEED_BUY_GATES, entityId, &NeedBuyGate::EntityId);
    return found != NEED_BUY_GATES.end() ? &*found : nullptr;
}

} // namespace

NeedBuyWindow* NeedBuyWindow::OfCommunity(MapObject& mapObject) { return Open(Game::Windows(), mapObject, "Community"); }

NeedBuyWindow* NeedBuyWindow::OfAnimalUpgrader(MapObject& mapObject)
{
    return Open(Game::Windows(), mapObject, "AnimalUpgrader");
}

NeedBuyWindow* NeedBuyWindow::OfFishStorage(MapObject& mapObject)
{
    return Open(Game::Windows(), mapObject, "FishStorage");
}

NeedBuyWindow* NeedBuyWindow::OfRailway(MapObject& mapObject) { return Open(Game::Windows(), mapObject, "RailwayStation"); }

// One map object serves two gates: the model id "career" picks the career gate, and whatever else
// it holds, even an empty id, falls to the mine.
NeedBuyWindow* NeedBuyWindow::OfMineCareer(MapObject& mapObject)
{
    return Open(Game::Windows(), mapObject, NeedBuyModelId(mapObject) == "career" ? "career" : "Mine");
}

NeedBuyWindow* NeedBuyWindow::OfPvpAirship(MapObject& mapObject) { return Open(Game::Windows(), mapObject, "airship"); }

NeedBuyWindow* NeedBuyWindow::OfMapObject(MapObject& mapObject) { return OfMapObject(Game::Windows(), mapObject); }

NeedBuyWindow* NeedBuyWindow::OfMapObject(WindowsController* windows, MapObject& mapObject)
{
    // Kept in a local because Open takes a string_view, which must not outlive the string it looks
    // into.
    const std::string modelId = NeedBuyModelId(mapObject);
    if (NeedBuyGateOf(modelId) == nullptr) {
        GameLogger::warning("[NeedBuyWindow] No purchase gate for " + mapObject.ToString());
        return nullptr;
    }
    return Open(windows, mapObject, modelId);
}

// Reads the first build item of the object's next level. Without a user object, a next level or a
// build item the result is empty, and Open takes that as nothing to build.
std::optional<ItemCount> NeedBuyWindow::NeedItemOf(const MapObject& mapObject)
{
    const UserMapObject* user = mapObject.UserMapObject.get();
    const std::shared_ptr<EntityLevel> next = user != nullptr ? user->NextLevel() : nullptr;
    if (next == nullptr || !next->BuildItems || next->BuildItems->empty()) {
        return std::nullopt;
    }
    return next->BuildItems->front();
}

NeedBuyWindow* NeedBuyWindow::Open(WindowsController* windows, MapObject& mapObject, std::string_view entityId)
{
    // Only a building still to be built has a price to show.
    if (!NeedItemOf(mapObject)) {
        GameLogger::warning("[NeedBuyWindow] Nothing to build for " + mapObject.ToString());
        return nullptr;
    }
    const NeedBuyGate* gate = NeedBuyGateOf(entityId);
    if (windows == nullptr || gate == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<NeedBuyWindow>(false, [&](NeedBuyWindow& window) {
        // Passes the table's own id, so title and picture follow the gate even where the map
        // object's entity is a different one.
        window.Init(mapObject, std::string(gate->EntityId), gate->DescKey, gate->ImgName, gate->Refer);
    });
}

void NeedBuyWindow::Init(MapObject& mapObject, const std::string& entityId, const std::string& descKey,
    const std::string& imgName, const std::string& refer)
{
    referrer = refer;
    // Held through a handle and looked up again on the click, since the object may leave the map
    // while the window is open.
    _mapObject = &mapObject;
    WindowLayout::AddCloser(*this);
    const engine::GameObject& root = GetGameObject();
    const Entities* entities = Game::Static != nullptr ? Game::Static->Entities.get() : nullptr;
    const std::shared_ptr<Entity> entity = entities != nullptr ? entities->Get(entityId) : nullptr;
    // Without the entity, or without a translation of its name, the title falls back to the
    // general "not_available" text.
    const bool named = entity != nullptr && Utils::HasLocalize(entity->NameLocale());
    SetNeedBuyLabel(NeedBuyNode(root, "title"), Utils::Localize(named ? entity->NameLocale() : "not_available"));
    SetNeedBuyLabel(NeedBuyNode(root, "desc"), Utils::Localize(descKey));
    // Must be set before InitBuildButton, which prints its count and icon, and before
    // NeedShowOffer, which tests whether the player has enough of it.
    _needItem = NeedItemOf(mapObject).value_or(ItemCount());
    InitBuildButton();
    _picturePath = std::string(PATH) + imgName;
    engine::GameObject* img = NeedBuyNode(root, "img");
    if (auto* image = img != nullptr ? img->GetComponent<engine::Image>() : nullptr) {
        if (entity != nullptr) {
            IconPlacer::LoadOrStandIn(image, _picturePath, EntitiesIconFactory::StandInFor(*entity)).Done();
        } else {
            IconPlacer::LoadFromAssets(image, _picturePath, true).Done();
        }
    }
    const UserMapObject* user = mapObject.UserMapObject.get();
    // Searched by the map object's own entity and not by the gate's, so the pack fits the building
    // actually clicked.
    _buildOffer = user != nullptr && user->Entity != nullptr ? BuildOfferFor(*user->Entity) : nullptr;
    // Saved so that drawing the panel now and sliding it out later follow one decision, even if
    // the player's items change in between.
    _needShowOfferSaved = NeedShowOffer();
    if (_needShowOfferSaved) {
        DrawOfferPanel();
    } else if (engine::GameObject* panel = OfferPanel()) {
        panel->SetActive(false);
    }
}

engine::GameObject* NeedBuyWindow::OfferPanel() const { return NeedBuyNode(GetGameObject(), "_rightPanel"); }

bool NeedBuyWindow::NeedShowOffer() const
{
    // Only a player short of what builds it is offered the pack; the check opens no shop.
    return _buildOffer != nullptr && _buildOffer->IsAvailable() && Game::Checks != nullptr
        && !Game::Checks->EnoughItems(&_needItem, 1, 0, false);
}

// Evaluates the conditions anew, so the result can turn null while the panel drawn at opening is
// still on screen.
UserOffer* NeedBuyWindow::Offer() const { return NeedShowOffer() ? _buildOffer.get() : nullptr; }

// Fills the pack's panel, then leaves it inactive and parked behind the gate, ready for
// SlideOfferPanelOut.
void NeedBuyWindow::DrawOfferPanel()
{
    engine::GameObject* panel = OfferPanel();
    const std::shared_ptr<UserOfferBuildObject> offer = _buildOffer;
    if (panel == nullptr || offer == nullptr) {
        return;
    }
    SetNeedBuyLabel(panel->Find("_rightTitle"), offer->Title());
    const std::optional<std::string> oldPrice = offer->OldPrice();
    if (engine::GameObject* old = panel->Find("_rightOldPrice")) {
        // A pack without an old price hides the whole node, so no empty price remains visible.
        old->SetActive(oldPrice.has_value());
        SetNeedBuyLabel(old, oldPrice.value_or(""));
    }
    if (engine::GameObject* bonus = panel->Find("_bonusContainer")) {
        bonus->SetActive(offer->HasBonus());
        SetNeedBuyLabel(bonus->Find("_bonusText"), offer->GetBonusString());
    }
    engine::GameObject* picture = panel->Find("_storageImage");
    if (auto* image = picture != nullptr ? picture->GetComponent<engine::Image>() : nullptr) {
        IconPlacer::LoadOrStandIn(image, offer->GetBuildRightSpritePath(),
            IconStandIn::SpriteOf(OFFER_KIND, offer->Title(), offer->GetBuildRightSpritePath()))
            .Done();
    }
    InitBuildOfferButton(panel->Find("_rightBuyButton"));
    panel->SetActive(false);
    engine::RectTransform* rect = PanelRect(panel);
    // Parks the panel by its own width plus the gap: a panel 300 wide starts at -310.
    UpgradeRows::SetPanelX(rect, -(UpgradeRows::PanelWidth(rect) + PANEL_GAP));
}

void NeedBuyWindow::OnScaleComplete()
{
    // The slide waits for this moment so that it doesn't run together with the window's own
    // scaling.
    AbstractWindow::OnScaleComplete();
    if (_needShowOfferSaved) {
        SlideOfferPanelOut();
    }
}

// The pack's panel slides out from behind the gate while the gate moves aside, so the pair stands centred.
void NeedBuyWindow::SlideOfferPanelOut()
{
    engine::GameObject* panel = OfferPanel();
    engine::GameObject* gate = GetGameObject().Find("Content/_mainPanel");
    if (panel == nullptr || gate == nullptr) {
        return;
    }
    // DrawOfferPanel left the panel inactive, so it has to be switched on before it moves.
    panel->SetActive(true);
    engine::RectTransform* rect = PanelRect(panel);
    // Stops an earlier slide, which would otherwise go on moving the same two panels.
    _panelsTween.Kill();
    _panelsTween = engine::Sequence::Create();
    _panelsTween.Join(UpgradeRows::PanelXTween(rect, OFFER_PANEL_SHOWN_X, PANEL_TWEEN_DURATION));
    // Joined, so both panels move at the same time. The shift comes from the pack's width, not the
    // gate's: for a pack 400 wide the gate goes to -(200 - 70) = -130.
    _panelsTween.Join(UpgradeRows::PanelXTween(
        PanelRect(gate), -(UpgradeRows::PanelWidth(rect) * 0.5f - 70), PANEL_TWEEN_DURATION));
    // Ties the sequence to the window's life, so closing midway doesn't leave it moving destroyed
    // panels.
    _panelsTween.SetLink(GetGameObject().LifeToken());
}

void NeedBuyWindow::InitBuildOfferButton(engine::GameObject* buy)
{
    const std::shared_ptr<UserOfferBuildObject> offer = _buildOffer;
    if (buy == nullptr || offer == nullptr) {
        return;
    }
    // A pack without a bank item gets an empty label.
    SetNeedBuyLabel(buy->Find("text"), offer->BankItem != nullptr ? offer->BankItem->Label() : std::string());
    auto* button = buy->GetComponent<engine::Button>();
    if (button == nullptr) {
        button = &buy->AddComponent<engine::Button>();
    }
    button->SwapOnClick();
    // The purchase may finish after the window has gone, so its callback goes through a handle.
    // The click handler also shares ownership of the offer, which keeps it alive as long as the
    // handler.
    const engine::Handle<NeedBuyWindow> self(this);
    button->OnClick().Subscribe([self, offer](engine::Unit) {
        offer->BuyBankItem(offer->BankItem.get(),
            [self] {
                if (NeedBuyWindow* window = self.Get()) {
                    window->Close();
                }
            },
            nullptr);
    });
}

// Shows the count and icon of _needItem and connects the click to OnBuildClick; a missing icon
// node or item leaves just the icon out.
void NeedBuyWindow::InitBuildButton()
{
    engine::GameObject* btn = NeedBuyNode(GetGameObject(), "btn");
    if (btn == nullptr) {
        return;
    }
    SetNeedBuyLabel(btn->Find("text"), std::to_string(_needItem.Count));
    engine::GameObject* icon = btn->Find("icon");
    const std::shared_ptr<Item> item = _needItem.GetItem();
    if (auto* image = icon != nullptr ? icon->GetComponent<engine::Image>() : nullptr; image != nullptr && item) {
        IconPlacer::LoadItemImage(image, *item).Done();
    }
    if (auto* button = btn->GetComponent<engine::Button>()) {
        button->SwapOnClick();
        button->OnClick().Subscribe([this](engine::Unit) { OnBuildClick(); });
    }
}

void NeedBuyWindow::OnBuildClick()
{
    MapObject* mapObject = _mapObject.Get();
    const UserMapObject* user = mapObject != nullptr ? mapObject->UserMapObject.get() : nullptr;
    // The check opens the bank or the missing-resources window when the items are short.
    if (user != nullptr && user->CanUpgrade(true) && mapObject->Upgrade() && _upgradePromise.IsPending()) {
        _upgradePromise.Resolve();
    }
    // Closes whether or not the build started. After a refusal the promise is still pending, so
    // BeforeClose rejects it.
    Close();
}

void NeedBuyWindow::BeforeClose()
{
    // Covers every close without a build, including the one after buying the pack, so a waiting
    // caller always gets an answer. After a successful build the promise is already settled and
    // this is skipped.
    if (_upgradePromise.IsPending()) {
        _upgradePromise.Reject(std::make_exception_ptr(std::runtime_error("The purchase gate closed without a build")));
    }
    AbstractWindow::BeforeClose();
}

std::optional<ServerLogsParams> NeedBuyWindow::LogParams() const
{
    std::optional<ServerLogsParams> params = AbstractWindow::LogParams();
    // Adds the gate's referrer only to parameters the base class supplied; an empty result stays
    // empty.
    if (params && !referrer.empty()) {
        params->AddNeedBuyRef(referrer);
    }
    return params;
}
