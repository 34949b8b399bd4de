// Drawing objects that give themselves back. [user-interface thread]
#pragma once

#include <functional>
#include <string_view>

#include "platform/win32/Handle.h"

namespace ui {

using Font = platform::Handle<HFONT, DeleteObject>;
using Brush = platform::Handle<HBRUSH, DeleteObject>;
using Bitmap = platform::Handle<HBITMAP, DeleteObject>;
using MemoryDc = platform::Handle<HDC, DeleteDC>;

struct FontStyle {
    const char* face;
    int points;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

Font MakeFont(const FontStyle& style);

/// A window's device context, outside WM_PAINT.
class ClientDc {
public:
    explicit ClientDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~ClientDc() { ReleaseDC(window_, dc_); }
    ClientDc(const ClientDc&) = delete;
    ClientDc& operator=(const ClientDc&) = delete;

    operator HDC() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

/// Keeps an object selected into a device context.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selected() { SelectObject(dc_, previous_); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

/// In pixels. A null font is the system's.
SIZE MeasureText(HFONT font, std::string_view text);

/// Answers WM_PAINT without flicker: `draw` fills the area that it is given in memory, and the result is copied.
void PaintBuffered(HWND window, const std::function<void(HDC dc, const RECT& area)>& draw);

/// A copy of the pixels that `source` shows in `area`.
Bitmap CopyPixels(HDC source, const RECT& area);

/// Makes `brush` a pattern of the pixels that `parent` now shows at the place of `child`.
HBRUSH MakeBackgroundBrush(HWND parent, HWND child, Brush& brush);

}  // namespace ui
