#include "platform/ui/Gdi.h"

#include "platform/Com.h"

namespace ui {

Font MakeFont(const FontStyle& style) {
    const int height = MulDiv(style.points, GetDeviceCaps(ClientDc{nullptr}, LOGPIXELSY), 72);
    return Font{CreateFontA(-height, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, style.italic, style.underline, FALSE,
                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                            style.face)};
}

SIZE MeasureText(HFONT font, std::string_view text) {
    const ClientDc dc{nullptr};
    const Selected selected{dc, font ? font : GetStockObject(SYSTEM_FONT)};
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), int(text.size()), &size);
    return size;
}

void PaintBuffered(HWND window, const std::function<void(HDC dc, const RECT& area)>& draw) {
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(window, &paint);
    const RECT& area = paint.rcPaint;
    const Bitmap pixels{CreateCompatibleBitmap(screen, area.right, area.bottom)};
    const MemoryDc memory{CreateCompatibleDC(screen)};
    const Selected selected{memory.get(), pixels.get()};
    com::Guarded([&] { draw(memory.get(), area); });
    BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top, memory.get(), area.left,
           area.top, SRCCOPY);
    EndPaint(window, &paint);
}

Bitmap CopyPixels(HDC source, const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    Bitmap pixels{CreateCompatibleBitmap(source, width, height)};
    const MemoryDc target{CreateCompatibleDC(source)};
    const Selected selected{target.get(), pixels.get()};
    BitBlt(target.get(), 0, 0, width, height, source, area.left, area.top, SRCCOPY);
    return pixels;
}

HBRUSH MakeBackgroundBrush(HWND parent, HWND child, Brush& brush) {
    RECT area{};
    GetWindowRect(child, &area);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&area), 2);
    brush.reset(CreatePatternBrush(CopyPixels(ClientDc{parent}, area).get()));
    return brush.get();
}

}  // namespace ui
