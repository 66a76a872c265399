/*
 * Keeps one shared side per card box and reads a null side as empty text.
 */
#include "study/CardDisplay.h"

namespace study {

const std::string &CardDisplay::textOf(const storage::SharedSide &side)
{
    // Static because the getters return a reference, which must outlive the call.
    static const std::string empty;
    return side ? *side : empty;
}

const std::string &CardDisplay::sideA() const
{
    return textOf(sideA_);
}

const std::string &CardDisplay::sideB() const
{
    return textOf(sideB_);
}

void CardDisplay::setSideA(storage::SharedSide side)
{
    sideA_ = std::move(side);
}

void CardDisplay::setSideB(storage::SharedSide side)
{
    sideB_ = std::move(side);
}

} // namespace study
