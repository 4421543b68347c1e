#include "platform/qt/binders/change_handlers.h"

namespace qt_handlers
{
std::map<const void*, const void*>& changeOwners()
{
    static std::map<const void*, const void*> owners;
    return owners;
}

std::map<const void*, const void*>& displayOwners()
{
    static std::map<const void*, const void*> owners;
    return owners;
}
}  // namespace qt_handlers
