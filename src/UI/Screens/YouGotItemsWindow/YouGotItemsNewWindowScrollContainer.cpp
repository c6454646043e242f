/*
 * Builds a horizontal row of item tiles and runs its entrance and its scroll arrows. FillContent
 * creates the tiles with their frames hidden and collects those frames; FramesInAnimation then
 * walks the collected frames, reveals them through ShowFrame and ends with ShowScrollBtns. From
 * there the arrows follow the normalized scroll position, 0 at the left end and 1 at the right.
 * The row has to be filled before the entrance is played, because the entrance gets one step per
 * collected frame.
 */
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindowScrollContainer.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindowItem.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr float TILE_RISE = 40;

} // namespace

// The row's nodes are named after the fields: "scrollRect" holding "content", and the two arrows.
void YouGotItemsNewWindowScrollContainer::Awake()
{
    engine::GameObject& root = GetGameObject();
    scrollLeftBtn = Widget<BasicButton>(root, "scrollLeftBtn");
    scrollRightBtn = Widget<BasicButton>(root, "scrollRightBtn");
    scrollRect = Widget<engine::ScrollRect>(root, "scrollRect");
    content = Utils::GetChildComponentByName<engine::RectTransform>(root, "content");
    if (scrollRect && content) {
        scrollRect->SetVertical(false);
        scrollRect->SetContent(content.Get());
        YouGotItemsWindowItem::ArrangeRow(*content);
    }
    if (scrollLeftBtn) {
        scrollLeftBtn->onClick().Subscribe([this](engine::Unit) { ScrollLeft(); });
    }
    if (scrollRightBtn) {
        scrollRightBtn->onClick().Subscribe([this](engine::Unit) { ScrollRight(); });
    }
    for (BasicButton* arrow : {scrollLeftBtn.Get(), scrollRightBtn.Get()}) {
        if (arrow != nullptr) {
            arrow->GetGameObject().SetActive(false);
        }
    }
}

ButtonTextIcon* YouGotItemsNewWindowScrollContainer::TextIconButton(engine::GameObject& root, const char* name)
{
    auto* button = Widget<ButtonTextIcon>(root, name);
    if (button != nullptr) {
        // The search starts at the button's own node, so two buttons of one template can both have
        // a child called "text" without being mixed up.
        button->text = Utils::GetChildComponentByName<engine::Text>(button->GetGameObject(), "text");
        button->icon = Utils::GetChildComponentByName<engine::Image>(button->GetGameObject(), "icon");
    }
    return button;
}

void YouGotItemsNewWindowScrollContainer::PlayInThenIdle(engine::Component& owner, engine::GameObject* decoration,
    const std::string& inAnim, const std::string& idleAnim, std::function<void()> entrance)
{
    if (decoration == nullptr) {
        entrance();
        return;
    }
    AbstractAnimationController& animation = AnimationControllerFactory::CreateAnimationController(*decoration);
    engine::Handle<AbstractAnimationController> player(&animation);
    engine::Handle<engine::Component> alive(&owner);
    animation.Play(inAnim).Done([alive, player, idleAnim, entrance = std::move(entrance)] {
        // An owner that is alive but inactive skips the entrance, yet the idle loop below still
        // starts. The owner is tested a second time because the entrance has run in between.
        if (alive && alive->GetGameObject().ActiveInHierarchy()) {
            entrance();
        }
        if (alive && player) {
            player->Play(idleAnim, true).Done();
        }
    });
}

engine::Tween YouGotItemsNewWindowScrollContainer::FadeIn(engine::Image& image, float duration)
{
    engine::Handle<engine::Image> target(&image);
    // Only the alpha fades: a picture without art is its colour, which white would wipe out.
    engine::Color shown = image.GetColor();
    shown.a = 0;
    image.SetColor(shown);
    // Once the image is gone the getter answers 1, the tween's own end value, so nothing is left
    // to animate.
    return engine::Tween::To([target] { return target ? target->GetColor().a : 1.0f; },
        [target](float alpha) {
            if (target) {
                engine::Color color = target->GetColor();
                color.a = alpha;
                target->SetColor(color);
            }
        },
        1.0f, duration);
}

