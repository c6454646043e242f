/*
 * Shows one quest as a card in one of two forms, which Init picks by CanGetReward: reward slots
 * with a collect button, or task icons. Attach binds the nodes and adds the slot components, after
 * which Init can refill the same card with other quests. Clicks on the panel and on the button
 * both end in GetReward, which collects through a pop-up or opens the details. Once the pop-up's
 * promise resolves, the screen is asked to show its list again.
 */
#include "UI/Screens/Quests/QuestItemPreview.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Ads/CustomAdReward.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Quests/QuestStandIns.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/Screens/Quests/TaskPreview.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Quests/UserQuestAbstract.h"
#include "User/Quests/UserTaskAbstract.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Gaps between a card's slots; the shown ones stay centred under the giver.
constexpr float QUEST_CARD_TASK_SPACING = 10;
constexpr float QUEST_CARD_ITEM_SPACING = 20;

// The children of the node that carry an icon and a count, as reward slots.
std::vector<engine::Handle<ItemCountView>> QuestCardItemViews(engine::GameObject* holder)
{
    std::vector<engine::Handle<ItemCountView>> views;
    if (holder == nullptr) {
        return views;
    }
    // Adds a view to each child, so it should run once per card; another run would add a second
    // set.
    for (engine::GameObject* child : holder->Children()) {
        auto& view = child->AddComponent<ItemCountView>();
        view.icon = WindowLayout::ImageAt(*child, "icon");
        view.count = WindowLayout::TextAt(*child, "count");
        views.emplace_back(&view);
    }
    return views;
}

// False for an empty list and also for one whose counts are all zero.
bool QuestCardHasPositiveItem(const std::vector<ItemCount>& items)
{
    return std::any_of(items.begin(), items.end(), [](const ItemCount& item) { return item.Count > 0; });
}

} // namespace

void QuestItemPreview::Attach(engine::GameObject& root)
{
    auto& card = root.AddComponent<QuestItemPreview>();
    card.panelClick = WindowLayout::BasicButtonAt(root, "panelClick");
    card.avaIcon = WindowLayout::ImageAt(root, "avaIcon");
    card.itemCountsPart = WindowLayout::Node(root, "itemCountsPart");
    card.itemCounts = QuestCardItemViews(card.itemCountsPart.Get());
    if (engine::GameObject* items = card.itemCountsPart.Get()) {
        engine::HorizontalLayoutGroup::AddCentredRow(*items, QUEST_CARD_ITEM_SPACING);
    }
    card.btnGetReward = WindowLayout::ButtonAt(root, "btnGetReward");
    if (ButtonText* button = card.btnGetReward.Get()) {
        button->SetText(Game::Localize("label_get_reward"));
        // Subscribed once here and not in Init, because the handler reads the card's quest at the
        // time of the click and so stays right after a refill.
        const engine::Handle<QuestItemPreview> self(&card);
        button->onClick().Subscribe([self](engine::Unit) {
            if (self) {
                self->GetReward();
            }
        });
    }
    card.taskIconsHolder = WindowLayout::Node(root, "taskIconsHolder");
    if (engine::GameObject* holder = card.taskIconsHolder.Get()) {
        engine::HorizontalLayoutGroup::AddCentredRow(*holder, QUEST_CARD_TASK_SPACING);
        for (engine::GameObject* child : holder->Children()) {
            card.taskPreviews.emplace_back(&TaskPreview::Attach(*child));
        }
    }
}

bool QuestItemPreview::CanGetReward() const { return Quest != nullptr && Quest->CanGetReward(); }

void QuestItemPreview::Init(QuestsScreen* screen, std::shared_ptr<UserQuestAbstract> quest)
{
    Quest = std::move(quest);
    Screen = screen;
    // Read after Quest is assigned, as CanGetReward looks at the member; any earlier and the card
    // would take the form of its previous quest.
    const bool ready = CanGetReward();
    WindowLayout::SetActive(itemCountsPart.Get(), ready);
    WindowLayout::SetActive(btnGetReward ? &btnGetReward->GetGameObject() : nullptr, ready);
    WindowLayout::SetActive(taskIconsHolder.Get(), !ready);
    if (BasicButton* button = panelClick.Get()) {
        // Init can run many times on one card. Without the clear each run would add a handler, and
        // one click would call GetReward several times.
        button->onClick().Clear();
        const engine::Handle<QuestItemPreview> self(this);
        button->onClick().Subscribe([self](engine::Unit) {
            if (self) {
                self->GetReward();
            }
        });
    }
    ShowAva();
    if (ready) {
        ShowRewards();
    } else {
        ShowTasks();
    }
}

