#pragma once
// The native share sheet: a subject, a text and optionally a picture, and the
// result the sheet gave. This base is for platforms without sharing.

#include "engine/core/Disposable.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
struct Texture;
}

class AbstractShare {
public:
    enum class ShareResult { Unknown, Shared, NotShared };
    using ShareCallback = std::function<void(ShareResult)>;

    virtual ~AbstractShare();

    void Init() { AddListeners(); }
    void Free() { RemoveListeners(); }
    // Keeps _isFocus with the reloader's focus events.
    void AddListeners();
    void RemoveListeners();

    // `callBack` and `texture` may be null; the picture is attached as `createdFileName`.
    virtual void ShareText(const std::string& title, const std::string& text, ShareCallback callBack,
        const engine::Texture* texture, const std::string& createdFileName);

    static std::string_view ResultName(ShareResult result);
    // A sheet is open and has not answered yet.
    bool IsProcessing() const { return _isProcessing; }

protected:
    bool _isFocus = false;
    bool _isProcessing = false;

private:
    engine::CompositeDisposable _focusHandlers;
};
