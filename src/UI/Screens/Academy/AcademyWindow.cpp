/*
 * Sorts the user's academy nodes into four categories and shows the research tree of one of them.
 * OnAwake binds the layout and stores this window and its line templates in static members, Init
 * fills the lists and draws the first tree, and a tab press goes through BtnClick to BuildTree.
 * BuildTree replaces the shared lists of shown nodes and elements, which the line drawer and the
 * static methods then read. Init relies on the handles that BindLayout sets, and the lists have to
 * be filled before the first tree is built.
 */
#include "UI/Screens/Academy/AcademyWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Academy/AcademyCategoryBtn.h"
#include "UI/Screens/Academy/AcademyHelpWindow.h"
#include "UI/Screens/Academy/AcademyTreeConnectionsDrawer.h"
#include "UI/Screens/Academy/AcademyTreeElement.h"
#include "UI/Screens/Academy/AcademyTreeLine.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Academy/UserAcademy.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "User/UserData.h"
#include "Static/Items/ItemCount.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>

namespace {

void AttachTreeLine(engine::GameObject& root) { root.AddComponent<AcademyTreeLine>(); }

void DestroyChildren(engine::GameObject* node)
{
    if (node != nullptr) {
        for (engine::GameObject* child : std::vector<engine::GameObject*>(node->Children())) {
            engine::Object::Destroy(child);
        }
    }
}

} // namespace

// Both ends of a range belong to it: 1000 and 1999 are cultures, 2000 is already industry. Ids
// such as 999 or 5000 give None, and Init leaves those nodes out of the lists.
AcademyWindow::Category AcademyWindow::CategoryOf(int nodeId)
{
    if (nodeId >= 1000 && nodeId <= 1999) {
        return Category::Cultures;
    }
    if (nodeId >= 2000 && nodeId <= 2999) {
        return Category::Industry;
    }
    if (nodeId >= 3000 && nodeId <= 3999) {
        return Category::Animals;
    }
    if (nodeId >= 4000 && nodeId <= 4999) {
        return Category::Trees;
    }
    return Category::None;
}

// Init is handed to ScreenChange as a callback instead of being called on the result. A missing
// controller and a refused window end the same way, with a warning and null, so callers have to
// check.
AcademyWindow* AcademyWindow::Of()
{
    WindowsController* windows = Game::Windows();
    AcademyWindow* window = windows != nullptr
        ? windows->ScreenChange<AcademyWindow>(false, [](AcademyWindow& made) { made.Init(); }, true)
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[AcademyWindow] The window did not open");
    }
    return window;
}

// Reads the list built last, so the same index gives another node after a tab change. The sign is
// tested before the cast because -1 as std::size_t would become a huge number.
std::shared_ptr<UserAcademyDataNode> AcademyWindow::GetCurrentTreeNode(int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < currentUserAcademyDataNodes.size()
        ? currentUserAcademyDataNodes[static_cast<std::size_t>(index)]
        : nullptr;
}

void AcademyWindow::OnAwake()
{
    ScaleOnAppear = false;
    current = this;
    BindLayout();
    // The handler keeps the address of the window's own list, not a copy. The list may still be
    // empty here, and BuildTree later compares the same address to tell whether it is already
    // shown.
    for (auto [button, list] : {std::pair{culturesBtn.Get(), &cultures}, std::pair{treesBtn.Get(), &trees},
             std::pair{animalsBtn.Get(), &animals}}) {
        if (button != nullptr) {
            _subscriptions.Add(
                button->onClick().Subscribe([this, button, list](const engine::Unit&) { BtnClick(*list, button); }));
        }
    }
    Verticalline = vertline;
    HorizontalLine = horLine;
    LinesContainer = linesContainer;
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        Util::SetPlatformSetting(*scroll);
    }
    WindowLayout::AddCloser(*this);
}