void QuestItemPreview::ShowAva()
{
    if (!avaIcon || Quest == nullptr) {
        return;
    }
    avaIcon->GetGameObject().SetActive(true);
    IconPlacer::LoadOrStandIn(avaIcon.Get(), Quest->GetPersIconName(), QuestStandIns::Pers(*Quest)).Done();
}

void QuestItemPreview::ShowRewards()
{
    // Init calls this only when CanGetReward held, so Quest is set.
    const std::vector<ItemCount> items = Quest->RewardItems();
    for (std::size_t i = 0; i < itemCounts.size(); ++i) {
        ItemCountView* view = itemCounts[i].Get();
        if (view == nullptr) {
            continue;
        }
        // With 4 slots and 2 items, slots 0 and 1 stay on and slots 2 and 3 are hidden.
        view->GetGameObject().SetActive(i < items.size());
        if (i < items.size()) {
            view->SetItemCount(items[i]).Done();
        }
    }
}

void QuestItemPreview::ShowTasks()
{
    const std::vector<UserTaskAbstract*> tasks = Quest->Tasks();
    for (std::size_t i = 0; i < taskPreviews.size(); ++i) {
        TaskPreview* preview = taskPreviews[i].Get();
        if (preview == nullptr) {
            continue;
        }
        // Icons left over from a longer quest are switched off; tasks beyond the number of icons
        // are not shown.
        preview->GetGameObject().SetActive(i < tasks.size());
        if (i < tasks.size()) {
            preview->Init(*tasks[i]);
        }
    }
}

// A collectable quest goes to the pop-up and an unfinished one to its details. A quest that is
// completed but not collectable does nothing.
void QuestItemPreview::GetReward()
{
    if (Quest == nullptr) {
        return;
    }
    if (Quest->CanGetReward()) {
        CollectThroughPopUp();
        return;
    }
    if (!Quest->IsCompleted() && Screen) {
        Screen->InitAsQuestInfo(Quest);
    }
}

void QuestItemPreview::CollectThroughPopUp()
{
    // The callbacks hold this copy and not the card, since the card may be refilled or destroyed
    // while the pop-up is open; the reward still goes to the quest that was clicked.
    const std::shared_ptr<UserQuestAbstract> quest = Quest;
    const std::vector<ItemCount> items = quest->RewardItems();
    // Set once an advert was watched: the take sends its record.
    auto watched = std::make_shared<std::optional<AdOptions>>();
    auto take = [quest, watched] {
        // Null tells CollectReward that no advert was watched. Otherwise the pointer leads into
        // the shared record, which this lambda keeps alive during the call.
        quest->CollectReward(watched->has_value() ? &**watched : nullptr);
        return engine::Promise<void>::Resolved();
    };
    // The options must be stored before take runs, because take reads them to choose its argument.
    auto afterAdvert = [take, watched](const AdOptions& options, const std::shared_ptr<UserPartnersPoint>&) {
        *watched = options;
        return take();
    };
    const CustomAdReward advert
        = CustomAdReward::Of(quest->AdvertId(), quest->TranslKey(), quest->TranslArgs(), quest->AdvertReward());
    const engine::Handle<QuestsScreen> screen = Screen;
    // Without a screen or its controller, the pop-up is opened through the call that needs no
    // controller.
    WindowsController* windows = screen ? screen->Controller.Get() : nullptr;
    (windows != nullptr ? YouGotItemsNewWindow::Of(
                              *windows, items, YouGotItemsNewWindow::TYPE_GOT, take, afterAdvert, advert, true, false, true)
                        : YouGotItemsNewWindow::OfCustomAdReward(items, take, afterAdvert, advert, true, false, true))
        .Then([items, take, screen](bool) {
            // With nothing to show the pop-up neither shows nor takes.
            if (!QuestCardHasPositiveItem(items)) {
                take();
            }
            // The screen may be gone by the time the pop-up resolves, hence the handle.
            if (screen) {
                screen->InitAsQuestsList(nullptr);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void QuestItemPreview::OnPanelClick()
{
    // Unlike GetReward this never collects: a completed quest is ignored.
    if (Quest != nullptr && !Quest->IsCompleted() && Screen) {
        Screen->InitAsQuestInfo(Quest);
    }
}

void QuestItemPreview::PlaySoundReward()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("purchase");
    }
}
