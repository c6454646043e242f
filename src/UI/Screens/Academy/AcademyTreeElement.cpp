/*
 * Draws one node of the academy tree and opens the upgrade window when it is clicked. BindLayout
 * finds the parts of the layout, whichever of Awake and Init comes first; Init then stores the
 * node, places the element on the grid and calls UpdateElementVisual, which splits the drawing
 * into progress, icon with name, and frame. Those three helpers use userNode without a null check
 * and rely on UpdateElementVisual having returned early when there is none. Later redraws go
 * through UpdateElementVisual or SetElementVisual and read the node's state afresh.
 */
#include "UI/Screens/Academy/AcademyTreeElement.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/AcademyElementHint.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace {
// Tolerance for comparing bar fills, which are float quotients, with a full bar and with one
// another.
constexpr float FULL_EPSILON = 0.001f;

void AttachAcademyTreeElement(engine::GameObject& root) { root.AddComponent<AcademyTreeElement>(); }
} // namespace

engine::Vector2 AcademyTreeElement::GridPosition(engine::Vector2 size, int x, int y)
{
    // With a size of 100 by 120, cell (2, 3) lands at x = (100 + 85) * 2 = 370 and y = (120 + 70)
    // * (1 - 3) = -380.
    return {(size.x + GAP_X) * static_cast<float>(x), (size.y + GAP_Y) * static_cast<float>(1 - y)};
}

AcademyTreeElement::LinePoints AcademyTreeElement::PointsAt(engine::Vector2 position, float height, float vertLineOffset)
{
    // Y grows upwards, so going down subtracts. For y = 0, a height of 120 and an offset of 20 the
    // points lie at -20, -60, -100 and -155, the last being the middle of the 70 gap below the
    // element.
    return {{position.x, position.y - vertLineOffset}, {position.x, position.y - height / 2},
        {position.x, position.y - height + vertLineOffset}, {position.x, position.y - height - GAP_Y / 2}};
}

std::optional<engine::Template> AcademyTreeElement::LoadTemplate()
{
    return WindowTemplates::Load("Windows/AcademyTreeElement", AttachAcademyTreeElement);
}

void AcademyTreeElement::Awake() { BindLayout(); }

void AcademyTreeElement::BindLayout()
{
    // Awake, Init and SetElementVisual all come through here; without the guard a later call would
    // subscribe to the button again and one click would run NodeBtnClick twice.
    if (_bound) {
        return;
    }
    _bound = true;
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* node = WindowLayout::Node(root, "entityIcon")) {
        entityIcon = &engine::RectTransform::Ensure(*node);
    }
    maxLevelPanel = WindowLayout::Node(root, "maxLevelPanel");
    normalPanel = WindowLayout::Node(root, "normalPanel");
    itemIcon = WindowLayout::Node(root, "itemIcon");
    upgradeIcon = WindowLayout::Node(root, "upgradeIcon");
    hint = WindowLayout::Node(root, "hint");
    itemIconName = WindowLayout::ImageAt(root, "itemIconName");
    progressText = WindowLayout::TextAt(root, "progressText");
    itemNameText = WindowLayout::TextAt(root, "itemNameText");
    if (engine::GameObject* bar = WindowLayout::Node(root, "progressBar")) {
        auto* slider = bar->GetComponent<engine::Slider>();
        progressBar = slider != nullptr ? slider : &bar->AddComponent<engine::Slider>();
        if (engine::GameObject* fill = WindowLayout::Node(*bar, "fill")) {
            progressBar->SetFillRect(&engine::RectTransform::Ensure(*fill));
        }
        // The range 0 to 1 lets DrawProgress hand over the fill fraction as it is.
        progressBar->SetMinValue(0);
        progressBar->SetMaxValue(1);
        progressBar->SetValueWithoutNotify(0);
    }
    nodeBtn = WindowLayout::BasicButtonAt(root, "nodeBtn");
    if (BasicButton* button = nodeBtn.Get()) {
        // The button lives and dies with the element.
        button->onClick().Subscribe([this](const engine::Unit&) { NodeBtnClick(); });
    }
}

void AcademyTreeElement::NodeBtnClick()
{
    if (userNode != nullptr) {
        AcademyUpgradeWindow::Of(userNode);
    }
}

void AcademyTreeElement::Init(std::shared_ptr<UserAcademyDataNode> node)
{
    BindLayout();
    userNode = std::move(node);
    treeNode = userNode != nullptr ? userNode->StaticData : nullptr;
    if (userNode != nullptr && !userNode->Connected()) {
        SetHint();
    }
    if (treeNode != nullptr) {
        SetPosition(treeNode->X, treeNode->Y);
    }
    // Drawn without animation, so a fresh element shows its progress at once and plays no level-up
    // sound.
    UpdateElementVisual(false);
}

