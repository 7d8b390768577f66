// A small store of named values kept per user, in the place of system registry keys:
// one text file of "section/key=value" lines under $XDG_CONFIG_HOME/dravimox (or
// ~/.config/dravimox), written atomically.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

class StoredSettings {
  public:
    // fileName is a plain name inside the settings folder ("dravimox.conf").
    explicit StoredSettings(std::string fileName = "dravimox.conf");
    // For tests: a store in an explicit file.
    static StoredSettings AtPath(std::string path);

    std::optional<std::string> GetString(const std::string& section, const std::string& key) const;
    int GetInt(const std::string& section, const std::string& key, int fallback) const;
    void SetString(const std::string& section, const std::string& key, const std::string& value);
    void SetInt(const std::string& section, const std::string& key, int value);
    void Remove(const std::string& section, const std::string& key);
    // Writes the store to its file; false when it could not.
    bool Save() const;
    const std::string& FilePath() const { return m_path; }

  private:
    struct PathTag {};
    StoredSettings(std::string path, PathTag);
    void Load();
    std::string m_path;
    std::map<std::string, std::string> m_values;  // "section/key" -> value
};

}  // namespace platform
