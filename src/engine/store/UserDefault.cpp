/*
 * Keeps settings as text in one map that the first access fills from disk; setters change only
 * that map, and flush() or the end of the outermost Batch writes it out whole. Both kinds of write
 * start in prepareWrite(), which waits for an earlier background write, then refuses if load()
 * left a read error or a damaged file that still cannot be put aside. Outcomes meet in
 * lastWriteError_, directly after a write on the caller's thread, or through settle() for one
 * beside it.
 */
#include "engine/store/UserDefault.h"

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FileUtils.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sys/stat.h>

namespace engine {

namespace {

constexpr const char* kFileName = "UserDefault.json";

// lstat, not stat: a symbolic link whose target is gone still counts as present, so its name is
// not taken for a free one.
bool pathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// the string values of a JSON object; a value of another kind is left out and counted
struct Decoded {
    std::map<std::string, std::string> values;
    int                 foreign = 0;
};

// Nullopt means the text is no JSON object at all. An object with odd values still decodes:
// {"a":"1","b":2} gives one value and foreign = 1.
std::optional<Decoded> decode(const std::string& text) {
    const Dictionary* dict = Json::parseObject(text);
    if (!dict) return std::nullopt;
    Decoded decoded;
    for (const auto& [key, value] : *dict) {
        if (const auto* s = dynamic_cast<const String*>(value)) decoded.values[key] = s->getString();
        else ++decoded.foreign;
    }
    return decoded;
}

// "<file>.damaged-<unix time>", then "-1", "-2", ... so an earlier damaged copy is never replaced
std::optional<std::string> sideName(const std::string& path) {
    const std::string base = path + ".damaged-" + std::to_string(Clock::shared().unixSeconds());
    std::string target = base;
    // With the base name and "-1" both taken, the loop tries base, then "-1", and stops at "-2".
    for (int n = 1; pathExists(target); ++n) {
        // Checked before ++n, which would overflow a signed int here.
        if (n == INT_MAX) return std::nullopt;
        target = base + "-" + std::to_string(n);
    }
    return target;
}

// a failed step leaves errno telling why
bool moveAside(const std::string& path) {
    const std::optional<std::string> target = sideName(path);
    if (!target) errno = EEXIST;
    if (!target || std::rename(path.c_str(), target->c_str()) != 0) {
        // Kept across log(), which may change errno; prepareWrite() reads it after
        // keepDamagedFile() fails.
        const int error = errno;
        log("UserDefault: cannot move %s aside: %s", path.c_str(), std::strerror(error));
        errno = error;
        return false;
    }
    log("UserDefault: moved the unreadable store to %s", target->c_str());
    return true;
}

std::string printValues(const std::map<std::string, std::string>& values) {
    Dictionary* dict = Dictionary::create();
    for (const auto& [key, value] : values) dict->setObject(String::create(value), key);
    return Json::print(dict);
}

// the file stays where it is, for its good values to be written back over it
bool copyAside(const std::string& path, const std::string& bytes) {
    const std::optional<std::string> target = sideName(path);
    if (!target) errno = EEXIST;
    if (!target || !writeFileAtomically(*target, bytes)) {
        const int error = errno;
        log("UserDefault: cannot copy %s aside", path.c_str());
        errno = error;
        return false;
    }
    log("UserDefault: copied the store with values that are not text to %s", target->c_str());
    return true;
}

std::optional<int> parseInt(const std::string& text) {
    // strtol would read empty text as 0 with end already at the terminator, so a missing value
    // would pass for a stored zero.
    if (text.empty()) return std::nullopt;
    // strtol sets errno on overflow but does not clear it on success, so an old error would look
    // like a failed parse.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "12x" leaves end at 'x' and is refused. Where long is wider
    // than int, 3000000000 parses but fails the INT_MAX test.
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

UserDefault& UserDefault::shared() {
    static UserDefault store;
    return store;
}

UserDefault::UserDefault() = default;

// Waits while the members are still alive, so that a failed last write is still recorded and
// logged.
UserDefault::~UserDefault() { settle(); }

std::string UserDefault::getFilePath() const { return FileUtils::shared().getWritablePath() + kFileName; }

void UserDefault::ensureLoaded() const {
    if (!loaded_) load();
}

void UserDefault::load() const {
    // A write still under way must land first, or the old contents would be read back.
    settle();
    // Set before the early returns, so a failed read also counts as loaded and is not repeated on
    // each access; reload() is what tries again. Changes not yet flushed are lost when values_ is
    // cleared below.
    loaded_ = true;
    pendingAside_ = Aside::None;
    damagedBytes_.clear();
    readError_.clear();
    values_.clear();
    const std::string path = getFilePath();
    removeTemporaryLeftovers(path);  // a write that a crash cut short
    if (!pathExists(path)) return;   // first run: nothing stored yet

    // a file that cannot be read (no permission, a failing disk, a folder in its place) may hold all
    // the progress: it is left as it is and never written over
    std::string text;
    std::string why;
    if (!FileUtils::readText(path, text, why)) {
        readError_ = "cannot read " + path + ": " + why;
        log("UserDefault: %s; nothing will be written over it", readError_.c_str());
        return;
    }
    if (auto decoded = decode(text)) {
        values_ = std::move(decoded->values);
        if (decoded->foreign > 0) {
            log("UserDefault: %s holds %d value(s) that are not text; the others are kept", path.c_str(),
                decoded->foreign);
            // once the copy is safe, the file holds only what the store can use
            if (copyAside(path, text)) {
                writeFileAtomically(path, printValues(values_));
            } else {
                // keepDamagedFile() tries this copy again before the next write, from the bytes
                // kept here rather than from the file.
                pendingAside_ = Aside::Copy;
                damagedBytes_ = text;
            }
        }
        return;
    }
    log("UserDefault: %s is not a readable store (not a JSON object of strings); starting empty", path.c_str());
    if (!moveAside(path)) pendingAside_ = Aside::Move;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    ensureLoaded();
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    ensureLoaded();
    values_[key] = value;
}

// Only the exact texts "true" and "false" count. A missing key reads as empty text and so gives
// the default, as "1" or "True" would.
bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const std::string value = getStringForKey(key);
    if (value == "true") return true;
    if (value == "false") return false;
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { setStringForKey(key, value ? "true" : "false"); }

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    return parseInt(getStringForKey(key)).value_or(defaultValue);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) { setStringForKey(key, std::to_string(value)); }

bool UserDefault::hasKey(const std::string& key) const {
    ensureLoaded();
    return values_.count(key) != 0;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    values_.erase(key);
}

bool UserDefault::flush() {
    // Needed even with nothing read so far: writing the still empty map would wipe the stored
    // values.
    ensureLoaded();
    if (batchDepth_ > 0) {
        // True here means put off, not written; after the batch, getLastWriteError() tells how the
        // write went.
        batchPending_ = true;
        return true;
    }
    return write();
}

// The pending state is cleared only after success, so a failure is tried again by the next write.
// For a pending move, a file that has since gone leaves nothing to do.
bool UserDefault::keepDamagedFile() {
    const std::string path = getFilePath();
    if (pendingAside_ == Aside::Move && pathExists(path) && !moveAside(path)) return false;
    if (pendingAside_ == Aside::Copy && !copyAside(path, damagedBytes_)) return false;
    pendingAside_ = Aside::None;
    damagedBytes_.clear();
    return true;
}

bool UserDefault::failWrite(int error) const {
    // Zero in lastWriteError_ means the write landed, so a failure that left no errno is recorded
    // as EIO.
    lastWriteError_ = error != 0 ? error : EIO;
    log("UserDefault: flush of %s failed: %s", getFilePath().c_str(), std::strerror(lastWriteError_));
    return false;
}

bool UserDefault::prepareWrite(std::string& text, AtomicWriteStop& stop) {
    // Comes first so the earlier write's outcome is recorded before this one's, and two writes
    // never overlap.
    settle();
    const std::string path = getFilePath();
    if (!readError_.empty()) {
        log("UserDefault: not writing %s: it could not be read", path.c_str());
        return failWrite(EIO);
    }
    if (pendingAside_ != Aside::None && !keepDamagedFile()) {
        const int error = errno;
        log("UserDefault: not writing %s: the damaged file there could not be put aside", path.c_str());
        return failWrite(error);
    }
    // Cleared so that a failure which sets no errno is not blamed on an older error; failWrite()
    // then turns the zero into EIO.
    errno = 0;
    if (!FileUtils::shared().createDirectory(FileUtils::shared().getWritablePath())) {
        const int error = errno;
        log("UserDefault: cannot create the folder of %s", path.c_str());
        return failWrite(error);
    }

    text = printValues(values_);
    stop = crashBeforeRename_ ? AtomicWriteStop::BeforeRename : AtomicWriteStop::None;
    // The simulated crash applies to one write only.
    crashBeforeRename_ = false;
    // Counts writes that get past the checks, before their outcome is known.
    ++writeCount_;
    return true;
}

bool UserDefault::write() {
    std::string text;
    AtomicWriteStop stop = AtomicWriteStop::None;
    if (!prepareWrite(text, stop)) return false;
    if (!writeFileAtomically(getFilePath(), text, stop)) return failWrite(errno);
    lastWriteError_ = 0;
    return true;
}

void UserDefault::writeBeside() {
    std::string text;
    AtomicWriteStop stop = AtomicWriteStop::None;
    if (!prepareWrite(text, stop)) return;
    // The task owns its path and text, so the caller may change values_ meanwhile. errno belongs
    // to each thread, so the error travels back as the future's value, and settle() records it on
    // the thread that waits.
    writing_ = writer_.post([path = getFilePath(), text = std::move(text), stop] {
        return writeFileAtomically(path, text, stop) ? 0 : (errno != 0 ? errno : EIO);
    });
}

void UserDefault::settle() const {
    // get() leaves the future invalid, so each outcome is recorded once and a second call returns
    // at once.
    if (!writing_.valid()) return;
    const int error = writing_.get();
    if (error != 0) failWrite(error);
    else lastWriteError_ = 0;
}

void UserDefault::reload() { load(); }

UserDefault::Batch::Batch() { ++shared().batchDepth_; }

UserDefault::Batch::~Batch() {
    UserDefault& store = shared();
    // With two nested batches, the inner end brings the depth to 1 and leaves batchPending_ set;
    // the outer one brings it to 0 and writes. A batch with no flush inside writes nothing, and
    // only the outermost batch's beside_ has effect.
    if (--store.batchDepth_ > 0 || !store.batchPending_) return;
    store.batchPending_ = false;
    // a failure is logged by the write
    if (beside_) store.writeBeside();
    else store.write();
}

} // namespace engine
