// Answers the real message boxes and dialogs that the DLLs open. A test says beforehand which it expects, in order.
// Any other is closed at once and counts as a problem, so that no test hangs.
#pragma once

#include <System.h>

#include <functional>
#include <string>
#include <vector>

namespace host {

/// From now on, whenever this thread dispatches messages.
void StartScript();

/// A message box whose text contains `text`, answered with a button such as IDYES.
void ExpectBox(const std::string& caption, const std::string& text, int button = IDOK);

/// An open or save dialog, in which these files of one folder are chosen. None cancels.
void ExpectFileDialog(const std::vector<std::string>& paths);

/// Any modal dialog. `work` must close it, and may expect and open further ones.
void ExpectDialog(const std::string& caption, std::function<void(HWND dialog)> work);

/// The dialogs that came unexpected or otherwise than expected, and those that never came.
std::vector<std::string> TakeScriptProblems();

}  // namespace host
