/*
 * Lets a test started as root hand files to an ordinary user and run a piece of code as that user.
 * The piece runs in a forked child, so only its bool comes back, as the exit status.
 */
#include "ordinary_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace test_support {

void GiveToOrdinaryUser(const std::string& path) {
    if (::geteuid() != 0) return;
    namespace fs = std::filesystem;
    (void)!::lchown(path.c_str(), kOrdinaryUser, kOrdinaryUser);
    if (!fs::is_directory(fs::symlink_status(path))) return;
    for (const auto& entry : fs::recursive_directory_iterator(path))
        (void)!::lchown(entry.path().c_str(), kOrdinaryUser, kOrdinaryUser);
}

bool AsOrdinaryUser(const std::function<bool()>& piece) {
    if (::geteuid() != 0) return piece();
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The user id goes last, because setgroups and setresgid need the rights that setresuid
        // gives up.
        const bool dropped = ::setgroups(0, nullptr) == 0 &&
                             ::setresgid(kOrdinaryUser, kOrdinaryUser, kOrdinaryUser) == 0 &&
                             ::setresuid(kOrdinaryUser, kOrdinaryUser, kOrdinaryUser) == 0;
        ::_exit(dropped && piece() ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace test_support
