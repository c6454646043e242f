// The circus window's fields found by name in its template
// ("StoryOffers/circus/StoryOfferCircusWindow") and the page of its scroller
// ("StoryOffers/circus/StoryOfferCircusScrollItem"), made once per task.

#include "UI/Screens/StoryOffers/StoryOfferCircusWindow.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/Screens/Offers/Circus/StoryOfferCircusInfoPanelContainerController.h"
#include "UI/Screens/StoryOffers/StoryOfferCircusScrollItem.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

// Puts a skeleton graphic on the node if it lacks one, then has the factory make the controller.
// The handle is empty for a null node, and also when the factory's controller is not the Spine
// kind, since the cast then gives null.
engine::Handle<SpineSkeletonGraphicAnimationController> CircusSkeleton(engine::GameObject* node)
{
    if (node == nullptr) {
        return {};
    }
    if (node->GetComponent<engine::SkeletonGraphic>() == nullptr) {
        node->AddComponent<engine::SkeletonGraphic>();
    }
    return dynamic_cast<SpineSkeletonGraphicAnimationController*>(
        &AnimationControllerFactory::CreateAnimationController(*node, false, nullptr));
}

// The children of the node, each with a skeleton, in order.
std::vector<engine::Handle<SpineSkeletonGraphicAnimationController>> CircusSkeletons(engine::GameObject* node)
{
    std::vector<engine::Handle<SpineSkeletonGraphicAnimationController>> made;
    if (node != nullptr) {
        for (engine::GameObject* child : node->Children()) {
            // A child that yields no controller still adds an empty handle, so position i stays
            // child i. DrawScenePers and DrawScroll rely on this when they match positions to
            // tasks.
            made.push_back(CircusSkeleton(child));
        }
    }
    return made;
}

// Set-up step given to the template loader in OnAwake. It puts the item component on the page's
// root and binds its nodes by name; DrawScroll later asks the pages it adds for this component.
void AttachCircusPage(engine::GameObject& root)
{
    auto& item = root.AddComponent<StoryOfferCircusScrollItem>();
    item.pipka = WindowLayout::ImageAt(root, "pipka");
    item.zamok = WindowLayout::ImageAt(root, "zamok");
    item.tick = WindowLayout::ImageAt(root, "tick");
    item.animContainer = WindowLayout::Node(root, "animContainer");
}

// Fills the panel's fields from the nodes below it. A missing Entity or NeedItems node is skipped
// and leaves its field untouched; one view is made per child of NeedItems, in child order.
void BindInfoPanel(StoryOfferCircusInfoPanelContainerController& panel, engine::GameObject& node)
{
    panel.BtnGive = WindowLayout::ButtonAt(node, "BtnGive");
    panel.Panel = WindowLayout::Node(node, "Panel");
    if (engine::GameObject* entity = WindowLayout::Node(node, "Entity")) {
        panel.Entity = &engine::RectTransform::Ensure(*entity);
    }
    if (engine::GameObject* needs = WindowLayout::Node(node, "NeedItems")) {
        for (engine::GameObject* need : needs->Children()) {
            auto& view = need->AddComponent<ItemCountNeedView>();
            view.icon = WindowLayout::ImageAt(*need, "icon");
            view.count = WindowLayout::TextAt(*need, "count");
            view.needCount = WindowLayout::TextAt(*need, "needCount");
            view.UseLayoutLooks();
            panel.NeedItems.emplace_back(&view);
        }
    }
}

} // namespace

// Binds the template's nodes and makes the components that Init and its drawing steps read, so it
// has to run before them. Nodes that are not found leave null or empty fields, which the readers
// test for.
void StoryOfferCircusWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    BtnClose = WindowLayout::BasicButtonAt(root, "btnClose");
    BtnHelp = WindowLayout::BasicButtonAt(root, "BtnHelp");
    BtnNaviLeft = WindowLayout::BasicButtonAt(root, "BtnNaviLeft");
    BtnNaviRight = WindowLayout::BasicButtonAt(root, "BtnNaviRight");
    if (engine::GameObject* bookmarks = WindowLayout::Node(root, "Bookmarks")) {
        for (engine::GameObject* bookmark : bookmarks->Children()) {
            ButtonText* tab = WindowLayout::ButtonAt(*bookmark, bookmark->Name());
            // A press tints over the tab's own colours, so its caption stays dark on either state.
            if (tab != nullptr) {
                tab->ColorMultiply = true;
            }
            // Pushed even when null, because BM_ARENA and BM_TASKS are positions in this list and
            // a skipped child would shift the tabs after it.
            Bookmarks.push_back(tab);
        }
    }
    if (engine::GameObject* posters = WindowLayout::Node(root, "Posters")) {
        for (engine::GameObject* poster : posters->Children()) {
            // Position stands for the task here: poster 0 belongs to task 1, so the children must
            // stand in the order of the task ids.
            Posters.push_back(WindowLayout::ImageAt(*poster, poster->Name()));
        }
    }
    if (engine::GameObject* panel = WindowLayout::Node(root, "PanelContainer")) {
        PanelContainer = &panel->AddComponent<StoryOfferCircusInfoPanelContainerController>();
        BindInfoPanel(*PanelContainer, *panel);
    }
    NaviContainer = WindowLayout::Node(root, "NaviContainer");
    Scene = WindowLayout::Node(root, "Scene");
    ScenePers = WindowLayout::Node(root, "ScenePers");
    Progress = WindowLayout::Node(root, "Progress");
    if (Scene != nullptr) {
        // The scene keeps whatever controller the factory returns, while the progress bar and the
        // characters go through CircusSkeleton, which accepts the Spine kind alone.
        SceneAnim = &AnimationControllerFactory::CreateAnimationController(*Scene, false, nullptr);
    }
    ProgressAnim = CircusSkeleton(Progress);
    ScenePersAnims = CircusSkeletons(ScenePers);
    OrderPersAnims = CircusSkeletons(WindowLayout::Node(root, "OrderPers"));
    if (engine::PageScroller* scroller = WindowLayout::ClippedCarouselAt(root, "simpleScrollSnap")) {
        simpleScrollSnap = scroller;
        if (engine::GameObject* content = scroller->GetGameObject().Find("content")) {
            list = &engine::RectTransform::Ensure(*content);
        }
        scroller->SetArrowButtons(BtnNaviLeft != nullptr ? &BtnNaviLeft->GetGameObject() : nullptr,
            BtnNaviRight != nullptr ? &BtnNaviRight->GetGameObject() : nullptr);
        for (auto [arrow, step] : {std::pair{BtnNaviLeft, -1}, std::pair{BtnNaviRight, 1}}) {
            if (arrow != nullptr) {
                // The step counts from the target page, so pressing right with page 2 as the
                // target asks for page 3. The raw scroller pointer is captured, which is why the
                // subscription goes into _listeners, disposed in OnDestroy. Step is copied by an
                // init-capture because C++17 does not let a lambda capture a structured binding by
                // name.
                _listeners.Add(arrow->onClick().Subscribe([scroller, step = step](const engine::Unit&) {
                    scroller->GoToPage(scroller->TargetPage() + step);
                }));
            }
        }
    }
    // DrawScroll builds no strip while this template is empty, so it is loaded here, ahead of
    // Init.
    pageTemplate = WindowTemplates::Load(PAGE_TEMPLATE, &AttachCircusPage);
    WindowLayout::AddCloser(*this);
}
