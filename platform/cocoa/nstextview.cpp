/*
 * Keeps the text in a storage object that is created and released with the view, and replaces it
 * through setString for program and user edits alike. Only userSetString goes on to notify, after
 * the new text is in place.
 */
#include "platform/cocoa/nstextview.h"

NSTextStorage::~NSTextStorage() = default;

NSTextView::NSTextView(NSRect frame) : NSView(frame), m_storage(new NSTextStorage) {}

NSTextView::~NSTextView()
{
    m_storage->release();
}

void NSTextView::setString(const std::string& text)
{
    m_storage->m_string = text;
    didChange();
}

void NSTextView::setEditable(bool editable)
{
    m_editable = editable;
    didChange();
}

bool NSTextView::userSetString(const std::string& text)
{
    if (!m_editable || !userCanReach())
        return false;
    setString(text);
    // Holds the view until both the delegate and the observers have run, as either may release it.
    retain();
    NSNotification note{NSTextDidChangeNotification, this};
    if (auto* d = dynamic_cast<NSTextDelegate*>(m_delegate))
        d->textDidChange(note);
    NSNotificationCenter::defaultCenter()->postNotification(note);
    release();
    return true;
}
