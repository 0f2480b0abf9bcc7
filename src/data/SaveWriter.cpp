/*
 * Runs save jobs one at a time on a lazily started worker, with one waiting slot guarded by the
 * mutex. Write fills the slot, Run empties it, and Wait and the destructor sleep until both slot
 * and worker are idle.
 */
#include "data/SaveWriter.h"

#include <exception>

#include "data/Data.h"
#include "data/SaveFile.h"

SaveWriter::~SaveWriter() {
    {
        std::unique_lock lock(_mutex);
        // Stopping is set only once idle, so a queued save still reaches the disk.
        _changed.wait(lock, [this] { return !_hasJob && !_busy; });
        _stopping = true;
    }
    _changed.notify_all();
    if (_worker.joinable()) _worker.join();
}

void SaveWriter::Write(std::filesystem::path path, std::function<std::string()> makeText, Done done) {
    {
        std::lock_guard lock(_mutex);
        // Overwrites a job not yet taken; the replaced job's callback is never called.
        _job = Job{std::move(path), std::move(makeText), std::move(done)};
        _hasJob = true;
        // Started on the first write: a run that never saves has no thread.
        if (!_worker.joinable()) _worker = std::thread([this] { Run(); });
    }
    _changed.notify_all();
}

void SaveWriter::Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_hasJob && !_busy; });
}

int SaveWriter::Written() const {
    std::lock_guard lock(_mutex);
    return _written;
}

int SaveWriter::Unchanged() const {
    std::lock_guard lock(_mutex);
    return _unchanged;
}

void SaveWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _hasJob || _stopping; });
        if (!_hasJob) return;
        Job job = std::move(_job);
        _hasJob = false;
        _busy = true;
        const std::string last = _lastHash;
        // Text making, hashing and disk work run unlocked, so Write can queue the next job
        // meanwhile.
        lock.unlock();

        bool wrote = false, ok = true;
        std::string error, hash;
        try {
            const std::string text = job.makeText();
            hash = Data::ComputeSha256Hash(text);
            if (hash != last) {
                ok = SaveFile::WriteText(job.path, text, error);
                wrote = true;
            }
        } catch (const std::exception& failure) {
            // Nothing may escape the worker: the game hears of it like any failed write.
            ok = false;
            // Counts as tried, so the callback runs and the unchanged count stays put.
            wrote = true;
            error = failure.what();
        }
        // Still busy here: a callback that called Wait would block forever.
        if (wrote && job.done) job.done(ok, error);

        lock.lock();
        if (wrote && ok) {
            // Kept only after success, so the same text is tried again after a failure.
            _lastHash = hash;
            ++_written;
        } else if (!wrote) {
            ++_unchanged;
        }
        _busy = false;
        _changed.notify_all();
    }
}
