#include "platform/ModalScope.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <utility>
#include <vector>

namespace {
int openBoxes = 0;
std::vector<std::function<void()>> held;

void deliverHeld()
{
    // Posted, so it runs from the event loop once the handler that waited for the box has
    // returned; a box opened meanwhile keeps the deliveries held.
    if (openBoxes > 0 || held.empty())
        return;
    std::vector<std::function<void()>> due;
    due.swap(held);
    for (auto &delivery : due)
        delivery();
}

void postDelivery()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &deliverHeld, Qt::QueuedConnection);
}
} // namespace

ModalScope::ModalScope()
{
    ++openBoxes;
}

ModalScope::~ModalScope()
{
    if (--openBoxes == 0 && !held.empty())
        postDelivery();
}

bool ModalScope::anyOpen()
{
    return openBoxes > 0;
}

void ModalScope::deliverWhenIdle(std::function<void()> delivery)
{
    held.push_back(std::move(delivery));
    if (openBoxes == 0)
        postDelivery();
}
