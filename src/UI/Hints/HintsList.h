#pragma once
// The registry of hint prototypes, one hint resource per hint class. Each
// prototype is kept asleep under the list, so its class can be asked for, and
// a shown hint is a fresh copy of the same resource.

#include "UI/Hints/HintBase.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

class HintsList : public engine::Component {
public:
    struct Entry {
        engine::Template Resource;
        engine::Handle<HintBase> Prototype;
    };

    // Adds the resource's prototype at the end of the list.
    void Add(const engine::Template& resource);

    // The first entry whose prototype is an H (subclasses count), or null;
    // several matches are logged as an error.
    template <class H>
    const Entry* GetHint() const
    {
        return Find(typeid(H), [](const HintBase& hint) { return dynamic_cast<const H*>(&hint) != nullptr; });
    }

private:
    const Entry* Find(const std::type_info& type, const std::function<bool(const HintBase&)>& isA) const;
    engine::GameObject& Holder();

    std::vector<Entry> hints;
    engine::Handle<engine::GameObject> _holder;
};
