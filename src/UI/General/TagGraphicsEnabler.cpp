/*
 * Switches a set of named objects on and off by a text tag. AddTo sorts a node's children into the
 * two defaults and a map by name, then applies the empty state; SetTag does the switching and
 * remembers the tag it was given.
 */
#include "UI/General/TagGraphicsEnabler.h"

#include "GameLogger.h"

#include "engine/scene/GameObject.h"

TagGraphicsEnabler& TagGraphicsEnabler::AddTo(engine::GameObject& node)
{
    // An enabler already on the node is reused. Children sharing a name share one map entry, so
    // the last of them is the one kept.
    auto* found = node.GetComponent<TagGraphicsEnabler>();
    TagGraphicsEnabler& enabler = found != nullptr ? *found : node.AddComponent<TagGraphicsEnabler>();
    for (engine::GameObject* child : node.Children()) {
        if (child->Name() == "DefaultObject") {
            enabler.DefaultObject = child;
        } else if (child->Name() == "DefaultSkinObject") {
            enabler.DefaultSkinObject = child;
        } else {
            enabler.ObjectsDictionary[child->Name()] = child;
        }
    }
    // Woken before its graphics were known: the start without a tag again, now over them.
    enabler.SetTag(std::nullopt);
    return enabler;
}

void TagGraphicsEnabler::Awake() { OnAwake(); }

void TagGraphicsEnabler::OnAwake() { SetTag(std::nullopt); }

void TagGraphicsEnabler::SetTag(const std::optional<std::string>& tagNew)
{
    const bool hasTag = tagNew && !tagNew->empty();
    // The default depends on whether a tag was given, not on whether it is known: an unknown tag
    // hides it as well.
    if (engine::GameObject* fallback = DefaultObject.Get()) {
        fallback->SetActive(!hasTag);
    }
    // Turning the tagged graphics off first lets the code below switch on one without knowing
    // which was shown before.
    for (const auto& [tag, graphic] : ObjectsDictionary) {
        if (engine::GameObject* object = graphic.Get()) {
            object->SetActive(false);
        }
    }
    if (hasTag) {
        const auto found = ObjectsDictionary.find(*tagNew);
        // A known tag whose object is gone shows nothing and logs nothing; the skin default and
        // the warning are for names missing from the map.
        if (engine::GameObject* object = found != ObjectsDictionary.end() ? found->second.Get() : nullptr) {
            object->SetActive(true);
        } else if (found == ObjectsDictionary.end()) {
            if (engine::GameObject* skin = DefaultSkinObject.Get()) {
                skin->SetActive(true);
            }
            GameLogger::warning("[TagGraphicsEnabler] Tag (" + *tagNew + ") not found");
        }
    }
    _currentTag = tagNew;
}

std::vector<std::string> TagGraphicsEnabler::AllTags() const
{
    std::vector<std::string> tags;
    for (const auto& [tag, graphic] : ObjectsDictionary) {
        tags.push_back(tag);
    }
    return tags;
}
