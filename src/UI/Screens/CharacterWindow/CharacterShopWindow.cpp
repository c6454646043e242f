/*
 * Start and OnDestroy bracket the shop's life: one fills the view from the static data, the other
 * drops the cart held by the user's character, so picked garments do not outlive this component.
 */
#include "UI/Screens/CharacterWindow/CharacterShopWindow.h"

#include "Game.h"
#include "Static/Shop/ShopBookmark.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/StaticData.h"
#include "UI/Screens/CharacterWindow/CharacterShopView.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"

void CharacterShopWindow::Start()
{
    CharacterShopView* view = shopView.Get();
    if (view == nullptr || Game::Static == nullptr || Game::Static->ShopBookmarks == nullptr) {
        return;
    }
    const auto packs = Game::Static->ShopBookmarks->GetAllPacksClothesShop();
    // With no packs the view gets no Init call, because front() must not be used on an empty list.
    if (!packs.empty()) {
        view->Init(packs.front());
    }
}

void CharacterShopWindow::OnDestroy()
{
    // Clothes picked and not bought are forgotten with the shop.
    if (Game::User != nullptr && Game::User->Character != nullptr) {
        Game::User->Character->ClearCart();
    }
}
