/*
 * Keeps a live pose over shared, constant skeleton data: the constructor makes a pose slot for
 * each data slot, and bones are looked up by name in the data. Choosing a skin only stores a copy
 * of it; slots keep their attachments until SetSlotsToSetupPose runs.
 */
#include "engine/scene/Skeleton.h"

#include <algorithm>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data))
{
    // Pose slots point into the data's own vector, which lives as long as _data shares ownership
    // of it.
    for (const auto& slot : _data->Slots) {
        _slots.push_back({&slot, engine::Color::White(), slot.Attachment});
    }
}

std::optional<Vector2> Skeleton::BoneLocalPosition(std::string_view name) const
{
    int bone = _data->FindBone(name);
    if (bone < 0) {
        return std::nullopt;
    }
    return _data->Bones[bone].Position;
}

std::optional<Vector2> Skeleton::BoneSkeletonPosition(std::string_view name) const
{
    int bone = _data->FindBone(name);
    if (bone < 0) {
        return std::nullopt;
    }
    Vector2 position;
    // Parents always come before their children, so this walk ends.
    for (; bone >= 0; bone = _data->Bones[bone].Parent) {
        // Offsets add up without rotation or scale: a bone at (0, 120) under a root at (5, 0) ends
        // at (5, 120).
        position += _data->Bones[bone].Position;
    }
    return position;
}

Skeleton::Slot* Skeleton::FindSlot(std::string_view name)
{
    auto found = std::find_if(_slots.begin(), _slots.end(), [name](const Slot& slot) { return slot.Data->Name == name; });
    return found != _slots.end() ? &*found : nullptr;
}

bool Skeleton::SetSkin(std::string_view name)
{
    const Skin* skin = _data->FindSkin(name);
    if (skin == nullptr) {
        return false;
    }
    _skin = *skin;
    return true;
}

void Skeleton::SetSlotsToSetupPose()
{
    for (Slot& slot : _slots) {
        slot.Tint = engine::Color::White();
        std::string_view skinned = _skin ? _skin->AttachmentFor(slot.Data->Name) : std::string_view();
        // A skin without an entry for the slot yields an empty view, so the data's attachment is
        // used.
        slot.Attachment = skinned.empty() ? slot.Data->Attachment : std::string(skinned);
    }
}

} // namespace engine
