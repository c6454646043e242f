/*
 * Offers the premium pass and reports back how the offer ended. Init gathers the event's data,
 * draws the window and then listens for the purchase event. The buy button merely starts the
 * purchase; the event, not the button, marks the pass as bought and closes the window. Close then
 * picks one of the two callbacks by that mark, so the mark has to be set before it.
 */
#include "UI/Screens/MiniGame/MiniGamePassMainPremiumWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalMiniGame.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

// The setup lambda moves the arguments out through references, so it must run at most once and
// before this call returns. Null means the window did not open.
MiniGamePassMainPremiumWindow* MiniGamePassMainPremiumWindow::Of(
    std::shared_ptr<CurrentMiniGame> currentMiniGame, std::function<void()> onBuyCallback, std::function<void()> onCloseCallback)
{
    WindowsController* windows = Game::Windows();
    MiniGamePassMainPremiumWindow* window = windows == nullptr ? nullptr
        : windows->ScreenChange<MiniGamePassMainPremiumWindow>(false,
              [&](MiniGamePassMainPremiumWindow& opened) {
                  opened.Init(std::move(currentMiniGame), std::move(onBuyCallback), std::move(onCloseCallback));
              },
              false);
    if (window == nullptr) {
        GameLogger::warning("[MiniGamePassMainPremiumWindow] The window was refused");
    }
    return window;
}

void MiniGamePassMainPremiumWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titleText = TrainLayout::Text(root, "titleText");
    descText = TrainLayout::Text(root, "descText");
    itemsPanel = TrainLayout::Node(root, "itemsPanel");
    buyButton = TrainLayout::TextIconButton(root, "buyButton");
    icon = TrainLayout::Image(root, "icon");
    TrainLayout::WireClose(*this, _clicks);
}

// Each step down from the mini-game to its bank position may be null. The window then still draws,
// with an empty advantage list if there is no user data, and OnBuy stops at a missing position.
void MiniGamePassMainPremiumWindow::Init(std::shared_ptr<CurrentMiniGame> currentMiniGame,
    std::function<void()> onBuyCallback, std::function<void()> onCloseCallback)
{
    _currentMiniGame = std::move(currentMiniGame);
    _userMiniGameData = _currentMiniGame != nullptr ? _currentMiniGame->CurrentUser() : nullptr;
    _miniGameThresholds = _currentMiniGame != nullptr ? _currentMiniGame->Thresholds : nullptr;
    _userBankItem = _miniGameThresholds != nullptr ? _miniGameThresholds->PremiumPos : nullptr;
    _details = _userMiniGameData != nullptr ? _userMiniGameData->PremiumDetails : std::vector<int>{};
    _onBuyCallback = std::move(onBuyCallback);
    _onCloseCallback = std::move(onCloseCallback);
    Draw();
    // A previous subscription is released first, so a repeated Init does not leave two handlers.
    _premiumBought.Dispose();
    _premiumBought = GlobalMiniGames::MiniGamePassPremiumBought.Subscribe([this](UserOfferMiniGame*) { OnPremiumBuy(); });
}

std::string MiniGamePassMainPremiumWindow::GameType() const
{
    return _currentMiniGame != nullptr ? _currentMiniGame->GameType : std::string();
}

// The text keys are built from the game type: "fair" gives "fair_premium_items_title".
void MiniGamePassMainPremiumWindow::Draw()
{
    if (engine::Text* text = titleText.Get()) {
        text->SetText(Utils::Localize(GameType() + "_premium_items_title"));
    }
    if (engine::Text* text = descText.Get()) {
        text->SetText(Utils::Localize(GameType() + "_premium_items_desc"));
    }
    if (ButtonTextIcon* button = buyButton.Get()) {
        UserBank::MakeBuyButton(button, _userBankItem.get(), [this] { OnBuy(); });
    }
    ::GlobalMiniGame* event = _currentMiniGame != nullptr ? _currentMiniGame->GlobalMiniGame : nullptr;
    if (event != nullptr && icon) {
        event->GetPremiumIcon(icon.Get(), nullptr).Done();
    }
    DrawItems();
}

void MiniGamePassMainPremiumWindow::DrawItems()
{
    engine::GameObject* panel = itemsPanel.Get();
    const std::optional<engine::Template> view = WindowTemplates::Load(ITEM_TEMPLATE_PATH);
    if (panel == nullptr || !view) {
        return;
    }
    ::GlobalMiniGame* event = _currentMiniGame != nullptr ? _currentMiniGame->GlobalMiniGame : nullptr;
    // Details beyond the fourth are left out, in list order. The row is centred on the panel: four
    // entries give middle 1.5 and x of -247.5, -82.5, 82.5 and 247.5.
    const std::size_t count = std::min<std::size_t>(_details.size(), ITEMS_COUNT);
    const float middle = (static_cast<float>(count) - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject& node = view->Instantiate(panel);
        engine::RectTransform::Ensure(node).SetAnchoredPosition({(static_cast<float>(i) - middle) * ITEM_STEP, 0});
        // The detail's number picks both the picture and the text: 3 in game type "fair" reads
        // "fair_premium_item_desc_3". Without an event the text is still set and the picture is
        // left as the template has it.
        const std::string id = std::to_string(_details[i]);
        if (engine::Image* picture = TrainLayout::Image(node, "icon"); picture != nullptr && event != nullptr) {
            event->GetPremiumItemIcon(picture, _details[i], nullptr).Done();
        }
        if (engine::Text* text = TrainLayout::Text(node, "count")) {
            text->SetText(Utils::Localize(GameType() + "_premium_item_desc_" + id));
        }
        _itemViews.emplace_back(&node);
    }
}

void MiniGamePassMainPremiumWindow::OnBuy()
{
    if (WindowsController* windows = Game::Windows()) {
        windows->DispatchSomeWindowAction(this);
    }
    UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    if (bank == nullptr || _userBankItem == nullptr) {
        GameLogger::warning("[MiniGamePassMainPremiumWindow] No bank position sells the pass");
        return;
    }
    // The referrer is set before Buy, so it is already in place when the purchase starts.
    bank->SetRef(GameType() + "_pass_premium_");
    bank->Buy(*_userBankItem);
}

void MiniGamePassMainPremiumWindow::OnPremiumBuy()
{
    // Set before Close, which reads it to choose the callback. If closing is barred at that
    // moment, the mark stays, and a later close still reports a purchase.
    _wasBuy = true;
    Close();
}

// While CanClose is false nothing changes, and the call can be repeated later. Once it goes
// through, _answered is set before the base close, so a nested or second call returns without
// running a callback again.
void MiniGamePassMainPremiumWindow::Close()
{
    if (_answered || !CanClose.Value()) {
        return;
    }
    _answered = true;
    // Copied to a local, so the call after the base close does not depend on the window's fields.
    const std::function<void()> callback = _wasBuy ? _onBuyCallback : _onCloseCallback;
    _premiumBought.Dispose();
    AbstractWindow::Close();
    if (callback) {
        callback();
    }
}

void MiniGamePassMainPremiumWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void MiniGamePassMainPremiumWindow::OnDestroy()
{
    // The purchase handler captures this window, so it must be released here too, for a window
    // destroyed without going through Close.
    _premiumBought.Dispose();
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
