/*
 * Builds the no-ads window and reports through OnCloseResult how it was left. OnAwake finds the
 * parts by name, then Init stores the offer and fills the texts, item rows, buy button and
 * character. The two buttons record the player's choice in flags before they call Close, and Close
 * turns those flags into the promise's value. A missing part or offer leaves its piece of the
 * window unfilled without stopping the rest.
 */
#include "UI/Screens/Offers/IADWindowNew.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/CharacterStandIn.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferInterstitial.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>
#include <vector>

namespace {

// FillItems leaves items with this model out of the rows.
constexpr const char* NO_ADS_MODEL_ID = "noads";
constexpr const char* CHARACTER_NAME = "object_ui_beagle";

ButtonText* NoAdsButton(engine::GameObject& root, std::string_view name)
{
    auto* node = Utils::GetChildComponentByName<engine::RectTransform>(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    engine::GameObject& object = node->GetGameObject();
    // A node without a ButtonText gets one here, so callers have a button wherever the named node
    // exists; null means the node is missing.
    auto* button = object.GetComponent<ButtonText>();
    button = button != nullptr ? button : &object.AddComponent<ButtonText>();
    button->text = Utils::GetChildComponentByName<engine::Text>(object, "text");
    return button;
}

// A row shaped as the template (its size, an icon and a count) beside it.
engine::GameObject& NoAdsRow(engine::GameObject& pattern)
{
    // Made under the template's own parent, so the template's anchored position can serve as the
    // origin for the rows.
    engine::GameObject& row = engine::GameObject::Create("item", pattern.Parent());
    engine::RectTransform::Ensure(row).SetSizeDelta(engine::RectTransform::Ensure(pattern).SizeDelta());
    for (const char* part : {"icon", "count"}) {
        const auto* shape = Utils::GetChildComponentByName<engine::RectTransform>(pattern, part);
        engine::GameObject& child = engine::GameObject::Create(part, &row);
        engine::RectTransform& rect = engine::RectTransform::Ensure(child);
        if (shape != nullptr) {
            rect.SetSizeDelta(shape->SizeDelta());
            rect.SetAnchoredPosition(shape->AnchoredPosition());
        }
    }
    // Both children were made in the loop above, whether or not the template has them, so Find has
    // something to return.
    row.Find("icon")->AddComponent<engine::Image>();
    engine::Text& count = row.Find("count")->AddComponent<engine::Text>();
    // Written as the template writes it: centred under its icon, in its size and colour.
    if (const auto* look = Utils::GetChildComponentByName<engine::Text>(pattern, "count")) {
        count.SetFontSize(look->FontSize());
        count.SetAlignment(look->Alignment());
        count.SetColor(look->GetColor());
    }
    return row;
}

void NoAdsText(engine::Text* label, const std::string& value)
{
    if (label != nullptr) {
        label->SetText(value);
    }
}

} // namespace

IADWindowNew* IADWindowNew::Of(std::shared_ptr<UserOfferInterstitial> offer)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer)) : nullptr;
}

IADWindowNew* IADWindowNew::Of(WindowsController& windows, std::shared_ptr<UserOfferInterstitial> offer)
{
    return windows.ScreenChange<IADWindowNew>(
        false, [&offer](IADWindowNew& window) { window.Init(std::move(offer)); }, false);
}

void IADWindowNew::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = Utils::GetChildComponentByName<engine::Text>(root, "title");
    description = Utils::GetChildComponentByName<engine::Text>(root, "description");
    description2 = Utils::GetChildComponentByName<engine::Text>(root, "description2");
    if (auto* holder = Utils::GetChildComponentByName<engine::RectTransform>(root, "_character")) {
        _character = &holder->GetGameObject();
    }
    if (auto* row = Utils::GetChildComponentByName<engine::RectTransform>(root, "item")) {
        itemTemplate = &row->GetGameObject();
    }
    _closeButton = NoAdsButton(root, "_closeButton");
    _buttonBuy = NoAdsButton(root, "_buttonBuy");
    // Only the window's own buttons decide whether the interstitial follows.
    CanCloseByBackButton = false;
}

void IADWindowNew::Init(std::shared_ptr<UserOfferInterstitial> offer)
{
    _userOffer = std::move(offer);
    NoAdsText(title.Get(), Game::Localize("ads_window_title"));
    NoAdsText(description.Get(), Game::Localize("remove_ads1"));
    NoAdsText(description2.Get(), Game::Localize("remove_ads2"));
    if (_closeButton) {
        _closeButton->SetText(Game::Localize("playwithads"));
        // Cleared so that a second Init doesn't leave two handlers on the button.
        _closeButton->onClick().Clear();
        _closeButton->onClick().Subscribe([this](const engine::Unit&) {
            // Close reads the flag, so it has to be set beforehand.
            _closeButtonPressed = true;
            Close();
        });
    }
    FillItems();
    MakeBuyButton();
    LoadCharacter();
}