void AcademyWindow::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    header = WindowLayout::TextAt(root, "header");
    helpBtn = WindowLayout::BasicButtonAt(root, "helpBtn");
    std::vector<AcademyCategoryBtn*> categories;
    for (auto [field, name] : {std::pair{&culturesBtn, "culturesBtn"}, std::pair{&treesBtn, "treesBtn"},
             std::pair{&animalsBtn, "animalsBtn"}, std::pair{&industryBtn, "industryBtn"}}) {
        *field = WindowLayout::BasicButtonAt(root, name);
        if (BasicButton* button = field->Get()) {
            // A press tints the tab over its own colours: a plain tint leaves the dark label white on the light face.
            button->ColorMultiply = true;
            button->RefreshGraphicSettings();
            auto* category = button->GetGameObject().GetComponent<AcademyCategoryBtn>();
            categories.push_back(category != nullptr ? category : &button->GetGameObject().AddComponent<AcademyCategoryBtn>());
        }
    }
    // Runs only once the tabs are collected, since each one is given the others but not itself:
    // with four tabs found, each gets three entries.
    for (AcademyCategoryBtn* category : categories) {
        for (AcademyCategoryBtn* other : categories) {
            if (other != category) {
                category->BtnsToDeacivate.emplace_back(other);
            }
        }
    }
    treeElementContainer = WindowLayout::Node(root, "treeElementContainer");
    linesContainer = WindowLayout::Node(root, "linesContainer");
    if (engine::GameObject* node = WindowLayout::Node(root, "content")) {
        content = &engine::RectTransform::Ensure(*node);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "scrollRect")) {
        auto* scroll = node->GetComponent<engine::ScrollRect>();
        scrollRect = scroll != nullptr ? scroll : &node->AddComponent<engine::ScrollRect>();
        scrollRect->SetHorizontal(false);
        scrollRect->SetVertical(true);
        scrollRect->SetContent(content.Get());
        node->AddComponent<engine::RectMask2D>();
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "tokenView")) {
        auto* view = node->GetComponent<ItemCountView>();
        tokenView = view != nullptr ? view : &node->AddComponent<ItemCountView>();
        tokenView->icon = WindowLayout::ImageAt(*node, "icon");
        tokenView->count = WindowLayout::TextAt(*node, "count");
    }
    treeElement = AcademyTreeElement::LoadTemplate();
    vertline = WindowTemplates::Load("Windows/AcademyTreeVertLine", AttachTreeLine);
    horLine = WindowTemplates::Load("Windows/AcademyTreeHorLine", AttachTreeLine);
}

// Refills the four lists and draws the cultures tree. Without user data the lists stay empty, and
// BuildTree then leaves an empty tree.
void AcademyWindow::Init()
{
    WindowLayout::SetText(header, Utils::Localize("academy_title"));
    for (auto [button, key] : {std::pair{culturesBtn.Get(), "academy_tab_cultures"}, std::pair{treesBtn.Get(), "academy_tab_trees"},
             std::pair{animalsBtn.Get(), "academy_tab_animals"}, std::pair{industryBtn.Get(), "academy_tab_industry"}}) {
        if (button != nullptr) {
            WindowLayout::SetText(WindowLayout::TextAt(button->GetGameObject(), "text"), Utils::Localize(key));
        }
    }
    if (BasicButton* help = helpBtn.Get()) {
        _subscriptions.Add(help->onClick().Subscribe([](const engine::Unit&) { AcademyHelpWindow::Of(); }));
    }
    cultures.clear();
    industry.clear();
    animals.clear();
    trees.clear();
    if (Game::User != nullptr && Game::User->Academy != nullptr) {
        // The lists share the nodes with the user's academy, so later changes to a node show here
        // too. The order of All carries over into each list and so decides which node comes first.
        for (const auto& [id, node] : Game::User->Academy->All) {
            switch (CategoryOf(id)) {
            case Category::Cultures:
                cultures.push_back(node);
                break;
            case Category::Industry:
                industry.push_back(node);
                break;
            case Category::Animals:
                animals.push_back(node);
                break;
            case Category::Trees:
                trees.push_back(node);
                break;
            case Category::None:
                break;
            }
        }
    }
    BuildTree(cultures);
    UpdateTokensView();
}

// The scroll position is reset on the next frame, through a handle in case the window is gone by
// then. The cultures tab is marked active here because Init draws its tree without going through
// BtnClick.
void AcademyWindow::OnStart()
{
    AbstractWindow::OnStart();
    engine::Handle<AcademyWindow> self(this);
    Utils::NextFrame().Then([self] {
        if (AcademyWindow* window = self.Get()) {
            window->ResetContentPosition();
        }
    });
    if (BasicButton* button = culturesBtn.Get()) {
        if (auto* category = button->GetGameObject().GetComponent<AcademyCategoryBtn>()) {
            category->ActivateBtn();
        }
    }
}

