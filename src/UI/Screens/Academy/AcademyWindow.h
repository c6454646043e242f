#pragma once
// The academy: the research tree of one category at a time (cultures, trees,
// animals; the industry nodes have no button), laid out on a grid with the
// lines between parents and children, each node opening its research window.
// The shown category and its elements are shared with the research window and
// the academy's tutorial, valid for the one academy window open at a time.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine
class AcademyTreeElement;
class BasicButton;
class ItemCountView;
class UserAcademyDataNode;

class AcademyWindow : public AbstractWindow {
public:
    using Nodes = std::vector<std::shared_ptr<UserAcademyDataNode>>;
    // The list a node id belongs to; none for ids outside the four ranges.
    enum class Category { None, Cultures, Industry, Animals, Trees };
    static Category CategoryOf(int nodeId);

    // Over the open windows; null when refused.
    static AcademyWindow* Of();
    // None outside the shown list.
    static std::shared_ptr<UserAcademyDataNode> GetCurrentTreeNode(int index);
    static void UpdateTokensView();
    static void UpdateElements(bool withAnimation);

    std::string ClassName() const override { return "AcademyWindow"; }
    void Init();
    void BtnClick(const Nodes& list, BasicButton* button);
    // Nothing when `list` is the one shown.
    void BuildTree(const Nodes& list);

    engine::Handle<engine::Text> header;
    engine::Handle<BasicButton> helpBtn;
    engine::Handle<BasicButton> culturesBtn;
    engine::Handle<BasicButton> treesBtn;
    engine::Handle<BasicButton> animalsBtn;
    engine::Handle<BasicButton> industryBtn;
    engine::Handle<engine::GameObject> treeElementContainer;
    std::optional<engine::Template> treeElement;
    engine::Handle<engine::GameObject> linesContainer;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<ItemCountView> tokenView;
    std::optional<engine::Template> vertline;
    std::optional<engine::Template> horLine;

    Nodes cultures;
    Nodes trees;
    Nodes animals;
    Nodes industry;

    static inline engine::Handle<AcademyWindow> current;
    static inline std::vector<engine::Handle<AcademyTreeElement>> currentElements;
    static inline Nodes currentUserAcademyDataNodes;
    static inline std::optional<engine::Template> Verticalline;
    static inline std::optional<engine::Template> HorizontalLine;
    static inline engine::Handle<engine::GameObject> LinesContainer;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void BindLayout();
    void ClearTree();
    void ResetContentPosition();

    const Nodes* _lastNode = nullptr;
    engine::CompositeDisposable _subscriptions;
};
