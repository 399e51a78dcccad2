#pragma once
// Wall and CPU time for the timing programs.
#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
#include <vector>

// CPU time of the whole process so far, in milliseconds. On a busy machine the
// wall time of a step also holds the time spent waiting for a core.
inline double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Wall and CPU time of one step, in milliseconds.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

class Stopwatch {
public:
    Stopwatch() : m_cpu(CpuMs()) { m_wall.start(); }
    Timing elapsed() const { return {m_wall.nsecsElapsed() / 1e6, CpuMs() - m_cpu}; }

private:
    QElapsedTimer m_wall;
    double m_cpu;
};

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
