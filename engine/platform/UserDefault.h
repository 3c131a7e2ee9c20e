// UserDefault is the settings store: a persistent map from string keys to booleans, integers and
// strings, kept in memory and written to one file only by flush(). Keys and values are stored
// exactly as given; callers that want their values obscured encode them themselves. The file
// lives at `$XDG_DATA_HOME/ravelstone/settings.xml` (`~/.local/share/ravelstone/` when the
// variable is unset) unless setFilePath() names another one. flush() replaces the file
// atomically, so a process killed during a flush leaves the previous file intact. A missing or
// damaged file reads as an empty store (one log line names it); the next flush rewrites it.
#pragma once

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();
    static void destroyInstance();

    // Chooses the settings file. Call before first use (tests, the --save-dir flag). If the
    // store is already loaded, it is reloaded from the new file and unflushed writes are lost.
    static void setFilePath(const std::string& path);
    static std::string getFilePath();
    static std::string getDefaultFilePath();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void setBoolForKey(const std::string& key, bool value);
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    void setIntegerForKey(const std::string& key, int value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);

    // Writes the store to its file when anything changed since the last successful write, or
    // when the file on disk is missing or damaged. Returns false when the write failed.
    bool flush();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

private:
    UserDefault();
    void load();
    void set(const std::string& key, std::string value);

    std::map<std::string, std::string> values_;
    bool fileOutOfDate_ = false;
};

} // namespace engine
