/*
 * Shows the rewards of a finished story's end quest, one as the large picture and others in a row
 * below, with a pin, an optional countdown and a button that closes the window. Of opens it with
 * Init as the setup step; Init works out the animal and the timer, then Draw splits the rewards
 * and sets the flags that the smaller draw methods read. When the main reward is a decoration, the
 * quest's entities are also handed on to be flown or marked as new. The countdown keeps running
 * until the window is destroyed.
 */
#include "UI/Screens/Story/StoryCompleteWithItemsWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/Story/StoryController.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Static/Story/Quests/EndTask.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/EntitiesIconFactory.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/Story/StoryCompleteWindow.h"
#include "UI/Screens/StoryMapWindow/StoryMapPipka.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserTaskLocation.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::string_view COMPLETE_META_ITEM_TYPE = "meta_item";
constexpr std::string_view ANIMAL_KIND = "animal";
constexpr float OTHER_REWARDS_SPACING = 30;

std::shared_ptr<Item> CompleteRewardItem(const SubjectCount& reward)
{
    return reward.ItemId && Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(*reward.ItemId)
                                                                                     : nullptr;
}

std::shared_ptr<Entity> CompleteRewardEntity(const SubjectCount& reward)
{
    return reward.EntityId && Game::Static != nullptr && Game::Static->Entities != nullptr
        ? Game::Static->Entities->Get(*reward.EntityId)
        : nullptr;
}

// A second item is recognised by its model id, not by its item id or type.
bool IsSecondItem(const Item& item)
{
    const auto& seconds = StoryCompleteWithItemsWindow::SECOND_ITEMS;
    return std::find(seconds.begin(), seconds.end(), item.ModelId) != seconds.end();
}

void CompleteShow(const engine::Handle<engine::Text>& text, bool shown)
{
    WindowLayout::SetActive(text ? &text->GetGameObject() : nullptr, shown);
}

void CompleteShow(const engine::Handle<engine::Image>& image, bool shown)
{
    WindowLayout::SetActive(image ? &image->GetGameObject() : nullptr, shown);
}

} // namespace

// Picks the main reward by priority: a meta item first, then the key, then an item not listed as
// second. A reward with no item id, such as an entity, qualifies in any case, and the last one
// that qualifies is kept. Given a meta item, a second item and another plain item, the meta item
// becomes Main and the other two go to Others.
StoryCompleteWithItemsWindow::Rewards StoryCompleteWithItemsWindow::ChooseRewards(const std::vector<SubjectCount>& rewards)
{
    const bool hasMeta = std::any_of(rewards.begin(), rewards.end(), [](const SubjectCount& reward) {
        const auto item = CompleteRewardItem(reward);
        return item != nullptr && item->Type == COMPLETE_META_ITEM_TYPE;
    });
    const auto key = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(aviaryKeyId) : nullptr;
    // The null check on key matters: a reward without an item also yields null and would otherwise
    // match a missing key.
    const bool hasKey = key != nullptr && std::any_of(rewards.begin(), rewards.end(), [&key](const SubjectCount& reward) {
        // This compares pointers, so it relies on the item table returning the same object for the
        // same id.
        return CompleteRewardItem(reward) == key;
    });
    Rewards chosen;
    for (const SubjectCount& reward : rewards) {
        const auto item = CompleteRewardItem(reward);
        bool main = true;
        if (reward.ItemId) {
            // The item can be null here although the id is set; such a reward is main only when
            // there is neither a meta item nor the key.
            main = hasMeta ? item != nullptr && item->Type == COMPLETE_META_ITEM_TYPE
                : hasKey   ? item == key
                           : item == nullptr || !IsSecondItem(*item);
        }
        if (main) {
            chosen.Main = reward;
        } else {
            chosen.Others.push_back(reward);
        }
    }
    return chosen;
}

StoryCompleteWithItemsWindow* StoryCompleteWithItemsWindow::Of(UserStory& story, UserTaskLocation& userStoryEndTask)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<StoryCompleteWithItemsWindow>(true,
                                    [&](StoryCompleteWithItemsWindow& window) { window.Init(story, userStoryEndTask); })
                              : nullptr;
}

void StoryCompleteWithItemsWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* node = WindowLayout::Node(root, "body")) {
        body = &engine::RectTransform::Ensure(*node);
    }
    txtTitle = WindowLayout::TextAt(root, "txtTitle");
    txtDesc = WindowLayout::TextAt(root, "txtDesc");
    txtDesc2 = WindowLayout::TextAt(root, "txtDesc2");
    txtClose = WindowLayout::TextAt(root, "txtClose");
    txtTimer = WindowLayout::TextAt(root, "txtTimer");
    if (engine::GameObject* pin = WindowLayout::Node(root, "pipka")) {
        StoryMapPipka::Attach(*pin);
        pipka = pin->GetComponent<StoryMapPipka>();
    }
    button = WindowLayout::ButtonAt(root, "button");
    mainIcon = WindowLayout::ImageAt(root, "mainIcon");
    wideIcon = WindowLayout::ImageAt(root, "wideIcon");
    ribbon = WindowLayout::Node(root, "ribbon");
    ribbonName = WindowLayout::TextAt(root, "ribbonName");
    if (engine::GameObject* others = WindowLayout::Node(root, "otherItemsViews")) {
        // The rewards shown stand centred under the main one, however few.
        engine::HorizontalLayoutGroup::AddCentredRow(*others, OTHER_REWARDS_SPACING);
        // The order of the cells is the order in which DrawOthers fills them, and their number
        // limits how many extra rewards can be shown. With three cells and four extra rewards, the
        // fourth has no place.
        for (engine::GameObject* cell : others->Children()) {
            auto& view = cell->AddComponent<ItemCountView>();
            view.icon = Utils::GetChildComponentByName<engine::Image>(*cell, "icon");
            view.count = Utils::GetChildComponentByName<engine::Text>(*cell, "count");
            view.CountStyle = ItemCountStyle::X;
            otherItemsViews.emplace_back(&view);
        }
    }
}

void StoryCompleteWithItemsWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void StoryCompleteWithItemsWindow::Init(UserStory& story, UserTaskLocation& endTask)
{
    // Only addresses are kept, so the story and the end task must outlive the window.
    userStory = &story;
    userStoryEndTask = &endTask;
    animalId = StoryCompleteWindow::AnimalIdOf(endTask);
    // Zero is a valid animal id; no animal is -1.
    needGoToZoo = animalId >= 0;
    // An end task of another type leaves task null, and then no countdown is shown.
    const auto* task = dynamic_cast<const EndTask*>(endTask.LocationTask.get());
    hasTimer = task != nullptr && task->Time() > 0;
    // Draw reads the fields set above and sets isDecor, which the next check needs, so this order
    // must hold.
    Draw();
    if (isDecor) {
        MarkRewardEntitiesNew();
    }
}

// A decoration won marks the end quest's entities new in the shop, flown to the HUD.
void StoryCompleteWithItemsWindow::MarkRewardEntitiesNew() const
{
    std::vector<std::shared_ptr<Entity>> entities;
    if (userStoryEndTask->Quest != nullptr) {
        // Goes through all of the quest's rewards, not just the main one; those without an entity
        // are skipped.
        for (const SubjectCount& reward : userStoryEndTask->Quest->Rewards()) {
            if (std::shared_ptr<Entity> entity = CompleteRewardEntity(reward)) {
                entities.push_back(std::move(entity));
            }
        }
    }
    // With no drop controller to fly them, the entities are put straight into the settings as new.
    if (DropController* drop = DropController::Instance()) {
        drop->DropEntities(entities, {}, true);
    } else if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->AddNewEntities(entities);
    }
}

void StoryCompleteWithItemsWindow::Draw()
{
    const MapBase* map = Game::Map();
    isPart = map != nullptr && map->IsStory();
    isAnimal = animalId >= 0;
    const std::vector<SubjectCount> rewards
        = userStoryEndTask->Quest != nullptr ? userStoryEndTask->Quest->Rewards() : std::vector<SubjectCount>{};
    // Must come before the drawing calls, which read _rewards and the flags derived from it.
    _rewards = ChooseRewards(rewards);
    if (const auto entity = _rewards.Main ? CompleteRewardEntity(*_rewards.Main) : nullptr) {
        isPet = entity->Type == "pet";
        isDecor = entity->Type == "decor" || entity->Type == "paydecor";
    }
    if (rewards.empty() && body) {
        body->SetSizeDelta({body->SizeDelta().x, smallHeight});
    }
    WindowLayout::SetText(txtTitle, Game::Localize("story_complete_title"));
    DrawTimer();
    StoryCompleteWindow::DrawPipkaOf(pipka.Get(), *userStory);
    DrawButton();
    DrawRewardsText();
    DrawMainPicture();
    DrawOthers();
}

void StoryCompleteWithItemsWindow::DrawTimer()
{
    CompleteShow(txtTimer, hasTimer);
    CompleteShow(txtClose, hasTimer);
    auto show = [this] {
        WindowLayout::SetText(txtTimer, TextFormatting::GetNumericTime(userStory->TimeLeft(), true, true));
    };
    // Drawn once now, so the text doesn't have to wait for the first tick.
    show();
    // The callback holds this, so the timer must end with the window; OnDestroy sees to it.
    _timer = Utils::ForEachSecond(show);
}

