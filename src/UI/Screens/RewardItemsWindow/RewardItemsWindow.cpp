/*
 * Fills a row of item views from the current marathon day's reward and lets the player take it
 * plainly or doubled. InitDaily loads the items into _items, fills the views and wires the two
 * buttons. Either button leads through Choose to ShowRewardStartTimer, which swaps the views for
 * flying items and starts the timer that ends in Close. OnAwake has to find the views and buttons
 * before InitDaily can use them, and a node it does not find is simply skipped later. Both timed
 * sequences are tied to the window's life and killed in OnDestroy.
 */
#include "UI/Screens/RewardItemsWindow/RewardItemsWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "User/Marathon/UserMarathon.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

constexpr float LATE_BUTTON_FADE = 0.5f;
constexpr float REWARD_CLOSE_DELAY = 1.5f;

// An empty handle is let through, so a layout without that node still works.
void RebuildRewardLayout(const engine::Handle<engine::RectTransform>& rect)
{
    if (rect) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

} // namespace

// The views are the children of "viewsGroup" that carry an icon and a count, in order.
void RewardItemsWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    if (auto* group = Utils::GetChildComponentByName<engine::RectTransform>(root, "viewsGroup")) {
        viewsGroup = group;
        // The order of the children matters: FillViews puts item i into view i.
        for (engine::GameObject* child : group->GetGameObject().Children()) {
            auto& view = child->AddComponent<ItemCountView>();
            view.icon = Utils::GetChildComponentByName<engine::Image>(*child, "icon");
            view.count = Utils::GetChildComponentByName<engine::Text>(*child, "count");
            views.emplace_back(&view);
        }
    }
    buttonsContainer = Utils::GetChildComponentByName<engine::RectTransform>(root, "buttonsContainer");
    // Each pair joins a handle field to the node it is filled from. A missing node leaves its
    // handle empty.
    for (auto [field, name] : {std::pair{&btnMain, "btnMain"}, std::pair{&btnSecondary, "btnSecondary"}}) {
        if (auto* node = Utils::GetChildComponentByName<engine::RectTransform>(root, name)) {
            auto& button = node->GetGameObject().AddComponent<ButtonText>();
            button.text = Utils::GetChildComponentByName<engine::Text>(node->GetGameObject(), "text");
            *field = &button;
        }
    }
    if (auto* group = Utils::GetChildComponentByName<engine::RectTransform>(root, "buttonNoAdGroup")) {
        auto* fader = group->GetGameObject().GetComponent<engine::CanvasGroup>();
        // A group already on the node is reused; otherwise one is added, so that InitDaily has an
        // alpha to set.
        buttonNoAdGroup = fader != nullptr ? fader : &group->GetGameObject().AddComponent<engine::CanvasGroup>();
    }
}

void RewardItemsWindow::InitDaily()
{
    const UserMarathon* marathon = Game::User != nullptr ? Game::User->Marathon.get() : nullptr;
    const std::vector<ItemCount>* today = marathon != nullptr ? marathon->CurrentRewardItems() : nullptr;
    // With no user, marathon or reward for today the list is empty, and FillViews then hides all
    // the views.
    _items = today != nullptr ? *today : std::vector<ItemCount>();
    FillViews();
    for (ButtonText* button : {btnMain.Get(), btnSecondary.Get()}) {
        if (button != nullptr) {
            button->GetGameObject().SetActive(true);
        }
    }
    if (buttonNoAdGroup) {
        buttonNoAdGroup->SetAlpha(0);
        // The callback holds its own copy of the handle and tests it when the delay is over, as
        // the group may be gone by then.
        engine::Handle<engine::CanvasGroup> group = buttonNoAdGroup;
        lateButton = engine::Sequence::Create().AppendInterval(NO_AD_BUTTON_DELAY).AppendCallback([group] {
            if (group) {
                Utils::DOFade(engine::RectTransform::Ensure(group->GetGameObject()), 1, LATE_BUTTON_FADE);
            }
        });
        lateButton.SetLink(LifeToken());
    }
    if (btnSecondary) {
        btnSecondary->SetText(Game::Localize("got_prize"));
        // The list is copied when the click comes, so _items itself stays as it was.
        btnSecondary->onClick().Subscribe([this](engine::Unit) { Choose(_items, false); });
    }
    if (btnMain) {
        btnMain->SetText(Game::Localize("double"));
        btnMain->onClick().Subscribe([this](engine::Unit) {
            // The doubled list is built apart from _items: counts of 3 and 10 become 6 and 20
            // under the same ids.
            std::vector<ItemCount> doubled;
            for (const ItemCount& entry : _items) {
                doubled.emplace_back(entry.ItemId, entry.Count * 2);
            }
            Choose(std::move(doubled), true);
        });
    }
    RebuildRewardLayout(buttonsContainer);
}

// Views beyond the items are switched off: with five views and three items, views 0 to 2 are
// filled and 3 and 4 hidden. Items beyond the views are not drawn, but they stay in _items and
// still fly out when taken.
void RewardItemsWindow::FillViews()
{
    RebuildRewardLayout(viewsGroup);
    for (std::size_t i = 0; i < views.size(); ++i) {
        ItemCountView* view = views[i].Get();
        if (view == nullptr) {
            continue;
        }
        view->GetGameObject().SetActive(i < _items.size());
        if (i < _items.size()) {
            view->SetItemCount(_items[i]).Done();
        }
    }
}

// Either button ends the choice: both lose their handlers.
void RewardItemsWindow::Choose(std::vector<ItemCount> items, bool doubled)
{
    // A second click would otherwise drop the items again and start another closing timer.
    for (ButtonText* button : {btnMain.Get(), btnSecondary.Get()}) {
        if (button != nullptr) {
            button->onClick().Clear();
        }
    }
    if (doubled && Game::Sound) {
        Game::Sound->PlaySound("coins_sbor");
    }
    ShowRewardStartTimer(items);
}

void RewardItemsWindow::ShowRewardStartTimer(const std::vector<ItemCount>& items)
{
    if (viewsGroup) {
        viewsGroup->GetGameObject().SetActive(false);
    }
    for (ButtonText* button : {btnMain.Get(), btnSecondary.Get()}) {
        if (button != nullptr) {
            button->GetGameObject().SetActive(false);
        }
    }
    if (DropController* drops = DropController::Instance()) {
        drops->DropItems(items, GetGameObject().GetTransform().Position(), false);
    }
    // The timer starts whether or not there is a drop controller, so the window closes either way.
    delayReward = engine::Sequence::Create().AppendInterval(REWARD_CLOSE_DELAY).AppendCallback([this] { ShowRewardFinish(); });
    delayReward.SetLink(LifeToken());
}

void RewardItemsWindow::ShowRewardFinish() { Close(); }

void RewardItemsWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("purchase");
    }
}

// The closing callback holds a bare pointer to this window, so its sequence must not outlive it.
void RewardItemsWindow::OnDestroy()
{
    lateButton.Kill();
    delayReward.Kill();
    AbstractWindow::OnDestroy();
}