// Pressing the tab already shown still plays the sound and refreshes the tokens, while BuildTree
// returns at once and keeps the tree.
void AcademyWindow::BtnClick(const Nodes& list, BasicButton* button)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickBookmark();
    }
    BuildTree(list);
    UpdateTokensView();
    if (button != nullptr) {
        if (auto* category = button->GetGameObject().GetComponent<AcademyCategoryBtn>()) {
            category->ActivateBtn();
        }
    }
}

// The direct children of the lines container stay and only what lies inside them is destroyed, so
// these groups can take the next tree's lines.
void AcademyWindow::ClearTree()
{
    DestroyChildren(treeElementContainer.Get());
    if (engine::GameObject* lines = linesContainer.Get()) {
        for (engine::GameObject* sub : lines->Children()) {
            DestroyChildren(sub);
        }
    }
}

// Old objects go first, then the shared lists are replaced, and the lines come last because the
// drawer works from the finished currentElements. The early return compares addresses, not
// contents.
void AcademyWindow::BuildTree(const Nodes& list)
{
    if (_lastNode == &list) {
        return;
    }
    _lastNode = &list;
    ClearTree();
    currentUserAcademyDataNodes = list;
    currentElements.clear();
    int maxY = 0;
    float elementHeight = 0;
    for (const auto& node : list) {
        if (!treeElement || treeElementContainer == nullptr) {
            break;
        }
        engine::GameObject& made = treeElement->Instantiate(treeElementContainer.Get());
        auto* element = made.GetComponent<AcademyTreeElement>();
        if (element == nullptr) {
            continue;
        }
        element->Init(node);
        currentElements.emplace_back(element);
        elementHeight = engine::RectTransform::Ensure(made).SizeDelta().y;
        if (node->StaticData != nullptr) {
            maxY = std::max(maxY, node->StaticData->Y);
        }
    }
    // The height follows from the largest Y and the height of the last element made: with a gap of
    // 20, elements 100 high and a largest Y of 4 it is (20 + 100) * 4 = 480. An empty list gives
    // 0.
    if (engine::RectTransform* rect = content.Get()) {
        rect->SetSizeDelta({0, (AcademyTreeElement::VertGap() + elementHeight) * static_cast<float>(maxY)});
    }
    ResetContentPosition();
    AcademyTreeConnectionsDrawer::DrawConnetions(currentElements);
}

void AcademyWindow::ResetContentPosition()
{
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(0);
        scroll->StopMovement();
    }
    if (engine::RectTransform* rect = content.Get()) {
        rect->SetAnchoredPosition({0, 0});
    }
}

// Being static, it acts on the window held in current. The token comes from the first shown node,
// which so stands for the whole category; with an empty list or no static data on that node the
// view keeps its old content.
void AcademyWindow::UpdateTokensView()
{
    AcademyWindow* window = current.Get();
    if (window == nullptr || currentUserAcademyDataNodes.empty() || window->tokenView == nullptr) {
        return;
    }
    const auto& first = currentUserAcademyDataNodes.front();
    const std::shared_ptr<Item> token = first->StaticData != nullptr ? first->StaticData->TokenItem : nullptr;
    if (token == nullptr || Game::Static == nullptr || Game::Static->Items == nullptr) {
        return;
    }
    const std::shared_ptr<Item> item = Game::Static->Items->Get(std::string_view(token->ModelId));
    window->tokenView->SetItem(item).Done();
    window->tokenView->SetCount(item != nullptr ? ItemCount(item, 0).UserCount() : 0);
}

void AcademyWindow::UpdateElements(bool withAnimation)
{
    for (const auto& element : currentElements) {
        if (element) {
            element->UpdateElementVisual(withAnimation);
        }
    }
}

void AcademyWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

// The subscriptions end before the base class cleans up, as their handlers hold a raw pointer to
// this window.
void AcademyWindow::OnDestroy()
{
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
