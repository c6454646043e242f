#pragma once
// An orangery: a production building that works as a field (one contract in
// its slot, a crop that grows while it runs and is collected when ready), whose
// crop is a plain animated object driven by two animation parameters, the
// flag "start" and the percent "progress", and fades out when collected.

#include "Map/MapObjects/MapObjectField.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>

class AbstractAnimationController;
class UserMapObjectOrangery;

namespace engine {
class GameObject;
} // namespace engine

class MapObjectOrangery : public MapObjectField {
public:
    using CropController = engine::Handle<AbstractAnimationController>;

    static constexpr const char* CROP_PATH = "Grass/object_";
    static constexpr const char* START = "start";
    static constexpr const char* PROGRESS = "progress";
    static constexpr float COLLECT_FADE_SECONDS = 0.5f;

    // The model as an orangery; none for another kind.
    UserMapObjectOrangery* OrangeryModel() const;
    AbstractAnimationController* CurrentCrop() const { return _currentActiveContent.Get(); }

    // The crop of the current slot, loaded once per contract; none without a running or ready slot.
    engine::Promise<CropController> RefreshContractContent();
    void UpdateState() override;
    void PlayStart() override;
    void PlayCollect() override;
    void DestroyContractContent() override;

private:
    void LoadCrop(engine::Promise<CropController> loading);
    void OnCropArrived(engine::Promise<CropController> loading, engine::GameObject* crop, const std::string& path);

    CropController _currentActiveContent;
    std::shared_ptr<const ::Contract> _currentContract;
    std::optional<engine::Promise<CropController>> _contractContentPromise;
};
