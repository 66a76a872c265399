#include "support/CapturingPrinter.h"

PrintOutcome CapturingPrinter::print(const QImage &image)
{
    if (fails)
        return PrintOutcome::NoPrinter;
    pages.append(image);
    return PrintOutcome::Printed;
}
