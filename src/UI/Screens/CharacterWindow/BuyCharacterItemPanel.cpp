/*
 * Keeps a sliding buy panel in step with the price of the current character's cart. Button taps
 * end in UpdatePanel, which rereads the price and compares it with `active` to decide whether to
 * slide in, slide out or stay put. Both slides share `moveAnim`, so each kills the running tween
 * before it starts its own. Buying also refills the open shop page, while declining redresses the
 * avatar through the window's builder.
 */
#include "UI/Screens/CharacterWindow/BuyCharacterItemPanel.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Localization/GameTextIcons.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/CharacterWindow/CharacterShopItemView.h"
#include "UI/Screens/CharacterWindow/CharacterShopView.h"
#include "UI/Screens/CharacterWindow/CustomizeCharacterWindow.h"
#include "UI/Screens/CharacterWindow/PersBuilder.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void BuyCharacterItemPanel::Awake()
{
    rectTransform = &engine::RectTransform::Ensure(GetGameObject());
    // The resting place has to be read before the first slide: MoveIn starts from it plus Offset
    // and ends exactly on it.
    originPos = rectTransform->AnchoredPosition();
    if (BasicButton* no = noBuyBtn.Get()) {
        no->onClick().Subscribe([this](const engine::Unit&) { NoBuy(); });
    }
    if (BasicButton* buy = buyBtn.Get()) {
        buy->onClick().Subscribe([this](const engine::Unit&) { Buy(); });
    }
    GetGameObject().SetActive(false);
}

void BuyCharacterItemPanel::OnDestroy() { moveAnim.Kill(); }

void BuyCharacterItemPanel::UpdatePanel()
{
    const UserCharacter* character = UserCharacter::Current();
    // No character counts as a price of 0, so a panel on show slides away.
    const int cartPrice = character != nullptr ? character->GetCartMony2Price() : 0;
    WindowLayout::SetText(
        buyForText, TextFormatting::GetAsianStringPrice(cartPrice, GameTextIcons::MONEY_2, "buy_for", true));
    // There the text draws the crystals itself.
    WindowLayout::SetActive(iconMoney2.Get(), !GameLocalization::IsLocaleZH() && !GameLocalization::IsLocaleJA());
    // Only a mismatch between price and `active` starts a slide. A price going from 30 to 50 on a
    // shown panel changes the text alone; 50 to 0 moves it out.
    if (cartPrice < 1 && active) {
        MoveOut();
    } else if (cartPrice >= 1 && !active) {
        MoveIn();
    }
}

void BuyCharacterItemPanel::MoveIn()
{
    // The old tween goes first, as it would keep writing positions over the starting point set
    // below. With a resting y of 40 and the default Offset, the panel starts at -210 and rises to
    // 40.
    moveAnim.Kill();
    if (engine::RectTransform* rect = rectTransform.Get()) {
        rect->SetAnchoredPosition(originPos + Offset);
    }
    moveAnim = Slide(originPos);
    GetGameObject().SetActive(true);
    active = true;
}

void BuyCharacterItemPanel::MoveOut()
{
    // Cleared at the start of the slide, not at its end, so a price that returns midway makes
    // UpdatePanel call MoveIn at once.
    active = false;
    moveAnim.Kill();
    engine::RectTransform* rect = rectTransform.Get();
    // Starts from where the panel is now, which may be partway through sliding in, so it doesn't
    // jump.
    const engine::Vector2 from = rect != nullptr ? rect->AnchoredPosition() : originPos;
    // The callback holds a handle instead of `this` and checks it, since the panel may be gone
    // when the slide ends.
    engine::Handle<BuyCharacterItemPanel> self(this);
    moveAnim = Slide(from + Offset).OnComplete([self] {
        if (BuyCharacterItemPanel* alive = self.Get()) {
            alive->GetGameObject().SetActive(false);
        }
    });
}

engine::Tween BuyCharacterItemPanel::Slide(engine::Vector2 to)
{
    engine::Handle<engine::RectTransform> rect = rectTransform;
    return engine::Tween::To([rect] { return rect ? rect->AnchoredPosition() : engine::Vector2{}; },
        [rect](engine::Vector2 position) {
            if (rect) {
                rect->SetAnchoredPosition(position);
            }
        },
        to, AnimTime)
        .SetLink(LifeToken());
}

void BuyCharacterItemPanel::Buy()
{
    UserCharacter* character = UserCharacter::Current();
    if (character == nullptr || !character->BuyCartitems()) {
        // Short of crystals: the bank has opened; the cart stays.
        return;
    }
    // After a paid cart the price is read again, and the shop page is re-filled so its items
    // recheck what is owned.
    UpdatePanel();
    if (CharacterShopView* shop = CustomizeCharacterWindow::CurrentShop.Get()) {
        shop->UpdatePage();
    }
}

void BuyCharacterItemPanel::NoBuy()
{
    CharacterShopItemView::PlayClickSound();
    if (UserCharacter* character = UserCharacter::Current()) {
        // The cart is emptied before UpdatePanel below, which decides from the cart's price.
        character->ClearCart();
    }
    if (PersBuilder* builder = CustomizeCharacterWindow::PersBuilder.Get()) {
        builder->ResetToCurrent();
    }
    UpdatePanel();
}
