/*
 * Holds an exclusive flock from construction to destruction, so the object must live through the
 * whole read, merge and write. A second lock on the same path waits even within one process, since
 * each opens the file anew.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace platform {

file_lock::file_lock(const std::string& path) {
    fd_ = ::open(lock_path(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    int result;
    do {
        // A signal handler can interrupt the wait, which is then taken up again.
        result = ::flock(fd_, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    locked_ = result == 0;
}

file_lock::~file_lock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

// "/a/notes.txt" gives "/a/.notes.txt.lock"; a bare name stays relative to the current folder.
std::string file_lock::lock_path(const std::string& path) {
    const std::filesystem::path p(path);
    std::string name = ".";
    name += p.filename().string();
    name += ".lock";
    return (p.parent_path() / name).string();
}

}  // namespace platform
