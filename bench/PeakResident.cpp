#include "PeakResident.h"

#include <fstream>
#include <string>

namespace {
std::size_t statusField(const std::string &name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0)
            return std::stoul(line.substr(name.size() + 1));
    return 0;
}
} // namespace

namespace PeakResident {
void reset()
{
    // Writing 5 to clear_refs resets the peak resident size (VmHWM) to the current one.
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::size_t currentKiB()
{
    return statusField("VmRSS");
}

std::size_t peakKiB()
{
    return statusField("VmHWM");
}
} // namespace PeakResident
