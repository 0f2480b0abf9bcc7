#pragma once
// SaveWriter: writes the save on a worker thread of its own, so a big inventory never holds up a frame. The
// text is made on the worker from a snapshot the caller took; a text equal to the one last written (or
// read) is not written again, and a write asked while another waits replaces it, since every snapshot
// holds the whole state. Each write is as safe as SaveFile::WriteText: its own temporary file, flushed,
// renamed over the save.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class SaveWriter {
public:
    // Runs on the worker after a write was tried: false and the reason when it failed.
    using Done = std::function<void(bool written, const std::string& error)>;

    SaveWriter() = default;
    // Waits for the write under way and the one waiting, then ends the worker.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Queues a write of `makeText()` to `path`; `makeText` runs on the worker and must read only what it
    // owns (a snapshot). `done` is called unless the text was unchanged.
    void Write(std::filesystem::path path, std::function<std::string()> makeText, Done done);
    // Returns once no write is under way or waiting.
    void Wait();

    // Files written and writes left out as unchanged, since the start.
    int Written() const;
    int Unchanged() const;

private:
    struct Job {
        std::filesystem::path path;
        std::function<std::string()> makeText;
        Done done;
    };
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::thread _worker;
    bool _hasJob = false, _busy = false, _stopping = false;
    Job _job;
    std::string _lastHash;  // of the text last written: no need to keep the text itself
    int _written = 0, _unchanged = 0;
};
