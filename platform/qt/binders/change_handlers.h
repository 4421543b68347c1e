#pragma once
// Who holds a model object's change handler (or a view's display handler).
//
// A model object has one change handler. A Qt window that is going away may still hold handlers
// when a new Qt window of the same model window has taken them over; it only clears its own.
#include <map>
#include <utility>

namespace qt_handlers
{
// The holder of each model object's change handler, and of each view's display handler.
std::map<const void*, const void*>& changeOwners();
std::map<const void*, const void*>& displayOwners();
}  // namespace qt_handlers

template <class M, class F>
void qtClaimHandler(M* model, const void* owner, F handler)
{
    qt_handlers::changeOwners()[model] = owner;
    model->setChangeHandler(std::move(handler));
}

template <class M>
void qtDropHandler(M* model, const void* owner)
{
    auto& owners = qt_handlers::changeOwners();
    auto it = owners.find(model);
    if (it == owners.end() || it->second != owner)
        return;
    owners.erase(it);
    model->setChangeHandler(nullptr);
}

template <class M, class F>
void qtClaimDisplayHandler(M* view, const void* owner, F handler)
{
    qt_handlers::displayOwners()[view] = owner;
    view->setDisplayHandler(std::move(handler));
}

template <class M>
void qtDropDisplayHandler(M* view, const void* owner)
{
    auto& owners = qt_handlers::displayOwners();
    auto it = owners.find(view);
    if (it == owners.end() || it->second != owner)
        return;
    owners.erase(it);
    view->setDisplayHandler(nullptr);
}
