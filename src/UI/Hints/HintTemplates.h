#pragma once
// The hint resources: JSON layouts under "Resources/Hints", each node named
// after the field of its hint class, joined to the class that fills it.

#include "engine/scene/Template.h"

#include <optional>
#include <string>

class HintsList;

class HintTemplates {
public:
    HintTemplates() = delete;

    static constexpr const char* HINTS = "Hints/";

    // The hint resource named after its class ("TextHintBubble"); none
    // (logged) when its layout or its class is unknown.
    static std::optional<engine::Template> Load(const std::string& name);
    // Adds every hint resource that loads to the registry.
    static void FillList(HintsList& list);
};
