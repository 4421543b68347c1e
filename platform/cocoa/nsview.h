#pragma once
// A view: a frame in its superview, a list of subviews it retains, a needs-display flag and the
// drawing hook. Views know their window through the root of their view tree.
//
// The Qt front mirrors a view's state: it installs a change handler that each setter of the
// model calls after the state changed (also for values the program sets), and the view's
// drawRect is the hook through which a custom view paints (the drawing context comes from the
// drawing model, not from here).
#include <functional>
#include <string>
#include <vector>

#include "platform/cocoa/display_region.h"
#include "platform/cocoa/nsevent.h"
#include "platform/cocoa/nsgeometry.h"
#include "platform/cocoa/nsobject.h"

class NSWindow;
class NSScrollView;

class NSView : public NSObject
{
public:
    explicit NSView(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSView"; }

    NSRect frame() const { return m_frame; }
    void setFrame(NSRect frame);
    void setFrameSize(NSSize size);
    void setFrameOrigin(NSPoint origin);
    // The view's own coordinates: the bounds origin (a clip view's scroll position) and the frame size.
    NSRect bounds() const { return NSRect{m_boundsOrigin, m_frame.size}; }
    void setBoundsOrigin(NSPoint origin);

    // setNeedsDisplay: YES marks the view for the next display pass; the count of YES calls is
    // kept for tests.
    bool needsDisplay() const { return m_needsDisplay; }
    void setNeedsDisplay(bool flag);
    // setNeedsDisplayInRect: marks a part of the view (its own coordinates); the parts marked
    // before the next display pass are kept as a few rectangles (NSDisplayRegion), and
    // setNeedsDisplay: YES marks the whole bounds. Clipped to the bounds; an empty part marks
    // nothing.
    void setNeedsDisplayInRect(NSRect rect);
    // The bounding rectangle of what the next display pass must draw: empty when the view needs
    // no display.
    NSRect needsDisplayRect() const;
    // The parts the next display pass must draw: none when the view needs no display, the bounds
    // when the whole does.
    std::vector<NSRect> needsDisplayRects() const;
    int needsDisplayRequests() const { return m_needsDisplayRequests; }
    // display draws at once; displayIfNeeded only when marked. Both clear the mark and count.
    void display();
    void displayIfNeeded();
    int displayCount() const { return m_displayCount; }

    // Drawing hook: the default calls the draw handler, when one is set.
    virtual void drawRect(NSRect dirtyRect);
    void setDrawHandler(std::function<void(NSView*, NSRect)> handler) { m_drawHandler = std::move(handler); }
    // Called by display and displayIfNeeded, so that the front can repaint at once (a progress
    // bar while the main thread is busy).
    void setDisplayHandler(std::function<void(NSView*)> handler) { m_displayHandler = std::move(handler); }

    // The view tree. addSubview retains the view (and takes it from its former superview);
    // removeFromSuperview releases it.
    void addSubview(NSView* view);
    void removeFromSuperview();
    const std::vector<NSView*>& subviews() const { return m_subviews; }
    NSView* superview() const { return m_superview; }
    NSWindow* window() const;
    // Whether a person can act on the view now: not while a modal session runs for another
    // window (NSApplication::acceptsUserActionsFor).
    bool userCanReach() const;
    NSScrollView* enclosingScrollView() const;
    bool isDescendantOf(const NSView* view) const;

    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);

    // The name the window description gave the view (its outlet name), for lookups and for the
    // Qt front's object names.
    const std::string& identifier() const { return m_identifier; }
    void setIdentifier(const std::string& identifier) { m_identifier = identifier; }
    // The first view of this tree (this one included) with the identifier, or nil.
    NSView* viewWithIdentifier(const std::string& identifier);

    // A title, for the views that show one (buttons, boxes, pop-ups); the others keep none and
    // ignore setTitle: (Cocoa would not understand the message).
    virtual std::string title() const { return std::string(); }
    virtual void setTitle(const std::string& title) {}

    // Whether the user can reach the view from the keyboard (table views answer isEnabled).
    // A view that paints every pixel of what it is asked to draw: nothing behind it need be drawn.
    virtual bool isOpaque() const { return false; }
    virtual bool acceptsFirstResponder() const { return false; }
    virtual bool becomeFirstResponder() { return true; }
    virtual bool resignFirstResponder() { return true; }

    // Events (NSResponder's): the Qt front delivers them to the view under the pointer or with
    // the keyboard focus; the default does nothing.
    virtual void mouseDown(const NSEvent& event) {}
    virtual void mouseUp(const NSEvent& event) {}
    virtual void mouseMoved(const NSEvent& event) {}
    virtual void mouseDragged(const NSEvent& event) {}
    virtual void rightMouseDown(const NSEvent& event) {}
    virtual void keyDown(const NSEvent& event) {}

    // A point in the window's coordinates (view nil) or in another view's, in this view's
    // coordinates (frame origins and bounds origins of the views between them).
    NSPoint convertPointFromView(NSPoint point, const NSView* view) const;
    NSPoint convertPointToView(NSPoint point, const NSView* view) const;

    // Called after each change of the view's state.
    void setChangeHandler(std::function<void(NSView*)> handler) { m_changeHandler = std::move(handler); }

protected:
    ~NSView() override;
    void didChange();

private:
    friend class NSWindow;
    NSRect m_frame;
    NSPoint m_boundsOrigin;
    bool m_needsDisplay = false;
    bool m_wholeNeedsDisplay = false;
    NSDisplayRegion m_needsDisplayParts;  // the parts marked, unless the whole is
    bool m_hidden = false;
    int m_needsDisplayRequests = 0;
    int m_displayCount = 0;
    std::vector<NSView*> m_subviews;
    NSView* m_superview = nullptr;
    NSWindow* m_window = nullptr;  // set on the root (content) view only
    std::string m_identifier;
    std::function<void(NSView*, NSRect)> m_drawHandler;
    std::function<void(NSView*)> m_displayHandler;
    std::function<void(NSView*)> m_changeHandler;
};
