// UserDefault — the crash-safe key-value settings store.
//
// One JSON object of string values in <writable folder>/UserDefault.json. flush() writes a
// temporary file, syncs it and renames it over the old one, so a crash leaves one whole file.
// A file that reads but is not a JSON object is damage: it is moved aside (never deleted) and the
// store starts empty; one that holds values that are not strings is copied aside whole and its
// strings kept. A file that cannot be read at all (no permission, an I/O error, not a regular
// file) is no damage: the store is empty, says why in readError() and never writes over it.
// A damaged file that could not be moved or copied aside is never written over either; every
// later write tries to put it aside again, as every write tries again after a failed one.
// A Batch makes every flush within it one write of the file, when the outermost batch ends; a
// batch may hand that write to a thread beside the caller (a launch's, so the first frames are not
// held up by the disk): every later write, reload or look at the last write's error waits for it
// first, so writes land in the order they were made.
#pragma once

#include "engine/store/AtomicFile.h"
#include "engine/system/WorkerThreads.h"

#include <future>
#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault& shared();

    // values
    std::string         getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    void                setStringForKey(const std::string& key, const std::string& value);
    bool                getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void                setBoolForKey(const std::string& key, bool value);
    int                 getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    void                setIntegerForKey(const std::string& key, int value);
    bool                hasKey(const std::string& key) const;
    void                deleteValueForKey(const std::string& key);

    // the file
    bool                flush();                 // false (and logged) when the file could not be replaced
    // how the last write of the file went: 0 when it landed, else the error (errno) that stopped it
    int                 getLastWriteError() const {
        settle();
        return lastWriteError_;
    }
    void                reload();                // re-read from the writable folder (after it changes)
    std::string         getFilePath() const;
    // why the file there could not be read ("cannot read <path>: <reason>"); empty when it was read or absent
    const std::string&  readError() const { ensureLoaded(); return readError_; }

    // several changes that must reach the file together: flushes inside are put off to the end
    class Batch {
    public:
                        Batch();
                        ~Batch();       // the one write, when this is the outermost batch
                        Batch(const Batch&) = delete;
        Batch&          operator=(const Batch&) = delete;
        void            writeBeside() { beside_ = true; }   // that write, on a thread beside the caller

    private:
        bool            beside_ = false;
    };
    bool                isInBatch() const { return batchDepth_ > 0; }
    int                 getWriteCount() const { return writeCount_; }   // files written so far

    // tests: make the next flush stop after the temporary file is written, as a crash would
    void                simulateCrashBeforeRename(bool on) { crashBeforeRename_ = on; }

private:
                        UserDefault();
                        ~UserDefault();          // a write beside is waited for
    void                ensureLoaded() const;    // first use reads the file (getters are const)
    void                load() const;
    bool                write();                 // the whole file, now
    void                writeBeside();           // the whole file, on a thread beside the caller
    // what a write needs before it starts; false (recorded, logged) when it cannot
    bool                prepareWrite(std::string& text, AtomicWriteStop& stop);
    void                settle() const;          // the write beside, waited for and its outcome recorded
    bool                keepDamagedFile();       // the move or copy aside that load could not make
    bool                failWrite(int error) const;   // recorded, logged; false

    // loaded lazily, so filled in by const readers
    mutable std::map<std::string, std::string> values_;
    mutable bool        loaded_ = false;
    // a damaged file that could not be put aside yet: moved (not a store) or copied (its bytes), never overwritten
    enum class Aside { None, Move, Copy };
    mutable Aside       pendingAside_ = Aside::None;
    mutable std::string damagedBytes_;
    mutable int         lastWriteError_ = 0;
    mutable std::future<int> writing_;           // the write beside: its error, 0 when it landed
    // its thread, made with the store, before any library is being loaded (a thread made while one
    // is waits for the loader)
    WorkerThreads       writer_{1, "store writer"};
    mutable std::string readError_;              // the file could not be read: never overwrite it
    bool                crashBeforeRename_ = false;
    int                 batchDepth_ = 0;
    bool                batchPending_ = false;   // a flush was put off until the batch ends
    int                 writeCount_ = 0;
};

} // namespace engine
