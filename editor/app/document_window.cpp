/*
 * Puts an editor document on screen: a map view in a scroll view, a status bar and a toolbar, with
 * each user action turned into a call on the scenario document. Loading the window finds the
 * controls, ties the scroll view to its owner and connects the framework's map view before the
 * status bar, toolbar and title are filled in. After that, toolbar clicks travel as selectors
 * through one table to a command id, while mouse events are converted to map points and handed to
 * the document. State flows back by asking the document's own update rules, which set the status
 * texts and the toolbar selection. The registration function has to run before a window is made,
 * because the window is built from a description and a view class registered by name.
 */
#include "editor/app/document_window.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "editor/app/app_controller.h"
#include "editor/app/command_ids.h"
#include "editor/app/orv3edit_app.h"
#include "editor/app/toolbar_icons.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"
#include "framework/core/shims.h"
#include "framework/core/string_table.h"
#include "framework/ui/cmd_ui.h"
#include "framework/ui/document_controller_single.h"
#include "platform/cocoa/context_menu.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsdocumentcontroller.h"
#include "platform/cocoa/nsimage.h"
#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "platform/cocoa/window_description.h"

namespace
{
// Shared by all documents of the run, so the splash is shown for the first one and not again for
// those opened later.
bool sFirstTime = true;

// Height that toggleStatusBar moves between the bar and the map view; hiding and showing use the
// same amount so that the two cancel out.
constexpr double kStatusBarHeight = 20;

// One toolbar button. The row links three keys: the identifier the toolbar asks by, the action its
// click sends, and the command the document carries out.
struct ToolbarRow
{
    const char* identifier;
    const char* label;
    const char* paletteLabel;
    const char* toolTip;
    const char* image;  // the picture's name (the item's image name is "<image>_Enable")
    // Turned into the item's selector, then matched back to this row by RowForAction when the
    // click arrives, so it must be unique in the table.
    const char* action;
    UINT command;
};
// The lookups return the first match and point into this constant table, so the pointers stay
// valid for the whole run. A new row shows up once its identifier is also in
// toolbarDefaultItemIdentifiers; if its state should follow a menu item, its command belongs in
// kFollowMenu as well.
constexpr ToolbarRow kToolbarRows[] = {
    {kToolbarGrid, "Toggle Grid", "Toggle Grid", "Toggle Grid", "Grid", "toggleGrid:", ID_VIEW_GRID},
    {kToolbarTerrain, "Terrain", "Terrain", "Use Terrain Brushes", "Terrain", "brushTerrain:",
     ID_MAP_SELECT_BRUSH_TERRAIN},
    {kToolbarGood, "Resources", "Resources", "Use Resource Brushes", "Good", "brushGood:", ID_MAP_SELECT_BRUSH_GOOD},
    {kToolbarOverlay, "Overlays", "Overlays", "Use Overlay Brushes", "Overlay", "brushOverlay:",
     ID_MAP_SELECT_BRUSH_OVERLAY},
    {kToolbarSize1, "1x1", "1x1", "Use 1x1 Brush", "1", "brush1:", ID_MAP_BRUSH_SIZE_RADIUS0},
    {kToolbarSize3, "3x3", "3x3", "Use 3x3 Brush", "3", "brush3:", ID_MAP_BRUSH_SIZE_RADIUS1},
    {kToolbarSize5, "5x5", "5x5", "Use 5x5 Brush", "5", "brush5:", ID_MAP_BRUSH_SIZE_RADIUS2},
    {kToolbarSize7, "7x7", "7x7", "Use 7x7 Brush", "7", "brush7:", ID_MAP_BRUSH_SIZE_RADIUS3},
    {kToolbarMap, "Generate Map", "Generate Map", "Generate Map", "Map", "generateMap:", ID_MAP_GENERATE_MAP},
    {kToolbarScenarioProperties, "Scenario Props", "Scenario Properties", "Edit Scenario Properties", "ScenProp",
     "scenarioProps:", ID_SCENARIO_PROPERTIES},
    {kToolbarPlayerProperties, "Player Props", "Player Properties", "Edit Player Properties", "PlayerProp",
     "playerProps:", ID_SCENARIO_PLAYER_PROPERTIES},
};

// Null means the identifier has no plain button, which is how the rules pop-up reaches its own
// branch in the item factory.
const ToolbarRow* RowForIdentifier(const std::string& identifier)
{
    for (const ToolbarRow& row : kToolbarRows)
    {
        if (identifier == row.identifier)
            return &row;
    }
    return nullptr;
}

const ToolbarRow* RowForAction(const SEL& action)
{
    for (const ToolbarRow& row : kToolbarRows)
    {
        if (action == row.action)
            return &row;
    }
    return nullptr;
}

void SetItemImage(NSToolbarItem* pItem, const char* image)
{
    pItem->setImageName(std::string(image) + "_Enable");
    NSImage* pImage = MakeToolbarIcon(image);
    pItem->setImage(pImage);
    // The item has been given the picture by now, so the reference obtained from MakeToolbarIcon
    // is dropped here.
    if (pImage)
        pImage->release();
}

// The state a command's update gives its menu item, read for the toolbar item of the command.
class ToolbarCmdUI : public CCmdUI
{
public:
    // Any nonzero value selects the item, so MFC's indeterminate state 2 shows the same as 1.
    void SetCheck(int nCheck) override { m_bChecked = nCheck != 0; }
    void SetRadio(BOOL bOn) override { m_bChecked = bOn != FALSE; }
    bool m_bChecked = false;
};

// The rules page names of the toolbar's pop-up: the Rules menu's texts without their "Edit ".
std::vector<std::string> RulesPageNames()
{
    // The order of kRulesPageCommands matters: editRules passes the pop-up's selected index on as
    // the page number, so name 0 must belong to page 0.
    std::vector<std::string> names;
    for (UINT nID : kRulesPageCommands)
    {
        std::string text = MFC_GetString(int(nID));
        const size_t nl = text.find('\n');
        // MFC command strings hold a status bar prompt, a newline and a short name. A text such as
        // "Change the units\nEdit Units" becomes "Edit Units" here and "Units" below; a text
        // without a newline is used whole.
        if (nl != std::string::npos)
            text = text.substr(nl + 1);
        if (text.rfind("Edit ", 0) == 0)
            text = text.substr(5);
        names.push_back(text);
    }
    return names;
}

// The toolbar item with controls (the rules pop-up and its button): its validation enables or
// disables the controls themselves.
class NSToolbarItemEx : public NSToolbarItem
{
public:
    using NSToolbarItem::NSToolbarItem;
    const char* className() const override { return "NSToolbarItemEx"; }
    void validate() override
    {
        // With no toolbar, or a delegate that does not validate items, the item counts as enabled.
        auto* pValidation = dynamic_cast<NSToolbarItemValidation*>(toolbar() ? toolbar()->delegate() : nullptr);
        const bool bEnabled = pValidation ? pValidation->validateToolbarItem(this) : true;
        setEnabled(bEnabled);
        if (NSView* pView = view())
        {
            // Reaches the direct subviews and no deeper, so a control nested inside another view
            // would keep its old state.
            for (NSView* pSub : pView->subviews())
            {
                if (auto* pControl = nsCast<NSControl>(pSub))
                    pControl->setEnabled(bEnabled);
            }
        }
    }

protected:
    ~NSToolbarItemEx() override = default;
};

// ---- the window
using K = NSControlKind;
// The names are the link to the code: windowControllerDidLoadNib fetches the outlets by these
// strings, and parent refers to another entry's name. A renamed entry has to be changed in both
// places. The custom class is found under the name given in RegisterDocumentWindow.
constexpr NSControlDescription kDocumentControls[] = {
    {.kind = K::View, .name = "mapView"},
    {.kind = K::ScrollView, .name = "orv3edit_scroll", .parent = "mapView"},
    {.kind = K::View, .name = "orv3edit_ScrollView", .parent = "orv3edit_scroll", .customClass = "Orv3EditScrollView"},
    {.kind = K::View, .name = "statusBarView", .layout = NSLayout::Columns},
    {.kind = K::Label, .name = "orv3edit_coords", .title = "X:0,Y:0", .parent = "statusBarView"},
    {.kind = K::Label, .name = "orv3edit_seed", .title = "Seed:0", .parent = "statusBarView"},
    {.kind = K::Label, .name = "orv3edit_terrain", .parent = "statusBarView"},
    {.kind = K::Label, .name = "orv3edit_brush", .title = "Brush:", .parent = "statusBarView"},
};
// Registered by address, so it has to have static storage, as it does at namespace scope.
constexpr NSWindowDescription kDocumentWindow{
    .name = "O3EditDoc", .title = "Orv3 Editor", .size = {1000, 640}, .controls = kDocumentControls};
}  // namespace

