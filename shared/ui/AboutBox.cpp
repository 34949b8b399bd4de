/*
 * Shows the modal About box and acts on its two controls. While the dialog is set up, two template
 * controls are attached to label members so that they can have fonts of their own, and the texts
 * are filled in from the product name and the maker's constants. Clicks then arrive as commands,
 * which start the update check or open the home page, while the message handler sees to the
 * colours and to freeing the picture.
 */
#include "shared/ui/AboutBox.h"

#include "Maker.h"
#include "platform/Web.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Label.h"
#include "shared/Text.h"
#include "shared/ui/AboutIds.h"
#include "shared/ui/UpdateCheck.h"

namespace {

constexpr char kBodyText[] =
    "Trolvane Midi Plug-Ins\n\n"
    "Kalvex spreads the voices of a part over MIDI channels.\n"
    "Durnival plays accompaniment, phrases and arpeggios from styles and chords.\n\n"
    "Questions and suggestions: %s";

class CAboutDlg final : public ui::Dialog {
public:
    explicit CAboutDlg(const char* product) : Dialog(IDD_ABOUT), product_(product) {}

private:
    void OnInitDialog() override {
        title_.Attach(Item(IDC_ABOUT_TITLE).Handle());
        title_.SetFont({.face = "Arial", .points = 14, .bold = true});
        title_.SetText(Format("%s %s", product_, maker::kVersion));
        Item(IDC_ABOUT_TEXT).SetText(Format(kBodyText, maker::kMailAddress));

        home_.Attach(Item(IDC_ABOUT_HOME).Handle());
        home_.SetFont({.face = "Arial", .points = 8, .underline = true});
        home_.SetTextColor(RGB(40, 40, 255));
        home_.SetLink(IDC_HAND);
        home_.SetText(maker::kHomePage);
    }

    void OnCommand(int id, int code) override {
        if (id == IDC_ABOUT_UPDATE) OnCheckForUpdate(Handle());
        // The notification code is tested because a static control can report more than clicks,
        // such as STN_DBLCLK, under the same id.
        if (id == IDC_ABOUT_HOME && code == STN_CLICKED) platform::OpenWebPage(maker::kHomePage);
    }

    ui::Answer OnMessage(const ui::Message& message) override {
        if (message.id == WM_DESTROY) {
            // The picture control loads its bitmap from the template, and leaves it to us to free.
            DeleteObject(reinterpret_cast<HBITMAP>(Item(-1).Send(STM_SETIMAGE, IMAGE_BITMAP)));
        }
        if (message.id != WM_CTLCOLORSTATIC && message.id != WM_CTLCOLORBTN) return {};
        // The texts stand on the white half of the picture, whatever the system's colours.
        const auto dc = reinterpret_cast<HDC>(message.wParam);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        // The reply to a WM_CTLCOLOR message is the brush for the control's background; a stock
        // brush needs no freeing.
        return LRESULT(GetStockObject(WHITE_BRUSH));
    }

    // Borrowed: the caller's text has to outlive the modal call.
    const char* product_;
    ui::CLabel title_;
    ui::CLabel home_;
};

}  // namespace

void ShowAboutBox(HWND owner, const char* product) {
    CAboutDlg{product}.DoModal(owner);
}