std::shared_ptr<Entity> YouGotItemsNewWindowScrollContainer::TryGetEntity(const ItemCount& itemCount)
{
    std::shared_ptr<Item> item = itemCount.GetItem();
    // Missing static data counts the same as an item without an entity, so FillContent falls back
    // to a plain item tile.
    if (!item || !Game::Static || !Game::Static->Entities) {
        return nullptr;
    }
    return Game::Static->Entities->Get(item->ModelId);
}

void YouGotItemsNewWindowScrollContainer::FillContent(
    const std::vector<ItemCount>& itemCounts, const std::optional<engine::Template>& pf, bool isAd)
{
    _isAd = isAd;
    ClearContent();
    Frames.clear();
    if (static_cast<int>(itemCounts.size()) <= scrollElementsCountToDisable) {
        LockScrollView();
    }
    if (!content) {
        return;
    }
    for (const ItemCount& entry : itemCounts) {
        // Zero passes and still gets a tile; a count of -1 gets none.
        if (entry.Count < 0) {
            continue;
        }
        YouGotItemsWindowItem* tile = YouGotItemsWindowItem::Instantiate(pf, content->GetGameObject());
        if (tile == nullptr) {
            return;
        }
        // A tile without a frame adds nothing to Frames, so an index in Frames can be smaller than
        // the entry's index in itemCounts.
        if (tile->Frame) {
            tile->Frame->GetGameObject().SetActive(false);
            Frames.push_back(tile->Frame);
        }
        if (tile->AdIcon) {
            tile->AdIcon->SetActive(isAd);
        }
        if (std::shared_ptr<Entity> entity = TryGetEntity(entry)) {
            Entities.push_back(entity);
            tile->SetEntityCount(entry, entity);
        } else {
            tile->SetItemCount(entry);
        }
    }
}

void YouGotItemsNewWindowScrollContainer::ClearContent()
{
    if (content) {
        Utils::RemoveAllChilds(content->GetGameObject());
    }
}

void YouGotItemsNewWindowScrollContainer::LockScrollView()
{
    if (scrollRect) {
        scrollRect->SetHorizontal(false);
    }
    // A row that fits stands in the middle of the view rather than at its left edge.
    if (content) {
        // The y value is read before the anchors and the pivot change and is written back together
        // with x at 0.
        const float y = content->AnchoredPosition().y;
        content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        content->SetPivot({0.5f, 0.5f});
        content->SetAnchoredPosition({0.0f, y});
    }
    for (BasicButton* arrow : {scrollLeftBtn.Get(), scrollRightBtn.Get()}) {
        if (arrow != nullptr) {
            arrow->GetGameObject().SetActive(false);
        }
    }
}

int YouGotItemsNewWindowScrollContainer::TileCount() const
{
    return content ? static_cast<int>(content->GetGameObject().ChildCount()) : 0;
}

void YouGotItemsNewWindowScrollContainer::ShowScrollBtns()
{
    if (TileCount() <= scrollElementsCountToDisable) {
        return;
    }
    for (BasicButton* arrow : {scrollLeftBtn.Get(), scrollRightBtn.Get()}) {
        if (arrow != nullptr) {
            arrow->GetGameObject().SetActive(true);
        }
    }
    if (scrollRect) {
        // The former watch is dropped first, so a second entrance does not leave two handlers on
        // the same scroll view.
        _positionWatch.Dispose();
        _positionWatch = scrollRect->OnValueChanged().Subscribe(
            [this](engine::Vector2 position) { HandleScrollButtonsVisibility(position.x); });
    }
    HandleScrollButtonsVisibility(0);
}

// At 0 the right arrow alone shows, at 0.5 both do, and at 1 the left one alone.
void YouGotItemsNewWindowScrollContainer::HandleScrollButtonsVisibility(float position)
{
    if (scrollLeftBtn) {
        scrollLeftBtn->GetGameObject().SetActive(position > 0);
    }
    if (scrollRightBtn) {
        scrollRightBtn->GetGameObject().SetActive(position < 1);
    }
}

