#pragma once
// A window's toolbar and its items.
//
// The toolbar fills itself from its delegate the first time it is needed (when given to a
// window, or when its items are first asked for): for each default identifier it asks the
// delegate for the item (the standard separator and space identifiers it makes itself).
// The delegate answers an autoreleased item (or nil); the toolbar retains what it keeps.
// validateVisibleItems runs each item's validate, which asks the item's target through
// NSToolbarItemValidation when it implements it. userClick() on an item sends its action,
// refused when the item is disabled.
#include <string>
#include <vector>

#include "platform/cocoa/nsgeometry.h"
#include "platform/cocoa/nsobject.h"

class NSToolbar;
class NSView;

inline constexpr const char* NSToolbarSeparatorItemIdentifier = "NSToolbarSeparatorItem";
inline constexpr const char* NSToolbarSpaceItemIdentifier = "NSToolbarSpaceItem";
inline constexpr const char* NSToolbarFlexibleSpaceItemIdentifier = "NSToolbarFlexibleSpaceItem";

class NSToolbarItem : public NSObject
{
public:
    explicit NSToolbarItem(const std::string& itemIdentifier);
    const char* className() const override { return "NSToolbarItem"; }

    const std::string& itemIdentifier() const { return m_identifier; }
    const std::string& label() const { return m_label; }
    void setLabel(const std::string& label) { m_label = label; }
    const std::string& paletteLabel() const { return m_paletteLabel; }
    void setPaletteLabel(const std::string& label) { m_paletteLabel = label; }
    const std::string& toolTip() const { return m_toolTip; }
    void setToolTip(const std::string& tip) { m_toolTip = tip; }

    // The image: an NSImage of the drawing model (retained) and the name of the bundle image it
    // was made from, which the Qt front resolves.
    NSObject* image() const { return m_image; }
    void setImage(NSObject* image) { NSAssignRetained(m_image, image); }
    const std::string& imageName() const { return m_imageName; }
    void setImageName(const std::string& name) { m_imageName = name; }

    NSObject* target() const { return m_target; }  // not retained
    void setTarget(NSObject* target) { m_target = target; }
    const SEL& action() const { return m_action; }
    void setAction(const SEL& action) { m_action = action; }
    NSInteger tag() const { return m_tag; }
    void setTag(NSInteger tag) { m_tag = tag; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // An item that stands for a choice in force (the brush in use, the grid on) is shown
    // selected; several items of one toolbar may be.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

    // A custom view in place of the image (retained), with its size limits.
    NSView* view() const { return m_view; }
    void setView(NSView* view);
    NSSize minSize() const { return m_minSize; }
    void setMinSize(NSSize size) { m_minSize = size; }
    NSSize maxSize() const { return m_maxSize; }
    void setMaxSize(NSSize size) { m_maxSize = size; }

    NSToolbar* toolbar() const { return m_toolbar; }

    // Cocoa's validation hook (the editor's items with a custom view override it).
    virtual void validate();

    bool userClick();

protected:
    ~NSToolbarItem() override;

private:
    friend class NSToolbar;
    std::string m_identifier;
    std::string m_label;
    std::string m_paletteLabel;
    std::string m_toolTip;
    NSObject* m_image = nullptr;
    std::string m_imageName;
    NSObject* m_target = nullptr;
    SEL m_action;
    NSInteger m_tag = 0;
    bool m_enabled = true;
    bool m_selected = false;
    NSView* m_view = nullptr;
    NSSize m_minSize;
    NSSize m_maxSize;
    NSToolbar* m_toolbar = nullptr;
};

class NSToolbarItemValidation
{
public:
    virtual ~NSToolbarItemValidation() = default;
    virtual bool validateToolbarItem(NSToolbarItem* item) = 0;
};

class NSToolbarDelegate
{
public:
    virtual ~NSToolbarDelegate() = default;
    virtual NSToolbarItem* toolbarItemForItemIdentifierWillBeInsertedIntoToolbar(NSToolbar* toolbar,
                                                                                 const std::string& identifier,
                                                                                 bool willBeInserted) = 0;
    virtual std::vector<std::string> toolbarDefaultItemIdentifiers(NSToolbar* toolbar) = 0;
    virtual std::vector<std::string> toolbarAllowedItemIdentifiers(NSToolbar* toolbar) = 0;
};

enum NSToolbarDisplayMode
{
    NSToolbarDisplayModeDefault = 0,
    NSToolbarDisplayModeIconAndLabel = 1,
    NSToolbarDisplayModeIconOnly = 2,
    NSToolbarDisplayModeLabelOnly = 3,
};

enum NSToolbarSizeMode
{
    NSToolbarSizeModeDefault = 0,
    NSToolbarSizeModeRegular = 1,
    NSToolbarSizeModeSmall = 2,
};

class NSToolbar : public NSObject
{
public:
    explicit NSToolbar(const std::string& identifier);
    const char* className() const override { return "NSToolbar"; }

    const std::string& identifier() const { return m_identifier; }
    NSObject* delegate() const { return m_delegate; }  // not retained
    void setDelegate(NSObject* delegate) { m_delegate = delegate; }

    bool allowsUserCustomization() const { return m_customizable; }
    void setAllowsUserCustomization(bool flag) { m_customizable = flag; }
    bool autosavesConfiguration() const { return m_autosaves; }
    void setAutosavesConfiguration(bool flag) { m_autosaves = flag; }
    NSToolbarDisplayMode displayMode() const { return m_displayMode; }
    void setDisplayMode(NSToolbarDisplayMode mode) { m_displayMode = mode; }
    NSToolbarSizeMode sizeMode() const { return m_sizeMode; }
    void setSizeMode(NSToolbarSizeMode mode) { m_sizeMode = mode; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool flag) { m_visible = flag; }

    const std::vector<NSToolbarItem*>& items();
    // The items on show: all of them while the toolbar is visible, none otherwise.
    std::vector<NSToolbarItem*> visibleItems();
    NSToolbarItem* itemWithIdentifier(const std::string& identifier);
    void insertItemWithItemIdentifierAtIndex(const std::string& identifier, NSInteger index);
    void removeItemAtIndex(NSInteger index);
    void validateVisibleItems();

    // Fills the toolbar from its delegate's default identifiers, once.
    void populateIfNeeded();

protected:
    ~NSToolbar() override;

private:
    NSToolbarItem* makeItem(const std::string& identifier);
    std::string m_identifier;
    NSObject* m_delegate = nullptr;
    std::vector<NSToolbarItem*> m_items;
    bool m_populated = false;
    bool m_customizable = false;
    bool m_autosaves = false;
    bool m_visible = true;
    NSToolbarDisplayMode m_displayMode = NSToolbarDisplayModeDefault;
    NSToolbarSizeMode m_sizeMode = NSToolbarSizeModeDefault;
};
