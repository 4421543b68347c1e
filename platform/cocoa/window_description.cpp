/*
 * Keeps two registries by name, window descriptions and view factories, and turns a description
 * into a live window. Loading first prints the faults that the check finds, then works in passes:
 * it makes the controls in list order and puts them in their containers, wires actions, targets
 * and delegates, hands out the outlets, and last drops its own references. Making depends on the
 * order of the list, because a parent is looked up among the controls made so far; wiring does
 * not, because it starts after the last control is made. The passes share the name maps of one
 * Loader.
 */
#include "platform/cocoa/window_description.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "platform/cocoa/nsbox.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsimageview.h"
#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsprogressindicator.h"
#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nsslider.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstabview.h"
#include "platform/cocoa/nstableviewex.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nstextview.h"
#include "platform/cocoa/nswindow.h"

namespace
{
// Maps a window's name to its description. The map holds plain pointers and owns none of the
// descriptions.
std::map<std::string, const NSWindowDescription*>& registry()
{
    // Allocated on first use and never freed, so the map also works while static objects of other
    // source files are being set up or destroyed.
    static auto* windows = new std::map<std::string, const NSWindowDescription*>;
    return *windows;
}

std::map<std::string, NSViewFactory>& viewClasses()
{
    static auto* classes = new std::map<std::string, NSViewFactory>;
    return *classes;
}

// Returns a view that the caller owns and must release, whichever branch makes it. An unknown
// class or a factory that returns null falls back to a plain NSView, so the result is never null.
NSView* makeView(const char* customClass)
{
    std::string name = customClass ? customClass : "";
    if (name.empty())
        return new NSView;
    auto it = viewClasses().find(name);
    NSView* view = it != viewClasses().end() && it->second ? it->second() : nullptr;
    if (!view)
    {
        std::fprintf(stderr, "Window description: no view class \"%s\"\n", name.c_str());
        return new NSView;
    }
    return view;
}

// NaN marks a number left unset, and it compares unequal even to itself, so a test with == would
// not find it. Zero counts as set: .value = 0 selects a pop-up's first item.
bool isSet(double value)
{
    return !std::isnan(value);
}

// TabView is absent because it takes tab items only, and the check handles those in a branch of
// its own.
bool isContainer(NSControlKind kind)
{
    return kind == NSControlKind::View || kind == NSControlKind::Box || kind == NSControlKind::TabViewItem ||
           kind == NSControlKind::ScrollView;
}

bool hasItems(NSControlKind kind)
{
    return kind == NSControlKind::PopUpButton || kind == NSControlKind::RadioGroup ||
           kind == NSControlKind::TableView;
}

// Building a std::string from a null pointer is undefined, so a null field is read as "", the same
// as one left at its default.
std::string str(const char* text)
{
    return text ? std::string(text) : std::string();
}
}  // namespace

const char* NSClassNameForControlKind(NSControlKind kind)
{
    switch (kind)
    {
    case NSControlKind::View:
        return "NSView";
    case NSControlKind::Label:
    case NSControlKind::TextField:
        return "NSTextField";
    case NSControlKind::PushButton:
    case NSControlKind::CheckBox:
        return "NSButton";
    case NSControlKind::RadioGroup:
        return "NSMatrix";
    case NSControlKind::PopUpButton:
        return "NSPopUpButton";
    case NSControlKind::Stepper:
        return "NSStepper";
    case NSControlKind::Slider:
        return "NSSlider";
    case NSControlKind::ProgressIndicator:
        return "NSProgressIndicator";
    case NSControlKind::ImageView:
        return "NSImageView";
    case NSControlKind::Box:
        return "NSBox";
    case NSControlKind::TableView:
        return "NSTableViewEx";
    case NSControlKind::TextView:
        return "NSTextView";
    case NSControlKind::TabView:
        return "NSTabView";
    case NSControlKind::TabViewItem:
        return "NSTabViewItem";
    case NSControlKind::ScrollView:
        return "NSScrollView";
    }
    // The switch has no default, so a compiler can warn when a new kind lacks a case. This line is
    // reached only by a value outside the enumeration.
    return "NSView";
}

