/*
 * Reads a kind and a value from object names and fills the matching component, first on its own
 * object and then on those below it. The inited flag keeps a second Awake from repeating the work.
 */
#include "UI/General/LoadingTextImage.h"

#include "UI/IconPlacer.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void LoadingTextImage::Awake()
{
    if (inited) {
        return;
    }
    init(GetTransform());
    setChild(GetTransform());
    inited = true;
}

// "text#title#2" splits into the kind "text" and the value "title"; whatever follows a second mark
// is ignored. A name without a mark, with an empty value or of another kind leaves the object as
// it is.
void LoadingTextImage::init(engine::Transform& obj)
{
    engine::GameObject& object = obj.GetGameObject();
    const std::string& name = object.Name();
    const std::size_t mark = name.find('#');
    if (mark == std::string::npos) {
        return;
    }
    const std::string kind = name.substr(0, mark);
    const std::string rest = name.substr(mark + 1);
    const std::string value = rest.substr(0, rest.find('#'));
    if (value.empty()) {
        return;
    }
    if (kind == "text") {
        if (auto* text = object.GetComponent<engine::Text>()) {
            text->SetText(Utils::Localize(value));
        }
    } else if (kind == "img") {
        if (auto* image = object.GetComponent<engine::Image>()) {
            IconPlacer::LoadFromAssets(image, value, true);
        }
    }
}

void LoadingTextImage::setChild(engine::Transform& transf)
{
    for (engine::GameObject* child : transf.GetGameObject().Children()) {
        init(child->GetTransform());
        if (Recursive) {
            setChild(child->GetTransform());
        }
    }
}