// ---- DocumentWindow

DocumentWindow::DocumentWindow() = default;

DocumentWindow::~DocumentWindow()
{
    // Without an owner the scroll view's scenario() gives null, and its event and draw methods
    // return early instead of reaching a destroyed document.
    if (m_pScrollView)
        m_pScrollView->setOwner(nullptr);
    // Balances the new in the item factory. The pop-up and the button are not released here, since
    // their references were given up once the view had them as subviews.
    if (m_pRuleEditView)
        m_pRuleEditView->release();
}

// Null when the framework document is absent or of another class; callers check for it.
COrv3EditDoc* DocumentWindow::ScenarioDocument() const
{
    return dynamic_cast<COrv3EditDoc*>(frameworkDocument());
}

// Asks for the existing controller so that a mere query does not create one; null when there is no
// controller or the current document is of another class.
DocumentWindow* DocumentWindow::Current()
{
    NSDocumentController* pController = NSDocumentController::existingSharedDocumentController();
    return pController ? nsCast<DocumentWindow>(pController->currentDocument()) : nullptr;
}

bool DocumentWindow::initDocument()
{
    COrv3EditApp* pApp = Orv3Edit_App();
    if (sFirstTime)
    {
        if (pApp)
            pApp->ShowSplash();
        sFirstTime = false;
    }
    // The current directory belongs to the whole process and is set before the base class starts
    // the document, so relative names used from then on resolve against the working folder.
    if (pApp && !pApp->GetWorkingFolder().IsEmpty())
        SetCurrentDirectory(pApp->GetWorkingFolder());
    return NSDocument_MFC::initDocument();
}

