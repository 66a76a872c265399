#pragma once

#include "storage/FlashcardSet.h"

#include <string>

namespace study {

// The card area as the user sees it: the bytes each card box shows, exactly as stored. The
// bytes are shared with the slot they were read into, not copied (a side may be megabytes
// long), and stay as they were when the set is read again.
class CardDisplay {
public:
    const std::string &sideA() const;
    const std::string &sideB() const;
    // Nothing (nullptr) empties the side.
    void setSideA(storage::SharedSide side);
    void setSideB(storage::SharedSide side);

private:
    static const std::string &textOf(const storage::SharedSide &side);

    storage::SharedSide sideA_;
    storage::SharedSide sideB_;
};

} // namespace study
