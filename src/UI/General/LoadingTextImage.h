#pragma once
// A group of texts and pictures that fill themselves from their object names
// when created: "text#key" gets the localised text of the key, "img#path" the
// picture at the path.

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class LoadingTextImage : public engine::Component {
public:
    // Whether the children's children are handled too.
    bool Recursive = true;
    bool inited = false;

    // Applies the name rule to one object.
    void init(engine::Transform& obj);
    // Applies it to each direct child, depth first when Recursive.
    void setChild(engine::Transform& transf);

protected:
    void Awake() override;
};
