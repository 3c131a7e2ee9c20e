/*
 * Keeps settings as text in memory, backed by an XML file and a backup copy beside it. load()
 * reads both files, takes the main one if it parses and its digest matches, and otherwise falls
 * back to the backup or to no entries. Setters go through set(), which marks the file out of date;
 * flush() writes the file and then the backup. `values_` is the live state, while `loaded_` and
 * `backup_` remember the generations last read or written, so that comparing their texts shows
 * whether the two differ.
 */
#include "engine/platform/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/base/Quoted.h"
#include "engine/base/Utf8.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/StoreDigest.h"
#include "engine/platform/UserDataDirectory.h"

#include <charconv>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

namespace engine {

namespace {

const char* const SETTINGS_FILE_NAME = "settings.xml";
const char* const ROOT_ELEMENT = "settings";
const char* const ENTRY_ELEMENT = "entry";
const char* const KEY_ATTRIBUTE = "key";
const char* const VALUE_ATTRIBUTE = "value";
const char* const TRUE_TEXT = "true";
const char* const FALSE_TEXT = "false";
const char* const BACKUP_SUFFIX = ".bak";
const char* const DAMAGED_SUFFIX = "damaged";
// Far above any store the game writes (about 15 KB), far below what would strain memory.
const size_t MAX_FILE_BYTES = 4 * 1024 * 1024;

// Held by pointer so that destroyInstance() can drop the store and a later getInstance() build a
// new one, which reads the files again.
std::unique_ptr<UserDefault>& instance() {
    static std::unique_ptr<UserDefault> store;
    return store;
}

// Empty means the default path. It lives outside the store, so a path set before the first
// getInstance() or kept across destroyInstance() applies to the next load.
std::string& filePath() {
    static std::string path;
    return path;
}

UserDefault::FlushFailureHandler& flushFailureHandler() {
    static UserDefault::FlushFailureHandler handler;
    return handler;
}

// Values are written as attributes: unlike element text, attributes keep whitespace-only
// values, and the writer escapes line breaks and control characters so they read back as given.
std::string serialize(const std::map<std::string, std::string>& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(ROOT_ELEMENT);
    // The map's sorted order makes equal values give equal bytes, which the text comparisons in
    // load() and flush() depend on.
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child(ENTRY_ELEMENT);
        entry.append_attribute(KEY_ATTRIBUTE).set_value(key.c_str());
        entry.append_attribute(VALUE_ATTRIBUTE).set_value(value.c_str());
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// The file's text as flush() writes it.
std::string textOf(const std::map<std::string, std::string>& values) {
    std::map<std::string, std::string> onDisk = values;
    onDisk[StoreDigest::KEY] = StoreDigest::of(values);
    return serialize(onDisk);
}

// Adds to `values`, which has to start empty: a key already there counts as a repeated one. On
// failure the entries read so far stay in it.
bool parse(const std::string& text, std::map<std::string, std::string>& values,
           std::string& problem) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        problem = result.description();
        return false;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string(root.name()) != ROOT_ELEMENT) {
        problem = "the root element is not <settings>";
        return false;
    }
    for (const pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) {
            continue;
        }
        const pugi::xml_attribute key = entry.attribute(KEY_ATTRIBUTE);
        const pugi::xml_attribute value = entry.attribute(VALUE_ATTRIBUTE);
        if (std::string(entry.name()) != ENTRY_ELEMENT || !key || !value) {
            problem = "an element is not <entry key=... value=...>";
            return false;
        }
        // The writer only writes UTF-8 text, and never repeats a key.
        if (!Utf8::isValid(key.value()) || !Utf8::isValid(value.value())) {
            problem = "an entry is not UTF-8 text";
            return false;
        }
        if (!values.emplace(key.value(), value.value()).second) {
            problem = std::string("the key \"") + key.value() + "\" appears twice";
            return false;
        }
    }
    return true;
}

// Takes the digest entry out of the values: false (with `problem`) when it does not match
// them. A file without one was written before files carried it.
bool checkDigest(std::map<std::string, std::string>& values, bool& hasDigest,
                 std::string& problem) {
    const auto found = values.find(StoreDigest::KEY);
    hasDigest = found != values.end();
    if (!hasDigest) {
        return true;
    }
    // StoreDigest::of() leaves out its own key, so the entry can still be in the map while the two
    // are compared.
    if (found->second != StoreDigest::of(values)) {
        problem = "its entries do not match their digest";
        return false;
    }
    values.erase(found);
    return true;
}

enum class ReadOutcome { LOADED, MISSING, DAMAGED };

