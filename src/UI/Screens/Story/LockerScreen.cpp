/*
 * Fills the locker screen from a map object, keeps its finish button in step with the needs and
 * plays its entry. OnAwake() binds the nodes and rows; Init() then spawns the head, sets the texts
 * and rows, starts the animation and hooks the finish, in that order. WatchDone() listens to the
 * shown rows and to the counts of needs that found no row, and both lead to UpdateFinish(), which
 * works out the button's state anew. A tap on the finish goes through OnFinish() to the map
 * object's locker component.
 */
#include "UI/Screens/Story/LockerScreen.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/StoryObjectLockerComponent.h"
#include "Map/MapObject.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Story/LockerItemTask.h"
#include "UI/Utils/TweenUtils.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The colour of a story character's stand-in head.
constexpr std::string_view LOCKER_HEAD_KIND = "story_head";

engine::RectTransform* LockerRect(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

// Adds a CanvasGroup to a node that has none, so a null result means only that the node is
// missing.
engine::CanvasGroup* LockerGroup(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* group = node->GetComponent<engine::CanvasGroup>();
    return group != nullptr ? group : &node->AddComponent<engine::CanvasGroup>();
}

void LockerTextAlpha(engine::Text& text, float alpha)
{
    engine::Color color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}

// Null for an object without a user side and for one whose entity is not a story entity; Init()
// then counts zero items and SpawnHead() adds no head.
const EntityStory* LockerEntity(const MapObject& mapObject)
{
    return mapObject.UserMapObject != nullptr ? dynamic_cast<const EntityStory*>(mapObject.UserMapObject->Entity.get())
                                              : nullptr;
}

} // namespace

std::string LockerScreen::GetHeadPath(const std::string& modelId) { return "img/heads/head_" + modelId; }

void LockerScreen::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    allLayout = LockerRect(root, "allLayout");
    lockerName = WindowLayout::TextAt(root, "lockerName");
    lockerDesc = WindowLayout::TextAt(root, "lockerDesc");
    finishText = WindowLayout::TextAt(root, "finishText");
    maskIcon = LockerRect(root, "maskIcon");
    topPartStart = LockerRect(root, "topPartStart");
    iconStart = LockerRect(root, "iconStart");
    bottomPartStart = LockerRect(root, "bottomPartStart");
    topPartCanv = LockerGroup(root, "topPartCanv");
    leftTopPartCanv = LockerGroup(root, "leftTopPartCanv");
    btnPart = LockerGroup(root, "btnPart");
    if (engine::GameObject* rows = WindowLayout::Node(root, "LockerItems")) {
        for (engine::GameObject* slot : rows->Children()) {
            // A slot holds its row in a child named "element"; a slot without one is passed over,
            // so LockerItems may be shorter than the slot list and its indexes follow the rows
            // found.
            if (engine::GameObject* row = slot->Find("element")) {
                LockerItems.emplace_back(&LockerItemTask::Attach(*row));
            }
        }
    }
    btnFinish = WindowLayout::ButtonAt(root, "btnFinish");
    debugButton = WindowLayout::BasicButtonAt(root, "debugButton");
    WindowLayout::AddCloser(*this);
}

void LockerScreen::OnDestroy()
{
    animSeq.Kill();
    _watches.Dispose();
    AbstractWindow::OnDestroy();
}

void LockerScreen::Init(MapObject& mapObject)
{
    // Set first, because the rows ask for AreaId() while SetData() fills them, and AreaId() reads
    // this handle.
    _mapObject = &mapObject;
    const EntityStory* entity = LockerEntity(mapObject);
    SpawnHead(entity);
    SetData(entity);
    const int items = entity != nullptr ? static_cast<int>(entity->InItems().size()) : 0;
    // Comes after SetData(), whose layout rebuild settles the positions that the slides are built
    // from.
    AnimationStart(items);
    InitDebugButton(items);
    if (ButtonText* finish = btnFinish.Get()) {
        // SetData() clears the button's listeners, so the finish is hooked only after it.
        finish->onClick().Subscribe([this](const engine::Unit&) { OnFinish(); });
    }
}

void LockerScreen::InitDebugButton(int items)
{
    BasicButton* replay = debugButton.Get();
    if (replay == nullptr) {
        return;
    }
    replay->GetGameObject().SetActive(Game::IsDebugConsole());
    WindowLayout::SetText(WindowLayout::TextAt(replay->GetGameObject(), "text"), Game::Localize("locker_replay"));
    replay->onClick().Clear();
    replay->onClick().Subscribe([this, items](const engine::Unit&) { AnimationStart(items); });
}

StoryObjectLockerComponent* LockerScreen::StoryObjectLocker() const
{
    const MapObject* shown = _mapObject.Get();
    return shown != nullptr ? shown->GetMapComponent<StoryObjectLockerComponent>() : nullptr;
}

