#pragma once
// Shows one of several alternative graphics of a window by a text tag (one
// decoration per event theme or skin): the default one without a tag, the
// tag's own for a known tag, the skin default for an unknown one.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

class TagGraphicsEnabler : public engine::Component {
public:
    // The enabler of a layout's node, whose children are its graphics: the ones
    // named "DefaultObject" and "DefaultSkinObject" are those, and every other
    // child is the graphic of the tag it is named after. Starts with no tag.
    static TagGraphicsEnabler& AddTo(engine::GameObject& node);

    // An empty tag counts as none.
    void SetTag(const std::optional<std::string>& tagNew);
    bool ContainsTag(const std::string& tag) const { return ObjectsDictionary.contains(tag); }
    std::vector<std::string> AllTags() const;
    const std::optional<std::string>& CurrentTag() const { return _currentTag; }

    engine::Handle<engine::GameObject> DefaultObject;
    engine::Handle<engine::GameObject> DefaultSkinObject;
    std::map<std::string, engine::Handle<engine::GameObject>> ObjectsDictionary;

protected:
    void Awake() override;
    virtual void OnAwake();

private:
    std::optional<std::string> _currentTag;
};
