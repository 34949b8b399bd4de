/*
 * Plays the operating system for the tests, with files, registry, dialogs and windows all held in
 * one `System` object. Functions that touch that object go through `Locked`. Boxes and messages
 * collect until a test takes them. A prompt first records itself, then runs the test's
 * `whilePrompting`, and only then takes the next queued answer.
 */
#include "tests/standins/StandIns.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Messages.h"

namespace {

// Recursive because locked functions call one another: `OpenFileStream` calls `FileExists`, and
// `Write` calls `CreateKey`. A plain mutex would deadlock there.
std::recursive_mutex systemMutex;

/// The system, locked for as long as this lives.
class Locked {
public:
    // In `Locked{}->member` the temporary lives to the end of the full expression, so the lock
    // covers that one statement, including the copy or move of a result. A reference kept beyond
    // it would be unprotected.
    standin::System* operator->() const { return &standin::TheSystem(); }

private:
    std::lock_guard<std::recursive_mutex> lock_{systemMutex};
};

template <class T>
T TakeFirst(std::deque<T>& queue) {
    // An empty queue gives the default value: false for a yes-or-no question, no files for a
    // dialog.
    if (queue.empty()) return {};
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

void WaitForUser() {
    // This copies the function and releases the lock before the call. Other threads can therefore
    // use the platform while the box is "open", and the function may even replace itself.
    const std::function<void()> meanwhile = Locked {
        } -> whilePrompting;
    if (meanwhile) meanwhile();
}

bool Write(const registry::Key& key, const std::string& name, registry::Value value) {
    // Held over both steps, so that no other thread can delete the key between its creation and
    // the write.
    const Locked system;
    if (!registry::CreateKey(key)) return false;
    system->registry[standin::KeyName(key)][name] = std::move(value);
    return true;
}

}  // namespace

namespace standin {

System& TheSystem() {
    static System system;
    return system;
}

void Reset() {
    const Locked lock;
    TheSystem() = {};
    // The tick count lives outside `System`, so the assignment above does not reset it.
    tickCount = 100'000;
}

std::string KeyName(const registry::Key& key) {
    // Indexed by the number of the root, so the order must follow its enumerators.
    constexpr const char* kRoots[] = {"HKCR\\", "HKCU\\", "HKLM\\"};
    return kRoots[int(key.root)] + key.path;
}

std::vector<Box> TakeBoxes() {
    return std::exchange(Locked {} -> boxes, {});
}

std::vector<WindowMessage> TakeMessages() {
    return std::exchange(Locked {} -> messages, {});
}

}  // namespace standin

void* CoTaskMemAlloc(std::size_t size) {
    return std::malloc(size);
}

void CoTaskMemFree(void* block) {
    std::free(block);
}

namespace registry {

bool CreateKey(const Key& key) {
    const Locked system;
    // The lookup is made for its side effect: it adds an empty key if there is none and leaves the
    // values of an existing one alone.
    if (!system->registryDenied) system->registry[standin::KeyName(key)];
    return !system->registryDenied;
}

bool DeleteTree(const Key& key) {
    const Locked system;
    const auto inTree = [&](const auto& entry) {
        // The backslash on both sides lets "HKCU\A" match itself and "HKCU\A\B", but not
        // "HKCU\AB".
        return (entry.first + '\\').starts_with(standin::KeyName(key) + '\\');
    };
    // Nothing can be deleted when access is denied, so this succeeds only if there was nothing to
    // delete.
    if (system->registryDenied) return std::ranges::none_of(system->registry, inTree);
    std::erase_if(system->registry, inTree);
    return true;
}

Value Read(const Key& key, const std::string& name) {
    const Locked system;
    // `find` instead of `[]`, so that reading never creates a key.
    const auto values = system->registry.find(standin::KeyName(key));
    return values != system->registry.end() && values->second.contains(name) ? values->second.at(name) : Value{};
}

bool WriteText(const Key& key, const std::string& name, const std::string& text) {
    return Write(key, name, {Value::Type::Text, text});
}

bool WriteNumber(const Key& key, const std::string& name, std::uint32_t number) {
    return Write(key, name, {Value::Type::Number, "", number});
}

}  // namespace registry

namespace platform {

bool FileExists(const std::string& path) {
    return Locked { } -> files.contains(path); }

com::Ptr<IStream> OpenFileStream(const std::string& path) {
    const Locked system;
    if (!FileExists(path)) return nullptr;
    return com::Make<MemoryStream>(system->files.at(path));
}

SaveResult SaveFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    const Locked system;
    // A read-only path is reported as such even when the disk is full. Either refusal leaves the
    // old contents in place.
    if (system->readOnlyFiles.contains(path)) return SaveResult::CannotCreate;
    if (system->diskFull) return SaveResult::CannotWrite;
    system->files[path].assign(bytes.begin(), bytes.end());
    return SaveResult::Saved;
}

std::string ModulePath() {
    return Locked { } -> modulePath; }

void ShowMessage(const std::string& text, const std::string& caption, Icon icon, HWND) {
    Locked {
        } -> boxes.push_back({text, caption, icon});
    WaitForUser();
}

bool AskYesNo(const std::string& text, const std::string& caption, Icon icon, HWND owner) {
    ShowMessage(text, caption, icon, owner);
    // The answer is taken after `whilePrompting` has run, so that function can still queue it.
    return TakeFirst(Locked {} -> answers);
}

std::vector<std::string> AskFilesToOpen(const FileDialog& dialog) {
    Locked {
        } -> fileDialogs.push_back(dialog);
    WaitForUser();
    return TakeFirst(Locked {} -> chosenFiles);
}

std::optional<std::string> AskFileToOpen(const FileDialog& dialog) {
    // This uses up one whole queued selection, even if only its first file counts.
    const std::vector<std::string> chosen = AskFilesToOpen(dialog);
    return chosen.empty() ? std::nullopt : std::optional{chosen.front()};
}

std::optional<std::string> AskFileToSave(const FileDialog& dialog) {
    // Save dialogs draw from the same queue as open dialogs, so a test must queue its choices in
    // the order of the prompts.
    return AskFileToOpen(dialog);
}

void PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Locked { } -> messages.push_back({window, message, wParam, lParam, false}); }

LRESULT SendToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Locked {
        } -> messages.push_back({window, message, wParam, lParam, true});
    return 0;
}

std::uint32_t TickCount() {
    return standin::tickCount;
}

TimeOfDay LocalTime() {
    return {9, 5, 7, 42};
}

}  // namespace platform
