// UserDefault is the settings store: a persistent map from string keys to booleans, integers and
// strings, kept in memory and written to one file only by flush(). Keys and values are stored
// exactly as given; callers that want their values obscured encode them themselves. The file
// lives at `$XDG_DATA_HOME/ravelstone/settings.xml` (`~/.local/share/ravelstone/` when the
// variable is unset) unless setFilePath() names another one. flush() replaces the file
// atomically, so a process killed during a flush leaves the previous file intact.
// The last intact generation is kept beside the file ("settings.xml.bak"), refreshed after
// every write and whenever the caller accepts a loaded file that differs from it. Every write
// carries a digest of the entries ("store_digest", see StoreDigest), which is not one of the
// store's values; a file without one loads as it is and gains one at the next flush. A file
// that does not parse, repeats a key, does not match its digest, is not a regular file, or is
// rejected by the caller is moved aside under a new name with its bytes
// ("settings.xml.damaged-<time>") and the intact generation is loaded in its place; only when
// there is none does the store start empty. One log line names the file moved and says which.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/AtomicFile.h"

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
    static std::string getBackupFilePath();
    // The reader of the file's text: false (with `problem`) when it is not a settings file or
    // does not match its digest. The digest is not among the values.
    static bool parseText(const std::string& text, std::map<std::string, std::string>& values,
                          std::string& problem);
    // Whether getInstance() has loaded a store (without loading one).
    static bool isLoaded();
    // Told about every failed write, with the reason.
    using FlushFailureHandler = std::function<void(const std::string& problem)>;
    static void setFlushFailureHandler(FlushFailureHandler handler);

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void setBoolForKey(const std::string& key, bool value);
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    void setIntegerForKey(const std::string& key, int value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    bool isEmpty() const { return values_.empty(); }
    void deleteValueForKey(const std::string& key);

    // The key's text in the intact generation beside the file, when that generation differs
    // from what was loaded (so a value found wrong in the file may be taken from it).
    std::optional<std::string> getIntactStringForKey(const std::string& key) const;
    // The caller found the loaded values sound: they become the intact generation.
    void keepLoadedGeneration();
    // The caller found the loaded values unusable (`problem` says why): the file they came
    // from is moved aside and the intact generation is loaded. Returns false when there is no
    // other generation and the store is now empty.
    bool rejectLoadedGeneration(const std::string& problem);

    // Writes the store to its file when anything changed since the last successful write, or
    // when the file on disk is missing, damaged or without its digest. Returns false when the write
    // failed.
    bool flush();
    // True while the store holds changes that are not on disk.
    bool hasUnsavedChanges() const { return fileOutOfDate_; }

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

private:
    using Values = std::map<std::string, std::string>;
    // A parsed file: its bytes and its values.
    struct Generation {
        std::string text;
        Values values;
        bool hasDigest = false;
    };

    UserDefault();
    void load();
    // Moves the damaged file aside and loads the backup instead, when it is another one.
    // The path is a copy: the caller's may be the member this clears.
    bool recover(std::string damagedPath, const std::string& problem);
    void refreshBackup(const Generation& generation,
                       AtomicFile::DirectorySync sync = AtomicFile::DirectorySync::NOW);
    void set(const std::string& key, std::string value);

    Values values_;
    bool fileOutOfDate_ = false;
    // The file the values were loaded from ("" when none), and its generation.
    std::string loadedPath_;
    std::optional<Generation> loaded_;
    std::optional<Generation> backup_;
};

} // namespace engine