// A template, so that this free function can fill the store's generation type without naming it;
// it needs the members text, values and hasDigest. The digest is checked only when the text has
// parsed.
template <typename Generation>
ReadOutcome readGeneration(const std::string& path, Generation& generation, std::string& problem) {
    switch (RegularFile::read(path, MAX_FILE_BYTES, generation.text, problem)) {
    case RegularFile::Status::READ:
        return parse(generation.text, generation.values, problem) &&
                       checkDigest(generation.values, generation.hasDigest, problem)
                   ? ReadOutcome::LOADED
                   : ReadOutcome::DAMAGED;
    case RegularFile::Status::MISSING:
        return ReadOutcome::MISSING;
    // A file that is there but cannot be used counts as damaged, not missing, so load() sets it
    // aside like a corrupt one.
    case RegularFile::Status::NOT_REGULAR:
    case RegularFile::Status::TOO_LARGE:
    case RegularFile::Status::UNREADABLE:
        break;
    }
    return ReadOutcome::DAMAGED;
}

bool hasNulByte(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

} // namespace

UserDefault::UserDefault() {
    load();
}

UserDefault* UserDefault::getInstance() {
    if (!instance()) {
        instance().reset(new UserDefault());
    }
    return instance().get();
}

void UserDefault::destroyInstance() {
    instance().reset();
}

// A store that already exists loads again from the new path at once, and changes not yet flushed
// are lost; without one, the path waits for the first getInstance().
void UserDefault::setFilePath(const std::string& path) {
    filePath() = path;
    if (instance()) {
        instance()->load();
    }
}

std::string UserDefault::getFilePath() {
    return filePath().empty() ? getDefaultFilePath() : filePath();
}

std::string UserDefault::getDefaultFilePath() {
    return UserDataDirectory::get() + SETTINGS_FILE_NAME;
}

std::string UserDefault::getBackupFilePath() {
    return getFilePath() + BACKUP_SUFFIX;
}

bool UserDefault::parseText(const std::string& text, std::map<std::string, std::string>& values,
                            std::string& problem) {
    bool hasDigest = false;
    return parse(text, values, problem) && checkDigest(values, hasDigest, problem);
}

bool UserDefault::isLoaded() {
    return instance() != nullptr;
}

void UserDefault::setFlushFailureHandler(FlushFailureHandler handler) {
    flushFailureHandler() = std::move(handler);
}

// Starts from an empty state, then reads the backup before the main file, because both fallbacks,
// the missing and the damaged case, need `backup_` to be settled.
void UserDefault::load() {
    values_.clear();
    fileOutOfDate_ = false;
    loadedPath_.clear();
    loaded_.reset();
    backup_.reset();
    const std::string path = getFilePath();
    const std::string backupPath = getBackupFilePath();
    AtomicFile::removeStaleTemporaries(path);
    AtomicFile::removeStaleTemporaries(backupPath);

    std::string problem;
    Generation backup;
    switch (readGeneration(backupPath, backup, problem)) {
    case ReadOutcome::LOADED:
        backup_ = std::move(backup);
        break;
    case ReadOutcome::DAMAGED: {
        // Out of the way of the next refresh, bytes kept.
        const std::string aside = AtomicFile::setAside(backupPath, DAMAGED_SUFFIX);
        log("settings backup %s is damaged (%s); moved to %s", backupPath.c_str(), problem.c_str(),
            aside.c_str());
        break;
    }
    case ReadOutcome::MISSING:
        break;
    }

    Generation current;
    switch (readGeneration(path, current, problem)) {
    case ReadOutcome::LOADED:
        values_ = current.values;
        // The next flush gives the file its digest, or the bytes it writes: a stray byte
        // between the entries leaves them whole but is not left on disk.
        fileOutOfDate_ = current.text != textOf(current.values);
        loaded_ = std::move(current);
        loadedPath_ = path;
        return;
    case ReadOutcome::MISSING:
        fileOutOfDate_ = true;
        if (backup_) {
            values_ = backup_->values;
            // Both now hold the same text, which tells getIntactStringForKey() and
            // rejectLoadedGeneration() that there is no second generation to turn to.
            loaded_ = backup_;
            loadedPath_ = backupPath;
            log("settings file %s not found; loaded the intact generation %s", path.c_str(),
                backupPath.c_str());
        } else {
            log("settings file %s not found; starting with defaults", path.c_str());
        }
        return;
    case ReadOutcome::DAMAGED:
        recover(path, problem);
        return;
    }
}

