/*
 * Builds the level-up window from its layout, fills it from a level and keeps it closed to
 * dismissal until the walking character is tapped. OnAwake finds the nodes, loads the templates
 * and sets up the character; Init then takes the level, splits its drop into page items and a
 * reward row, and hands both with the added objects to FillWindow. FillWindow spreads the elements
 * over pages and records in _pageFill how many each page holds, which PageWithRoom uses to find a
 * free slot. The character's tap calls back into RewardWindowIn, which scales the panel in.
 */
#include "UI/Screens/LevelUp/LevelUpScreen.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Drops/Drop.h"
#include "Static/Entities/Entity.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/LevelUp/LevelUpGoatAnimation.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Unit.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <utility>

namespace {

// The types whose new objects are shown before the level's items.
constexpr std::array<std::string_view, 6> LevelUpFirstTypes{
    "production", "workershouse", "cote", "field", "fruittrees", "berrytrees"};

constexpr const char* LEVEL_UP_GOAT_SKELETON = "Windows/LevelUpGoat.skeleton.json";
// Our canvas counts world units in pixels: the layout's walk speed.
constexpr float LEVEL_UP_GOAT_SPEED = 420.0f;
constexpr float LEVEL_UP_SLOT_SPACING = 24.0f;

// Roads are absent from this list although GetEntityPriory ranks them, so they sort ahead of
// unlisted types yet do not belong to the group shown before the items.
bool IsLevelUpFirstType(const Entity& entity)
{
    return std::find(LevelUpFirstTypes.begin(), LevelUpFirstTypes.end(), entity.Type) != LevelUpFirstTypes.end();
}

// Does nothing on a row that already has a layout group, so a template may bring its own. Children
// keep their own size and are centred, so a row with one or two elements sits in the middle
// instead of stretching.
void LevelUpArrangeRow(engine::GameObject& row)
{
    if (row.GetComponent<engine::HorizontalLayoutGroup>() != nullptr) {
        return;
    }
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(LEVEL_UP_SLOT_SPACING);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
}

// An element's or a reward's item view over its "icon" child, which only items show.
ItemCountView* LevelUpItemView(engine::GameObject& node)
{
    // A view that is already there keeps the icon it has; only one added here is bound to the
    // "icon" child.
    auto* view = node.GetComponent<ItemCountView>();
    if (view == nullptr) {
        view = &node.AddComponent<ItemCountView>();
        view->icon = WindowLayout::ImageAt(node, "icon");
    }
    if (engine::Image* icon = view->icon.Get()) {
        icon->GetGameObject().SetActive(true);
    }
    return view;
}

// Finds template parts by their position among the children, so reordering a template's children
// changes what the callers get. An index past the end gives null.
engine::GameObject* LevelUpChild(engine::GameObject& node, std::size_t index)
{
    const std::vector<engine::GameObject*> children = node.Children();
    return index < children.size() ? children[index] : nullptr;
}

} // namespace

LevelUpScreen* LevelUpScreen::Of(const std::shared_ptr<GameLevel>& level)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, level) : nullptr;
}

// The level may be null: Init then shows level 0 with no elements. The callback holds its own
// shared pointer to the level, so it does not depend on the caller's reference.
LevelUpScreen* LevelUpScreen::Of(WindowsController& windows, const std::shared_ptr<GameLevel>& level)
{
    if (QuestsScreen* quests = windows.GetOpenWindow<QuestsScreen>()) {
        quests->Close();
    }
    return windows.ScreenChange<LevelUpScreen>(false, [level](LevelUpScreen& window) { window.Init(level); }, true);
}

// The button and page callbacks capture this, so their subscriptions end with the window.
LevelUpScreen::~LevelUpScreen() { _subscriptions.Dispose(); }

