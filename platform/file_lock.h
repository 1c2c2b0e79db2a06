// One writer at a time for a file that several processes read, merge and write
// (two windows of one program closing together): an exclusive flock on a lock
// file beside it, ".<name>.lock", which stays in place (removing it would let
// two writers lock different files).
#pragma once

#include <string>

namespace platform {

class file_lock {
  public:
    // Waits for the lock of the file at path. Without a lock file (a folder that
    // cannot be written) nothing is locked, and the write goes on as it can.
    explicit file_lock(const std::string& path);
    ~file_lock();
    file_lock(const file_lock&) = delete;
    file_lock& operator=(const file_lock&) = delete;

    bool locked() const { return locked_; }
    // ".<name>.lock" in the folder of path.
    static std::string lock_path(const std::string& path);

  private:
    int fd_ = -1;
    bool locked_ = false;
};

}  // namespace platform
