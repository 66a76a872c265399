#include "support/CapturingPrinter.h"

bool CapturingPrinter::print(const QImage &image)
{
    if (fails)
        return false;
    pages.append(image);
    return true;
}
