/*
 * Fills one feed cell from a player's ad and passes a tap on it to the caller. Init binds the
 * child nodes first, then copies the ad and writes seller, goods and price. The bound handles are
 * tested before use, so a part that isn't there is skipped.
 */
#include "UI/Screens/Teletype/TeletypeAdView.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/UserView.h"
#include "UI/Screens/Train/TrainLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

void TeletypeAdView::Awake() { Bind(); }

// The content is filled as soon as it is made, before it wakes.
void TeletypeAdView::Bind()
{
    // Both Init and Awake come here, in either order; the flag makes the second call do nothing.
    if (_bound) {
        return;
    }
    _bound = true;
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* node = TrainLayout::Node(root, "userView")) {
        auto* view = node->GetComponent<UserView>();
        // Name and avatar are assigned below whether the view was found or has just been added.
        userView = view != nullptr ? view : &node->AddComponent<UserView>();
        userView->userName = TrainLayout::Text(*node, "name");
        // The view's own box is the seller's picture.
        userView->avatar = node->GetComponent<engine::Image>();
    }
    itemInfo = TrainLayout::Cell(root, "itemInfo");
    moneyText = TrainLayout::Text(root, "moneyText");
    auto* own = root.GetComponent<BasicButton>();
    button = own != nullptr ? own : &root.AddComponent<BasicButton>();
}

void TeletypeAdView::Init(const UserTeletypeAd& ad, ClickAction onClick)
{
    Bind();
    // The click hands over this copy, so the caller's ad need not outlive Init.
    Ad = ad;
    OnClick = std::move(onClick);
    if (UserView* view = userView.Get()) {
        view->Init(ad.User, UserView::UserDisplayOptions::All);
    }
    if (ItemCountView* cell = itemInfo.Get(); cell != nullptr && ad.SellItem) {
        cell->SetItemCount(ItemCount(ad.SellItem->GetItem(), ad.SellItem->Count)).Done();
    }
    if (engine::Text* text = moneyText.Get()) {
        // An ad without goods clears the price, so no earlier or template text stays.
        text->SetText(ad.SellItem ? std::to_string(ad.SellItem->Price) : std::string());
    }
    if (BasicButton* pressed = button.Get()) {
        // Cleared first, so a repeated Init leaves one listener and a tap calls OnClick once.
        pressed->onClick().Clear();
        pressed->onClick().Subscribe([this](const engine::Unit&) {
            if (OnClick) {
                OnClick(Ad);
            }
        });
    }
}