// Walks from the map object through its user side to the map, and gives 0 when a link is missing.
int LockerScreen::AreaId() const
{
    const MapObject* shown = _mapObject.Get();
    const ::UserMap* map = shown != nullptr && shown->UserMapObject != nullptr ? shown->UserMapObject->UserMap : nullptr;
    return map != nullptr ? map->Area().Id : 0;
}

void LockerScreen::SpawnHead(const EntityStory* entity)
{
    engine::RectTransform* frame = maskIcon.Get();
    if (entity == nullptr || frame == nullptr) {
        return;
    }
    engine::GameObject& head = engine::GameObject::Create("head");
    head.SetParent(&frame->GetGameObject(), false);
    engine::RectTransform& rect = engine::RectTransform::Ensure(head);
    rect.SetSizeDelta(frame->SizeDelta());
    auto& image = head.AddComponent<engine::Image>();
    const float scale = entity->ModelId == "1" || entity->ModelId == "2" ? HERO_HEAD_SCALE : HEAD_SCALE;
    // The picture may arrive after the head is gone, so the callback holds a handle and tests it
    // before scaling.
    engine::Handle<engine::RectTransform> picture(&rect);
    engine::Sprite standIn = IconStandIn::PortraitOf(LOCKER_HEAD_KIND, entity->Name(), entity->ModelId);
    std::string standInPath = standIn.PicturePath;
    IconPlacer::LoadOrStandIn(&image, GetHeadPath(entity->ModelId), std::move(standIn))
        .Done([picture, scale, standInPath](const std::optional<engine::Sprite>& sprite) {
        // The scale crops the margin a head's art is drawn with; the stand-in fills the frame as it is.
        if (sprite && sprite->PicturePath != standInPath && picture) {
            picture->SetLocalScale({scale, scale, scale});
        }
    });
}

void LockerScreen::SetData(const EntityStory* entity)
{
    if (entity == nullptr) {
        GameLogger::error("[LockerScreen] No EntityStory mapObject");
        return;
    }
    WindowLayout::SetText(lockerName, entity->Name());
    WindowLayout::SetText(lockerDesc, entity->StoryDescription());
    WindowLayout::SetText(finishText, entity->StoryDescription2());
    const std::vector<ItemCount>& needItems = entity->InItems();
    // With 6 needs and 4 rows, shown is 4: the first four fill rows and the last two go to
    // _notShown in WatchDone(). With 2 needs and 4 rows, shown is 2, and the rows at indexes 2 and
    // 3 are switched off below.
    const std::size_t shown = std::min(needItems.size(), LockerItems.size());
    if (shown < needItems.size()) {
        GameLogger::warning("[LockerScreen] " + entity->ModelId + " needs " + std::to_string(needItems.size())
            + " items and the screen has " + std::to_string(LockerItems.size()) + " rows; the rest are not listed");
    }
    for (std::size_t i = 0; i < LockerItems.size(); ++i) {
        LockerItemTask* row = LockerItems[i].Get();
        if (row == nullptr) {
            continue;
        }
        row->GetGameObject().SetActive(i < shown);
        if (i < shown) {
            row->Init(*this, needItems[i]);
        }
    }
    // Runs once the rows are switched on or off and filled, since UpdateFinish() reads both their
    // active state and IsDone.
    WatchDone(needItems, shown);
    if (ButtonText* finish = btnFinish.Get()) {
        finish->SetText(Utils::Localize("ok"));
        finish->onClick().Clear();
    }
    LayoutRebuild();
}

// An item the rows cannot show still holds the finish back until it is held.
void LockerScreen::WatchDone(const std::vector<ItemCount>& needItems, std::size_t shown)
{
    // Listeners of an earlier fill go first, or they would pile up with each SetData().
    _watches.Clear();
    _notShown.assign(needItems.begin() + static_cast<std::ptrdiff_t>(shown), needItems.end());
    for (std::size_t i = 0; i < shown; ++i) {
        if (LockerItemTask* row = LockerItems[i].Get()) {
            _watches.Add(row->IsDone.Subscribe([this](const bool&) { UpdateFinish(); }));
        }
    }
    for (const ItemCount& need : _notShown) {
        const std::shared_ptr<Item> item = need.GetItem();
        if (const auto count = item != nullptr ? item->UserReactive() : nullptr) {
            _watches.Add(count->Subscribe([this](const int&) { UpdateFinish(); }));
        }
    }
    // Sets the button at once, which also covers a locker with no needs, where nothing is
    // subscribed.
    UpdateFinish();
}

