/*
 * Shows one pack in a window over the bank and sells it from there. Opening goes through the
 * windows controller, whose callback fills the window, wires the buy button, slides the two halves
 * in and starts loading the character. Buying pays first and closes the windows afterwards. The
 * pack is shared with the bank, while the bank itself and the widgets are held by handles that may
 * turn empty.
 */
#include "UI/Screens/Bank/BankTipWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Bank/UserBank.h"
#include "UI/CharacterStandIn.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Bank/BankDropItemsPanel.h"
#include "UI/Screens/Bank/BankMainItem.h"
#include "UI/Screens/Bank/BankPanel.h"
#include "UI/Screens/Bank/BankPanelLook.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/Utils/TweenUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>

void BankTipWindow::Of(BankScreen& bankWindow, const Pack& userBankPackItem)
{
    if (WindowsController* windows = Game::Windows()) {
        Of(*windows, bankWindow, userBankPackItem);
    }
}

// The callback holds the bank by handle, so a bank destroyed before it runs leaves the tip
// unfilled. The pack is captured as a shared pointer and stays alive until then.
void BankTipWindow::Of(WindowsController& windows, BankScreen& bankWindow, const Pack& userBankPackItem)
{
    const engine::Handle<BankScreen> bank(&bankWindow);
    windows.ScreenChange<BankTipWindow>(false, [bank, userBankPackItem](BankTipWindow& tip) {
        if (BankScreen* opener = bank.Get()) {
            tip.Init(*opener, userBankPackItem);
        }
    }, false);
}

void BankTipWindow::OnAwake()
{
    // The window has its own entrance in SlideIn, so the scaling one is switched off.
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    tipLabelField = WindowLayout::TextAt(root, "tipLabelField");
    mainResource = BankMainItem::At(root, "mainResource");
    // A node the layout lacks leaves its handle empty, and the later steps test for that.
    if (engine::GameObject* drops = WindowLayout::Node(root, "bankDropItemsPanel")) {
        bankDropItemsPanel = &drops->AddComponent<BankDropItemsPanel>();
    }
    buyButton = WindowLayout::BasicButtonAt(root, "buyButton");
    priceMainItem = BankMainItem::At(root, "priceMainItem");
    if (engine::GameObject* body = WindowLayout::Node(root, "tipBodyRectTransform")) {
        tipBodyRectTransform = &engine::RectTransform::Ensure(*body);
    }
    if (engine::GameObject* character = WindowLayout::Node(root, "characterInfoRectTransform")) {
        characterInfoRectTransform = &engine::RectTransform::Ensure(*character);
    }
    WindowLayout::AddCloser(*this);
}

// Without a pack only the title is set: the button is not wired and nothing slides in.
void BankTipWindow::Init(BankScreen& bankWindow, Pack pack)
{
    userBankPackItem = std::move(pack);
    BankWindow = &bankWindow;
    WindowLayout::SetText(tipLabelField, Utils::Localize("bank_pack_info_title"));
    if (userBankPackItem == nullptr) {
        return;
    }
    const UserBankPackItem& shown = *userBankPackItem;
    BankPanel::SetBankMainItem(mainResource.Get(), shown);
    if (BankDropItemsPanel* drops = bankDropItemsPanel.Get()) {
        // The drop panel gets a pointer into the pack's own list, which stays valid while
        // userBankPackItem holds the pack; that is why the member is set first.
        drops->Init(&shown.Items, shown.BankItem() == nullptr);
    }
    BankPanel::SetBankPrice(priceMainItem.Get(), shown, true);
    // A real-money pack is bought on the first tap, a crystal pack on a confirming second one.
    BankPanelLook::WireClick(buyButton.Get(), shown.ForReal(), *this, &BankTipWindow::OnBuy);
    SlideIn();
    AddCharacter();
}

// The two parts come from opposite sides: with the offset of (50, 0) the body starts 50 to the
// right of its place and the character 50 to the left, and both arrive together after half a
// second.
void BankTipWindow::SlideIn()
{
    // A slide still running is ended first, so that two sequences do not move the same parts.
    _slide.Kill();
    _slide = engine::Sequence::Create();
    const engine::Vector3 offset{fromPositionOffset.x, fromPositionOffset.y, 0.0f};
    if (engine::RectTransform* body = tipBodyRectTransform.Get()) {
        engine::Transform& moved = body->GetGameObject().GetTransform();
        _slide.Join(TweenUtils::MoveFrom(moved, moved.LocalPosition() + offset, SLIDE_SECONDS, TweenUtils::DefaultEase));
    }
    if (engine::RectTransform* place = characterInfoRectTransform.Get()) {
        engine::Transform& moved = place->GetGameObject().GetTransform();
        _slide.Join(TweenUtils::MoveFrom(moved, moved.LocalPosition() - offset, SLIDE_SECONDS, TweenUtils::DefaultEase));
    }
}

void BankTipWindow::AddCharacter()
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !characterInfoRectTransform) {
        return;
    }
    // Loading may end after the window is gone, so the callback keeps a handle to the holder and
    // does not touch the window. A failed load is swallowed, since the tip can sell without the
    // character.
    assets->CreateSpineGraphic(CHARACTER, characterInfoRectTransform.Get(), "idle", true)
        .Then([holder = characterInfoRectTransform](const engine::Handle<AbstractAnimationController>& character) {
            // Without the seller's art her place beside the tip would stay empty.
            CharacterStandIn::PlaceIfMissing(character, holder.Get(), CharacterStandIn::VENDOR);
            // Position and scale are reset so that the character stands exactly at the holder's
            // origin in its own size.
            if (character) {
                character->GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
                character->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
            }
        })
        .Catch([](std::exception_ptr) {})
        .Done();
}

void BankTipWindow::OnBuy()
{
    // This copy keeps the pack alive through the payment and the closing of both windows.
    const Pack pack = userBankPackItem;
    if (pack == nullptr) {
        GameLogger::warning("OnBuy BankTipWindow UserBankPackItem is null");
        return;
    }
    if (pack->ForReal() && pack->BankItem() == nullptr) {
        // The store sells a bank position: without one there is nothing to buy.
        GameLogger::warning("[Bank] The pack " + std::to_string(pack->Id) + " has no bank position to buy");
        return;
    }
    // The check above has to come before this call, because Pay dereferences the bank position of
    // a real-money pack. Pay reports no result, so the windows close whatever came of it.
    Pay(*pack);
    Close();
    if (BankScreen* bank = BankWindow.Get()) {
        bank->Close();
    }
}

void BankTipWindow::Pay(const UserBankPackItem& pack)
{
    if (pack.ForReal()) {
        if (UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr) {
            bank->Buy(*pack.BankItem());
        }
        return;
    }
    // A pack without a price counts as costing 0. The pack is handed over only when the check for
    // that sum passes.
    const int price = pack.Price ? pack.Price->Count : 0;
    if (Game::Checks != nullptr && Game::Checks->EnoughMoney2(price, true)) {
        BankPanel::TakePack(pack, nullptr, YouGotItemsWindow::TYPE_PAY);
    }
}

void BankTipWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void BankTipWindow::OnDestroy()
{
    // The sequence moves transforms of this window, so it is stopped before the base class cleans
    // up.
    _slide.Kill();
    AbstractWindow::OnDestroy();
}
