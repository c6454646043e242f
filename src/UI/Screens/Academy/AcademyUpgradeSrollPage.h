#pragma once
// One page of the research window: the step from the level on the left to the
// next on the right, or, on the final page, the fully researched level alone.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

class AcademyUpgradePageElement;
class UserAcademyDataNode;

class AcademyUpgradeSrollPage : public engine::Component {
public:
    engine::Handle<AcademyUpgradePageElement> leftElement;
    engine::Handle<AcademyUpgradePageElement> rightElement;
    std::shared_ptr<UserAcademyDataNode> userNode;
    int index = 0;

    void Init(std::shared_ptr<UserAcademyDataNode> node, int pageIndex, bool maxLevelPage);

protected:
    void Awake() override;

private:
    void Bind();

    bool _bound = false;
};