// Runs once the window's controls exist. The order counts: the owner is set before anything asks
// the scroll view for its scenario, and the window gets its final frame before the map is
// positioned, because that position depends on the visible height.
void DocumentWindow::windowControllerDidLoadNib(NSWindowController* wc)
{
    m_pController = wc;
    m_pWindow = wc->window();
    m_pMapView = wc->outlet<NSView>("mapView");
    m_pScrollView = wc->outlet<Orv3EditScrollView>("orv3edit_ScrollView");
    m_pStatusBar = wc->outlet<NSView>("statusBarView");
    // The index is the contract with updateStatusBar: 0 coordinates, 1 seed, 2 terrain, 3 brush.
    const char* fields[4] = {"orv3edit_coords", "orv3edit_seed", "orv3edit_terrain", "orv3edit_brush"};
    for (int i = 0; i < 4; ++i)
        m_pStatusFields[i] = wc->outlet<NSTextField>(fields[i]);
    if (m_pScrollView)
    {
        m_pScrollView->setOwner(this);
        setDrawingView(m_pScrollView);
    }
    if (COrv3EditDoc* pDoc = ScenarioDocument())
    {
        if (COrv3EditView* pView = pDoc->GetView())
        {
            // A view that already has a world keeps it; initialising is for the first connection.
            if (!pView->GetWorld())
                pView->InitView(&pDoc->GetWorld());
            pView->SetView(m_pScrollView);
            pView->OnInitialUpdate();
            pView->UpdateScrollSizes(true);
        }
    }
    // The window is made to fill the screen's visible frame below, and cascading would shift it
    // from there.
    wc->setShouldCascadeWindows(false);
    updateStatusBar();
    setupToolbar();
    if (m_pWindow)
    {
        m_pWindow->setFrame(NSScreen::mainScreen()->visibleFrame(), true);
        // AppKit windows do not deliver plain mouse moves by default; without this, mouseMoved
        // would not run and the coordinates would not follow the pointer.
        m_pWindow->setAcceptsMouseMovedEvents(true);
        // Key events go to the first responder, so this lets the arrow and page keys scroll the
        // map without a click first.
        m_pWindow->makeFirstResponder(m_pScrollView);
        // The window manager's close button ends the program, as Quit does.
        m_pWindow->setWindowManagerCloseHandler([](NSWindow*) { AppController::shared()->quit(); });
    }
    updateTitle();
    updateToolbarIcons(0, 0);
    // The map opens at its upper-left corner: placed before the window first shows, so the first
    // paint is of that corner and not of the part a scroll view shows by default.
    if (m_pScrollView)
        m_pScrollView->positionAtUpperLeftOnce();
    if (COrv3EditApp* pApp = Orv3Edit_App())
        pApp->CloseSplash();
}