void StoryCompleteWithItemsWindow::DrawButton()
{
    if (ButtonText* close = button.Get()) {
        // The story map wins over the zoo: there the button reads to_home even if the end task
        // names an animal.
        close->SetText(Game::Localize(isPart ? "to_home" : needGoToZoo ? "go_to_zoo" : "ok"));
        close->onClick().Clear();
        close->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
}

void StoryCompleteWithItemsWindow::DrawRewardsText()
{
    std::string name;
    std::string desc;
    const auto item = _rewards.Main ? CompleteRewardItem(*_rewards.Main) : nullptr;
    const auto entity = _rewards.Main ? CompleteRewardEntity(*_rewards.Main) : nullptr;
    if (item != nullptr) {
        name = item->Name();
        desc = item->GetDescNeedFor();
    } else if (entity != nullptr) {
        name = entity->Name();
        desc = entity->Description();
    } else if (!_rewards.Main && isAnimal) {
        // The animal lends its name only when there is no main reward. Animal 12 gives the key
        // island_animal_12.
        name = Game::Localize("island_animal_" + std::to_string(animalId));
    }
    CompleteShow(txtDesc, !name.empty());
    WindowLayout::SetText(txtDesc,
        Game::Localize(_rewards.Others.empty() ? "story_complete_reward_one" : "story_complete_reward_many", {name}));
    CompleteShow(txtDesc2, !desc.empty());
    WindowLayout::SetText(txtDesc2, desc);
    WindowLayout::SetText(txtClose, Game::Localize("story_complete_desc_2"));
}

void StoryCompleteWithItemsWindow::DrawMainPicture()
{
    WindowLayout::SetActive(ribbon.Get(), isDecor);
    const auto item = _rewards.Main ? CompleteRewardItem(*_rewards.Main) : nullptr;
    const auto entity = _rewards.Main ? CompleteRewardEntity(*_rewards.Main) : nullptr;
    // The animal comes first here, while the text prefers the reward: with animal 12 and an item
    // as main reward, the picture is animal_12 and the text names the item.
    const std::string picture = isAnimal ? "animal_" + std::to_string(animalId)
        : entity != nullptr             ? "entity_" + entity->ModelId
        : item != nullptr               ? "item_" + item->ModelId
                                        : std::string();
    if (!_rewards.Main && !isAnimal) {
        CompleteShow(mainIcon, false);
        CompleteShow(wideIcon, false);
    }
    if (picture.empty()) {
        return;
    }
    WindowLayout::SetText(ribbonName, entity != nullptr ? entity->Name() : std::string());
    const std::string path = std::string(PATH) + picture;
    GameLogger::debug("fullPath - " + path);
    const auto& wide = SPEEDUP_HOUSE_ITEMS;
    // The list is compared with the full picture name, prefix included, so an entry has to begin
    // with item_, entity_ or animal_ to match.
    const bool isWide = std::find(wide.begin(), wide.end(), picture) != wide.end();
    CompleteShow(isWide ? mainIcon : wideIcon, false);
    const engine::Handle<engine::Image>& frame = isWide ? wideIcon : mainIcon;
    CompleteShow(frame, true);
    if (engine::Image* image = frame.Get()) {
        // The picture name isn't empty here, so an animal, an entity or an item is present, and
        // the last branch can dereference item.
        const engine::Sprite standIn = isAnimal
            ? IconStandIn::SpriteOf(ANIMAL_KIND, Game::Localize("island_animal_" + std::to_string(animalId)), picture)
            : entity != nullptr ? EntitiesIconFactory::StandInFor(*entity)
                                : ItemsIconFactory::StandInFor(*item);
        IconPlacer::LoadOrStandIn(image, path, standIn).Done();
    }
}

void StoryCompleteWithItemsWindow::DrawOthers()
{
    for (std::size_t i = 0; i < otherItemsViews.size(); ++i) {
        ItemCountView* view = otherItemsViews[i].Get();
        if (view == nullptr) {
            continue;
        }
        // Cells past the last extra reward are hidden: with two extras and five cells, cells 0 and
        // 1 show and 2 to 4 don't. The bounds check must come before the element is read, and the
        // ItemId test guards the dereference below.
        const bool shown = i < _rewards.Others.size() && _rewards.Others[i].ItemId;
        view->GetGameObject().SetActive(shown);
        if (shown) {
            view->SetItemCount(ItemCount(*_rewards.Others[i].ItemId, _rewards.Others[i].Count)).Done();
        }
    }
    // Hiding cells changes the row's content, so the layout is rebuilt at once to centre those
    // left.
    if (engine::GameObject* row = WindowLayout::Node(GetGameObject(), "otherItemsViews")) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*row));
    }
}

void StoryCompleteWithItemsWindow::OnDestroy()
{
    // Stops the per-second callback before the base class tears down, since it uses this window's
    // text and story.
    _timer.Dispose();
    AbstractWindow::OnDestroy();
}