// Recomputes the whole state at each change instead of counting, so the order in which rows and
// counts report does not matter.
void LockerScreen::UpdateFinish()
{
    ButtonText* finish = btnFinish.Get();
    if (finish == nullptr) {
        return;
    }
    bool done = true;
    for (const engine::Handle<LockerItemTask>& row : LockerItems) {
        // A missing or switched-off row does not hold the finish back; an active one must be done.
        done = done && (!row || !row->GetGameObject().ActiveSelf() || row->IsDone.Value());
    }
    for (const ItemCount& need : _notShown) {
        const std::shared_ptr<Item> item = need.GetItem();
        // A need whose item is not found keeps the button closed; otherwise holding exactly the
        // needed count is enough, such as 3 of 3.
        done = done && item != nullptr && item->UserAmountFromAreaAndMain() >= need.Count;
    }
    finish->SetButtonEnabled(done);
}

void LockerScreen::LayoutRebuild()
{
    if (engine::RectTransform* layout = allLayout.Get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
    }
}

void LockerScreen::AnimationStart(int items)
{
    // A replay may come while the last run is still going, and its tweens would keep writing the
    // same alphas and positions.
    animSeq.Kill();
    if (engine::Text* name = lockerName.Get()) {
        LockerTextAlpha(*name, 0);
    }
    for (const auto* group : {&topPartCanv, &leftTopPartCanv, &btnPart}) {
        if (engine::CanvasGroup* part = group->Get()) {
            part->SetAlpha(0);
        }
    }
    animSeq = engine::Sequence::Create();
    if (engine::CanvasGroup* head = leftTopPartCanv.Get()) {
        animSeq.Insert(0, TweenUtils::FadeTo(*head, 1.0f, ICON_ANIMATION_TIME, engine::Ease::OutSine));
        if (const engine::RectTransform* start = iconStart.Get()) {
            animSeq.Insert(0,
                TweenUtils::MoveFrom(head->GetTransform(), start->LocalPosition(), ICON_ANIMATION_TIME,
                    engine::Ease::OutSine));
        }
    }
    if (engine::Text* name = lockerName.Get()) {
        engine::Handle<engine::Text> target(name);
        // The getter answers 1, the end value, once the text is gone, and the setter then does
        // nothing.
        animSeq.Insert(TEXT_ANIMATION_START,
            engine::Tween::To([target] { return target ? target->GetColor().a : 1.0f; },
                [target](float alpha) {
                    if (target) {
                        LockerTextAlpha(*target, alpha);
                    }
                },
                1.0f, TEXT_ANIMATION_TIME));
    }
    if (engine::CanvasGroup* top = topPartCanv.Get()) {
        animSeq.Insert(TOP_PART_START, TweenUtils::FadeTo(*top, 1.0f, TOP_PART_TIME, engine::Ease::OutSine));
        if (const engine::RectTransform* start = topPartStart.Get()) {
            animSeq.Insert(TOP_PART_START,
                TweenUtils::MoveFrom(top->GetTransform(), start->LocalPosition(), TOP_PART_TIME,
                    engine::Ease::OutSine));
        }
    }
    for (std::size_t k = 0; k < LockerItems.size(); ++k) {
        LockerItemTask* row = LockerItems[k].Get();
        engine::CanvasGroup* group = row != nullptr ? row->canvasGroup.Get() : nullptr;
        if (group == nullptr) {
            continue;
        }
        group->SetAlpha(0);
        if (static_cast<int>(k) >= items) {
            continue;
        }
        // Rows start 0.15 s apart: the first at 0.3 s, the second at 0.45 s, the third at 0.6 s.
        // As each takes 0.5 s, they overlap.
        const float at = ITEMS_ANIMATION_START + static_cast<float>(k) * ITEMS_ANIMATION_ADD;
        engine::Transform& transform = row->GetTransform();
        // Only x comes from the start node, so the row slides sideways at its own height; without
        // that node it starts where it stands and just fades in.
        engine::Vector3 from = transform.LocalPosition();
        if (const engine::RectTransform* start = bottomPartStart.Get()) {
            from.x = start->LocalPosition().x;
        }
        animSeq.Insert(at, TweenUtils::MoveFrom(transform, from, ITEMS_ANIMATION_PART, engine::Ease::OutSine));
        animSeq.Insert(at, TweenUtils::FadeTo(*group, 1.0f, ITEMS_ANIMATION_PART, engine::Ease::OutSine));
    }
    if (engine::CanvasGroup* button = btnPart.Get()) {
        // With 3 items this is 4 * 0.15 = 0.6 s, the moment the third row starts; with none it is
        // 0.15 s.
        animSeq.Insert(static_cast<float>(items + 1) * BUTTON_ANIMATION_START,
            TweenUtils::FadeTo(*button, 1.0f, BUTTON_ANIMATION_PART, engine::Easing::Default));
    }
    animSeq.SetLink(GetGameObject().LifeToken());
}

void LockerScreen::OnFinish()
{
    // Tested before the unlock starts, so that a screen not allowed to close does not set the map
    // object unlocking.
    if (!CanClose.Value()) {
        return;
    }
    // A map object that is gone, or has no locker component, leaves only the closing.
    if (StoryObjectLockerComponent* locker = StoryObjectLocker()) {
        locker->StartUnlock();
    }
    Close();
}