void DocumentWindow::updateStatusBar()
{
    COrv3EditDoc* pDoc = ScenarioDocument();
    if (!pDoc)
        return;
    // Pairs each indicator's command id with its index in m_pStatusFields. The order of updating
    // differs from the order of the fields, hence the explicit index.
    static constexpr struct
    {
        UINT id;
        int field;
    } kOrder[] = {{ID_INDICATOR_COORDS, 0}, {ID_INDICATOR_BRUSH, 3}, {ID_INDICATOR_TERRAIN, 2}, {ID_INDICATOR_SEED, 1}};
    for (const auto& f : kOrder)
    {
        // A fresh object for each field, so nothing set for one indicator carries over to the
        // next. The document's update handler writes through m_pTextField; no text is composed
        // here.
        CCmdUI ui;
        ui.m_pTextField = m_pStatusFields[f.field];
        ui.m_nID = f.id;
        pDoc->Mac_DoUpdateCmd(int(f.id), &ui);
    }
}

void DocumentWindow::updateTitle()
{
    COrv3EditDoc* pDoc = ScenarioDocument();
    if (!m_pWindow || !pDoc)
        return;
    // For example, a document titled "Map1" with unsaved changes gives "Map1 * - Orv3 Editor".
    std::string title = static_cast<LPCTSTR>(pDoc->GetTitle());
    if (pDoc->IsModified())
        title += " *";
    m_pWindow->setTitle(title + " - Orv3 Editor");
}

// Both numbers are ignored: validation asks the document for the current brush and size again,
// through validateToolbarItem.
void DocumentWindow::updateToolbarIcons(int, int)
{
    // The items' selection comes from the same update as the menu items' checks.
    if (NSToolbar* pToolbar = m_pWindow ? m_pWindow->toolbar() : nullptr)
        pToolbar->validateVisibleItems();
}

bool DocumentWindow::isStatusBarShown() const
{
    return m_pStatusBar && !m_pStatusBar->isHidden();
}

void DocumentWindow::toggleStatusBar()
{
    if (!m_pStatusBar || !m_pMapView)
        return;
    // The origin is at the bottom left, with the bar below the map. Hiding turns a map of y 20 and
    // height 600 into y 0 and height 620; showing it again restores 20 and 600.
    NSRect bar = m_pStatusBar->frame();
    NSRect map = m_pMapView->frame();
    if (isStatusBarShown())
    {
        bar.size.height = 0;
        map.origin.y = 0;
        map.size.height += kStatusBarHeight;
        m_pStatusBar->setHidden(true);
    }
    else
    {
        bar.size.height = kStatusBarHeight;
        map.origin.y = kStatusBarHeight;
        // A window too low for the bar leaves the map a height of zero, not a negative one.
        map.size.height = std::max(0.0, map.size.height - kStatusBarHeight);
        m_pStatusBar->setHidden(false);
    }
    m_pStatusBar->setFrame(bar);
    m_pMapView->setFrame(map);
    m_pStatusBar->setNeedsDisplay(true);
    m_pMapView->setNeedsDisplay(true);
}

