#pragma once
// One node of the academy's tree as the tree draws it: the node's picture and
// name. Least form: the level marks and links come with the academy window's
// own issue.

#include "engine/scene/Component.h"

#include <memory>

class UserAcademyDataNode;

class AcademyTreeElement : public engine::Component {
public:
    // Draws into the element's "icon" and "name"; none leaves the element as it is.
    void SetElementVisual(const std::shared_ptr<UserAcademyDataNode>& node);
};
