#pragma once

#include <functional>

// Marks the time a modal box is open. Timer ticks that fall due meanwhile are held back and
// delivered once the handler that opened the box has run to its end, never inside it.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;

    static bool anyOpen();
    // Runs the given delivery after the current handler ends, or holds it until the last
    // open box has closed and that handler has ended.
    static void deliverWhenIdle(std::function<void()> delivery);
};
