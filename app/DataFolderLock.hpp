#pragma once
// One program per data folder: two would write over each other's stores.
#include <string>
#include <sys/types.h>

/// An exclusive lock on a data folder (`flock` on its lock file), held while
/// the object lives; the lock file records the holder's process id.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "zelto.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Takes the lock without waiting. False when another process holds it
    /// (`holder` is then its process id, 0 when unknown) or the lock file
    /// cannot be opened (`error` says why).
    bool Acquire(const std::string& folder, pid_t& holder, std::string& error);
    bool IsHeld() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
