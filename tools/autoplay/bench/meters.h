#pragma once

#include <ctime>
#include <vector>

namespace autoplay {

// Counts from when it is made.
class Stopwatch {
public:
    enum Clock : clockid_t {
        kWall = CLOCK_MONOTONIC,
        kThreadCpu = CLOCK_THREAD_CPUTIME_ID,
        kProcessCpu = CLOCK_PROCESS_CPUTIME_ID,  // With the threads of software GL and of the picture decoders.
    };

    explicit Stopwatch(Clock clock) : clock_(clock), startMs_(NowMs()) {}

    double Ms() const { return NowMs() - startMs_; }

private:
    double NowMs() const;

    Clock clock_;
    double startMs_;
};

// The least sample that this share of them does not exceed.
double Percentile(std::vector<double> samples, double share);

double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace autoplay
