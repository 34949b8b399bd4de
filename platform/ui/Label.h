// A static text with a font and colour of its own, which can act as a link. [user-interface thread]
#pragma once

#include "platform/ui/Gdi.h"
#include "platform/ui/Window.h"

namespace ui {

class CLabel : public Window {
public:
    void SetFont(const FontStyle& style);
    void SetTextColor(COLORREF color);

    /// Shows a system cursor such as IDC_HAND over the text, and tells the dialog of clicks with STN_CLICKED.
    void SetLink(const char* cursor);

private:
    Answer OnMessage(const Message& message) override;
    void Paint() const;

    Font font_;
    std::optional<COLORREF> color_;
    HCURSOR cursor_ = nullptr;
};

}  // namespace ui