void IADWindowNew::FillItems()
{
    if (!itemTemplate) {
        return;
    }
    engine::GameObject& row = *itemTemplate;
    row.SetActive(true);
    const auto bankItem = _userOffer != nullptr ? _userOffer->BankItem : nullptr;
    std::vector<std::pair<ItemCount, std::shared_ptr<Item>>> shown;
    // The conditional yields a temporary copy of the list that lives only as long as the loop, so
    // shown stores its entries by value.
    for (const ItemCount& entry : bankItem != nullptr ? bankItem->BuyItems : std::vector<ItemCount>{}) {
        std::shared_ptr<Item> item = entry.GetItem();
        // Entries whose item can't be resolved are dropped as well. Filtering before the layout
        // keeps the centring below to the rows really shown.
        if (item != nullptr && item->ModelId != NO_ADS_MODEL_ID) {
            shown.emplace_back(entry, std::move(item));
        }
    }
    // The rows stand side by side, centred on the template's place.
    const float step = engine::RectTransform::Ensure(row).SizeDelta().x;
    // With a template 200 wide, two rows give middle 0.5 and offsets of -100 and 100; a single row
    // gives middle 0 and lands on the template's own place. With no rows the loop doesn't run.
    const float middle = (static_cast<float>(shown.size()) - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::GameObject& copy = NoAdsRow(row);
        engine::RectTransform::Ensure(copy).SetAnchoredPosition(
            engine::RectTransform::Ensure(row).AnchoredPosition() + engine::Vector2{step * (static_cast<float>(i) - middle), 0});
        NoAdsText(Utils::GetChildComponentByName<engine::Text>(copy, "count"), "x" + std::to_string(shown[i].first.Count));
        if (auto* icon = Utils::GetChildComponentByName<engine::Image>(copy, "icon")) {
            // A failed icon load is swallowed; the row still shows its count.
            IconPlacer::LoadItemImage(icon, *shown[i].second).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        }
    }
    // The template only lends its shape, so it is hidden even when no rows were made.
    row.SetActive(false);
}

void IADWindowNew::MakeBuyButton()
{
    const auto bankItem = _userOffer != nullptr ? _userOffer->BankItem : nullptr;
    if (!_buttonBuy || bankItem == nullptr) {
        return;
    }
    UserBank::MakeBuyButton(_buttonBuy.Get(), bankItem.get(), [this] { OnBuy(); });
    // Written after UserBank::MakeBuyButton so that this text with the item's label is the last
    // one set here.
    _buttonBuy->SetText(Game::Localize("buy_no_ads", {bankItem->Label()}));
}

void IADWindowNew::LoadCharacter()
{
    AssetsManager* assets = AssetsManager::Instance();
    if (!_character || assets == nullptr) {
        return;
    }
    // Without the beagle's art his named tile keeps the window's left side from reading as empty.
    auto standIn = [holder = _character] {
        // The load may finish after the window has gone, so the lambda holds the holder's handle
        // rather than this and tests it before use.
        if (holder) {
            CharacterStandIn::PlaceIfMissing({}, &engine::RectTransform::Ensure(*holder.Get()), CharacterStandIn::BEAGLE);
        }
    };
    assets->Create<engine::GameObject>(std::string(PATH) + CHARACTER_NAME, _character.Get())
        .Done([standIn](const engine::Handle<engine::GameObject>& character) {
            // A load that succeeds with an empty handle is treated like a failure.
            if (!character) {
                standIn();
                return;
            }
            engine::RectTransform::Ensure(*character).SetAnchoredPosition({0, 0});
            auto* skeleton = character->GetComponentInChildren<engine::SkeletonComponent>();
            // A character without a skeleton or an animation state is still placed, only without
            // the looping idle.
            if (engine::AnimationState* state = skeleton != nullptr ? skeleton->GetAnimationState() : nullptr) {
                state->SetAnimation(0, "idle", true);
            }
        },
            [standIn](const std::exception_ptr&) { standIn(); });
}

void IADWindowNew::OnBuy()
{
    // _buyResult outweighs _closeButtonPressed in Close, so leaving by the buy button gives true.
    _buyResult = true;
    _closeButtonPressed = true;
    if (_userOffer != nullptr) {
        _userOffer->BuyBankItem(_userOffer->BankItem.get(), nullptr, nullptr);
    }
    Close();
}

void IADWindowNew::Close()
{
    AbstractWindow::Close();
    // The pending check lets a repeated close pass without resolving twice. Buying gives true ||
    // false, so true; the close button gives false || false, so false; any other close leaves both
    // flags false and gives false || true, so true.
    if (OnCloseResult.IsPending()) {
        OnCloseResult.Resolve(_buyResult || !_closeButtonPressed);
    }
}
