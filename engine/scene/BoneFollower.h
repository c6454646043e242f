#pragma once
// Keeps its object on a named bone of a skeleton, so a label or a panel rides
// along with the animation. The skeleton is the first one found in the parents
// unless one is given; without a skeleton or that bone the object stays put.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {

class SkeletonComponent;

class BoneFollower : public Component {
public:
    void SetBone(SkeletonComponent* skeleton, std::string boneName);
    const std::string& BoneName() const { return _boneName; }
    // Moves the object onto the bone now.
    void Follow();

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    SkeletonComponent* Skeleton() const;

    Handle<SkeletonComponent> _skeleton;
    std::string _boneName;
};

} // namespace engine