void YouGotItemsNewWindowScrollContainer::PreventScrollingOnStart()
{
    if (scrollRect) {
        scrollRect->SetHorizontalNormalizedPosition(0);
        scrollRect->StopMovement();
    }
}

// A positive velocity pushes the content to the right, which uncovers the tiles on the left;
// ScrollRight negates it for the opposite effect.
void YouGotItemsNewWindowScrollContainer::ScrollLeft() { Scroll(scrollVelocity); }

void YouGotItemsNewWindowScrollContainer::ScrollRight() { Scroll(-scrollVelocity); }

void YouGotItemsNewWindowScrollContainer::PlaySoundNavi()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundClickNavi();
    }
}

// Off the very ends, so that the arrows' rule sees the move.
void YouGotItemsNewWindowScrollContainer::Scroll(float velocity)
{
    PlaySoundNavi();
    if (scrollRect) {
        // A press on the right arrow at position 0 first moves the row to 0.0001, which is above 0
        // and so brings up the left arrow; at the other end 1 becomes 0.9999. A position of 0.5 is
        // unchanged.
        scrollRect->SetHorizontalNormalizedPosition(
            std::clamp(scrollRect->HorizontalNormalizedPosition(), 0.0001f, 0.9999f));
        scrollRect->SetVelocity({velocity, 0});
    }
}

// Builds a timeline of alternating reveal and wait steps. With 7 frames, appearTime 0.1 and
// fastFrom 5, frames 0 to 5 start at 0, 0.1, 0.2, 0.3, 0.4 and 0.5, and frame 6 starts together
// with frame 5.
void YouGotItemsNewWindowScrollContainer::FramesInAnimation(
    float animTime, float appearTime, std::optional<int> fastFrom, std::function<void()> done)
{
    frameInTweens.clear();
    _entrance.Kill();
    _entrance = engine::Sequence::Create();
    for (std::size_t i = 0; i < Frames.size(); ++i) {
        _entrance.AppendCallback([this, i, animTime] { ShowFrame(i, animTime); });
        if (fastFrom && static_cast<int>(i) >= *fastFrom) {
            appearTime = 0;
        }
        _entrance.AppendInterval(appearTime);
    }
    // This step follows the last frame's wait, not its tweens, so with a long animTime the last
    // tiles can still be moving when `done` runs.
    _entrance.AppendCallback([this, done = std::move(done)] {
        ShowScrollBtns();
        if (done) {
            done();
        }
    });
    _entrance.SetLink(LifeToken());
}

// The index is used unchecked, so Frames has to keep its length while an entrance is running. A
// handle whose frame is gone is passed over.
void YouGotItemsNewWindowScrollContainer::ShowFrame(std::size_t index, float animTime)
{
    engine::RectTransform* frame = Frames[index].Get();
    if (frame == nullptr) {
        return;
    }
    frame->GetGameObject().SetActive(true);
    if (auto* image = frame->GetGameObject().GetComponent<engine::Image>()) {
        frameInTweens.push_back(FadeIn(*image, animTime));
    }
    // With a resting y of 0 the frame starts at 40 and slides down to 0 in the same time as the
    // fade.
    const engine::Vector2 rest = frame->AnchoredPosition();
    frame->SetAnchoredPosition({rest.x, rest.y + TILE_RISE});
    engine::Handle<engine::RectTransform> rect(frame);
    frameInTweens.push_back(engine::Tween::To([rect] { return rect ? rect->AnchoredPosition() : engine::Vector2{}; },
        [rect](engine::Vector2 value) {
            if (rect) {
                rect->SetAnchoredPosition(value);
            }
        },
        engine::Vector2{rest.x, 0}, animTime));
    frameInTweens.back().SetLink(LifeToken());
}

void YouGotItemsNewWindowScrollContainer::OnDestroy()
{
    // The entrance and the position watch call back into this object, so both end here along with
    // the tile tweens.
    for (engine::Tween& tween : frameInTweens) {
        tween.Kill();
    }
    _entrance.Kill();
    _positionWatch.Dispose();
}
