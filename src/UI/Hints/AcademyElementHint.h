#pragma once
// An element of the academy tree: its name and, once the player's level
// allows it, one row per parent element with the upgrade level it needs of
// that parent; below that level, the level it waits for.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>

class UserAcademyDataNode;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class AcademyElementHint : public HintGeneric<std::shared_ptr<UserAcademyDataNode>> {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> level;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::GameObject> rows;
    // A row: the parent's picture in "picture", its levels in "text".
    std::optional<engine::Template> row;

    void SetData(std::shared_ptr<UserAcademyDataNode> data) override;

private:
    void BuildRows(const UserAcademyDataNode& node);
};
