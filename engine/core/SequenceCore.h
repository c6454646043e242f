#pragma once
// A timeline of tweens and callbacks placed at times from its start. Its
// duration is the end of the last part. Parts are placed before the sequence
// first moves; afterwards placing is refused with a logged warning. Killing a
// sequence kills the tweens in it.

#include "engine/core/TweenCore.h"
#include "engine/core/ValueTweenCore.h"

#include <memory>
#include <vector>

namespace engine {

class SequenceCore : public TweenCore {
public:
    double Duration() const override { return _duration; }

    // A tween is placed after its own delay and lasts all its loops (an endless
    // one loops once). One that is killed or already in a sequence is refused.
    void Append(const std::shared_ptr<ValueTweenCore>& tween);
    // At the time of the last tween placed or interval appended.
    void Join(const std::shared_ptr<ValueTweenCore>& tween);
    void Insert(double at, const std::shared_ptr<ValueTweenCore>& tween);
    void AppendInterval(double seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(double at, Callback callback);

protected:
    void RenderLoop(int loop, double from, double to, bool fresh, bool withCallbacks) override;
    void BeginLoop(int loop) override;
    void KillParts(bool withCallbacks) override;

private:
    struct Part {
        double Start;
        double End;
        std::shared_ptr<ValueTweenCore> Tween;
        Callback Action;
    };
    struct Span {
        double From;
        double To;
        bool Fresh;
        bool WithCallbacks;
        bool Backward;
    };

    bool CanChange(const char* operation) const;
    void Place(double at, const std::shared_ptr<ValueTweenCore>& tween);
    void Extend(double end) { _duration = end > _duration ? end : _duration; }
    // False once the sequence has been killed by what the part ran.
    bool RenderPart(const Part& part, const Span& span);
    void RenderTween(ValueTweenCore& tween, const Part& part, const Span& span) const;

    std::vector<Part> _parts;
    double _duration = 0.0;
    double _lastStart = 0.0;
};

} // namespace engine
