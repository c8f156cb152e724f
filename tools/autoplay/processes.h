#pragma once

// A game leaves much behind in its process, and may crash it: so each job of a long run gets a process of its own.

#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>

namespace autoplay {

int CoreCount();

// A job is ended after ten minutes. One that may take longer calls this whenever it has made headway.
void RenewTimeLimit();

// `job(index, result)` runs in the child and fills in the bytes; `done` gets them here, or none if the child died.
void RunChildProcesses(int count, int atOnce, std::size_t resultSize,
                       const std::function<void(int, std::span<std::byte>)>& job,
                       const std::function<void(int, std::span<const std::byte>)>& done);

// Runs `job(0)` to `job(count - 1)`. `done(index, optional result)` is called in the same order.
template <typename Job, typename Done>
void RunInProcesses(int count, int atOnce, Job job, Done done) {
    using Result = std::invoke_result_t<Job, int>;
    static_assert(std::is_trivially_copyable_v<Result>);
    const auto run = [&](int index, std::span<std::byte> bytes) {
        const Result result = job(index);
        std::memcpy(bytes.data(), &result, sizeof result);
    };
    RunChildProcesses(count, atOnce, sizeof(Result), run, [&](int index, std::span<const std::byte> bytes) {
        std::optional<Result> result;
        if (!bytes.empty()) std::memcpy(&result.emplace(), bytes.data(), bytes.size());
        done(index, result);
    });
}

}  // namespace autoplay
