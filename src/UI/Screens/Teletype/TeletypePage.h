#pragma once
// One page of the teletype's feed: a fixed row of cells ("views" children),
// each showing the entry of the shared list at the page's start plus its index.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class TeletypeItemView;

class TeletypePage : public ScrollItemViewContent {
public:
    static constexpr const char* PATH = "Windows/TeletypePage";

    // `data` is the window's page init data.
    void SetData(const std::shared_ptr<void>& data) override;
    int PageSize() const { return static_cast<int>(views.size()); }

    std::vector<engine::Handle<TeletypeItemView>> views;

protected:
    void Awake() override;

private:
    void Bind();

    bool _bound = false;
};
