/*
 * Keeps one instance of each added hint resource under an inactive holder and finds a resource by
 * testing the C++ type of its instance.
 */
#include "UI/Hints/HintsList.h"

#include "Utils/TypeName.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <string>

void HintsList::Add(const engine::Template& resource)
{
    engine::GameObject& prototype = resource.Instantiate(&Holder());
    // A resource without a HintBase on its root still gets an entry, but with an empty handle that
    // Find skips.
    hints.push_back({resource, prototype.GetComponent<HintBase>()});
}

const HintsList::Entry* HintsList::Find(
    const std::type_info& type, const std::function<bool(const HintBase&)>& isA) const
{
    std::vector<const Entry*> matches;
    std::string names;
    // The search runs to the end to report duplicates: asking for ItemHintBubble with two of its
    // subclasses registered logs both names and returns the one added first.
    for (const Entry& entry : hints) {
        if (entry.Prototype && isA(*entry.Prototype)) {
            matches.push_back(&entry);
            names += (names.empty() ? "" : " ") + entry.Prototype->Name();
        }
    }
    if (matches.size() > 1) {
        engine::Log::Write(engine::LogLevel::Error, "Multiple hints of type " + ShortTypeName(type) + "  objects: " + names);
    }
    return matches.empty() ? nullptr : matches.front();
}

engine::GameObject& HintsList::Holder()
{
    if (!_holder) {
        engine::GameObject& holder = engine::GameObject::Create("Prototypes", &GetGameObject());
        holder.SetActive(false);
        _holder = &holder;
    }
    return *_holder;
}