void DocumentWindow::editRules()
{
    COrv3EditDoc* pDoc = ScenarioDocument();
    if (!pDoc || !m_pRuleMenu)
        return;
    // Negative when nothing is selected. Otherwise the index is the rules page, because the pop-up
    // was filled in page order.
    const NSInteger nPage = m_pRuleMenu->indexOfSelectedItem();
    if (nPage < 0)
        return;
    pDoc->ShowRulesProperties(int(nPage));
    // The rules may have been changed in the dialog, so the map view is brought in line before the
    // status bar and title are refreshed.
    if (COrv3EditView* pView = pDoc->GetView())
        pView->SyncWithDocument();
    updateStatusBar();
    updateTitle();
}

void DocumentWindow::setupToolbar()
{
    if (!m_pWindow)
        return;
    auto* pToolbar = new NSToolbar("O3Edit_Toolbar");
    pToolbar->setAllowsUserCustomization(false);
    pToolbar->setAutosavesConfiguration(false);
    pToolbar->setDisplayMode(NSToolbarDisplayModeDefault);
    pToolbar->setSizeMode(NSAppKitVersionNumber > 620.0 ? NSToolbarSizeModeSmall : NSToolbarSizeModeDefault);
    // The delegate supplies the identifiers and the items, so it is set before the window receives
    // the toolbar.
    pToolbar->setDelegate(this);
    m_pWindow->setToolbar(pToolbar);
    pToolbar->release();
}

// Makes the item for one identifier: a plain button from the table, or the rules item with its own
// view. The result is autoreleased, so a caller that wants to keep it must retain it. An unknown
// identifier gives null.
NSToolbarItem* DocumentWindow::toolbarItemForItemIdentifierWillBeInsertedIntoToolbar(NSToolbar*, const std::string& identifier,
                                                                                 bool)
{
    if (const ToolbarRow* pRow = RowForIdentifier(identifier))
    {
        auto* pItem = new NSToolbarItem(identifier);
        pItem->setLabel(pRow->label);
        pItem->setPaletteLabel(pRow->paletteLabel);
        pItem->setToolTip(pRow->toolTip);
        SetItemImage(pItem, pRow->image);
        // The click comes back to this object's performSelector, which looks the action up in the
        // same table.
        pItem->setTarget(this);
        pItem->setAction(SEL(pRow->action));
        pItem->setTag(NSInteger(pRow->command));
        pItem->autorelease();
        return pItem;
    }
    if (identifier != kToolbarRuleEdit)
        return nullptr;
    // Built on the first request and reused for later items, so the selected page survives a
    // rebuilt item. This object holds the view's reference until its destructor.
    if (!m_pRuleEditView)
    {
        // The widths add up: the pop-up takes 0 to 180, a gap of 4 follows, and the button takes
        // 184 to 260.
        m_pRuleEditView = new NSView(NSMakeRect(0, 0, 260, 26));
        m_pRuleEditView->setIdentifier("ruleEditView");
        m_pRuleMenu = new NSPopUpButton(NSMakeRect(0, 0, 180, 26));
        m_pRuleMenu->setIdentifier("orv3edit_ruleMenu");
        m_pRuleMenu->addItemsWithTitles(RulesPageNames());
        m_pRuleMenu->selectItemAtIndex(0);
        m_pRuleEditView->addSubview(m_pRuleMenu);
        // The parent view keeps the pop-up alive; m_pRuleMenu remains a plain pointer, valid as
        // long as that view holds it.
        m_pRuleMenu->release();
        m_pRuleEdit = new NSButton(NSMakeRect(184, 0, 76, 26));
        m_pRuleEdit->setIdentifier("orv3edit_ruleEdit");
        m_pRuleEdit->setTitle("Edit...");
        m_pRuleEdit->setTarget(this);
        m_pRuleEdit->setAction(SEL("editRules:"));
        m_pRuleEditView->addSubview(m_pRuleEdit);
        m_pRuleEdit->release();
    }
    auto* pItem = new NSToolbarItemEx(identifier);
    pItem->setLabel("Scenario Rules");
    pItem->setPaletteLabel("Scenario Rules");
    pItem->setToolTip("Edit Scenario Rules");
    pItem->setView(m_pRuleEditView);
    // Equal minimum and maximum sizes fix the item at 260 by 26, so the toolbar does not stretch
    // it.
    pItem->setMinSize(m_pRuleEditView->bounds().size);
    pItem->setMaxSize(m_pRuleEditView->bounds().size);
    pItem->setTarget(this);
    pItem->autorelease();
    return pItem;
}

