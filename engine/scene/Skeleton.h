#pragma once
// The live pose of a skeletal animation: its bones (kept in their setup
// positions; the stand-in animates no bones), the slots with their tint and
// attachment, the skin in use and the whole skeleton's tint.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/Skin.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton {
public:
    struct Slot {
        const SkeletonData::Slot* Data;
        engine::Color Tint;
        std::string Attachment;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }

    bool HasBone(std::string_view name) const { return _data->FindBone(name) >= 0; }
    // Relative to the bone's parent; none for an unknown bone.
    std::optional<Vector2> BoneLocalPosition(std::string_view name) const;
    // In the skeleton's own space (its object's local space).
    std::optional<Vector2> BoneSkeletonPosition(std::string_view name) const;
    const std::string& BoneName(int bone) const { return _data->Bones.at(bone).Name; }

    std::vector<Slot>& Slots() { return _slots; }
    const std::vector<Slot>& Slots() const { return _slots; }
    Slot* FindSlot(std::string_view name);

    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }

    // Null before a skin is set.
    const Skin* CurrentSkin() const { return _skin ? &*_skin : nullptr; }
    // A skin of the data by name; false and no change when there is none.
    bool SetSkin(std::string_view name);
    // A skin made at run time (combined skins).
    void SetSkin(Skin skin) { _skin = std::move(skin); }
    // Every slot back to white and to the attachment of the skin, else of the data.
    void SetSlotsToSetupPose();

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Slot> _slots;
    std::optional<Skin> _skin;
    engine::Color _color;
};

} // namespace engine
