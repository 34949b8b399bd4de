#include "platform/Files.h"

#include "platform/win32/FileStream.h"
#include "platform/win32/Instance.h"

namespace platform {
namespace {

com::Ptr<IStream> OpenStream(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
    const HANDLE file =
        CreateFileA(path.c_str(), access, sharing, nullptr, disposition, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    com::Ptr<IStream> stream;
    // A path out of a project file could name a port or a pipe, and reading those may never return.
    if (GetFileType(file) != FILE_TYPE_DISK || FAILED(CreateStreamOnFileHandle(stream.Out(), file))) CloseHandle(file);
    return stream;
}

bool WriteAll(IStream& stream, std::span<const std::uint8_t> bytes) {
    return (bytes.empty() || stream.Write(bytes.data(), bytes.size(), nullptr) == S_OK) &&
           stream.Commit(STGC_DEFAULT) == S_OK;
}

}  // namespace

bool FileExists(const std::string& path) {
    return bool(OpenFileStream(path));
}

com::Ptr<IStream> OpenFileStream(const std::string& path) {
    return OpenStream(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

SaveResult SaveFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) {
        return SaveResult::CannotCreate;
    }

    const std::string folder = path.substr(0, path.find_last_of("\\/") + 1);
    const std::string temporary = folder + '~' + std::to_string(GetCurrentThreadId()) + ".tmp";
    com::Ptr<IStream> stream = OpenStream(temporary, GENERIC_WRITE, 0, CREATE_ALWAYS);
    if (!stream) return SaveResult::CannotCreate;
    const bool written = WriteAll(*stream, bytes);
    stream.Reset();

    if (written && MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return SaveResult::Saved;
    }
    DeleteFileA(temporary.c_str());
    return written ? SaveResult::CannotCreate : SaveResult::CannotWrite;
}

std::string ModulePath() {
    for (std::string path(MAX_PATH, '\0');; path.resize(path.size() * 2)) {
        const DWORD length = GetModuleFileNameA(Instance(), path.data(), path.size());
        if (length < path.size()) return path.substr(0, length);
    }
}

}  // namespace platform