// Gives the order on screen. Apart from the separator, each identifier needs a table row or the
// rules branch in the item factory, which returns null for others.
std::vector<std::string> DocumentWindow::toolbarDefaultItemIdentifiers(NSToolbar*)
{
    const std::string sep = NSToolbarSeparatorItemIdentifier;
    return {kToolbarGrid,  sep,           kToolbarTerrain, kToolbarGood, kToolbarOverlay,
            sep,           kToolbarSize1, kToolbarSize3,   kToolbarSize5, kToolbarSize7,
            sep,           kToolbarMap,   sep,             kToolbarScenarioProperties,
            kToolbarPlayerProperties,     sep,             kToolbarRuleEdit};
}

std::vector<std::string> DocumentWindow::toolbarAllowedItemIdentifiers(NSToolbar* toolbar)
{
    return toolbarDefaultItemIdentifiers(toolbar);
}

// Decides whether an item is enabled and, for items that follow a menu command, also sets its
// selection. Without a document every item is disabled.
bool DocumentWindow::validateToolbarItem(NSToolbarItem* item)
{
    COrv3EditDoc* pDoc = ScenarioDocument();
    if (!item || !pDoc)
        return false;
    if (item->itemIdentifier() == kToolbarPlayerProperties)
        return pDoc->CustomPlayerData() != FALSE;
    // The answer also reaches the pop-up and the button, because NSToolbarItemEx::validate passes
    // it to its controls.
    if (item->itemIdentifier() == kToolbarRuleEdit)
        return !pDoc->UsingDefaultRules();
    // The grid, the brush kinds and the brush sizes are enabled and checked as their menu items.
    const ToolbarRow* pRow = RowForIdentifier(item->itemIdentifier());
    static constexpr UINT kFollowMenu[] = {ID_VIEW_GRID,              ID_MAP_SELECT_BRUSH_TERRAIN, ID_MAP_SELECT_BRUSH_GOOD,
                                           ID_MAP_SELECT_BRUSH_OVERLAY, ID_MAP_BRUSH_SIZE_RADIUS0,  ID_MAP_BRUSH_SIZE_RADIUS1,
                                           ID_MAP_BRUSH_SIZE_RADIUS2,   ID_MAP_BRUSH_SIZE_RADIUS3};
    // Commands outside the list, such as Generate Map, are enabled whenever there is a document,
    // without asking its update rules.
    if (!pRow || std::find(std::begin(kFollowMenu), std::end(kFollowMenu), pRow->command) == std::end(kFollowMenu))
        return true;
    ToolbarCmdUI ui;
    ui.m_nID = pRow->command;
    // The document's handler calls SetCheck, SetRadio or Enable on ui as it would for a menu item;
    // the results are read from it afterwards.
    pDoc->Mac_DoUpdateCmd(int(pRow->command), &ui);
    item->setSelected(ui.m_bChecked);
    return ui.m_bEnabled != FALSE;
}

// Has to accept the same selectors that performSelector handles, so a new action is added to both.
bool DocumentWindow::respondsToSelector(const SEL& selector) const
{
    return RowForAction(selector) != nullptr || selector == "editRules:" || NSDocument_MFC::respondsToSelector(selector);
}

bool DocumentWindow::performSelector(const SEL& selector, NSObject* sender)
{
    if (const ToolbarRow* pRow = RowForAction(selector))
    {
        if (COrv3EditDoc* pDoc = ScenarioDocument())
            pDoc->Mac_DoMenuCmd(int(pRow->command));
        // A command can change the brush, the seed or the modified state, so both displays are
        // refreshed after it.
        updateStatusBar();
        updateTitle();
        return true;
    }
    if (selector == "editRules:")
    {
        editRules();
        return true;
    }
    return NSDocument_MFC::performSelector(selector, sender);
}

