/*
 * Turns an interstitial offer into one of three window modes: a way to the bank, a sale or a
 * prize. FromOffer reduces the offer to plain values and callbacks, Of hands that record to Init
 * through the window controller, and Init picks the mode from what the record holds. Init works on
 * the handles OnAwake looks up and skips the parts whose handle is empty. The buttons leave
 * through Close, which fires _onClose once the window has closed; prize mode hangs its claim on
 * that event.
 */
#include "UI/Screens/Offers/IADWindow.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/Offers/IadWindowOffer.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferInterstitial.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr engine::Vector2 IAD_BUTTON_SIZE{360, 110};
// CELL_WIDTH, the step between cells, is 160, so neighbouring cells 140 wide leave a gap of 20.
constexpr engine::Vector2 CELL_SIZE{140, 160};

engine::Text& IadLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
    engine::Vector2 size, engine::Vector2 position)
{
    engine::GameObject& node = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(40);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(engine::Color(1, 1, 1));
    return label;
}

} // namespace

// A null offer gives an empty record, which Init shows in bank mode.
IADWindow::Interstitial IADWindow::FromOffer(const std::shared_ptr<UserOfferInterstitial>& offer)
{
    Interstitial record;
    if (offer == nullptr) {
        return record;
    }
    // The callbacks hold the offer weakly, so an open window doesn't keep it alive; each locks it
    // again when called.
    std::weak_ptr<UserOfferInterstitial> held = offer;
    if (const UserOffer::BankItemPtr& position = offer->BankItem) {
        // The lambda keeps its own copy of the bank item pointer, so it buys the item shown even
        // if the offer's BankItem changes later. If the offer is gone, the call does nothing.
        record.Position = Interstitial::BankPosition{position->BuyItems, position->Label(), [held, position] {
            if (std::shared_ptr<UserOfferInterstitial> buyer = held.lock()) {
                buyer->BuyBankItem(position.get(), nullptr, nullptr);
            }
        }};
    }
    record.FreeItems = offer->freeItems;
    record.GetReward = [held] {
        std::shared_ptr<UserOfferInterstitial> claimer = held.lock();
        // The returned item list is dropped, since the window shows the FreeItems it copied. A
        // vanished offer gives an already finished promise, so the caller can chain on the result
        // either way.
        return claimer != nullptr ? claimer->GetReward().Then([](const std::vector<ItemCount>&) {})
                                  : engine::Promise<void>::Resolved();
    };
    return record;
}

IADWindow* IADWindow::Of(std::optional<Interstitial> userOffer)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(userOffer)) : nullptr;
}

IADWindow* IADWindow::Of(WindowsController& windows, std::optional<Interstitial> userOffer)
{
    // The lambda refers to this function's own parameter, so Init has to run before ScreenChange
    // returns.
    return windows.ScreenChange<IADWindow>(
        false, [&userOffer](IADWindow& window) { window.Init(std::move(userOffer)); }, false);
}

std::string IADWindow::Logo()
{
    return GameLocalization::IsLocaleZH() ? "img/iadwindow/Chinese_logo_scaled" : "img/iadwindow/logo_en";
}

void IADWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    buttonPlace = Utils::GetChildComponentByName<engine::RectTransform>(root, "buttonPlace");
    title = Utils::GetChildComponentByName<engine::Text>(root, "title");
    description = Utils::GetChildComponentByName<engine::Text>(root, "description");
    textbox = Utils::GetChildComponentByName<engine::RectTransform>(root, "textbox");
    background = Utils::GetChildComponentByName<engine::Image>(root, "background");
    backTitle = Utils::GetChildComponentByName<engine::Image>(root, "backTitle");
    topCanvas = Utils::GetChildComponentByName<engine::RectTransform>(root, "topCanvas");
    middleCanvas = Utils::GetChildComponentByName<engine::RectTransform>(root, "middleCanvas");
    bottomCanvas = Utils::GetChildComponentByName<engine::RectTransform>(root, "bottomCanvas");
    if (auto* close = Utils::GetChildComponentByName<engine::Button>(root, "closeButton")) {
        close->OnClick().Subscribe([this](engine::Unit) { Close(); });
    }
}

void IADWindow::Init(std::optional<Interstitial> userOffer)
{
    _userOffer = std::move(userOffer);
    _opener = Controller;
    if (background) {
        IconPlacer::LoadFromAssets(background.Get(), "img/iadwindow/ads_pic").Done();
    }
    if (backTitle) {
        IconPlacer::LoadFromAssets(backTitle.Get(), Logo()).Done();
    }
    if (title) {
        title->SetText(Game::Localize("ads_window_title"));
    }
    // A record with neither a position nor free items is treated like no offer. When it holds
    // both, the position wins and prize mode isn't entered.
    if (!_userOffer || (!_userOffer->Position && _userOffer->FreeItems.empty())) {
        InitBankMode();
        return;
    }
    // Both remaining modes fill the bottom canvas with item cells and show their text in the top
    // canvas; bank mode uses the middle one.
    if (textbox && topCanvas) {
        textbox->GetGameObject().SetParent(&topCanvas->GetGameObject(), false);
        textbox->SetAnchoredPosition({0, 0});
        textbox->SetSizeDelta({0, 0});
    }
    if (_userOffer->Position) {
        InitSaleMode();
    } else {
        InitPrizeMode();
    }
}

void IADWindow::InitBankMode()
{
    if (description) {
        description->SetText(Game::Localize("iad_window"));
    }
    if (textbox && middleCanvas) {
        textbox->GetGameObject().SetParent(&middleCanvas->GetGameObject(), false);
        textbox->SetSizeDelta({0, 0});
    }
    MakeButton(Game::Localize("toBank"), [this] {
        Close();
        BankScreen::Of(BankScreen::BankType::Money, true);
    });
}

