#include "platform/Prompts.h"

#include <cderr.h>
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>

#include "platform/win32/Handle.h"

namespace platform {
namespace {

constexpr std::size_t kPathBufferSize = 4096;
constexpr std::size_t kSelectionBufferSize = 512 * 1024;

/// A modal window must disable a top-level window; the pages are children of the host's.
HWND TopLevel(HWND window) {
    return window ? GetAncestor(window, GA_ROOT) : nullptr;
}

int Box(const std::string& text, const std::string& caption, Icon icon, HWND owner, UINT buttons) {
    constexpr UINT kIcons[] = {0, MB_ICONINFORMATION, MB_ICONQUESTION, MB_ICONWARNING, MB_ICONERROR};
    // Task-modal keeps the user from closing our page, or the project, underneath a box without owner.
    const UINT modality = owner ? MB_APPLMODAL : MB_TASKMODAL;
    return MessageBoxA(TopLevel(owner), text.c_str(), caption.c_str(), buttons | kIcons[int(icon)] | modality);
}

/// Names come from styles, which may use characters that make the dialog refuse to open.
std::string UsableName(std::string name) {
    std::ranges::replace_if(
        name, [](unsigned char c) { return c < ' ' || std::strchr("/*?\"<>|", c); }, '_');
    return name;
}

/// The dialog's buffer, or nothing when it was cancelled or failed.
std::optional<std::string> RunFileDialog(const FileDialog& dialog, decltype(GetOpenFileNameA)& run, DWORD flags) {
    std::string filter = dialog.filter;
    std::ranges::replace(filter, '|', '\0');
    std::string buffer = UsableName(dialog.initialName).substr(0, kPathBufferSize - 1);
    buffer.resize(flags & OFN_ALLOWMULTISELECT ? kSelectionBufferSize : kPathBufferSize);

    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = dialog.owner ? TopLevel(dialog.owner) : GetActiveWindow();
    request.lpstrFilter = filter.c_str();
    request.lpstrFile = buffer.data();
    request.nMaxFile = buffer.size();
    request.lpstrDefExt = dialog.defaultExtension.empty() ? nullptr : dialog.defaultExtension.c_str() + 1;
    request.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

    if (run(&request)) return buffer;
    if (CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        buffer[0] = '\0';
        if (run(&request)) return buffer;
    }
    if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) {
        ShowMessage("Too many files are selected.\n\nPlease select fewer files at a time.", "Error", Icon::Warning,
                    dialog.owner);
    }
    return std::nullopt;
}

std::optional<std::string> FirstName(const std::optional<std::string>& buffer) {
    return buffer ? std::optional<std::string>{buffer->c_str()} : std::nullopt;
}

int CALLBACK SelectStartFolder(HWND window, UINT message, LPARAM, LPARAM folder) {
    if (message == BFFM_INITIALIZED) SendMessageA(window, BFFM_SETSELECTIONA, TRUE, folder);
    return 0;
}

}  // namespace

void ShowMessage(const std::string& text, const std::string& caption, Icon icon, HWND owner) {
    Box(text, caption, icon, owner, MB_OK);
}

bool AskYesNo(const std::string& text, const std::string& caption, Icon icon, HWND owner) {
    return Box(text, caption, icon, owner, MB_YESNO) == IDYES;
}

std::optional<bool> AskYesNoCancel(const std::string& text, const std::string& caption, Icon icon, HWND owner) {
    const int button = Box(text, caption, icon, owner, MB_YESNOCANCEL);
    if (button != IDYES && button != IDNO) return std::nullopt;
    return button == IDYES;
}

std::optional<std::string> AskFileToOpen(const FileDialog& dialog) {
    return FirstName(RunFileDialog(dialog, GetOpenFileNameA, 0));
}

std::optional<std::string> AskFileToSave(const FileDialog& dialog) {
    return FirstName(RunFileDialog(dialog, GetSaveFileNameA, OFN_OVERWRITEPROMPT));
}

std::vector<std::string> AskFilesToOpen(const FileDialog& dialog) {
    const auto buffer = RunFileDialog(dialog, GetOpenFileNameA, OFN_ALLOWMULTISELECT);
    if (!buffer) return {};

    // One file comes as its path, several as their folder followed by their names.
    const std::string first = buffer->c_str();
    const std::string folder = first.ends_with('\\') ? first : first + '\\';
    std::vector<std::string> paths;
    for (const char* name = buffer->c_str() + first.size() + 1; *name; name += std::strlen(name) + 1) {
        paths.push_back(folder + name);
    }
    if (paths.empty()) paths.push_back(first);
    return paths;
}

std::optional<std::string> AskFolder(const std::string& title, const std::string& startFolder, HWND owner) {
    BROWSEINFOA request{};
    request.hwndOwner = TopLevel(owner);
    request.lpszTitle = title.c_str();
    request.ulFlags = BIF_RETURNONLYFSDIRS;
    request.lpfn = startFolder.empty() ? nullptr : SelectStartFolder;
    request.lParam = reinterpret_cast<LPARAM>(startFolder.c_str());

    const Handle<void*, CoTaskMemFree> chosen{SHBrowseForFolderA(&request)};
    char path[MAX_PATH];
    if (!chosen || !SHGetPathFromIDListA(static_cast<LPCITEMIDLIST>(chosen.get()), path)) return std::nullopt;
    return path;
}

}  // namespace platform
