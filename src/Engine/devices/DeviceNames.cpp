/*
 * Renames repeated names in a device list in two passes: the first collects the names in use, the
 * second numbers each repeat.
 */
#include "devices/DeviceNames.h"

#include "devices/DeviceInfo.h"

#include <QSet>
#include <QString>

void makeDeviceNamesDistinct(std::vector<DeviceInfo*>& devices)
{
    QSet<QString> taken;
    for (DeviceInfo* device : devices)
        if (device)
            taken.insert(device->name);
    QSet<QString> seen;
    for (DeviceInfo* device : devices)
    {
        if (!device)
            continue;
        if (!seen.contains(device->name))
        {
            seen.insert(device->name);
            continue;
        }
        QString candidate;
        // For "A", "A", "A (2)" the second "A" becomes "A (3)", because "A (2)" is already taken.
        for (int n = 2;; ++n)
        {
            candidate = QStringLiteral("%1 (%2)").arg(device->name).arg(n);
            if (!taken.contains(candidate))
                break;
        }
        device->name = candidate;
        taken.insert(candidate);
        seen.insert(candidate);
    }
}
