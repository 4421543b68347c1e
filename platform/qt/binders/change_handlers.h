#pragma once
// Who holds a model object's change handler (or a view's display handler).
//
// A model object has one change handler. A Qt window that is going away may still hold handlers
// when a new Qt window of the same model window has taken them over; it only clears its own.
#include <utility>

namespace qt_handlers
{
enum class Kind
{
    Change,
    Display
};
// Notes `owner` as the holder of the model's handler of that kind.
void claim(Kind kind, const void* model, const void* owner);
// True (and forgotten) when `owner` still holds the model's handler of that kind.
bool release(Kind kind, const void* model, const void* owner);
}  // namespace qt_handlers

template <class M, class F>
void qtClaimHandler(M* model, const void* owner, F handler)
{
    qt_handlers::claim(qt_handlers::Kind::Change, model, owner);
    model->setChangeHandler(std::move(handler));
}

template <class M>
void qtDropHandler(M* model, const void* owner)
{
    if (qt_handlers::release(qt_handlers::Kind::Change, model, owner))
        model->setChangeHandler(nullptr);
}

template <class M, class F>
void qtClaimDisplayHandler(M* view, const void* owner, F handler)
{
    qt_handlers::claim(qt_handlers::Kind::Display, view, owner);
    view->setDisplayHandler(std::move(handler));
}

template <class M>
void qtDropDisplayHandler(M* view, const void* owner)
{
    if (qt_handlers::release(qt_handlers::Kind::Display, view, owner))
        view->setDisplayHandler(nullptr);
}
