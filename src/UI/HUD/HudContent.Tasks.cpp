/*
 * Builds the HUD's task widgets on nodes of the content template: the goal badge with its three
 * views, the centre notice and the race task icon. Each goes through AddAwake, which switches the
 * node off, adds the component, fills its fields in a callback and then restores the node's active
 * state, so the parts are in place before the component wakes. A node the template lacks gives a
 * null pointer, and the matching reference stays empty.
 */
#include "UI/HUD/HudContent.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HudCenterTaskNotify.h"
#include "UI/HUD/HudRacingTaskIndicator.h"
#include "UI/HUD/HudTaskIndicator.h"
#include "UI/HUD/HudTaskIndicatorViewEstatePostmanTelegram.h"
#include "UI/HUD/HudTaskIndicatorViewHelicopter.h"
#include "UI/HUD/HudTaskIndicatorViewRacing.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A view node holds "taskImage" (its fader, with a button for the pulse) and "typeIcon".
template <class View>
View* AddTaskView(engine::GameObject& indicator, const char* name)
{
    // Without the view's node AddAwake returns null before it runs the callback, so the callback
    // can use its node unchecked.
    return HudContent::AddAwake<View>(indicator.Find(name), [](View& view, engine::GameObject& node) {
        view.taskImage = HudContent::ComponentAt<engine::Image>(&node, "taskImage");
        view.TaskImageCanvas = HudContent::ComponentAt<engine::CanvasGroup>(&node, "taskImage");
        if (engine::GameObject* image = node.Find("taskImage")) {
            view.taskImageButton = &image->AddComponent<BasicButton>();
        }
        view.typeIcon = HudContent::ComponentAt<engine::Image>(&node, "typeIcon");
    });
}

} // namespace

void HudContent::BindTasks()
{
    TaskIndicator = AddAwake<HudTaskIndicator>(Widget("TaskIndicator"), [this](HudTaskIndicator& badge, engine::GameObject& node) {
        badge.canvasGroup = node.GetComponent<engine::CanvasGroup>();
        badge.countText = ComponentAt<engine::Text>(&node, "panel/countText");
        badge.countTextCanvas = ComponentAt<engine::CanvasGroup>(&node, "panel/countText");
        badge.spawnPoint = RectAt(node, "spawnPoint");
        badge.panel = RectAt(node, "panel");
        badge.panelCanvas = ComponentAt<engine::CanvasGroup>(&node, "panel");
        badge.circle = RectAt(node, "circle");
        if (engine::GameObject* circle = node.Find("circle")) {
            badge.hudButton = &circle->AddComponent<BasicButton>();
        }
        // The views are added while the badge's own node is still switched off, so badge and views
        // are all filled in before that node gets its state back. The leading :: picks the class,
        // because inside HudContent the bare name means the field set below.
        auto* telegram = AddTaskView<::HudTaskIndicatorViewEstatePostmanTelegram>(
            node, "HudTaskIndicatorViewEstatePostmanTelegram");
        // The order is fixed here: helicopter, racing, telegram. A view whose node is missing
        // still takes its place as an empty entry, so code that walks the list must check each
        // one.
        badge.views = {AddTaskView<HudTaskIndicatorViewHelicopter>(node, "HudTaskIndicatorViewHelicopter"),
            AddTaskView<HudTaskIndicatorViewRacing>(node, "HudTaskIndicatorViewRacing"), telegram};
        HudTaskIndicatorViewEstatePostmanTelegram = telegram;
    });
    CenterTaskNotify = AddAwake<HudCenterTaskNotify>(Widget("CenterTaskNotify"), [](HudCenterTaskNotify& notice, engine::GameObject& node) {
        node.AddComponent<BasicButton>();
        notice.canvasGroup = node.GetComponent<engine::CanvasGroup>();
        notice.desc = ComponentAt<engine::Text>(&node, "mask/desc");
        notice.count = ComponentAt<engine::Text>(&node, "mask/count");
        notice.icon = RectAt(node, "mask/icon");
        if (engine::GameObject* mask = node.Find("mask")) {
            notice.mask = &mask->AddComponent<engine::RectMask2D>();
        }
    });
    racingTaskIndicator = AddAwake<HudRacingTaskIndicator>(Widget("racingTaskIndicator"), [](HudRacingTaskIndicator& racing, engine::GameObject& node) {
        racing.canvasGroup = node.GetComponent<engine::CanvasGroup>();
        racing.removed = node.Find("removed");
        racing.check = node.Find("check");
        racing.cross = node.Find("cross");
        racing.count = ComponentAt<engine::Text>(&node, "count");
        if (engine::GameObject* icon = node.Find("icon")) {
            racing.icon = &icon->AddComponent<BasicButton>();
        }
    });
}
