#pragma once
// The list face of the quests screen: a snapping pager of quest cards, the
// title of the card in view, and a whole-page button that collects that card
// while it is ready.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class PageScroller;
class Text;
} // namespace engine
class BasicButton;
class QuestItemPreview;
class QuestsScreen;
class UserQuestAbstract;

class QuestListPart : public engine::Component {
public:
    static constexpr const char* CARD_TEMPLATE_PATH = "Windows/QuestItemPreview";

    // Binds "title", "fullRectButton" and the pager "pager" below the node.
    static QuestListPart& Attach(engine::GameObject& node);

    void Init(QuestsScreen& screen, const std::vector<std::shared_ptr<UserQuestAbstract>>& questsSorted,
        const std::shared_ptr<UserQuestAbstract>& focus);
    void OnPanelChangedPanel();

    engine::Handle<BasicButton> fullRectButton;
    engine::Handle<engine::PageScroller> pager;
    std::optional<engine::Template> cardTemplate;
    engine::Handle<engine::Text> title;
    std::vector<engine::Handle<QuestItemPreview>> previews;
    engine::Handle<QuestsScreen> Screen;

protected:
    void OnDestroy() override { _panelChanged.Dispose(); }

private:
    void MatchPanelsTo(std::size_t count);
    static int FocusIndex(
        const std::vector<std::shared_ptr<UserQuestAbstract>>& quests, const std::shared_ptr<UserQuestAbstract>& focus);

    engine::Disposable _panelChanged;
};