void LevelUpScreen::OnAwake()
{
    // The character and the panel's own scale take the place of the window's.
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    titleText = WindowLayout::TextAt(root, "titleText");
    gratsText = WindowLayout::TextAt(root, "gratsText");
    gratsText2 = WindowLayout::TextAt(root, "gratsText2");
    rewardText = WindowLayout::TextAt(root, "rewardText");
    prevBtn = WindowLayout::Node(root, "prevBtn");
    nextBtn = WindowLayout::Node(root, "nextBtn");
    rewards = WindowLayout::Node(root, "rewards");
    photo = WindowLayout::ImageAt(root, "photo");
    thankBtn = WindowLayout::BasicButtonAt(root, "thankBtn");
    if (engine::GameObject* panel = WindowLayout::Node(root, "newLevelWindow")) {
        newLevelWindow = &engine::RectTransform::Ensure(*panel);
    }
    scrollSnap = WindowLayout::ClippedCarouselAt(root, "pages");
    if (scrollSnap) {
        content = scrollSnap->GetGameObject().Find("content");
    }
    if (rewards) {
        LevelUpArrangeRow(*rewards);
    }
    // A template is optional: the code that fills the pages and the reward row tests each one and
    // leaves out the elements whose template is absent.
    pagePf = WindowTemplates::Load(PAGE_TEMPLATE);
    elementPf = WindowTemplates::Load(ELEMENT_TEMPLATE);
    filler = WindowTemplates::Load(FILLER_TEMPLATE);
    rewardPf = WindowTemplates::Load(REWARD_TEMPLATE);

    // The layout's arrows turn one page; its thanks button closes through the base close.
    for (auto [arrow, step] : {std::pair{prevBtn.Get(), -1}, std::pair{nextBtn.Get(), 1}}) {
        if (BasicButton* button = arrow != nullptr ? WindowLayout::BasicButtonAt(*arrow, arrow->Name()) : nullptr) {
            // The sign of step picks the direction: -1 for the previous page, 1 for the next. The
            // scroller is looked up again at each click through its handle.
            _subscriptions.Add(button->onClick().Subscribe([this, step](engine::Unit) {
                if (engine::PageScroller* pages = scrollSnap.Get()) {
                    step < 0 ? pages->PreviousPage() : pages->NextPage();
                }
            }));
        }
    }
    if (BasicButton* thanks = thankBtn.Get()) {
        _subscriptions.Add(thanks->onClick().Subscribe([this](engine::Unit) { Close(); }));
    }

    engine::GameObject* character = WindowLayout::Node(root, "goat");
    if (character == nullptr) {
        return;
    }
    // The walker is added before the skeleton because its walkAnimation names the first animation
    // to play.
    auto& walker = character->AddComponent<LevelUpGoatAnimation>();
    auto& graphic = character->AddComponent<engine::SkeletonGraphic>();
    graphic.SetSkeletonData(
        engine::SkeletonData::LoadFile((WindowTemplates::Folder() / LEVEL_UP_GOAT_SKELETON).string()));
    if (engine::AnimationState* state = graphic.GetAnimationState()) {
        state->SetAnimation(0, walker.walkAnimation, true);
    }
    walker.skeleton = &graphic;
    walker.target = WindowLayout::Node(root, "target");
    // The walker gets the same panel node that RewardWindowIn scales: it hides the node in Start
    // and shows it again on the tap, just before calling RewardWindowIn.
    walker.newLevelWindow = WindowLayout::Node(root, "newLevelWindow");
    walker.tapToContBtn = WindowLayout::BasicButtonAt(root, "tapToContBtn");
    walker.moveSpeed = LEVEL_UP_GOAT_SPEED;
    walker.levelUpScreen = this;
    goat = &walker;
}

void LevelUpScreen::OnDestroy()
{
    rewardScaleTween.Kill();
    AbstractWindow::OnDestroy();
}

