/*
 * Rethrows the exception being handled to tell its type, and shows it in a message box.
 */
#include "Durnival/data/stored/FailureReport.h"

#include "shared/Diagnostics.h"

std::string TextOf(const std::exception& error) {
    return *error.what() ? error.what() : "Unknown exception";
}

void ReportFailure(const std::string& caption, HWND owner) {
    try {
        // Without an exception being handled, this would end the program.
        throw;
    } catch (const std::exception& error) {
        platform::ShowMessage(TextOf(error), caption, platform::Icon::Warning, owner);
    } catch (...) {
        ShowInfoBox(kUnknownError);
    }
}
