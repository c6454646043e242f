/*
 * Keeps at most one attachment for each slot name in a list searched from the front. Replacing an
 * entry leaves its place in the order unchanged.
 */
#include "engine/scene/Skin.h"

#include <algorithm>

namespace engine {

void Skin::SetAttachment(std::string slot, std::string attachment)
{
    auto found = std::find_if(_attachments.begin(), _attachments.end(), [&slot](const auto& entry) { return entry.first == slot; });
    if (found != _attachments.end()) {
        found->second = std::move(attachment);
    } else {
        _attachments.emplace_back(std::move(slot), std::move(attachment));
    }
}

void Skin::AddSkin(const Skin& other)
{
    // Adding a skin to itself only rewrites existing entries, so the list does not grow during the
    // loop.
    for (const auto& [slot, attachment] : other._attachments) {
        SetAttachment(slot, attachment);
    }
}

// The view points into this skin's own string and must not outlive the entry.
std::string_view Skin::AttachmentFor(std::string_view slot) const
{
    auto found = std::find_if(_attachments.begin(), _attachments.end(), [slot](const auto& entry) { return entry.first == slot; });
    return found != _attachments.end() ? std::string_view(found->second) : std::string_view();
}

} // namespace engine