void LevelUpScreen::Init(const std::shared_ptr<GameLevel>& shownLevel)
{
    // Holds the window open until LevelUpGoatAnimation::OpenLevelUpWindow sets this back to true.
    CanClose.SetValue(false);
    level = shownLevel;
    if (engine::PageScroller* pages = scrollSnap.Get()) {
        // Each call of Init adds a page subscription, so it is meant to run once for a window.
        _subscriptions.Add(pages->OnPageChanged().Subscribe([this](const int&) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickNavi();
            }
            HideShowButtons();
        }));
    }
    const std::shared_ptr<Drop> drop = level != nullptr ? level->GetDrop() : nullptr;
    // The two calls pass opposite flags to split one drop: this one gives the items for the pages,
    // the next one the entries for the reward row. Without a level or a drop both lists are empty.
    const std::vector<ItemCount> items = drop != nullptr ? drop->GetItemsDropInner(false, true) : std::vector<ItemCount>{};
    const std::vector<ItemCount> reward = drop != nullptr ? drop->GetItemsDropInner(true, false) : std::vector<ItemCount>{};
    const std::vector<GameLevel::AddedEntity> added
        = level != nullptr ? level->GetAddedEntitiesCount() : std::vector<GameLevel::AddedEntity>{};

    WindowLayout::SetText(titleText, Utils::Localize("new_level_title"));
    WindowLayout::SetText(gratsText, Utils::Localize("congratulations"));
    WindowLayout::SetText(
        gratsText2, Utils::Localize("congratulations_text_levelup", {std::to_string(level != nullptr ? level->Id : 0)}));
    WindowLayout::SetText(rewardText, Utils::Localize("levelup_prize"));
    if (BasicButton* thanks = thankBtn.Get()) {
        if (engine::Text* label = FirstText(thanks->GetGameObject())) {
            label->SetText(Utils::Localize("thanks"));
        }
    }
    if (photo) {
        IconPlacer::LoadFromAssets(photo.Get(), PHOTO_PATH, true, true).Done();
    }
    FillWindow(items, added, reward);
    // Must follow FillWindow, since the arrows depend on the number of pages just built.
    HideShowButtons();
}

int LevelUpScreen::GetEntityPriory(const std::string& type)
{
    static constexpr std::array<std::pair<std::string_view, int>, 7> priorities{{
        {"production", 10},
        {"workershouse", 9},
        {"cote", 8},
        {"field", 7},
        {"fruittrees", 6},
        {"berrytrees", 5},
        {"road", 4},
    }};
    for (const auto& [name, priority] : priorities) {
        if (name == type) {
            return priority;
        }
    }
    // A type not in the table ranks below every listed one, so it comes after roads.
    return 1;
}

// Compares in steps, each deciding only when the one before ties: special, type priority, id. Of
// two ordinary objects, a "production" (10) goes before a "cote" (8) whatever their ids; two
// "field" objects with ids 7 and 12 put 12 first. A null goes after any object.
int LevelUpScreen::EntityComp(const Entity* a, const Entity* b)
{
    if (a == nullptr) {
        return 1;
    }
    if (b == nullptr) {
        return -1;
    }
    // Two special buildings go on to the type and id like any pair: a sort needs one order.
    const bool specialA = GameLevel::IsSpecialEntity(*a, -1);
    const bool specialB = GameLevel::IsSpecialEntity(*b, -1);
    if (specialA != specialB) {
        return specialA ? -1 : 1;
    }
    const int priorityA = GetEntityPriory(a->Type);
    const int priorityB = GetEntityPriory(b->Type);
    if (priorityA != priorityB) {
        return priorityA > priorityB ? -1 : 1;
    }
    if (a->Id != b->Id) {
        return a->Id > b->Id ? -1 : 1;
    }
    return 0;
}

// Checks the node itself before its children, and finishes one child's whole subtree before the
// next, so in a template with several labels the order of the children decides which one is
// filled.
engine::Text* LevelUpScreen::FirstText(engine::GameObject& node)
{
    if (auto* text = node.GetComponent<engine::Text>()) {
        return text;
    }
    for (engine::GameObject* child : node.Children()) {
        if (engine::Text* found = FirstText(*child)) {
            return found;
        }
    }
    return nullptr;
}

void LevelUpScreen::ClearPages()
{
    if (engine::PageScroller* pages = scrollSnap.Get()) {
        while (pages->PageCount() > 0) {
            pages->RemoveLastPage();
        }
    }
    if (content) {
        for (engine::GameObject* child : content->Children()) {
            engine::Object::Destroy(child);
        }
    }
    // _pageFill is indexed by page number, so it has to be emptied together with the pages.
    _pageFill.clear();
}

// A negative start counts as 0. With fills of 3, 2 and 0 the answer from 0 is page 1, so a page
// fills up before the next one is begun.
int LevelUpScreen::PageWithRoom(int from) const
{
    for (int page = std::max(from, 0); page < static_cast<int>(_pageFill.size()); ++page) {
        if (_pageFill[static_cast<std::size_t>(page)] < MAX_PAGE_SIZE) {
            return page;
        }
    }
    return -1;
}

