#include "tools/autoplay/processes.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

namespace autoplay {
namespace {

constexpr unsigned kJobTimeLimitSeconds = 600;

[[noreturn]] void Fail(const char* call) {
    std::perror(call);
    std::exit(EXIT_FAILURE);
}

// Memory that child processes write to and their parent reads.
class SharedBytes {
public:
    explicit SharedBytes(std::size_t size)
        : size_(size), start_(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (start_ == MAP_FAILED) Fail("mmap");
    }
    ~SharedBytes() { munmap(start_, size_); }
    SharedBytes(const SharedBytes&) = delete;
    SharedBytes& operator=(const SharedBytes&) = delete;

    std::span<std::byte> Bytes() const { return {static_cast<std::byte*>(start_), size_}; }

private:
    std::size_t size_;
    void* start_;
};

pid_t StartChild(const std::function<void()>& job) {
    std::fflush(nullptr);  // Or the child would print the buffered lines again.
    const pid_t child = fork();
    if (child < 0) Fail("fork");
    if (child > 0) return child;
    alarm(kJobTimeLimitSeconds);
    job();
    std::exit(EXIT_SUCCESS);
}

}  // namespace

int CoreCount() { return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1); }

void RenewTimeLimit() {
    const bool limited = alarm(0) > 0;
    if (limited) alarm(kJobTimeLimitSeconds);
}

void RunChildProcesses(int count, int atOnce, std::size_t resultSize,
                       const std::function<void(int, std::span<std::byte>)>& job,
                       const std::function<void(int, std::span<const std::byte>)>& done) {
    if (count == 0) return;
    const SharedBytes results(count * resultSize);
    const auto resultOf = [&](int index) { return results.Bytes().subspan(index * resultSize, resultSize); };
    std::map<pid_t, int> running;
    std::vector<std::optional<bool>> succeeded(count);

    for (int started = 0, reported = 0; reported < count;) {
        for (; started < count && std::ssize(running) < atOnce; ++started) {
            running[StartChild([&] { job(started, resultOf(started)); })] = started;
        }
        int status = 0;
        const pid_t child = wait(&status);
        if (child < 0) Fail("wait");
        if (const auto ended = running.extract(child)) succeeded[ended.mapped()] = status == 0;
        for (; reported < count && succeeded[reported].has_value(); ++reported) {
            done(reported, *succeeded[reported] ? resultOf(reported) : std::span<std::byte>());
        }
        std::fflush(stdout);
    }
}

}  // namespace autoplay
