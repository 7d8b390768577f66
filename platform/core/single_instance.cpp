#include "platform/core/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/core/filesystem.h"
#include "platform/core/system_info.h"

namespace platform {

SingleInstanceLock::SingleInstanceLock(std::string name) : m_name(std::move(name)) {
    // The name becomes one file name: no folder separators.
    std::replace(m_name.begin(), m_name.end(), '/', '_');
}

SingleInstanceLock::~SingleInstanceLock() { Release(); }

bool SingleInstanceLock::Acquire() {
    if (m_fd >= 0) return true;
    std::string path = JoinPath(UserRuntimeFolder(), m_name + ".lock");
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void SingleInstanceLock::Release() {
    // The file stays: removing it could let a third start lock a new file beside a holder.
    if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
}

}  // namespace platform