void LevelUpScreen::FillWindow(const std::vector<ItemCount>& items, const std::vector<GameLevel::AddedEntity>& added,
    const std::vector<ItemCount>& reward)
{
    ClearPages();
    engine::PageScroller* pages = scrollSnap.Get();
    const int total = static_cast<int>(items.size() + added.size());
    // Rounds up, so that every element has a slot: 7 elements give (7 + 2) / 3 = 3 pages, 6 give 2
    // and none gives 0.
    const int pageCount = (total + MAX_PAGE_SIZE - 1) / MAX_PAGE_SIZE;
    if (pages != nullptr && pagePf) {
        for (int i = 0; i < pageCount; ++i) {
            LevelUpArrangeRow(pages->AddPage(*pagePf));
            _pageFill.push_back(0);
        }
    }

    // Sorts a copy, as the caller's list is const. The sort is stable, so entries that compare
    // equal, such as two for the same object, keep their given order.
    std::vector<GameLevel::AddedEntity> sorted = added;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return EntityComp(a.Entity.get(), b.Entity.get()) < 0;
    });
    std::size_t nextObject = 0;
    const auto place = [this, pages](auto&& add) {
        // Without a scroller or a page template _pageFill is empty, so this gives -1 and place
        // returns before it uses the pages pointer. The loops below stop at the first false.
        const int page = PageWithRoom(0);
        if (page < 0) {
            return false;
        }
        add(*pages->Page(page));
        ++_pageFill[static_cast<std::size_t>(page)];
        return true;
    };
    // The buildings of the first types lead, up to the first object of another type.
    while (nextObject < sorted.size() && sorted[nextObject].Entity != nullptr
        && IsLevelUpFirstType(*sorted[nextObject].Entity)) {
        if (!place([&](engine::GameObject& page) { AddEntityElement(page, sorted[nextObject]); })) {
            break;
        }
        ++nextObject;
    }
    // Items continue on the page where the leading buildings stopped. Two fields, two roads and
    // one item make two pages: field, field, item, then road, road.
    for (const ItemCount& item : items) {
        if (!place([&](engine::GameObject& page) { AddItemElement(page, item); })) {
            break;
        }
    }
    // Goes on from the index the first loop reached, so no object is shown twice.
    for (; nextObject < sorted.size(); ++nextObject) {
        if (!place([&](engine::GameObject& page) { AddEntityElement(page, sorted[nextObject]); })) {
            break;
        }
    }
    // One blank keeps the last of several pages from looking cut off.
    if (pages != nullptr && filler && _pageFill.size() >= 2 && _pageFill.back() < MAX_PAGE_SIZE) {
        // The blank is not counted in _pageFill, which holds real elements only. In the
        // five-element case above the last page has two, so it gets the blank; a single page never
        // does.
        filler->Instantiate(pages->Page(static_cast<int>(_pageFill.size()) - 1));
    }

    if (rewards && rewardPf) {
        for (const ItemCount& entry : reward) {
            engine::GameObject& element = rewardPf->Instantiate(rewards.Get());
            LevelUpItemView(element)->SetItem(entry.GetItem()).Done();
            if (engine::Text* label = FirstText(element)) {
                label->SetText("x" + std::to_string(entry.Count));
            }
        }
    }
}

