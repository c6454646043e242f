#pragma once
// The HUD's map loading screen: it covers the map while the game switches maps
// or reloads, shows the progress, and remembers for which map it was shown.
// This form has no animations: showing and hiding finish at once.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"

#include <string>

class MapLoaderView : public engine::Component {
public:
    // Its object is active.
    bool IsActive() const;
    // Activates the screen for the map (1 home, 999 zoo, 0 a reload) and resets
    // its progress; resolved at once when it was already up.
    virtual engine::Promise<void> Show(int mapId);
    // Shows the localised "downloading_res_2" with the value without decimals.
    virtual void SetProgress(float value);
    virtual engine::Promise<void> Hide();

    int LastMapId() const { return _lastMapId; }
    float Progress() const { return _progress; }
    const std::string& ProgressText() const { return _progressText; }

private:
    int _lastMapId = 0;
    float _progress = 0.0f;
    std::string _progressText;
};
