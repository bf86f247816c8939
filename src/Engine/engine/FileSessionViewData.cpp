#include "engine/FileSessionViewData.h"

#include <atomic>

namespace
{
std::atomic<int> nextViewId{0};
}

FileSessionViewData::FileSessionViewData(FileSession* ownerSession) : owner(ownerSession), id(nextViewId++)
{
}

int FileSessionViewData::peekNextId()
{
    return nextViewId.load();
}
