#pragma once

#include <string>

namespace host {

/// An empty folder for a test's files, which goes with all that is in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// Without a name: the folder's own path, with a backslash at its end.
    std::string Path(const std::string& name = {}) const { return path_ + '\\' + name; }

private:
    std::string path_;
};

}  // namespace host
