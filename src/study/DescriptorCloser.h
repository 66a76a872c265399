#pragma once

#include <unistd.h>

namespace study {

// Closes a file descriptor when it goes out of scope, on every way out of a reading.
class DescriptorCloser {
public:
    explicit DescriptorCloser(int descriptor)
        : descriptor_(descriptor)
    {
    }
    DescriptorCloser(const DescriptorCloser &) = delete;
    DescriptorCloser &operator=(const DescriptorCloser &) = delete;
    ~DescriptorCloser() { ::close(descriptor_); }

private:
    int descriptor_;
};

} // namespace study
