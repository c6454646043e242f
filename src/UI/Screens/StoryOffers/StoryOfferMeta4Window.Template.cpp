// The fourth meta event window's parts found by name in its template
// ("StoryOffers/meta4/StoryOfferMeta4Window"): each part's component is put on
// its node and given its fields from the nodes below it.

#include "UI/Screens/StoryOffers/StoryOfferMeta4Window.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/Meta4/Meta4Barmen.h"
#include "UI/Screens/Offers/Meta4/Meta4CampProgress.h"
#include "UI/Screens/Offers/Meta4/Meta4CampScroll.h"
#include "UI/Screens/Offers/Meta4/Meta4Cocktail.h"
#include "UI/Screens/Offers/Meta4/Meta4Reward.h"
#include "UI/Screens/Offers/Meta4/Meta4RewardProgress.h"
#include "UI/Screens/Offers/Meta4/Meta4RewardScroll.h"
#include "UI/Screens/Offers/Meta4/Meta4Tabs.h"
#include "UI/Screens/Offers/Meta4/Meta4Tortoise.h"
#include "UI/Screens/Offers/Meta4/Meta4Trainer.h"
#include "UI/Utils/SkeletonGraphicPlay.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

#include <string>

namespace {

// The part's component on the node, made when missing; null without the node.
template <class T>
T* Meta4Part(engine::GameObject* node)
{
    // A missing node gives a null part, so callers need to test only the part before they use the
    // node as well.
    if (node == nullptr) {
        return nullptr;
    }
    T* part = node->GetComponent<T>();
    // AddComponent returns a reference, hence the address. A component already on the node is
    // reused rather than doubled.
    return part != nullptr ? part : &node->AddComponent<T>();
}

// Each kind's skeleton, with the animations its scenes ask for.
constexpr const char* CAMP_ITEM_SKELETON = "StoryOffers/meta4/Meta4CampItem.skeleton.json";
constexpr const char* TORTOISE_SKELETON = "StoryOffers/meta4/Meta4Tortoise.skeleton.json";
constexpr const char* TRAINER_SKELETON = "StoryOffers/meta4/Meta4Trainer.skeleton.json";
constexpr const char* BARMEN_SKELETON = "StoryOffers/meta4/Meta4Barmen.skeleton.json";
constexpr const char* COCKTAIL_SKELETON = "StoryOffers/meta4/Meta4Cocktail.skeleton.json";

// Attaches the skeleton to the node and returns the controller that plays it, or an empty handle
// when no graphic could be attached. Callers pass the result of a node lookup straight in, so the
// node is touched only after Attach has returned a graphic.
engine::Handle<SpineSkeletonGraphicAnimationController> Meta4Animation(engine::GameObject* node, const char* skeleton)
{
    engine::SkeletonGraphic* graphic = SkeletonGraphicPlay::Attach(node, skeleton);
    if (graphic == nullptr) {
        return {};
    }
    auto* controller = node->GetComponent<SpineSkeletonGraphicAnimationController>();
    if (controller == nullptr) {
        // Only a controller made here is given the graphic; one found on the node is returned as
        // it is, without a second Init.
        controller = &node->AddComponent<SpineSkeletonGraphicAnimationController>();
        controller->Init(graphic);
    }
    return controller;
}

// A horizontal scroll over the node's child "content", which shows only what lies inside the node.
engine::Handle<engine::ScrollRect> Meta4Scroll(engine::GameObject* node)
{
    // One test covers both cases, a missing node and a node without "content"; either way the part
    // gets an empty scroll handle.
    engine::GameObject* content = node != nullptr ? node->Find("content") : nullptr;
    if (content == nullptr) {
        return {};
    }
    // The mask is what cuts off the content outside the node, so it is added when the template has
    // none.
    if (node->GetComponent<engine::RectMask2D>() == nullptr) {
        node->AddComponent<engine::RectMask2D>();
    }
    auto& scroll = node->AddComponent<engine::ScrollRect>();
    // The scroll moves a RectTransform, so the content node is made to have one first.
    scroll.SetContent(&engine::RectTransform::Ensure(*content));
    scroll.SetVertical(false);
    return &scroll;
}

// Takes the sprite out of a named sample image, so the parts keep the look itself and not the node
// that carries it. Gives nullopt when there is no such image, and whatever GetSprite holds
// otherwise.
std::optional<engine::Sprite> Meta4Sprite(engine::GameObject& root, const char* name)
{
    const engine::Handle<engine::Image> image = WindowLayout::ImageAt(root, name);
    return image.Get() != nullptr ? image->GetSprite() : std::nullopt;
}

// The rect of a named node, used for places the tortoise can stand at or walk between; an empty
// handle when the node is missing.
engine::Handle<engine::RectTransform> Meta4Rect(engine::GameObject& root, const char* name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

// Takes two starting points: the tab images, buttons and texts are looked up under the tabs node,
// while the screens and progress bars that the tabs switch are looked up from the window root.
void BindTabs(Meta4Tabs& tabs, engine::GameObject& root, engine::GameObject& node)
{
    tabs.campTab = WindowLayout::ImageAt(node, "campTab");
    // The same node supplies both the image and the button of a tab, which is why each tab name is
    // looked up twice.
    tabs.campButton = WindowLayout::BasicButtonAt(node, "campTab");
    tabs.campText = WindowLayout::TextAt(node, "campText");
    tabs.rewardTab = WindowLayout::ImageAt(node, "rewardTab");
    tabs.rewardButton = WindowLayout::BasicButtonAt(node, "rewardTab");
    tabs.rewardText = WindowLayout::TextAt(node, "rewardText");
    tabs.campScreen = WindowLayout::Node(root, "campScreen");
    tabs.campProgress = WindowLayout::Node(root, "campProgress");
    tabs.rewardScreen = WindowLayout::Node(root, "rewardScreen");
    tabs.rewardProgress = WindowLayout::Node(root, "rewardProgress");
    // The transform is taken only from a node that exists; otherwise the field keeps its earlier
    // value.
    if (engine::GameObject* hand = WindowLayout::Node(node, "tutorHandPosition")) {
        tabs.tutorHandPosition = &hand->GetTransform();
    }
}

void BindCampScroll(Meta4CampScroll& camp, engine::GameObject& node)
{
    camp.scrollView = Meta4Scroll(WindowLayout::Node(node, "scrollView"));
    camp.leftButton = WindowLayout::BasicButtonAt(node, "leftButton");
    camp.rightButton = WindowLayout::BasicButtonAt(node, "rightButton");
    // The arrays count from 0 and the template names from 1, so items[0] and points[0] come from
    // "item1" and "point1".
    for (int i = 0; i < Meta4CampScroll::ITEM_COUNT; ++i) {
        const std::string number = std::to_string(i + 1);
        camp.items[i] = Meta4Animation(WindowLayout::Node(node, "item" + number), CAMP_ITEM_SKELETON);
        // An item and its point are independent: a missing point leaves its entry untouched and
        // the loop goes on to the next number.
        if (engine::GameObject* point = WindowLayout::Node(node, "point" + number)) {
            camp.points[i] = &point->GetTransform();
        }
    }
    camp.gotoBubble = WindowLayout::Node(node, "gotoBubble");
    camp.gotoText = WindowLayout::TextAt(node, "gotoText");
    camp.gotoButton = WindowLayout::ButtonAt(node, "gotoButton");
}

void BindCampProgress(Meta4CampProgress& progress, engine::GameObject& node)
{
    progress.helpButton = WindowLayout::BasicButtonAt(node, "helpButton");
    progress.turtleName = WindowLayout::TextAt(node, "turtleName");
    progress.turtleDesc = WindowLayout::TextAt(node, "turtleDesc");
    progress.infoBubble = WindowLayout::Node(node, "infoBubble");
    // The slider is built here on the "progress" node. Without a "fill" child it is still stored,
    // only with no rect to stretch.
    if (engine::GameObject* bar = WindowLayout::Node(node, "progress")) {
        auto& slider = bar->AddComponent<engine::Slider>();
        if (engine::GameObject* fill = bar->Find("fill")) {
            slider.SetFillRect(&engine::RectTransform::Ensure(*fill));
        }
        progress.progress = &slider;
    }
    // Emptied first because the loop appends; the markers would otherwise follow those of an
    // earlier binding.
    progress.markers.clear();
    for (int i = 1; i <= Meta4RewardScroll::REWARD_COUNT; ++i) {
        // A missing marker is still pushed, as null, so that positions hold: "marker3" is at index
        // 2 whether or not "marker2" exists.
        progress.markers.push_back(WindowLayout::Node(node, "marker" + std::to_string(i)));
    }
}

// Fills one reward card from the nodes below it. Each card has the same child names, so the search
// must start at the card's own node and not at the scroll.
void BindReward(Meta4Reward& card, engine::GameObject& node)
{
    card.rewardText = WindowLayout::TextAt(node, "rewardText");
    card.takeButton = WindowLayout::ButtonAt(node, "takeButton");
    card.lockIcon = WindowLayout::Node(node, "lockIcon");
    card.backImage = WindowLayout::ImageAt(node, "backImage");
    card.middleImage = WindowLayout::ImageAt(node, "middleImage");
    card.rewardDescButton = WindowLayout::BasicButtonAt(node, "rewardDescButton");
    card.descBubble = WindowLayout::Node(node, "descBubble");
    card.descBubbleText = WindowLayout::TextAt(node, "descBubbleText");
}

void BindRewardScroll(Meta4RewardScroll& scroll, engine::GameObject& node)
{
    scroll.scrollView = Meta4Scroll(WindowLayout::Node(node, "scrollView"));
    scroll.leftButton = WindowLayout::BasicButtonAt(node, "leftButton");
    scroll.rightButton = WindowLayout::BasicButtonAt(node, "rightButton");
    for (int i = 0; i < Meta4RewardScroll::REWARD_COUNT; ++i) {
        engine::GameObject* cardNode = WindowLayout::Node(node, "reward" + std::to_string(i + 1));
        // A non-null card proves that cardNode exists, which makes the dereference below valid. A
        // missing card node leaves its slot in rewards unset.
        if (Meta4Reward* card = Meta4Part<Meta4Reward>(cardNode)) {
            BindReward(*card, *cardNode);
            scroll.rewards[i] = card;
        }
    }
    // The card looks are kept in the template as hidden samples.
    scroll.readyBack = Meta4Sprite(node, "readyBack");
    scroll.readyMiddle = Meta4Sprite(node, "readyMiddle");
    scroll.actualBack = Meta4Sprite(node, "actualBack");
    scroll.actualMiddle = Meta4Sprite(node, "actualMiddle");
    scroll.lockBack = Meta4Sprite(node, "lockBack");
    scroll.lockMiddle = Meta4Sprite(node, "lockMiddle");
}

void BindRewardProgress(Meta4RewardProgress& progress, engine::GameObject& node)
{
    // Arrows stand between markers, so there is one fewer of them: for a count of 5, markers 1 to
    // 5 but arrows 1 to 4.
    for (int i = 1; i <= Meta4RewardScroll::REWARD_COUNT; ++i) {
        progress.markers.push_back(WindowLayout::ImageAt(node, "marker" + std::to_string(i)));
        if (i < Meta4RewardScroll::REWARD_COUNT) {
            progress.arrows.push_back(WindowLayout::ImageAt(node, "arrow" + std::to_string(i)));
        }
    }
    progress.bubbleText = WindowLayout::TextAt(node, "bubbleText");
    // These sprites are the looks for markers and arrows, read from sample images in the same way
    // as the card looks.
    progress.takenRewardSprite = Meta4Sprite(node, "takenRewardSprite");
    progress.activeRewardSprite = Meta4Sprite(node, "activeRewardSprite");
    progress.activeArrowSprite = Meta4Sprite(node, "activeArrowSprite");
}

// The skeleton and the moving rect belong to the tortoise's own node, but the places it goes to
// are looked up from the window root.
void BindTortoise(Meta4Tortoise& tortoise, engine::GameObject& root, engine::GameObject& node)
{
    tortoise.tortoise = Meta4Animation(&node, TORTOISE_SKELETON);
    tortoise.rectTransform = &engine::RectTransform::Ensure(node);
    tortoise.posWheel1 = Meta4Rect(root, "posWheel1");
    tortoise.posWheel2 = Meta4Rect(root, "posWheel2");
    tortoise.posTable1 = Meta4Rect(root, "posTable1");
    tortoise.posPool1 = Meta4Rect(root, "posPool1");
    tortoise.posPool2 = Meta4Rect(root, "posPool2");
    tortoise.posYoga1 = Meta4Rect(root, "posYoga1");
    tortoise.posYoga2 = Meta4Rect(root, "posYoga2");
}

} // namespace

// Fills the window's part pointers; OnAwake calls it before Init can use them. A part whose node
// is missing ends up null.
void StoryOfferMeta4Window::BindParts()
{
    engine::GameObject& root = GetGameObject();
    engine::GameObject* panel = WindowLayout::Node(root, "Panel");
    if (panel != nullptr) {
        closeButton = WindowLayout::BasicButtonAt(*panel, "btnClose");
        // The camp progress part also has a child named "helpButton", so this one is reached
        // through the panel's node of that name.
        engine::GameObject* help = panel->Find("helpButton");
        helpButton = help != nullptr ? WindowLayout::BasicButtonAt(*help, "helpButton") : nullptr;
    }
    // The field is assigned inside the condition, so it becomes null when the node is missing and
    // the block is skipped. The blocks below follow the same pattern.
    if (engine::GameObject* node = WindowLayout::Node(root, "tabs"); (tabs = Meta4Part<Meta4Tabs>(node)) != nullptr) {
        BindTabs(*tabs, root, *node);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "trainer"); (trainer = Meta4Part<Meta4Trainer>(node)) != nullptr) {
        trainer->trainer = Meta4Animation(node, TRAINER_SKELETON);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "tortoise"); (tortoise = Meta4Part<Meta4Tortoise>(node)) != nullptr) {
        BindTortoise(*tortoise, root, *node);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "barmen"); (barmen = Meta4Part<Meta4Barmen>(node)) != nullptr) {
        barmen->barmen = Meta4Animation(node, BARMEN_SKELETON);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "cocktail"); (cocktail = Meta4Part<Meta4Cocktail>(node)) != nullptr) {
        cocktail->cocktail = Meta4Animation(node, COCKTAIL_SKELETON);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "campScroll"); (campScroll = Meta4Part<Meta4CampScroll>(node)) != nullptr) {
        BindCampScroll(*campScroll, *node);
    }
    // The node of this name is used twice: BindTabs keeps it as an object for the tabs to switch,
    // and here it gets the component that drives its content.
    if (engine::GameObject* node = WindowLayout::Node(root, "campProgress");
        (campProgress = Meta4Part<Meta4CampProgress>(node)) != nullptr) {
        BindCampProgress(*campProgress, *node);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "rewardScroll");
        (rewardScroll = Meta4Part<Meta4RewardScroll>(node)) != nullptr) {
        BindRewardScroll(*rewardScroll, *node);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "rewardProgress");
        (rewardProgress = Meta4Part<Meta4RewardProgress>(node)) != nullptr) {
        BindRewardProgress(*rewardProgress, *node);
    }
}