// Sets the damaged file aside and loads the backup's values, returning false if there is no backup
// and the store starts empty. The path is taken by value because rejectLoadedGeneration() passes
// `loadedPath_`, which is cleared below while the path is still needed for the log.
bool UserDefault::recover(std::string damagedPath, const std::string& problem) {
    const std::string backupPath = getBackupFilePath();
    const std::string aside = AtomicFile::setAside(damagedPath, DAMAGED_SUFFIX);
    const std::string where = aside.empty() ? "could not be moved aside" : "moved to " + aside;
    // The damaged file can be the backup itself, when load() had taken its values from there.
    if (damagedPath == backupPath) {
        backup_.reset();
    }
    values_.clear();
    loaded_.reset();
    loadedPath_.clear();
    fileOutOfDate_ = true;
    if (!backup_) {
        log("settings file %s is damaged (%s), %s; no intact generation, starting with defaults",
            damagedPath.c_str(), problem.c_str(), where.c_str());
        return false;
    }
    values_ = backup_->values;
    loaded_ = backup_;
    loadedPath_ = backupPath;
    log("settings file %s is damaged (%s), %s; loaded the intact generation %s",
        damagedPath.c_str(), problem.c_str(), where.c_str(), backupPath.c_str());
    return true;
}

// Looks a key up in the backup, but only when the backup's text differs from what was loaded;
// otherwise there is no other generation to offer and the result is nullopt.
std::optional<std::string> UserDefault::getIntactStringForKey(const std::string& key) const {
    if (!backup_ || (loaded_ && loaded_->text == backup_->text)) {
        return std::nullopt;
    }
    const auto found = backup_->values.find(key);
    if (found == backup_->values.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Makes the loaded generation the backup, replacing the older one that getIntactStringForKey()
// could still read. Equal texts need no write.
void UserDefault::keepLoadedGeneration() {
    if (loaded_ && (!backup_ || backup_->text != loaded_->text)) {
        refreshBackup(*loaded_);
    }
}

// For entries that passed the checks on loading but that the caller cannot use: it gives up the
// loaded generation and falls back through recover(). True means the backup's values are now in
// place.
bool UserDefault::rejectLoadedGeneration(const std::string& problem) {
    if (!loaded_) {
        values_.clear();
        fileOutOfDate_ = true;
        log("settings rejected (%s) with no file behind them; starting with defaults",
            problem.c_str());
        return false;
    }
    // A backup holding the same bytes is just as unusable.
    if (backup_ && backup_->text == loaded_->text) {
        backup_.reset();
    }
    return recover(loadedPath_, problem);
}

void UserDefault::refreshBackup(const Generation& generation, AtomicFile::DirectorySync sync) {
    // `backup_` follows the file only when the write succeeds, so after a failure the text
    // comparisons still show a difference.
    if (AtomicFile::write(getBackupFilePath(), generation.text, sync)) {
        backup_ = generation;
    }
}

void UserDefault::set(const std::string& key, std::string value) {
    // One such entry would spoil the file: parse() refuses a whole file for one entry that is not
    // UTF-8, and serialize() passes C strings, which end at the first NUL.
    if (hasNulByte(key) || hasNulByte(value) || !Utf8::isValid(key) || !Utf8::isValid(value)) {
        log("settings key %s not stored: keys and values are UTF-8 text without NUL bytes",
            Quoted::of(key).c_str());
        return;
    }
    // textOf() puts the digest under this key and checkDigest() removes it on loading, so a
    // setting stored here would be lost.
    if (key == StoreDigest::KEY) {
        log("settings key \"%s\" not stored: the store writes it itself", key.c_str());
        return;
    }
    const auto found = values_.find(key);
    // Storing an equal value does not mark the file, which spares flush() a needless write.
    if (found != values_.end() && found->second == value) {
        return;
    }
    values_[key] = std::move(value);
    fileOutOfDate_ = true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    if (found->second == TRUE_TEXT) {
        return true;
    }
    if (found->second == FALSE_TEXT) {
        return false;
    }
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? TRUE_TEXT : FALSE_TEXT);
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    const std::string& text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be an int: "12abc", an empty text and 3000000000 all give the default.
    if (error != std::errc() || end != text.data() + text.size()) {
        return defaultValue;
    }
    return value;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, std::to_string(value));
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

bool UserDefault::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    if (values_.erase(key) != 0) {
        fileOutOfDate_ = true;
    }
}

bool UserDefault::flush() {
    if (!fileOutOfDate_) {
        return true;
    }
    const std::string path = getFilePath();
    Generation written{textOf(values_), values_, true};
    // On failure nothing below runs: the file stays marked out of date, so a later flush() tries
    // again, and the backup is left as it was.
    if (!AtomicFile::write(path, written.text, AtomicFile::DirectorySync::LATER)) {
        if (flushFailureHandler()) {
            flushFailureHandler()("cannot write " + path);
        }
        return false;
    }
    fileOutOfDate_ = false;
    // The backup is written only after the main file is, so a stop between the two writes leaves
    // the older generation in the backup.
    if (!backup_ || backup_->text != written.text) {
        refreshBackup(written, AtomicFile::DirectorySync::LATER);
    }
    // The file and its backup lie in one folder: one wait makes both renames durable.
    AtomicFile::syncDirectoryOf(path);
    loaded_ = std::move(written);
    loadedPath_ = path;
    return true;
}

} // namespace engine
