#pragma once
// The upgrade window of one academy node. Least form: it opens on a node,
// researches it when it can, opens the coins bank from its bank button and
// keeps its right scroll element, which the academy's tutorial copies; the
// node's levels and bonuses, the sound and the upgrade animation come with the
// window's own issue.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class RectTransform;
} // namespace engine
class BasicButton;
class UserAcademyDataNode;

class AcademyUpgradeWindow : public AbstractWindow {
public:
    // Over the open windows; null when refused.
    static AcademyUpgradeWindow* Of(std::shared_ptr<UserAcademyDataNode> node);

    void Init(std::shared_ptr<UserAcademyDataNode> node);
    // Resolved once the node is researched; a node that cannot be researched
    // resolves at once and closes the window.
    engine::Promise<void> ResearchBtnClick();

    std::shared_ptr<UserAcademyDataNode> Node;
    engine::Handle<engine::RectTransform> RightScrollElement;
    // Opens the coins bank as the player's own request.
    engine::Handle<BasicButton> bankBtn;

protected:
    void OnAwake() override;
};
