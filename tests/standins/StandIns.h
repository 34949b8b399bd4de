// The system of the native build: everything that platform/ declares, kept in memory where a test can reach it.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include "platform/Prompts.h"
#include "platform/Registry.h"
#include "shared/MemoryStream.h"

namespace standin {

struct Box {
    std::string text;
    std::string caption;
    platform::Icon icon;
};

struct WindowMessage {
    HWND window;
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
    bool sent;
};

/// The platform functions lock it. A test touches it only while no other thread runs platform code.
struct System {
    std::map<std::string, Bytes> files;
    std::set<std::string> readOnlyFiles;
    bool diskFull = false;
    std::string modulePath = "C:\\Plugins\\Module.dll";

    /// By `KeyName`, then by the value's name.
    std::map<std::string, std::map<std::string, registry::Value>> registry;
    bool registryDenied = false;

    std::vector<Box> boxes;    ///< those shown; any that a test leaves here fail it
    std::deque<bool> answers;  ///< to the coming questions; "No" once they run out
    std::vector<platform::FileDialog> fileDialogs;
    std::deque<std::vector<std::string>> chosenFiles;  ///< for the coming file dialogs; none cancels
    std::function<void()> whilePrompting;              ///< what happens while a box or dialog is open

    std::vector<WindowMessage> messages;
};

System& TheSystem();
void Reset();

/// What `platform::TickCount` answers.
inline std::atomic<std::uint32_t> tickCount;

/// Workers run on real threads. This spares a test the wait: it returns when each of them has polled once more.
void PollWorkers();

/// "HKCU\Software\Trolvane"
std::string KeyName(const registry::Key& key);

/// Both hand over what has piled up, and forget it. [any thread]
std::vector<Box> TakeBoxes();
std::vector<WindowMessage> TakeMessages();

inline HWND Window(std::uintptr_t number) {
    return reinterpret_cast<HWND>(number);
}

}  // namespace standin
