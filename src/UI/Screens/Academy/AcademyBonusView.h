#pragma once
// One bonus row of a research page: the bonus's text and the picture of its
// kind (a fixed picture, the affected item's icon, or an object icon).

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine
class AcademyTreeDataBonus;

class AcademyBonusView : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::RectTransform> entityContainer;
    const AcademyTreeDataBonus* bonus = nullptr;

    // Nothing for none.
    void Init(const AcademyTreeDataBonus* value);

protected:
    void Awake() override;

private:
    void SetPicture(const AcademyTreeDataBonus& value);
};