// ---- Orv3EditScrollView

Orv3EditScrollView::Orv3EditScrollView() = default;

COrv3EditDoc* Orv3EditScrollView::scenario() const
{
    return m_pOwner ? m_pOwner->ScenarioDocument() : nullptr;
}

// Converts a window position to map pixels counted from the top left. The view counts y upwards,
// so the height is subtracted from: in a view 2000 high, a y of 1990 gives 10. The frame is that
// of the whole scrolled view, so the scroll position is already accounted for.
Orv3EditScrollView::MapPoint Orv3EditScrollView::mapPointOf(const NSEvent& event) const
{
    const NSPoint p = convertPointFromView(event.locationInWindow, nullptr);
    return MapPoint{int(p.x), int(frame().size.height - p.y)};
}

// Runs after each forwarded mouse event, plain moves included, so work added here is repeated at
// the rate of pointer movement.
void Orv3EditScrollView::afterMouse()
{
    setNeedsDisplay(true);
    if (m_pOwner)
    {
        m_pOwner->updateStatusBar();
        m_pOwner->updateTitle();
    }
}

void Orv3EditScrollView::mouseDown(const NSEvent& event)
{
    COrv3EditDoc* pDoc = scenario();
    if (!pDoc)
        return;
    // Control-click is the Mac's second way to open a context menu; it returns before the document
    // is told of a left button press.
    if (event.modifierFlags & NSControlKeyMask)
    {
        rightMouseDown(event);
        return;
    }
    const MapPoint p = mapPointOf(event);
    pDoc->Mac_DoLButtonDown(0, CPoint(p.x, p.y));
    afterMouse();
}

void Orv3EditScrollView::mouseUp(const NSEvent& event)
{
    COrv3EditDoc* pDoc = scenario();
    if (!pDoc)
        return;
    const MapPoint p = mapPointOf(event);
    pDoc->Mac_DoLButtonUp(0, CPoint(p.x, p.y));
    afterMouse();
}

void Orv3EditScrollView::mouseMoved(const NSEvent& event)
{
    COrv3EditDoc* pDoc = scenario();
    if (!pDoc)
        return;
    const MapPoint p = mapPointOf(event);
    pDoc->Mac_DoMouseMove(0, CPoint(p.x, p.y));
    afterMouse();
}

// AppKit sends drags in place of moves while a button is held. Both reach the document as the same
// call with flags 0, so it knows of a held button from the earlier button-down call.
void Orv3EditScrollView::mouseDragged(const NSEvent& event)
{
    mouseMoved(event);
}

void Orv3EditScrollView::rightMouseDown(const NSEvent& event)
{
    // The map view builds its menu; the chosen item's number goes back to it to be carried out.
    COrv3EditDoc* pDoc = scenario();
    if (!pDoc)
        return;
    // Taken before the menu opens and used for both calls, so the command applies to the spot that
    // was clicked and not to where the pointer ends up.
    const MapPoint p = mapPointOf(event);
    pDoc->Mac_DoContextMenu(nullptr, CPoint(p.x, p.y));
    if (NSMenu* pMenu = pDoc->Mac_GetContextMenu())
    {
        // The items carry no action: their numbers are what counts, and all are enabled.
        pMenu->setAutoenablesItems(false);
        // Null when the menu is dismissed without a choice. The cast packs the item's number into
        // the window argument: a null there asks for the menu, a number carries out a choice, and
        // the value must not be dereferenced as a window.
        if (NSMenuItem* pChosen = NSMenuPopUpContextMenu(pMenu, convertPointFromView(event.locationInWindow, nullptr), this))
            pDoc->Mac_DoContextMenu(reinterpret_cast<CWnd*>(static_cast<uintptr_t>(pChosen->tag())), CPoint(p.x, p.y));
    }
    afterMouse();
}

