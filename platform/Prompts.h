// Message boxes and file dialogs. Each waits for the user and dispatches window messages meanwhile, so hold no lock
// across one, and no pointer that another command could invalidate. [any thread]
#pragma once

#include <System.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class Icon { None, Information, Question, Warning, Error };

void ShowMessage(const std::string& text, const std::string& caption, Icon icon = Icon::None, HWND owner = nullptr);
bool AskYesNo(const std::string& text, const std::string& caption, Icon icon, HWND owner = nullptr);
/// Nothing for Cancel.
std::optional<bool> AskYesNoCancel(const std::string& text, const std::string& caption, Icon icon, HWND owner);

struct FileDialog {
    std::string defaultExtension;  ///< ".sty", or empty
    std::string filter;            ///< "Style Files (*.sty)|*.sty||"
    std::string initialName;
    HWND owner = nullptr;
};

std::optional<std::string> AskFileToOpen(const FileDialog& dialog);
std::optional<std::string> AskFileToSave(const FileDialog& dialog);

/// Empty when cancelled. A selection too long to take is reported to the user, and counts as cancelled.
std::vector<std::string> AskFilesToOpen(const FileDialog& dialog);

std::optional<std::string> AskFolder(const std::string& title, const std::string& startFolder, HWND owner);

}  // namespace platform
