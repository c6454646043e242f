/*
 * The fake clip builds its log parameters afresh on each LogParams call from its kind, its name
 * and its extra map, so a test can change the extras between an opening and a closing and see both
 * states. The host keeps one event for openings and one for closings: code under test subscribes
 * through the interface, and Open or Close then invokes those handlers with the pointer given,
 * null included. The clip's life token ends separately from the C++ object, so a clip can count as
 * destroyed while it is still in scope.
 */
#pragma once
// A window or panel as the behaviour log sees it, and a host raising their
// opened and closed events by hand.

#include "Network/Logs/IServerLogsClip.h"
#include "Network/Logs/IServerLogsClipEvents.h"
#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

class FakeClip : public IServerLogsClip {
public:
    enum class Kind { Window, Panel };

    // A clip without `extra` has no log parameters.
    FakeClip(Kind kind, std::string name, std::optional<ServerLogsParams::Map> extra = ServerLogsParams::Map{})
        : _kind(kind), _name(std::move(name)), _extra(std::move(extra))
    {
    }

    std::string ClassName() const override { return _name; }
    std::optional<ServerLogsParams> LogParams() const override
    {
        // No map and an empty map differ: with an empty one the clip still reports its window or
        // panel entry.
        if (!_extra) {
            return std::nullopt;
        }
        ServerLogsParams params =
            _kind == Kind::Window ? ServerLogsParams::OfWindow(this) : ServerLogsParams::OfPanel(this);
        params.AddCustomParams(_extra);
        return params;
    }
    std::weak_ptr<const void> LifeToken() const override { return _life; }

    void SetExtra(ServerLogsParams::Map extra) { _extra = std::move(extra); }
    // What a destroyed scene object's token does.
    void Destroy() { _life.reset(); }

private:
    Kind _kind;
    std::string _name;
    std::optional<ServerLogsParams::Map> _extra;
    // The clip hands out only weak pointers to this, so one reset expires them together.
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

class FakeClipHost : public IServerLogsClipEvents {
public:
    engine::Disposable SubscribeOpened(Handler handler) override { return _opened.Subscribe(std::move(handler)); }
    engine::Disposable SubscribeClosed(Handler handler) override { return _closed.Subscribe(std::move(handler)); }

    void Open(const IServerLogsClip* clip) { _opened.Invoke(clip); }
    void Close(const IServerLogsClip* clip) { _closed.Invoke(clip); }
    // Sums both events, so zero means that neither openings nor closings have a subscriber.
    std::size_t Listeners() const { return _opened.Count() + _closed.Count(); }

private:
    engine::Event<const IServerLogsClip*> _opened;
    engine::Event<const IServerLogsClip*> _closed;
};
