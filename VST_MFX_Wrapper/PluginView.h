// The view that the host places in its window. [user-interface thread]
#pragma once

#include "VST_MFX_Wrapper/ModuleInterfaces.h"
#include "platform/ui/Controls.h"

/// The skin keeps this band above the view for the host's list of presets.
inline constexpr int kPresetBarHeight = 30;

/// A view that shows nothing.
class CPluginView : public com::Object<IPlugView> {
public:
    bool IsAttached() const { return parent_ != nullptr; }

    ModuleResult STDMETHODCALLTYPE attachToParent(HWND parent) noexcept override;
    ModuleResult STDMETHODCALLTYPE detachFromParent() noexcept override;
    ModuleResult STDMETHODCALLTYPE slot5() noexcept override { return kRefused; }
    ModuleResult STDMETHODCALLTYPE slot6(std::int32_t) noexcept override { return kRefused; }
    ModuleResult STDMETHODCALLTYPE slot7(std::int32_t, std::int32_t, std::int32_t) noexcept override {
        return kRefused;
    }
    ModuleResult STDMETHODCALLTYPE setRect(const RECT* rect) noexcept override;

private:
    RECT rect_{};
    HWND parent_ = nullptr;
};

/// Moves the window around the filter's page into the host's, and out again.
class CMFCEditor final : public CPluginView {
public:
    CMFCEditor(const ui::Control& winHost, const RECT& pageRect);

    /// The host may hold the view for longer than the window lives.
    void ForgetWindow() { winHost_ = nullptr; }

    ModuleResult STDMETHODCALLTYPE attachToParent(HWND parent) noexcept override;
    ModuleResult STDMETHODCALLTYPE detachFromParent() noexcept override;

private:
    HWND Window() const { return winHost_ ? winHost_->Handle() : nullptr; }

    const ui::Control* winHost_;
    RECT parentBounds_;
};
