/*
 * Times work on a chosen POSIX clock, picks percentiles out of samples, and reads the process's
 * memory use from Linux's /proc.
 */
#include "tools/autoplay/bench/meters.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>

namespace autoplay {
namespace {

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The figure stands in kB behind some blanks, which stod skips; it also stops before the
        // unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

double Stopwatch::NowMs() const {
    timespec now{};
    clock_gettime(clock_, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    // The rank counts from one: ten samples at 0.95 give ceil(9.5) = 10, the greatest. A share of
    // 0 is raised to rank 1.
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace autoplay
