/*
 * Keeps per-user settings in a sorted in-memory map that is filled from a text file at
 * construction and changed only in memory until Save writes all of it back. Escape and Unescape
 * are a pair: Save escapes each name and value so that an entry stays on one line, and Load splits
 * the lines and reverses it. Both sides use the joined "section/key" string as the name, so Load
 * never has to take it apart.
 */
#include "platform/core/stored_settings.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/filesystem.h"
#include "platform/core/system_info.h"

namespace platform {

namespace {

std::string SettingsFolder() {
    std::string config = EnvValue("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an unset one, since it would make the store
    // depend on the current folder.
    if (config.empty() || config[0] != '/') {
        std::string home = EnvValue("HOME");
        if (home.empty()) home = TempFolder();
        config = JoinPath(home, ".config");
    }
    return JoinPath(config, "dravimox");
}

std::string KeyOf(const std::string& section, const std::string& key) {
    return section + "/" + key;
}

// One entry per line: backslash, line ends and (in the name) "=" are escaped.
std::string Escape(const std::string& text, bool isName) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '=':
                // A value may keep its "=" because Load splits at the first unescaped one. Name
                // "ui/a=b" with value "x=y" is stored as "ui/a\=b=x=y" and splits before "x".
                out += isName ? "\\=" : "=";
                break;
            default:
                out += c;
        }
    }
    return out;
}

constexpr int kToEnd = -1;

// Unescapes text from start; stops at an unescaped stopAt (or the end) and returns where.
size_t Unescape(const std::string& text, size_t start, int stopAt, std::string* out) {
    size_t i = start;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == stopAt) return i;
        // A backslash that ends the text has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 == text.size()) {
            *out += c;
            continue;
        }
        // Stepping past the escaped character here keeps it from being tested against stopAt,
        // which is how "\=" stays inside a name. Characters other than n and r stand for
        // themselves.
        char next = text[++i];
        *out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return i;
}

bool WriteAllTo(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may accept only part of the bytes, so the loop goes on from what was taken; an
        // interrupted call is repeated.
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

// FileNameOf drops any folder part, which keeps the store inside the settings folder. PathTag
// tells the private constructor, which takes a full path, apart from this one.
StoredSettings::StoredSettings(std::string fileName)
    : StoredSettings(JoinPath(SettingsFolder(), FileNameOf(fileName)), PathTag{}) {}

StoredSettings::StoredSettings(std::string path, PathTag) : m_path(std::move(path)) { Load(); }

StoredSettings StoredSettings::AtPath(std::string path) {
    return StoredSettings(std::move(path), PathTag{});
}

std::optional<std::string> StoredSettings::GetString(const std::string& section,
                                                     const std::string& key) const {
    auto found = m_values.find(KeyOf(section, key));
    if (found == m_values.end()) return std::nullopt;
    return found->second;
}

int StoredSettings::GetInt(const std::string& section, const std::string& key, int fallback) const {
    std::optional<std::string> text = GetString(section, key);
    if (!text) return fallback;
    int value = 0;
    const char* end = text->data() + text->size();
    auto [next, status] = std::from_chars(text->data(), end, value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12px", "" and
    // "99999999999" give the fallback.
    return (status == std::errc() && next == end) ? value : fallback;
}

void StoredSettings::SetString(const std::string& section, const std::string& key,
                               const std::string& value) {
    m_values[KeyOf(section, key)] = value;
}

void StoredSettings::SetInt(const std::string& section, const std::string& key, int value) {
    SetString(section, key, std::to_string(value));
}

void StoredSettings::Remove(const std::string& section, const std::string& key) {
    m_values.erase(KeyOf(section, key));
}

bool StoredSettings::Save() const {
    std::string folder = FolderOf(m_path);
    // Only a folder created here gets mode 0700; the permissions of an existing one are left
    // alone.
    if (!folder.empty() && !DirectoryExists(folder)) {
        if (!CreateDirectories(folder)) return false;
        ::chmod(folder.c_str(), 0700);
    }
    std::string text;
    for (const auto& [name, value] : m_values) {
        text += Escape(name, true) + "=" + Escape(value, false) + "\n";
    }
    // Written beside the file and renamed over it, so a crash leaves the old or the new store.
    std::string temp = m_path + ".XXXXXX";
    // mkostemp replaces the X characters in place, so it needs a writable, null-terminated copy,
    // which afterwards holds the real name for rename and unlink.
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // The contents are flushed before the rename, so that after a crash the final name cannot
    // refer to data that never reached the disk.
    bool written = ::fchmod(fd, 0600) == 0 && WriteAllTo(fd, text) && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even when writing
    // failed.
    written = (::close(fd) == 0) && written;
    if (!written || ::rename(name.data(), m_path.c_str()) != 0) {
        ::unlink(name.data());
        return false;
    }
    // The rename itself is made durable here. Its result is not part of the return value, as the
    // new file is already in place.
    SyncDirectory(folder.empty() ? "." : folder);
    return true;
}

void StoredSettings::Load() {
    m_values.clear();
    File file;
    std::string text;
    // A file that cannot be opened or read leaves the store empty, so a first run starts with no
    // values.
    if (!file.Open(m_path, kModeRead | kShareDenyNone) || !file.ReadAll(&text)) return;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a line end is still read; start then moves past the text and ends
        // the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        std::string name;
        size_t equals = Unescape(line, 0, '=', &name);
        // Without an unescaped "=", Unescape returns line.size() and the line is skipped. "a="
        // passes, with index 1 below size 2, and gives an empty value.
        if (equals >= line.size() || name.empty()) continue;  // not an entry
        std::string value;
        Unescape(line, equals + 1, kToEnd, &value);
        // When a name occurs twice, the later line wins.
        m_values[name] = value;
    }
}

}  // namespace platform
