#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace calorix::livestream {

// A recording's file, written on a thread of its own: the stream threads queue what they write and
// go on, so a disk that is slow or stops answering holds neither the camera's pictures nor a caller
// that stops the recording (it waits for the file only if it wants to).
//
// The file is made (created, or emptied when it exists) on the calling thread; every later step
// runs on the writer thread in the order queued, also after one failed (each step is told whether
// a write failed before it, so a record's closing step can still write what holds). Everything
// queued is written, however long the disk takes. The queue holds at most its budget of bytes: what
// would take it past that is refused, and the file has fallen behind (fallenBehind): its recorder
// ends the recording there, and the file still gets everything queued before and its closing steps.
// abandon drops what is queued and returns only once no write can begin any more (one the kernel
// holds when it comes goes on): the program's end leaves a recording whose disk stopped answering
// as it is.
//
// The writer thread is never joined: one blocked in the kernel is left behind, holding nothing but
// the file's own state. Every member may be called from any thread.
class QueuedFile {
public:
    // What a step writes with, on the writer thread.
    class Writer {
    public:
        virtual ~Writer() = default;
        // Writes length bytes at offset, all of them: false when that failed (or the file was
        // abandoned meanwhile: the rest is then left out).
        virtual bool writeAt(uint64_t offset, const void* data, size_t length) = 0;
        virtual bool truncate(uint64_t length) = 0;
    };
    // One step on the writer thread; hasFailedBefore tells whether a step before failed. False when
    // it failed.
    using Step = std::function<bool(Writer& writer, bool hasFailedBefore)>;
    // Test seam: decides whether writing length bytes at offset succeeds.
    using WriteCheck = std::function<bool(uint64_t offset, size_t length)>;

    // Why the file took no more bytes before its close.
    enum class Lag {
        None,
        Slow,   // the disk wrote on, but slower than the bytes came
        Silent, // the disk wrote nothing since the oldest bytes still waiting were queued
    };

    static constexpr size_t kDefaultBudgetBytes = size_t(96) << 20;

    struct Options {
        // Judges every write of the file (tests); empty: every write goes to the disk.
        WriteCheck check;
        size_t budgetBytes = kDefaultBudgetBytes;
        // Test seam: called on the writing thread after a write's last look at the abandon, right
        // before its system call.
        std::function<void()> beforeSystemCall;
    };

    // Makes the file at path and starts its writer; null when it cannot be made.
    static std::shared_ptr<QueuedFile> create(const std::string& path, Options options);
    static std::shared_ptr<QueuedFile> create(const std::string& path) { return create(path, Options()); }
    ~QueuedFile();
    QueuedFile(const QueuedFile&) = delete;
    QueuedFile& operator=(const QueuedFile&) = delete;

    // Writes at once on the calling thread, before anything is queued (a file's first bytes, which
    // tell at its start whether it can be written at all): false when that failed.
    bool writeNow(uint64_t offset, const void* data, size_t length);
    // Queues length bytes written at offset. False, with nothing queued, when a write failed, the
    // file is closing or abandoned, or the bytes would take the queue past its budget (the file has
    // then fallen behind).
    bool writeAt(uint64_t offset, const void* data, size_t length);
    // Queues a step whose bytes count toward the budget; false as writeAt, but queued also after a
    // failed write (a closing step).
    bool post(Step step, size_t bytes = 0);
    // Whether bytes more fit in the budget now; when they do not, the file has fallen behind.
    bool admits(size_t bytes);
    size_t budgetBytes() const;
    // Queues the close after everything queued before; returns at once. Again: nothing.
    void close();
    // Waits at most timeoutMs (negative: without a limit) until the file is settled: closed, or
    // abandoned (its writer may then still be held in the kernel). Whether it is.
    bool waitClosed(int timeoutMs = -1);
    // Drops every step still queued and closes without writing anything more. Returns once no write
    // of the file can begin any more: at once, unless a write is between its last look and the
    // kernel (then when the kernel holds it or it returned).
    void abandon();
    // A write failed, markFailed was called, or the file was abandoned.
    bool hasFailed() const;
    // The errno of the write that failed; 0 when none did, or it failed without one.
    int failure() const;
    // Whether (and why) bytes were refused for the budget.
    Lag fallenBehind() const;
    // Closed or abandoned.
    bool isClosed() const;
    // The bytes written so far: the disk's progress.
    uint64_t bytesWritten() const;
    // Counts the file as failed (what it holds is incomplete for a reason of the caller's).
    void markFailed();

    const std::string& path() const { return m_path; }

    struct State;

private:
    QueuedFile(std::string path, std::shared_ptr<State> state);

    const std::string m_path;
    const std::shared_ptr<State> m_state;
};

} // namespace calorix::livestream
