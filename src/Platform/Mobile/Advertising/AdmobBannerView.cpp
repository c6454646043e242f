/*
 * Turns the life of one banner into commands for the advert SDK. The constructor connects and
 * creates it, LoadAd asks for the advert, and the answer returns through Report, which raises one
 * of the two events. Showing is a separate step left to the owner. After Destroy, which the
 * destructor also calls, LoadAd, SetPosition and Show do nothing.
 */
#include "Platform/Mobile/Advertising/AdmobBannerView.h"

#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"

#include "engine/core/Screen.h"

namespace {

constexpr float UNITS_PER_INCH = 160;

engine::json::Value SizeValue(AdSizeType size)
{
    for (const auto& entry : engine::json::EnumNames<AdSizeType>::Names) {
        if (entry.Member == size) {
            return engine::json::Value(std::string(entry.Name));
        }
    }
    // A value without an entry in Names goes out as its number.
    return engine::json::Value(static_cast<int>(size));
}

// Screen pixels a unit of 160 per inch covers; 1 without a known density.
float PixelsPerUnit()
{
    // At 320 dots per inch a unit covers 320 / 160 = 2 pixels, so an Mrec banner measures 600 by
    // 500 pixels.
    const float dpi = engine::Screen::Dpi();
    return dpi > 0 ? dpi / UNITS_PER_INCH : 1;
}

// The size in units of 160 per inch.
std::pair<float, float> UnitSize(AdSizeType size)
{
    switch (size) {
    case AdSizeType::Mrec: return {300, 250};
    case AdSizeType::Standard:
    case AdSizeType::SmartBanner:
    case AdSizeType::AnchoredAdaptive: return {320, 50};
    }
    return {320, 50};
}

} // namespace

AdmobBannerView::AdmobBannerView(std::string unitId, AdSizeType size, AbstractMobileAdvertising::AdPosition position)
    : _unitId(std::move(unitId))
    , _size(size)
{
    // Connected before "banner_create", so that an answer given during that call is already heard.
    _sdk = FakeAdvertSdk::Instance().Connect(AdmobAdvertising::SDK,
        [this](const std::string& event, const engine::json::Value& arguments) { Report(event, arguments); });
    FakeAdvertSdk::Instance().Invoke(AdmobAdvertising::SDK, "banner_create",
        engine::json::Value{{"unit", _unitId}, {"size", SizeValue(size)}, {"position", static_cast<int>(position)}});
}

AdmobBannerView::~AdmobBannerView() { Destroy(); }

void AdmobBannerView::LoadAd()
{
    if (!_destroyed) {
        FakeAdvertSdk::Instance().Invoke(AdmobAdvertising::SDK, "banner_load", engine::json::Value(_unitId));
    }
}

void AdmobBannerView::SetPosition(int x, int y)
{
    if (_destroyed) {
        return;
    }
    _position = std::pair{x, y};
    FakeAdvertSdk::Instance().Invoke(AdmobAdvertising::SDK, "banner_position", engine::json::Value{{"x", x}, {"y", y}});
}

void AdmobBannerView::Show()
{
    if (_destroyed) {
        return;
    }
    _shown = true;
    FakeAdvertSdk::Instance().Invoke(AdmobAdvertising::SDK, "banner_show", engine::json::Value(_unitId));
}

void AdmobBannerView::Destroy()
{
    if (_destroyed) {
        return;
    }
    // The flag makes a second call, such as the destructor's after an explicit Destroy, return
    // early. The connection is dropped before "banner_destroy", so nothing that command sets off
    // reaches Report.
    _destroyed = true;
    _shown = false;
    _sdk.Dispose();
    FakeAdvertSdk::Instance().Invoke(AdmobAdvertising::SDK, "banner_destroy", engine::json::Value(_unitId));
}

float AdmobBannerView::GetWidthInPixels() const { return UnitSize(_size).first * PixelsPerUnit(); }

float AdmobBannerView::GetHeightInPixels() const { return UnitSize(_size).second * PixelsPerUnit(); }

void AdmobBannerView::Report(const std::string& event, const engine::json::Value& arguments)
{
    // The connection is to the whole AdMob SDK, so events meant for others, such as those of
    // native adverts, can arrive too and are passed over.
    if (event == LOADED) {
        OnBannerAdLoaded.Invoke();
    } else if (event == FAILED) {
        OnBannerAdLoadFailed.Invoke(arguments.is_object() ? arguments.value("error", std::string()) : std::string());
    }
}
