/*
 * Copies a window's rectangle from the screen and writes it as a PNG file through GDI+.
 */
#include <System.h>

#include <gdiplus.h>

#include <stdexcept>

#include "platform/Com.h"
#include "platform/ui/Gdi.h"
#include "tests/host/windows/User.h"

namespace host {

void SaveScreenshot(HWND window, const std::string& path) {
    constexpr GUID kPngEncoder = com::Guid("{557CF406-1A04-11D3-9A73-0000F81EF32E}");
    constexpr int kPaintingMs = 250;  // what a window paints reaches the screen a little later
    PumpFor(kPaintingMs);
    RECT area;
    GetWindowRect(window, &area);
    // The null window means the whole screen, whose coordinates GetWindowRect uses too.
    const ui::Bitmap pixels = ui::CopyPixels(ui::ClientDc{nullptr}, area);

    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    const std::wstring widePath{path.begin(), path.end()};
    // The temporary bitmap ends with this statement, as it must before GdiplusShutdown. The status
    // is checked after that, so a throw cannot skip the shutdown.
    const Gdiplus::Status status = Gdiplus::Bitmap{pixels.get(), nullptr}.Save(widePath.c_str(), &kPngEncoder, nullptr);
    Gdiplus::GdiplusShutdown(token);
    if (status != Gdiplus::Ok) throw std::runtime_error{"Cannot write " + path};
}

}  // namespace host
