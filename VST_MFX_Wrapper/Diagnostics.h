// How the wrapper opens its debug log and reports a failure. [any thread]
#pragma once

/// Opens the log if the registry asks for one. Only the first call after a `CloseDebug` tries.
void OpenDebug();
void CloseDebug() noexcept;

/// Waits for the user.
void ShowPluginError(const char* text);