// Only a node out of reach when the tree is built gets its lock hint.
void AcademyTreeElement::SetHint()
{
    engine::GameObject* lock = hint.Get();
    if (lock == nullptr) {
        return;
    }
    // The callback holds its own shared pointer, so the hint can be filled without reaching back
    // into this element, and it keeps describing this node even if userNode is replaced later.
    std::shared_ptr<UserAcademyDataNode> node = userNode;
    HintBuilder::SetupHintShower<HintDisplayClick, AcademyElementHint>(
        "AcademyElementHint", *lock, [node](AcademyElementHint& shown) { shown.SetData(node); })
        .SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

void AcademyTreeElement::SetPosition(int x, int y)
{
    engine::RectTransform& rect = engine::RectTransform::Ensure(GetGameObject());
    // The element's own size sets the grid step, so elements line up only if they share one size.
    const engine::Vector2 size = rect.SizeDelta();
    const engine::Vector2 position = GridPosition(size, x, y);
    rect.SetAnchoredPosition(position);
    // The points are stored, not worked out on request; moving or resizing the rect by other means
    // leaves them at their old values until SetPosition runs again.
    const LinePoints points = PointsAt(position, size.y, vertLineOffset);
    topPoint = points.top;
    centerPoint = points.center;
    botPoint = points.bottom;
    halfDown = points.halfDown;
}

void AcademyTreeElement::UpdateElementVisual(bool withAnimation)
{
    if (userNode == nullptr) {
        return;
    }
    // Asked once and passed on, so that the lock hint, the progress, the name and the icons agree
    // within one redraw.
    const bool connected = userNode->Connected();
    WindowLayout::SetActive(hint.Get(), !connected);
    DrawProgress(connected, withAnimation);
    DrawIconAndName(connected);
    DrawFrame();
    if (engine::GameObject* icon = itemIcon.Get()) {
        Utils::SetEnabled(icon, connected, true);
    }
}

void AcademyTreeElement::SetElementVisual(const std::shared_ptr<UserAcademyDataNode>& node)
{
    if (node == nullptr) {
        return;
    }
    // Init may not have run on this element, so the layout is bound first. Unlike Init, this
    // neither moves the element nor sets up the lock hint.
    BindLayout();
    userNode = node;
    treeNode = node->StaticData;
    UpdateElementVisual(true);
}

void AcademyTreeElement::DrawProgress(bool connected, bool withAnimation)
{
    const int maxLevel = treeNode != nullptr ? treeNode->MaxUpgradeLevel : 0;
    if (engine::Slider* bar = progressBar.Get(); bar != nullptr && connected) {
        // The casts keep the fraction: level 3 of 4 gives 0.75. A node without levels gives 0
        // instead of a division by zero.
        const float fill = maxLevel > 0 ? static_cast<float>(userNode->CurrentUpgradeLevel) / static_cast<float>(maxLevel) : 0.0f;
        // An earlier animation has to stop first, or it would go on writing over the value set
        // below.
        _progressTween.Kill();
        if (!withAnimation) {
            bar->SetValueWithoutNotify(fill);
        } else {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundAcademyItemLevelUp();
            }
            // Read before the tween moves the bar, so that the completion callback can tell a bar
            // that has just filled up from one that was full already.
            const float before = bar->Value();
            // The slider may be destroyed while the tween runs, so both lambdas go through a
            // handle and do nothing harmful once it is empty.
            engine::Handle<engine::Slider> barHandle(bar);
            _progressTween = engine::Tween::To([barHandle] { return barHandle ? barHandle->Value() : 0.0f; },
                [barHandle](float value) {
                    if (barHandle) {
                        barHandle->SetValueWithoutNotify(value);
                    }
                },
                fill, progBarAnimTime);
            _progressTween.SetLink(GetGameObject().LifeToken());
            _progressTween.OnComplete([fill, before] {
                SoundManager* sound = Game::Sound.Get();
                // The max-level sound needs a bar that ends full and had to move to get there:
                // 0.75 to 1 plays it, while 1 to 1, the redraw of a finished node, does not.
                if (sound != nullptr && std::abs(fill - 1.0f) < FULL_EPSILON && std::abs(fill - before) >= FULL_EPSILON) {
                    sound->PlaySoundAcademyItemMaxLevel();
                }
            });
        }
    }
    if (engine::Text* text = progressText.Get()) {
        text->SetText(std::to_string(userNode->CurrentUpgradeLevel) + "/" + std::to_string(maxLevel));
        // The parent is switched rather than the text, so whatever else sits under that parent is
        // hidden along with it.
        if (engine::GameObject* parent = text->GetGameObject().Parent()) {
            parent->SetActive(connected);
        }
    }
}

void AcademyTreeElement::DrawIconAndName(bool connected)
{
    const std::shared_ptr<Item> item = treeNode != nullptr ? treeNode->AffectedItem() : nullptr;
    WindowLayout::SetActive(itemIcon.Get(), item != nullptr);
    // The icon may finish loading after the element is gone, so the callback checks a handle
    // instead of using this.
    engine::Handle<AcademyTreeElement> self(this);
    userNode->LoadIcon(itemIconName.Get(), entityIcon.Get())
        .Then([self, connected] {
            AcademyTreeElement* element = self.Get();
            if (element != nullptr && element->entityIcon) {
                Utils::SetEnabled(&element->entityIcon->GetGameObject(), connected, true);
            }
        })
        .Done();
    if (engine::Text* name = itemNameText.Get()) {
        const std::shared_ptr<Entity> entity = treeNode != nullptr ? treeNode->AffectedEntity() : nullptr;
        // An item's name goes before an entity's; a node with neither gets an empty text, which
        // also clears a name left from an earlier node.
        name->SetText(item != nullptr ? item->Name() : entity != nullptr ? entity->Name() : std::string());
        name->GetGameObject().SetActive(connected);
    }
}

void AcademyTreeElement::DrawFrame()
{
    const bool isMax = userNode->IsMax();
    WindowLayout::SetActive(maxLevelPanel.Get(), isMax);
    WindowLayout::SetActive(normalPanel.Get(), !isMax);
    WindowLayout::SetActive(upgradeIcon.Get(), userNode->CanUpgrade());
}

void AcademyTreeElement::OnDestroy() { _progressTween.Kill(); }
