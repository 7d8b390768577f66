// The single-instance lock: a lock file in the user's runtime folder held with flock for
// the life of the process.
#pragma once

#include <string>

namespace platform {

class SingleInstanceLock {
  public:
    explicit SingleInstanceLock(std::string name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this process now holds the lock (false: another instance runs).
    bool Acquire();
    bool IsHeld() const { return m_fd >= 0; }
    void Release();

  private:
    std::string m_name;
    int m_fd = -1;
};

}  // namespace platform
