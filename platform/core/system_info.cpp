/*
 * Answers questions about the host, the user and the program's folders from system calls and
 * environment variables, with a fallback where a source gives nothing. The folder functions build
 * on each other: the runtime folder falls back to the user's temporary folder, which lies below
 * the general one. Folders meant for this user alone must pass IsPrivateFolder before their path
 * is returned as the preferred choice.
 */
#include "platform/core/system_info.h"

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/filesystem.h"
#include "platform/core/process.h"

namespace platform {

namespace {

// The size check keeps the root folder: "/tmp//" becomes "/tmp", but "/" stays "/".
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// A folder that only this user controls: a real folder (not a link), owned by us.
bool IsPrivateFolder(const std::string& path) {
    struct stat st;
    // lstat looks at the name itself, so a link fails the folder test even when it points to a
    // folder of ours.
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// The folder we made with mkdtemp in place of one we had to refuse, once per preferred path,
// so repeated calls agree.
std::string FallbackFolder(const std::string& preferred) {
    static std::mutex mutex;
    static std::map<std::string, std::string> made;
    // Held through mkdtemp as well, so two threads asking for the same path cannot each make a
    // folder.
    std::lock_guard<std::mutex> lock(mutex);
    auto found = made.find(preferred);
    // A remembered folder may have been removed or replaced since, so it is checked again and a
    // new one is made if it fails.
    if (found != made.end() && IsPrivateFolder(found->second)) return found->second;
    std::string pattern = preferred + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) return TempFolder();
    made[preferred] = buffer.data();
    return buffer.data();
}

}  // namespace

std::string ComputerName() {
    char name[HOST_NAME_MAX + 1] = {};
    // gethostname need not terminate a truncated name; the last byte, kept out of its reach, stays
    // zero.
    if (::gethostname(name, sizeof name - 1) != 0) return "";
    return name;
}

std::string UserName() {
    struct passwd entry;
    struct passwd* found = nullptr;
    // The strings in entry point into this buffer, so it must live until the name has been copied
    // into the result.
    std::vector<char> buffer(16 * 1024);
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name) {
        return found->pw_name;
    }
    std::string fromEnv = EnvValue("USER");
    return fromEnv.empty() ? std::to_string(UserId()) : fromEnv;
}

std::string SystemVersionLine() {
    struct utsname names;
    if (::uname(&names) != 0) return "Linux";
    return std::string(names.sysname) + " " + names.release + " (" + names.version + ") " +
           names.machine;
}

std::string ProgramFolder() {
    std::string home = EnvValue("DRAVIMOX_HOME");
    if (!home.empty()) return WithoutTrailingSlashes(home);
    return ExecutableFolder();
}

std::string TempFolder() {
    std::string tmp = EnvValue("TMPDIR");
    return tmp.empty() ? "/tmp" : WithoutTrailingSlashes(tmp);
}

std::string UserTempFolder() {
    std::string preferred = JoinPath(TempFolder(), "dravimox-" + std::to_string(UserId()));
    // EEXIST is the normal case after the first run, so it goes on to the ownership check instead
    // of failing.
    if (::mkdir(preferred.c_str(), 0700) != 0 && errno != EEXIST) return FallbackFolder(preferred);
    // The name may already be taken by someone else's folder or a planted link: refuse it.
    if (!IsPrivateFolder(preferred)) return FallbackFolder(preferred);
    struct stat st;
    // Any group or other permission bit triggers the tightening: 0755 & 0077 is 0055, so the mode
    // is set to 0700.
    if (::lstat(preferred.c_str(), &st) == 0 && (st.st_mode & 0077) != 0) {
        ::chmod(preferred.c_str(), 0700);
    }
    return preferred;
}

std::string UserRuntimeFolder() {
    std::string runtime = WithoutTrailingSlashes(EnvValue("XDG_RUNTIME_DIR"));
    // An unset variable arrives here as an empty string, so emptiness is tested before the first
    // character is read.
    if (!runtime.empty() && runtime[0] == '/' && IsPrivateFolder(runtime)) return runtime;
    return UserTempFolder();
}

unsigned UserId() { return static_cast<unsigned>(::geteuid()); }

std::string EnvValue(const char* name) {
    const char* value = ::getenv(name);
    // A std::string cannot be built from a null pointer, so an unset variable becomes "".
    return value ? value : "";
}

}  // namespace platform
