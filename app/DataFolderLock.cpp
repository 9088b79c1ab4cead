/*
 * Guards a data folder with a non-blocking `flock` on a file inside it. The system drops the lock
 * once the descriptor is closed, even after a crash, so a lock file left behind blocks nobody. The
 * process id in the file serves only for messages.
 */
#include "app/DataFolderLock.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// "4321\n" gives 4321, as trailing newlines and spaces are cut first; empty or other text gives 0.
pid_t ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    pid_t pid = 0;
    const char* end = text + n;
    while (end > text && (end[-1] == '\n' || end[-1] == ' ')) --end;
    auto [ptr, ec] = std::from_chars(text, end, pid);
    return ec == std::errc() && ptr == end ? pid : 0;
}

} // namespace

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool DataFolderLock::Acquire(const std::string& folder, pid_t& holder, std::string& error) {
    holder = 0;
    const std::string path = folder + "/" + kFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        if (why == EWOULDBLOCK) holder = ReadHolder(fd);
        else error = "cannot lock " + path + ": " + std::strerror(why);
        ::close(fd);
        return false;
    }
    // The holder's id, for the message a second start gives.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Without it the lock still holds; a second start then names no process.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    // An earlier lock is let go only once the new one is held.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return true;
}