// Relies on the element template's order: its child 1 is the frame, and within the frame child 0
// takes the icon and child 2 is the "new" badge. A part that is missing is skipped and the rest is
// still filled in.
void LevelUpScreen::AddEntityElement(engine::GameObject& page, const GameLevel::AddedEntity& added)
{
    if (!elementPf || added.Entity == nullptr) {
        return;
    }
    engine::GameObject& element = elementPf->Instantiate(&page);
    engine::GameObject* frame = LevelUpChild(element, 1);
    if (frame != nullptr) {
        if (auto* frameImage = frame->GetComponent<engine::Image>()) {
            frameImage->SetEnabled(false);
        }
    }
    engine::GameObject* iconRect = frame != nullptr ? LevelUpChild(*frame, 0) : nullptr;
    const std::shared_ptr<Entity> entity = added.Entity;
    if (iconRect != nullptr) {
        // The smaller side decides: a 3 by 4 object counts as big, a 2 by 5 one does not.
        const bool big = std::min(entity->SizeX(), entity->SizeY()) >= BIG_ENTITY_SIZE;
        // The callback may run after this method has returned, so it shares ownership of the
        // entity, which also keeps the raw pointer passed here valid until then. It uses nothing
        // of the window itself.
        IconPlacer::InstantiateEntityIconInsideRect(engine::RectTransform::Ensure(*iconRect), entity.get(), 1, 5)
            .Done([entity, big](const engine::Handle<engine::GameObject>& icon) {
                if (!icon) {
                    engine::Log::Write(engine::LogLevel::Warning, "Can't find prefab for " + entity->ContentAssetName());
                    return;
                }
                if (big) {
                    // Multiplies the scale the icon already has, so the fitting done by the icon
                    // placer is kept.
                    icon->GetTransform().SetLocalScale(icon->GetTransform().LocalScale() * BIG_ENTITY_ICON_SCALE);
                }
            });
    }
    // An object whose minimum level is exactly this one gets the badge and no number. Others show
    // only the increase: a count of 5 after 3 reads "+2".
    if (level != nullptr && entity->MinPlayerLevel() == level->Id) {
        if (engine::GameObject* badge = frame != nullptr ? LevelUpChild(*frame, 2) : nullptr) {
            badge->SetActive(true);
            if (engine::Text* label = FirstText(*badge)) {
                label->SetText(Utils::Localize("new"));
            }
        }
        return;
    }
    if (engine::Text* label = FirstText(element)) {
        label->SetText("+" + std::to_string(added.Count - added.PreviousCount));
    }
}

// Uses the same template as the objects, but fills its "icon" child through an item view instead
// of the frame, and shows the full count, such as "x10".
void LevelUpScreen::AddItemElement(engine::GameObject& page, const ItemCount& item)
{
    if (!elementPf) {
        return;
    }
    engine::GameObject& element = elementPf->Instantiate(&page);
    LevelUpItemView(element)->SetItem(item.GetItem()).Done();
    if (engine::Text* label = FirstText(element)) {
        label->SetText("x" + std::to_string(item.Count));
    }
}

// Pages count from 0. With three pages the first shows only the next arrow, the middle one both
// and the last only the previous one; a single page shows neither.
void LevelUpScreen::HideShowButtons()
{
    engine::PageScroller* pages = scrollSnap.Get();
    const int current = pages != nullptr ? pages->CurrentPage() : 0;
    const int count = pages != nullptr ? pages->PageCount() : 0;
    WindowLayout::SetActive(prevBtn.Get(), current != 0);
    WindowLayout::SetActive(nextBtn.Get(), current + 1 != count);
    if (pages != nullptr && count == 1) {
        pages->SetEnabled(false);
        if (auto* scroll = pages->GetGameObject().GetComponent<engine::ScrollRect>()) {
            scroll->SetHorizontal(false);
        }
    }
}

void LevelUpScreen::RewardWindowIn()
{
    engine::RectTransform* panel = newLevelWindow.Get();
    if (panel == nullptr) {
        return;
    }
    // An earlier run has to stop first, or two tweens would write the same scale.
    rewardScaleTween.Kill();
    // Read before the panel is set to zero, because this value is where the tween ends. OutBack
    // passes it slightly and then settles on it.
    const engine::Vector3 scale = panel->LocalScale();
    panel->SetLocalScale({0, 0, 0});
    // The tween's callbacks run on later frames, so they hold a handle and skip the write once the
    // panel is gone.
    engine::Handle<engine::RectTransform> held(panel);
    rewardScaleTween = engine::Tween::To(
        [held] { return held ? held->LocalScale() : engine::Vector3{}; },
        [held](engine::Vector3 value) {
            if (held) {
                held->SetLocalScale(value);
            }
        },
        scale, REWARD_SCALE_TIME)
                           .SetEase(engine::Ease::OutBack);
    rewardScaleTween.SetLink(LifeToken());
}
