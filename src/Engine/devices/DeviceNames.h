#pragma once
// Device lists can hold two devices of one name (two identical sound cards).
// A device is stored and found again by its name, so each later namesake is
// renamed "<name> (2)", "<name> (3)", ... in list order; the first keeps its
// name, and a stored name finds the same device after every rescan.
#include <vector>

class DeviceInfo;

void makeDeviceNamesDistinct(std::vector<DeviceInfo*>& devices);
