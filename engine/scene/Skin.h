#pragma once
// A named set of attachments, one per slot name. Skins can be combined: adding
// a skin takes over its attachments, replacing those of the same slots.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    // Slot name and attachment name, in the order they were added.
    const std::vector<std::pair<std::string, std::string>>& Attachments() const { return _attachments; }

    void SetAttachment(std::string slot, std::string attachment);
    void AddSkin(const Skin& other);
    // Empty when the skin has none for the slot.
    std::string_view AttachmentFor(std::string_view slot) const;

private:
    std::string _name;
    std::vector<std::pair<std::string, std::string>> _attachments;
};

} // namespace engine
