/*
 * Keeps, for each kind of handler, a map from a model object's address to its present owner. A
 * later claim replaces the owner, whose own release then returns false and changes nothing.
 */
#include "platform/qt/binders/change_handlers.h"

#include <map>

namespace qt_handlers
{
namespace
{
std::map<const void*, const void*>& owners(Kind kind)
{
    static std::map<const void*, const void*> change;
    static std::map<const void*, const void*> display;
    return kind == Kind::Change ? change : display;
}
}  // namespace

void claim(Kind kind, const void* model, const void* owner)
{
    owners(kind)[model] = owner;
}

bool release(Kind kind, const void* model, const void* owner)
{
    auto& held = owners(kind);
    auto it = held.find(model);
    if (it == held.end() || it->second != owner)
        return false;
    held.erase(it);
    return true;
}
}  // namespace qt_handlers