void IADWindow::InitSaleMode()
{
    if (description) {
        description->SetText(Game::Localize("iad_window_buy"));
    }
    const Interstitial::BankPosition& position = *_userOffer->Position;
    if (bottomCanvas) {
        if (position.Items.size() == 1) {
            InstatiateOfferItem(*bottomCanvas, 0, 0, position.Items.front());
        } else {
            InstatiateSetOfItems(*bottomCanvas, CELL_WIDTH, position.Items);
        }
    }
    MakeButton(position.PriceLabel, [this] { OnBuy(); });
}

void IADWindow::InitPrizeMode()
{
    if (description) {
        description->SetText(Game::Localize("iad_window_prize"));
    }
    MakeButton(Game::Localize("thanks"), [this] { Close(); });
    if (bottomCanvas) {
        InstatiateSetOfItems(*bottomCanvas, CELL_WIDTH, _userOffer->FreeItems);
    }
    // The claim hangs on the close event rather than on the button, so the close button and the
    // thanks button both lead to it.
    _onClose.Add([this] { ClaimPrize(); });
}

// The one action button, green, in the button place.
void IADWindow::MakeButton(const std::string& text, std::function<void()> onClick)
{
    if (!buttonPlace) {
        return;
    }
    engine::GameObject& button = engine::GameObject::Create("button", &buttonPlace->GetGameObject());
    engine::RectTransform::Ensure(button).SetSizeDelta(IAD_BUTTON_SIZE);
    button.AddComponent<engine::Image>().SetColor(engine::Color(0.32f, 0.64f, 0.23f));
    auto& clickable = button.AddComponent<engine::Button>();
    clickable.OnClick().Clear();
    clickable.OnClick().Subscribe([onClick = std::move(onClick)](engine::Unit) { onClick(); });
    IadLabel(button, "text", text, IAD_BUTTON_SIZE, {0, 0});
    _button = &button;
}

engine::GameObject& IADWindow::InstatiateOfferItem(
    engine::RectTransform& parent, float x, float y, const ItemCount& entry)
{
    const std::optional<engine::Template> cellTemplate
        = WindowTemplates::Load(IadWindowOffer::PREFAB, IadWindowOffer::Attach);
    // Without the template a bare object keeps the cell's place in the row; it has no
    // IadWindowOffer, so the method returns below with neither icon nor count.
    engine::GameObject& cell = cellTemplate ? cellTemplate->Instantiate(&parent.GetGameObject())
                                            : engine::GameObject::Create("IadWindowOffer", &parent.GetGameObject());
    engine::RectTransform& rect = engine::RectTransform::Ensure(cell);
    rect.SetSizeDelta(CELL_SIZE);
    rect.SetAnchoredPosition({x, y});
    const auto* view = cell.GetComponent<IadWindowOffer>();
    if (view == nullptr) {
        return cell;
    }
    if (std::shared_ptr<Item> item = entry.GetItem(); item != nullptr && view->Icon) {
        IconPlacer::LoadItemImage(view->Icon.Get(), *item).Done();
    }
    if (view->Count) {
        view->Count->SetText("x" + std::to_string(entry.Count));
    }
    return cell;
}

void IADWindow::InstatiateSetOfItems(engine::RectTransform& parent, float step, const std::vector<ItemCount>& itemCounts)
{
    // Centres the row on x = 0. Three items at step 160 give middle 1 and x of -160, 0 and 160;
    // two give middle 0.5 and x of -80 and 80. The size becomes a float before 1 is taken away, as
    // an unsigned 0 would wrap round.
    const float middle = (static_cast<float>(itemCounts.size()) - 1) / 2;
    for (std::size_t i = 0; i < itemCounts.size(); ++i) {
        InstatiateOfferItem(parent, step * (static_cast<float>(i) - middle), 0, itemCounts[i]);
    }
}

void IADWindow::OnBuy()
{
    if (_userOffer && _userOffer->Position && _userOffer->Position->Buy) {
        _userOffer->Position->Buy();
    }
    // The window closes without waiting for the purchase, and also when there is nothing to buy.
    Close();
}

void IADWindow::Close()
{
    // Compares the state before and after the base call, so _onClose fires only on the change from
    // open to closed; a repeated call, or one that leaves the window open, fires nothing.
    const bool wasOpen = !WasClose();
    AbstractWindow::Close();
    if (wasOpen && WasClose()) {
        _onClose.Invoke();
    }
}

// Asked on every way of closing, claimed on the first only.
void IADWindow::ClaimPrize()
{
    if (_prizeClaimed || !_userOffer || !_userOffer->GetReward) {
        return;
    }
    // Set before the request goes out, so a further call while the answer is pending returns
    // above. It stays set after a failure too.
    _prizeClaimed = true;
    // The answer may come after this window is destroyed, so the callback gets copies of the items
    // and the controller handle and doesn't touch this.
    std::vector<ItemCount> items = _userOffer->FreeItems;
    engine::Handle<WindowsController> windows = _opener;
    _userOffer->GetReward()
        .Then([items, windows] {
            // An empty handle falls back to the game's current controller; with neither, the prize
            // window is skipped.
            WindowsController* opener = windows ? windows.Get() : Game::Windows();
            if (opener != nullptr) {
                YouGotItemsWindow::Of(*opener, items, YouGotItemsWindow::TYPE_GOT, nullptr, nullptr, nullptr,
                    std::nullopt, true, true)
                    .Done();
            }
        })
        .Catch([](std::exception_ptr) {
            engine::Log::Write(engine::LogLevel::Warning, "[IADWindow] The prize request failed");
        })
        .Done();
}