// An empty factory removes the name, so the entries in the map can always be called.
void NSRegisterViewClass(const std::string& name, NSViewFactory factory)
{
    if (factory)
        viewClasses()[name] = std::move(factory);
    else
        viewClasses().erase(name);
}

void NSRegisterWindowDescription(const NSWindowDescription* description)
{
    // The key is a copy of the name, but the value is the caller's own pointer. Null is ignored.
    if (description)
        registry()[str(description->name)] = description;
}

void NSUnregisterWindowDescription(const std::string& name)
{
    registry().erase(name);
}

const NSWindowDescription* NSFindWindowDescription(const std::string& name)
{
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::vector<const NSWindowDescription*> NSAllWindowDescriptions()
{
    // std::map iterates in key order, so the result is sorted by name, not by the time of
    // registration.
    std::vector<const NSWindowDescription*> all;
    for (const auto& [name, description] : registry())
        all.push_back(description);
    return all;
}

const NSControlDescription* NSFindControlDescription(const NSWindowDescription& description, const std::string& name)
{
    // Nameless controls carry "" as their name, so without this test an empty search would return
    // the first of them.
    if (name.empty())
        return nullptr;
    for (const NSControlDescription& control : description.controls)
    {
        if (str(control.name) == name)
            return &control;
    }
    return nullptr;
}

// Splits .items at each '\n'. Empty text gives no items, but an empty line counts as one: "A\n\nB"
// gives "A", "" and "B" with tags 0, 1 and 2, and a trailing '\n' adds an empty last item.
std::vector<NSDescriptionItem> NSDescriptionItems(const NSControlDescription& control)
{
    std::vector<NSDescriptionItem> items;
    std::string text = str(control.items);
    if (text.empty())
        return items;
    size_t start = 0;
    while (true)
    {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The default tag is the position in the whole list, whatever tags earlier lines set:
        // "One=5\nTwo" gives the tags 5 and 1.
        int tag = static_cast<int>(items.size());
        if (control.kind == NSControlKind::RadioGroup)
        {
            // Searching from the end lets a title contain '=' itself: "a=b=7" gives the title
            // "a=b" and the tag 7.
            size_t eq = line.rfind('=');
            if (eq != std::string::npos && eq + 1 < line.size())
            {
                std::string number = line.substr(eq + 1);
                char* stop = nullptr;
                long parsed = std::strtol(number.c_str(), &stop, 10);
                // The number must run to the end of the line. "A=5th" stops at the 't', so it
                // keeps its full text as the title and its position as the tag.
                if (stop && *stop == '\0')
                {
                    tag = static_cast<int>(parsed);
                    line.erase(eq);
                }
            }
        }
        items.push_back(NSDescriptionItem{line, tag});
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return items;
}

// Works in two passes. The first maps names to indexes, so that the second can tell an unknown
// name from one that comes too late in the list.
std::vector<std::string> NSCheckWindowDescription(const NSWindowDescription& description)
{
    std::vector<std::string> problems;
    std::string window = str(description.name);
    if (window.empty())
        problems.push_back("a window description without a name");
    std::map<std::string, size_t> position;
    for (size_t i = 0; i < description.controls.size(); ++i)
    {
        std::string name = str(description.controls[i].name);
        if (name.empty())
            continue;
        // emplace leaves an existing entry alone, so a name used twice stands for its first holder
        // in the checks below, as it does in the loader's named map.
        if (!position.emplace(name, i).second)
            problems.push_back(window + ": the name \"" + name + "\" is used twice");
    }
    for (size_t i = 0; i < description.controls.size(); ++i)
    {
        const NSControlDescription& control = description.controls[i];
        std::string name = str(control.name);
        // A nameless control is identified by its index from 0, since there is nothing else to
        // call it by.
        std::string label = window + ": " + (name.empty() ? "control " + std::to_string(i) : "\"" + name + "\"");
        std::string parent = str(control.parent);
        if (control.kind == NSControlKind::TabViewItem)
        {
            auto it = position.find(parent);
            // An empty parent is a fault for a tab item, while for the other kinds it means the
            // content view.
            if (parent.empty() || it == position.end() ||
                description.controls[it->second].kind != NSControlKind::TabView)
                problems.push_back(label + ": a tab item outside a tab view");
            else if (it->second > i)
                problems.push_back(label + ": its tab view comes after it");
        }
        else if (!parent.empty())
        {
            auto it = position.find(parent);
            // The tests form one chain, so a control gets at most one message about its parent,
            // and the index is read only once the name is known to exist.
            if (it == position.end())
                problems.push_back(label + ": unknown parent \"" + parent + "\"");
            else if (!isContainer(description.controls[it->second].kind))
                problems.push_back(label + ": the parent \"" + parent + "\" holds no controls");
            else if (it->second > i)
                problems.push_back(label + ": the parent \"" + parent + "\" comes after it");
        }
        std::string target = str(control.target);
        // The target's position is not compared: it may come later in the list, because targets
        // are resolved after all controls are made.
        if (!target.empty() && !position.count(target))
            problems.push_back(label + ": unknown target \"" + target + "\"");
        if (!target.empty() && str(control.action).empty())
            problems.push_back(label + ": a target without an action");
        if (!str(control.items).empty() && !hasItems(control.kind))
            problems.push_back(label + ": items on a control that has none");
        if (!str(control.customClass).empty() && control.kind != NSControlKind::View &&
            control.kind != NSControlKind::ScrollView)
            problems.push_back(label + ": a custom class on a control that takes none");
        // ScrollView counts as a container for .parent but not here: its child becomes the
        // document view, which leaves nothing to arrange.
        const bool laysOut = control.kind == NSControlKind::View || control.kind == NSControlKind::Box ||
                             control.kind == NSControlKind::TabViewItem;
        if ((control.layout != NSLayout::Automatic || control.scrolls) && !laysOut)
            problems.push_back(label + ": a layout on a control that holds none");
    }
    // The comparison is strict, so 1366 x 768 itself passes and a width of 1367 is reported.
    if (description.size.width > NSSmallestScreenSize.width || description.size.height > NSSmallestScreenSize.height)
        problems.push_back(window + ": its size does not fit a " + std::to_string(int(NSSmallestScreenSize.width)) +
                           " x " + std::to_string(int(NSSmallestScreenSize.height)) + " screen");
    return problems;
}

namespace
{
// The state of one load, filled as the controls are made. A name can lead to different objects in
// the maps: for a Box, named holds the box and containers holds its content view.
struct Loader
{
    Loader(const NSWindowDescription& d, NSObject* o) : description(d), owner(o) {}
    const NSWindowDescription& description;
    // May be null, and is not retained here.
    NSObject* owner;
    NSWindow* window = nullptr;
    std::map<std::string, NSObject*> named;      // name -> the object its outlet holds
    std::map<std::string, NSView*> containers;   // name -> the view its controls go into
    std::map<std::string, NSScrollView*> scrolls; // name -> a scroll view (its control is its document)
    // One entry for each control in list order, nameless and duplicate ones included. The object
    // is null for a tab item that could not be made.
    std::vector<std::pair<const NSControlDescription*, NSObject*>> made;

    // Only a named container can be a parent: "" is the content view, never a nameless box.
    void addContainer(const std::string& name, NSView* view)
    {
        if (!name.empty())
            containers[name] = view;
    }

    NSView* parentView(const NSControlDescription& control)
    {
        auto it = containers.find(str(control.parent));
        // An empty or unknown parent, or one that comes later in the list, is not in the map, so
        // the control lands in the content view.
        return it == containers.end() ? window->contentView() : it->second;
    }

    // Takes over the reference the view was created with: once the parent holds the view, that
    // reference is released. Callers must not release it again, but can go on using the pointer,
    // since the view hierarchy keeps the object alive.
    void place(const NSControlDescription& control, NSView* view)
    {
        // An empty frame leaves the view with the one it was created with.
        if (!NSIsEmptyRect(control.frame))
            view->setFrame(control.frame);
        view->setHidden(control.hidden);
        // Scroll views are kept out of containers, so they are looked up here first. A second
        // child replaces the first as the document view.
        auto scroll = scrolls.find(str(control.parent));
        if (scroll != scrolls.end())
            scroll->second->setDocumentView(view);
        else
            parentView(control)->addSubview(view);
        view->release();
    }

    // Makes one control, puts it in place and returns the object for its outlet. That is not
    // always the view that was placed: a table or text view is returned, while the scroll view
    // around it goes into the parent.
    NSObject* make(const NSControlDescription& control)
    {
        std::string name = str(control.name);
        std::string title = str(control.title);
        switch (control.kind)
        {
        case NSControlKind::View:
        {
            NSView* view = makeView(control.customClass);
            view->setIdentifier(name);
            place(control, view);
            addContainer(name, view);
            return view;
        }
        case NSControlKind::Label:
        case NSControlKind::TextField:
        {
            NSTextField* field = control.kind == NSControlKind::Label ? NSMakeLabel(title) : new NSTextField;
            if (control.kind == NSControlKind::TextField)
            {
                // Text wins over a number. In the test window "test_name" shows "Sample", while
                // "test_count" has no title and takes its .value, 3.
                if (!title.empty())
                    field->setStringValue(title);
                else if (isSet(control.value))
                    field->setDoubleValue(control.value);
            }
            field->setIdentifier(name);
            place(control, field);
            return field;
        }
        case NSControlKind::PushButton:
        case NSControlKind::CheckBox:
        {
            auto* button = new NSButton;
            button->setTitle(title);
            button->setKeyEquivalent(str(control.keyEquivalent));
            if (control.kind == NSControlKind::CheckBox)
            {
                button->setButtonType(NSSwitchButton);
                // Mixed state is allowed before the state is set, so that a mixed .value meets a
                // button that accepts it.
                button->setAllowsMixedState(control.allowsMixedState);
                if (isSet(control.value))
                    button->setState(static_cast<int>(control.value));
            }
            button->setIdentifier(name);
            place(control, button);
            return button;
        }
        case NSControlKind::RadioGroup:
        {
            auto* matrix = new NSMatrix;
            for (const NSDescriptionItem& item : NSDescriptionItems(control))
                matrix->addCellWithTitle(item.title, item.tag);
            // Selects by tag, not by position, and so only after the cells exist. With the items
            // "Low=10\nHigh=20", a .value of 20 selects "High".
            if (isSet(control.value))
                matrix->selectCellWithTag(static_cast<NSInteger>(control.value));
            matrix->setIdentifier(name);
            place(control, matrix);
            return matrix;
        }
        case NSControlKind::PopUpButton:
        {
            auto* popUp = new NSPopUpButton;
            for (const NSDescriptionItem& item : NSDescriptionItems(control))
                popUp->addItemWithTitle(item.title);
            // Here .value is an index from 0: with "Red\nGreen\nBlue", 2 selects "Blue".
            if (isSet(control.value))
                popUp->selectItemAtIndex(static_cast<NSInteger>(control.value));
            popUp->setIdentifier(name);
            place(control, popUp);
            return popUp;
        }
        case NSControlKind::Stepper:
        {
            auto* stepper = new NSStepper;
            // The range is set before the value, so that the value meets the description's limits
            // and not the control's defaults. The slider and the progress bar keep the same order.
            if (isSet(control.minValue))
                stepper->setMinValue(control.minValue);
            if (isSet(control.maxValue))
                stepper->setMaxValue(control.maxValue);
            if (isSet(control.increment))
                stepper->setIncrement(control.increment);
            if (isSet(control.value))
                stepper->setDoubleValue(control.value);
            stepper->setIdentifier(name);
            place(control, stepper);
            return stepper;
        }
        case NSControlKind::Slider:
        {
            auto* slider = new NSSlider;
            if (isSet(control.minValue))
                slider->setMinValue(control.minValue);
            if (isSet(control.maxValue))
                slider->setMaxValue(control.maxValue);
            if (isSet(control.value))
                slider->setDoubleValue(control.value);
            slider->setIdentifier(name);
            place(control, slider);
            return slider;
        }
        case NSControlKind::ProgressIndicator:
        {
            auto* bar = new NSProgressIndicator;
            if (isSet(control.minValue))
                bar->setMinValue(control.minValue);
            if (isSet(control.maxValue))
                bar->setMaxValue(control.maxValue);
            if (isSet(control.value))
                bar->setDoubleValue(control.value);
            bar->setIdentifier(name);
            place(control, bar);
            return bar;
        }
        case NSControlKind::ImageView:
        {
            auto* image = new NSImageView;
            image->setIdentifier(name);
            place(control, image);
            return image;
        }
        case NSControlKind::Box:
        {
            auto* box = new NSBox(control.frame);
            box->setTitle(title);
            box->setIdentifier(name);
            // Children go into the box's content view, not into the box itself.
            addContainer(name, box->contentView());
            place(control, box);
            return box;
        }
        case NSControlKind::TableView:
        {
            auto* scroll = new NSScrollView;
            scroll->setHasVerticalScroller(true);
            auto* table = new NSTableViewEx;
            std::vector<NSDescriptionItem> columns = NSDescriptionItems(control);
            // A table without .items still gets one column, with an empty title, so that it has
            // somewhere to show its rows.
            if (columns.empty())
                columns.push_back(NSDescriptionItem{std::string(), 0});
            for (size_t i = 0; i < columns.size(); ++i)
            {
                // The column's identifier is its index as text, "0", "1" and so on. Code that
                // looks columns up must use that and not the title.
                auto* column = new NSTableColumn(std::to_string(i));
                column->setTitle(columns[i].title);
                table->addTableColumn(column);
                // The table holds the column now, so the reference from new is given up.
                column->release();
            }
            table->setAllowsMultipleSelection(control.multipleSelection);
            table->setIdentifier(name);
            scroll->setDocumentView(table);
            table->release();
            // The frame and the hidden flag go to the scroll view, while the identifier and the
            // outlet belong to the table inside it. The text view below is split the same way.
            place(control, scroll);
            return table;
        }
        case NSControlKind::TextView:
        {
            auto* scroll = new NSScrollView;
            scroll->setHasVerticalScroller(true);
            auto* text = new NSTextView;
            text->setString(title);
            text->setIdentifier(name);
            scroll->setDocumentView(text);
            text->release();
            place(control, scroll);
            return text;
        }
        case NSControlKind::TabView:
        {
            auto* tab = new NSTabView;
            tab->setDrawsTabs(control.drawsTabs);
            tab->setIdentifier(name);
            place(control, tab);
            return tab;
        }
        case NSControlKind::TabViewItem:
        {
            // The tab view must already be in named, so it has to come earlier in the list.
            // Testing with count first keeps [] from adding a null entry, which would make the
            // name look taken when its control is made.
            auto* tab = nsCast<NSTabView>(named.count(str(control.parent)) ? named[str(control.parent)] : nullptr);
            auto* item = new NSTabViewItem(name);
            item->setLabel(title);
            // The pane's view gets a name of its own, such as "test_tab_list.view", so the item's
            // plain name does not find it. A nameless item leaves it nameless.
            item->view()->setIdentifier(name.empty() ? name : name + ".view");
            addContainer(name, item->view());
            // The name already leads to the item's own view, which the item's release can destroy.
            // It is pointed at the content view instead, so that controls naming this parent still
            // have a living place to go.
            if (!tab)
            {
                // A faulty description: an item outside a tab view is not made at all.
                addContainer(name, window->contentView());
                item->release();
                return nullptr;
            }
            tab->addTabViewItem(item);
            item->release();
            return item;
        }
        case NSControlKind::ScrollView:
        {
            auto* scroll = new NSScrollView;
            scroll->setHasVerticalScroller(true);
            scroll->setHasHorizontalScroller(true);
            // The custom class applies to the document view, not to the scroll view. This view
            // stays only until a control names the scroll view as its parent, when place puts that
            // control in its stead.
            NSView* document = makeView(control.customClass);
            scroll->setDocumentView(document);
            document->release();
            scroll->setIdentifier(name);
            place(control, scroll);
            if (!name.empty())
                scrolls[name] = scroll;
            return scroll;
        }
        }
        return nullptr;
    }

    // Runs once all controls are made, so a target may stand later in the list than the control
    // that sends to it.
    void finish(const NSControlDescription& control, NSObject* object)
    {
        if (auto* view = nsCast<NSControl>(object))
        {
            view->setEnabled(control.enabled);
            view->setTag(control.tag);
            std::string action = str(control.action);
            // A target counts only together with an action; without one, neither is set.
            if (!action.empty())
            {
                view->setAction(action);
                std::string target = str(control.target);
                auto it = named.find(target);
                // An empty or unknown target becomes the owner, which may itself be null.
                view->setTarget(!target.empty() && it != named.end() ? it->second : owner);
            }
        }
        // The tab to select is set here and not in make, because the tab view has no items until
        // the controls after it are made.
        if (control.kind == NSControlKind::TabView && isSet(control.value))
            nsCast<NSTabView>(object)->selectTabViewItemAtIndex(static_cast<NSInteger>(control.value));
        if (!owner)
            return;
        if (auto* field = nsCast<NSTextField>(object))
        {
            // The owner is attached only where it implements the protocol, which dynamic_cast
            // finds out at run time. For tables the delegate and the data source are tested apart,
            // so an owner can be one without the other.
            if (dynamic_cast<NSControlTextEditingDelegate*>(owner))
                field->setDelegate(owner);
        }
        else if (auto* text = nsCast<NSTextView>(object))
        {
            if (dynamic_cast<NSTextDelegate*>(owner))
                text->setDelegate(owner);
        }
        else if (auto* tab = nsCast<NSTabView>(object))
        {
            if (dynamic_cast<NSTabViewDelegate*>(owner))
                tab->setDelegate(owner);
        }
        else if (auto* table = nsCast<NSTableView>(object))
        {
            if (dynamic_cast<NSTableViewDelegate*>(owner))
                table->setDelegate(owner);
            if (dynamic_cast<NSTableViewDataSource*>(owner))
                table->setDataSource(owner);
        }
    }
};
}  // namespace

NSWindow* NSLoadWindowDescription(const NSWindowDescription& description, NSObject* owner,
                                  const std::function<void(const std::string&, NSObject*)>& connect)
{
    // Faults are printed and loading goes on, so the code below has to cope with bad names and bad
    // order.
    for (const std::string& problem : NSCheckWindowDescription(description))
        std::fprintf(stderr, "Window description: %s\n", problem.c_str());

    Loader loader(description, owner);
    loader.window = new NSWindow(NSRect{{0, 0}, description.size});
    loader.window->setTitle(str(description.title));
    loader.window->setIdentifier(str(description.name));

    for (const NSControlDescription& control : description.controls)
    {
        NSObject* object = loader.make(control);
        std::string name = str(control.name);
        // The first control of a name keeps it; a later one is still made and placed, but no
        // target or outlet leads to it. Filling the map inside this loop is what lets a tab item
        // find its tab view.
        if (!name.empty() && !loader.named.count(name))
            loader.named[name] = object;
        // Held until loading ends: a later control may take this one's place (a scroll view's
        // second document view), and its outlet must still be connectable.
        loader.made.emplace_back(&control, NSRetain(object));
    }
    // A separate loop, since finish looks targets up in the completed named map.
    for (auto& [control, object] : loader.made)
        loader.finish(*control, object);
    if (connect)
    {
        // Makes sure a name used twice is connected once, with the object of its first holder.
        std::set<std::string> done;
        for (auto& [control, object] : loader.made)
        {
            std::string name = str(control->name);
            if (name.empty() || !done.insert(name).second)
                continue;
            // Null stands for a tab item that was not made, and connect is not called for it.
            if (NSObject* outlet = loader.named[name])
                connect(name, outlet);
        }
    }
    // Balances the NSRetain of the first loop. From here the window's hierarchy keeps its controls
    // alive; a document view that was replaced lives on only if someone else, such as connect,
    // retained it.
    for (auto& [control, object] : loader.made)
        NSRelease(object);
    return loader.window;
}