void Orv3EditScrollView::keyDown(const NSEvent& event)
{
    NSScrollView* pScroll = enclosingScrollView();
    if (!scenario() || !pScroll)
        return;
    // The document view's size and the visible part's size together give the scroll range; y grows
    // upwards, so the top of the map is at docH - clipH.
    NSClipView* pClip = pScroll->contentView();
    const double docW = frame().size.width;
    const double docH = frame().size.height;
    const double clipW = pClip->frame().size.width;
    const double clipH = pClip->frame().size.height;
    double x = pClip->bounds().origin.x;
    double y = pClip->bounds().origin.y;
    switch (event.character)
    {
    case NSUpArrowFunctionKey: y += 64; break;
    case NSDownArrowFunctionKey: y -= 64; break;
    case NSLeftArrowFunctionKey: x -= 128; break;
    case NSRightArrowFunctionKey: x += 128; break;
    // With a map 2000 high and 600 visible, Home goes to y 1400 and End to y 0, the bottom right
    // corner.
    case NSHomeFunctionKey: x = 0; y = docH - clipH; break;
    case NSEndFunctionKey: x = docW - clipW; y = 0; break;
    case NSPageUpFunctionKey: y += clipH; break;
    case NSPageDownFunctionKey: y -= clipH; break;
    default: return;
    }
    // Within the map on both sides: a map smaller than the view stays at the origin.
    x = std::max(0.0, std::min(x, docW - clipW));
    // In that example, Up from 1400 asks for 1464 and is held at 1400. A map 400 high in 600
    // visible gives an upper limit of -200, which the outer max turns into 0.
    y = std::max(0.0, std::min(y, docH - clipH));
    pClip->scrollToPoint(NSMakePoint(x, y));
    // Moving the clip view does not move the scroll bars; this brings them to the new position.
    pScroll->reflectScrolledClipView(pClip);
}

void Orv3EditScrollView::scrollToUpperLeft()
{
    NSScrollView* pScroll = enclosingScrollView();
    if (!pScroll)
        return;
    NSClipView* pClip = pScroll->contentView();
    // The upper edge lies at the greatest y, so it is the height difference; a map lower than the
    // visible part would give a negative value and uses 0.
    pClip->scrollToPoint(NSMakePoint(0, std::max(0.0, frame().size.height - pClip->frame().size.height)));
    pScroll->reflectScrolledClipView(pClip);
}

void Orv3EditScrollView::positionAtUpperLeftOnce()
{
    // Without a scroll view the flag stays false, so a later call can still do the positioning.
    if (m_bDidPosition || !enclosingScrollView())
        return;
    scrollToUpperLeft();
    m_bDidPosition = true;
}

void Orv3EditScrollView::drawRect(NSRect dirtyRect)
{
    COrv3EditDoc* pDoc = scenario();
    if (!pDoc)
        return;
    // Covers a view that could not be positioned while the window was loading. Once that is done
    // the call returns at once, so painting does not undo the user's scrolling.
    positionAtUpperLeftOnce();
    if (COrv3EditView* pView = pDoc->GetView())
        pView->DrawRect(this, dirtyRect);
}

// ----

void Orv3_SetToolbarIcons(int nType, int nSize)
{
    // With no current document window there is no toolbar to refresh, and the call does nothing.
    if (DocumentWindow* pDoc = DocumentWindow::Current())
        pDoc->updateToolbarIcons(nType, nSize);
}

void RegisterDocumentWindow()
{
    NSRegisterWindowDescription(&kDocumentWindow);
    NSRegisterViewClass("Orv3EditScrollView", [] { return new Orv3EditScrollView; });
    NSDocumentController* pController = NSDocumentController::existingSharedDocumentController();
    // The editor works with the single-document controller, so a shared controller of another kind
    // is replaced before the document type is registered on it.
    if (!nsCast<NSDocumentController_Single>(pController))
    {
        pController = new NSDocumentController_Single;
        NSDocumentController::setSharedDocumentController(pController);
        // The shared controller setting holds the object from here on, which is why pController
        // can still be used below.
        pController->release();
    }
    // Ties the qsx extension to a factory that makes a new DocumentWindow shell each time a
    // document is needed.
    pController->registerDocumentType("Orv3 Data File", {"qsx"}, [] { return MFC_MakeDocumentShell<DocumentWindow>(); });
}
