/*
 * Keeps a queue of expected dialogs and lets a timer look for real ones. Each tick takes at most
 * one new dialog of this process, marks it as seen and hands it to the step at the front of the
 * queue. A step may open another dialog while it works, so the timer can fire again inside it; the
 * depth counter and the count of steps added inside keep the queue in order then. Whatever goes
 * wrong becomes a line of text that waits for TakeScriptProblems.
 */
#include "tests/host/windows/Script.h"

#include <dlgs.h>

#include <deque>
#include <stdexcept>

#include "platform/Com.h"
#include "platform/ui/Controls.h"
#include "tests/host/windows/User.h"

namespace host {
namespace {

constexpr char kSeenProperty[] = "TestHost.Seen";
constexpr int kBoxTextId = 0xFFFF;

struct Step {
    std::string description;
    std::function<void(HWND)> work;
};

std::deque<Step> steps;
std::vector<std::string> problems;
int depth = 0;
int scriptedInside = 0;  // steps added by the step that is running: they come before all others

std::string BoxText(HWND dialog) {
    return ui::Control{GetDlgItem(dialog, kBoxTextId)}.Text();
}

// The command is posted, not sent, so the dialog handles it only after the timer callback that
// asked for it can return.
void PressButton(HWND dialog, int id) {
    // A box with nothing but OK may give that button the id of Cancel.
    if (!GetDlgItem(dialog, id) && id == IDOK) id = IDCANCEL;
    PostMessageA(dialog, WM_COMMAND, id, LPARAM(GetDlgItem(dialog, id)));
}

// No comes first because a box with Yes and No has no Cancel button.
void Dismiss(HWND dialog) {
    PressButton(dialog, GetDlgItem(dialog, IDNO) ? IDNO : GetDlgItem(dialog, IDCANCEL) ? IDCANCEL : IDOK);
}

void Add(Step step) {
    // With B waiting, a running step that adds X and then Y inserts them at 0 and 1, which gives
    // X, Y, B.
    steps.insert(depth > 0 ? steps.begin() + scriptedInside++ : steps.end(), std::move(step));
}

void Handle(HWND dialog) {
    // The texts are read before the step runs, since the dialog may be gone by the time a problem
    // is reported.
    const std::string found = "'" + ui::Control{dialog}.Text() + "' " + BoxText(dialog);
    if (steps.empty()) {
        problems.push_back("Unexpected dialog " + found);
        return Dismiss(dialog);
    }
    // The step leaves the queue before it runs, because its work may add steps or let a nested
    // dialog take the next one.
    const Step step = std::move(steps.front());
    steps.pop_front();
    scriptedInside = std::max(scriptedInside - 1, 0);
    ++depth;
    com::Guarded([&] { step.work(dialog); },
                 [&](const char* text) {
                     problems.push_back("Expected " + step.description + ", found " + found + ": " + text);
                     Dismiss(dialog);
                 });
    if (--depth == 0) scriptedInside = 0;
}

// Returning FALSE ends the enumeration, so the first match is kept and further new dialogs wait
// for later ticks.
BOOL CALLBACK FindNewDialog(HWND window, LPARAM found) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const bool isNew = process == GetCurrentProcessId() && GetClassLongA(window, GCW_ATOM) == ULONG_PTR(WC_DIALOG) &&
                       IsWindowVisible(window) && !GetPropA(window, kSeenProperty);
    if (isNew) *reinterpret_cast<HWND*>(found) = window;
    return !isNew;
}

void CALLBACK LookForDialog(HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = nullptr;
    EnumWindows(FindNewDialog, LPARAM(&dialog));
    if (!dialog) return;
    // The mark must be set before the work starts: a message loop inside it runs this timer again,
    // which would otherwise pick the same dialog.
    SetPropA(dialog, kSeenProperty, dialog);
    Handle(dialog);
}

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error{complaint};
}

/// What a user would type to choose the files: one path, or the folder and then the names in quotes.
std::vector<std::string> LinesToChoose(const std::vector<std::string>& paths) {
    if (paths.size() == 1) return paths;
    const std::size_t nameStart = paths.front().rfind('\\') + 1;
    std::string names;
    for (const std::string& path : paths) names += '"' + path.substr(nameStart) + "\" ";
    return {paths.front().substr(0, nameStart), names};
}

}  // namespace

void StartScript() {
    SetTimer(nullptr, 0, 50, LookForDialog);
}

void ExpectBox(const std::string& caption, const std::string& text, int button) {
    ExpectDialog(caption, [=](HWND box) {
        if (BoxText(box).find(text) == std::string::npos) throw std::runtime_error{"it should say: " + text};
        PressButton(box, button);
    });
}

void ExpectFileDialog(const std::vector<std::string>& paths) {
    Add({"a file dialog", [=](HWND dialog) {
             const ui::Control name{GetDlgItem(dialog, GetDlgItem(dialog, cmb13) ? cmb13 : edt1)};
             Require(name.Handle(), "it has no field for a file name");
             if (paths.empty()) return PressButton(dialog, IDCANCEL);
             for (const std::string& line : LinesToChoose(paths)) {
                 name.SetText(line);
                 // Sent, so that the dialog has dealt with the folder before the names replace it
                 // in the field.
                 SendMessageA(dialog, WM_COMMAND, IDOK, 0);
             }
         }});
}

void ExpectDialog(const std::string& caption, std::function<void(HWND)> work) {
    Add({"'" + caption + "'", [=](HWND dialog) {
             Require(ui::Control{dialog}.Text() == caption, "the caption differs");
             work(dialog);
         }});
}

std::vector<std::string> TakeScriptProblems() {
    // Both lists are emptied on the way out, so the next test starts with neither old steps nor
    // old problems.
    for (const Step& step : std::exchange(steps, {})) problems.push_back("Expected " + step.description + " in vain");
    return std::exchange(problems, {});
}

}  // namespace host
