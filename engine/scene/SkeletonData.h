#pragma once
// What a skeletal animation is made of, read from a small JSON description:
//
//   {"bones": [{"name": "root"}, {"name": "panel", "parent": "root", "x": 0, "y": 120}],
//    "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
//    "skins": [{"name": "default"}, {"name": "red", "attachments": {"body": "body_red"}}],
//    "animations": [{"name": "idle", "duration": 1.5,
//                    "events": [{"name": "step", "time": 0.5, "int": 1, "float": 0.5, "string": "left"}]}]}
//
// Bones name their parent, which must come earlier; positions are relative to
// the parent. Unusable entries are logged and left out.

#include "engine/core/Vector.h"
#include "engine/scene/Skin.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonData {
public:
    struct Bone {
        std::string Name;
        // Index of the parent bone, -1 for a root bone.
        int Parent = -1;
        Vector2 Position;
    };
    struct Slot {
        std::string Name;
        int Bone = 0;
        std::string Attachment;
    };
    struct Event {
        std::string Name;
        float Time = 0;
        int Int = 0;
        float Float = 0;
        std::string String;
    };
    struct Animation {
        std::string Name;
        float Duration = 0;
        // By time.
        std::vector<Event> Events;
    };

    std::vector<Bone> Bones;
    std::vector<Slot> Slots;
    std::vector<Skin> Skins;
    std::vector<Animation> Animations;

    // None (logged) when the text is not a JSON object.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, const std::string& source = "skeleton");
    // None (logged) when the file cannot be read or parsed.
    static std::shared_ptr<const SkeletonData> LoadFile(const std::string& path);

    const Animation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    int FindBone(std::string_view name) const;
};

} // namespace engine
