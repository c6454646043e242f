#pragma once
// Tells the game whether a cut scene runs on the map: each stretch of scripted
// play registers a key, and the map is in a cut scene while any key is held.
// An end and a new start within one frame count as one scene. Scripted scenes
// can queue behind one another; two more locks (the balloon's flight after a
// bomb, and a ban on changing building skins) stand apart from the scenes.

#include "Map/Components/MapAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <optional>
#include <string>
#include <vector>

class MapDeferredsComponent : public MapAbstractComponent {
public:
    engine::Event<> OnStartCutScene;
    engine::Event<> OnEndCutScene;

    bool IsCutScene() const { return !_cutSceneKeys.empty(); }
    bool HasCutSceneKey(const std::string& key) const;
    void startCutSceneByKey(const std::string& key);
    void endCutSceneByKey(const std::string& key);
    // Pending while the cut scene lasts; resolved when there is none.
    engine::Promise<void> WaitCutSceneEndPromise() const;
    // Resolves when the caller's scene may run, which then holds `cutSceneKey`
    // until `endCutScenePromise` settles. A scene already running under that key
    // yields a rejection unless `needCutsceneIfAlreadyRun`.
    engine::Promise<void> WaitCutSceneEndAndRun(
        const std::string& cutSceneKey, const engine::Promise<void>& endCutScenePromise, bool needCutsceneIfAlreadyRun);

    void LockByBalloon();
    void UnlockByBalloon();
    engine::Promise<void> WaitBalloonOutPromise() const;
    bool IsBalloon() const { return WaitBalloonOutPromise().IsPending(); }

    void LockBuildSkin();
    void UnlockBuildSkin();
    engine::Promise<void> WaitUnlockBuildSkinPromise() const;

    // Waiters see a rejection, so their continuations do not run on a dead map.
    void Destroy() override;

private:
    void UpdateCutScene();
    void EndCutSceneIfStillOver();
    void EndCutSceneWhenSettled(const std::string& key, const engine::Promise<void>& endCutScenePromise);

    std::vector<std::string> _cutSceneKeys;
    std::optional<engine::Promise<void>> _cutSceneDeferred;
    std::optional<engine::Promise<void>> _balloonArrivedDeferred;
    std::optional<engine::Promise<void>> _lockBuildDeferred;
    bool _cutSceneRealStarted = false;
    // Frame waits and scene ends may come after the component has gone.
    AliveGuard _alive;
};
