/*
 * Binds one task's frame to its template nodes and keeps its look in step with the task's state.
 * Attach finds or adds the component, Init then ties it to a task, a picture and a click handler,
 * and SetState alone switches the bubble, key and caption. SetState reads the task that Init
 * stored, so the task must be set first.
 */
#include "UI/Screens/Offers/Meta2/Meta2FrameItem.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Offers/UserStoryOfferMeta2Task.h"
#include "User/Story/UserStory.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* STORY_KIND = "story";

} // namespace

Meta2FrameItem& Meta2FrameItem::Attach(engine::GameObject& root)
{
    // Reuses a component already on the node, so attaching twice rebinds the same frame instead of
    // stacking a second one.
    Meta2FrameItem* found = root.GetComponent<Meta2FrameItem>();
    Meta2FrameItem& item = found != nullptr ? *found : root.AddComponent<Meta2FrameItem>();
    item.caption = WindowLayout::Node(root, "caption");
    item.needKeyBubble = WindowLayout::Node(root, "needKeyBubble");
    item.bubbleIcon = WindowLayout::ImageAt(root, "bubbleIcon");
    item.bubbleText = WindowLayout::TextAt(root, "bubbleText");
    item.keyIcon = WindowLayout::Node(root, "keyIcon");
    item.button = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "button"));
    return item;
}

void Meta2FrameItem::Init(UserStoryOfferMeta2Task* frameTask, State frameState, std::function<void(Meta2FrameItem&)> onClick)
{
    task = frameTask;
    const ::UserStory* story = task != nullptr ? task->UserStory() : nullptr;
    // Without a task or its story the icon is left as it was, and the bubble text below gets an
    // empty title.
    if (engine::Image* icon = bubbleIcon.Get(); icon != nullptr && story != nullptr) {
        const std::string path = story->IconPath();
        IconPlacer::LoadOrStandIn(icon, path, IconStandIn::SpriteOf(STORY_KIND, story->Title(), path)).Done();
    }
    SetState(frameState);
    WindowLayout::SetText(bubbleText, Game::Localize("meta2_need_key", {story != nullptr ? story->Title() : std::string()}));
    if (BasicButton* pressed = button.Get()) {
        // Besides its own subscription this drops all other handlers on the button, so a frame
        // initialised again for another task answers only the latest callback.
        _click.Dispose();
        pressed->onClick().Clear();
        const engine::Handle<Meta2FrameItem> self(this);
        _click = pressed->onClick().Subscribe([self, onClick = std::move(onClick)](const engine::Unit&) {
            if (Meta2FrameItem* item = self.Get(); item != nullptr && onClick) {
                onClick(*item);
            }
        });
    }
}

void Meta2FrameItem::SetState(State next)
{
    // Must be worked out before the field is overwritten, or it could never be true. Going from
    // None to NeedKey pops the bubble from scale 0 to 1 in 0.2 seconds; setting NeedKey again
    // leaves it alone.
    const bool entersNeedKey = next == State::NeedKey && state != State::NeedKey;
    state = next;
    WindowLayout::SetActive(needKeyBubble, state == State::NeedKey);
    if (entersNeedKey && needKeyBubble != nullptr) {
        engine::Transform& transform = needKeyBubble->GetTransform();
        transform.SetLocalScale({0, 0, 0});
        _bubbleTween.Kill();
        _bubbleTween = engine::Tween::To([&transform] { return transform.LocalScale(); },
            [&transform](engine::Vector3 value) { transform.SetLocalScale(value); }, {1, 1, 1}, BUBBLE_SECONDS);
        // The tween's lambdas hold a plain reference to the bubble's transform, so its life is
        // tied to the bubble.
        _bubbleTween.SetLink(needKeyBubble->LifeToken());
    }
    WindowLayout::SetActive(keyIcon, state == State::HasKey);
    // The offer's current task counts as reached even before it is active. With no task the
    // caption stays visible.
    const bool reached = task != nullptr
        && (task->IsComplete() || task->IsActive() || (task->UserOffer != nullptr && task->UserOffer->CurTask() == task));
    WindowLayout::SetActive(caption, !reached);
}

void Meta2FrameItem::OnDestroy()
{
    _click.Dispose();
    _bubbleTween.Kill();
}
