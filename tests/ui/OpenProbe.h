#pragma once

// Witnesses of a file being opened, for tests that must show a file was never
// read, not only that nothing of it was shown.

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace velumo
{

// Sees every open of one existing file (or of a symlink's target) while it lives.
class OpenWatch
{
public:
    explicit OpenWatch(const QString &path)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(fd_ < 0 ? -1
                         : inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN))
    {
    }
    ~OpenWatch()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    bool isValid() const { return watch_ >= 0; }

    // Whether the file was opened since the watch began.
    bool opened()
    {
        alignas(inotify_event) char buffer[4096];
        while (true) {
            const ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got <= 0)
                return opens_ > 0;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++opens_;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int fd_;
    int watch_;
    int opens_ = 0;
};

// A FIFO that tells whether anyone opened it for reading. Such an open blocks
// until a writer comes, so a thread keeps opening it for writing without
// blocking: a reader is let go at once (it reads the end of the file) instead
// of hanging the test, and is counted.
class FifoProbe
{
public:
    explicit FifoProbe(const QString &path) : path_(QFile::encodeName(path))
    {
        valid_ = mkfifo(path_.constData(), 0600) == 0;
        if (valid_)
            writer_ = std::thread([this] { offerWriter(); });
    }
    ~FifoProbe()
    {
        stop_ = true;
        if (writer_.joinable())
            writer_.join();
    }
    FifoProbe(const FifoProbe &) = delete;
    FifoProbe &operator=(const FifoProbe &) = delete;

    bool isValid() const { return valid_; }
    bool opened() const { return opened_; }

private:
    void offerWriter()
    {
        while (!stop_) {
            // Succeeds only while a reader has the FIFO open or waits in open().
            const int fd = open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                opened_ = true;
                close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QByteArray path_;
    bool valid_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread writer_;
};

} // namespace velumo
