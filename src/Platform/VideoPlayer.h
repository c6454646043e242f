#pragma once
// The platform's video player. This desktop build decodes no film: a clip is a
// name and a length, known from the clips registered beside the build (tests
// register their own), and playing moves the clip's time on with the game
// clock until it reaches the end.

#include "engine/core/Reactive.h"
#include "engine/core/Unit.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

struct VideoClip {
    std::string Name;
    float Length = 0;
};

class VideoPlayer : public engine::Component {
public:
    static void RegisterClip(const std::string& name, float length);
    static std::optional<VideoClip> FindClip(const std::string& name);
    static void ClearClips();
    // The player of the window's "videoPlayer" node (the window itself
    // without one), made when it has none.
    static VideoPlayer& OfWindow(engine::GameObject& window);

    // A file to play: its clip is the registered one of the file's name.
    void SetUrl(const std::string& url);
    const std::string& Url() const { return _url; }
    void SetClip(VideoClip clip);
    const std::optional<VideoClip>& Clip() const { return _clip; }
    void Prepare() { _prepared = true; }
    void Play();
    void Pause() { _playing = false; }
    void Stop();
    bool IsPrepared() const { return _prepared; }
    bool IsPlaying() const { return _playing; }
    double Time() const { return _time; }
    double Length() const { return _clip ? _clip->Length : 0.0; }

    // The film reached its end.
    engine::Subject<engine::Unit> LoopPointReached;

protected:
    void Update() override;

private:
    std::string _url;
    std::optional<VideoClip> _clip;
    bool _prepared = false;
    bool _playing = false;
    double _time = 0;
};
