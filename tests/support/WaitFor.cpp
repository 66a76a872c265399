#include "support/WaitFor.h"

#include <QTest>

void waitFor(const std::function<bool()> &condition)
{
    while (!condition())
        QTest::qWait(1);
}
