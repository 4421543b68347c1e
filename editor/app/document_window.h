#pragma once
// DocumentWindow: the Cocoa document of the one open scenario and its window "O3EditDoc": the menu
// bar's target for the document's commands, the toolbar (brush type and size, generate map,
// the scenario and player sheets, a rules page pop-up with its edit button), the status bar's
// four fields and the map's scrolling view (Orv3EditScrollView), which hands mouse, keyboard
// and drawing events to the document's map view.
//
// The toolbar's arrangement is fixed: the toolkit offers no customisation of it.
#include <string>
#include <vector>

#include "framework/ui/document_shell.h"
#include "platform/cocoa/nstoolbar.h"
#include "platform/cocoa/nsview.h"

class COrv3EditDoc;
class NSButton;
class NSPopUpButton;
class NSScrollView;
class NSTextField;
class NSWindow;

class Orv3EditScrollView;

class DocumentWindow : public NSDocument_MFC, public NSToolbarDelegate, public NSToolbarItemValidation
{
public:
    DocumentWindow();
    const char* className() const override { return "O3EditDoc"; }

    // The scenario document (null once it has gone).
    COrv3EditDoc* ScenarioDocument() const;
    // The document of the shared document controller's current document, or null.
    static DocumentWindow* Current();

    bool initDocument() override;
    std::string windowNibName() const override { return "O3EditDoc"; }
    void windowControllerDidLoadNib(NSWindowController* windowController) override;

    NSWindow* documentWindow() const { return m_pWindow; }
    Orv3EditScrollView* scrollView() const { return m_pScrollView; }
    NSView* statusBarView() const { return m_pStatusBar; }
    NSView* mapView() const { return m_pMapView; }
    NSTextField* statusField(int n) const { return m_pStatusFields[n]; }
    NSPopUpButton* ruleMenu() const { return m_pRuleMenu; }
    NSButton* ruleEdit() const { return m_pRuleEdit; }

    // The four status fields from the map view's update rules.
    void updateStatusBar();
    // The window's title: the scenario's title.
    void updateTitle();
    // The selected brush type (0 terrain, 1 good, 2 overlay) and size (0..3) in the toolbar; -1
    // leaves that half as it is.
    void updateToolbarIcons(int nType, int nSize);
    // The status bar on or off; the map's view takes the height it leaves.
    void toggleStatusBar();
    bool isStatusBarShown() const;
    // The rules sheet at the page the toolbar's pop-up shows.
    void editRules();

    // --- the toolbar
    NSToolbarItem* toolbarItemForItemIdentifierWillBeInsertedIntoToolbar(NSToolbar* toolbar,
                                                                         const std::string& identifier,
                                                                         bool willBeInserted) override;
    std::vector<std::string> toolbarDefaultItemIdentifiers(NSToolbar* toolbar) override;
    std::vector<std::string> toolbarAllowedItemIdentifiers(NSToolbar* toolbar) override;
    bool validateToolbarItem(NSToolbarItem* item) override;

    bool respondsToSelector(const SEL& selector) const override;
    bool performSelector(const SEL& selector, NSObject* sender) override;

protected:
    ~DocumentWindow() override;

private:
    void setupToolbar();

    NSWindowController* m_pController = nullptr;
    NSView* m_pMapView = nullptr;
    Orv3EditScrollView* m_pScrollView = nullptr;
    NSWindow* m_pWindow = nullptr;
    NSView* m_pStatusBar = nullptr;
    NSTextField* m_pStatusFields[4] = {};
    NSView* m_pRuleEditView = nullptr;
    NSPopUpButton* m_pRuleMenu = nullptr;
    NSButton* m_pRuleEdit = nullptr;
};

// The map's drawing view: mouse presses, drags and moves go to the map view's brush (a press
// with the control key held is a right click: the context menu), keys scroll the map, drawing
// draws the exposed part of the map.
class Orv3EditScrollView : public NSView
{
public:
    Orv3EditScrollView();
    const char* className() const override { return "Orv3EditScrollView"; }

    void setOwner(DocumentWindow* pOwner) { m_pOwner = pOwner; }
    DocumentWindow* owner() const { return m_pOwner; }

    bool acceptsFirstResponder() const override { return true; }
    // The map's frame covers all it is asked to draw.
    bool isOpaque() const override { return true; }
    void mouseDown(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    void mouseMoved(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void rightMouseDown(const NSEvent& event) override;
    void keyDown(const NSEvent& event) override;
    void drawRect(NSRect dirtyRect) override;

    // The clip view shows the map's upper-left corner.
    void scrollToUpperLeft();
    // The same, the first time only (the window's opening, or else its first paint).
    void positionAtUpperLeftOnce();
    // An event's place as the map code sees it: from the view's top-left corner.
    struct MapPoint
    {
        int x;
        int y;
    };
    MapPoint mapPointOf(const NSEvent& event) const;

protected:
    ~Orv3EditScrollView() override = default;

private:
    COrv3EditDoc* scenario() const;
    void afterMouse();

    DocumentWindow* m_pOwner = nullptr;  // not retained: the document owns the window
    bool m_bDidPosition = false;
};

// Tells the current document window which brush type and size are selected (-1: unchanged).
void Orv3_SetToolbarIcons(int nType, int nSize);

// Registers the "O3EditDoc" window, its map view class and the document type with the shared
// (single-document) document controller.
void RegisterDocumentWindow();

// The toolbar's item identifiers.
inline constexpr const char* kToolbarGrid = "O3Edit_Toolbar_Grid";
inline constexpr const char* kToolbarTerrain = "O3Edit_Toolbar_Terrain";
inline constexpr const char* kToolbarGood = "O3Edit_Toolbar_Good";
inline constexpr const char* kToolbarOverlay = "O3Edit_Toolbar_Overlay";
inline constexpr const char* kToolbarSize1 = "O3Edit_Toolbar_1";
inline constexpr const char* kToolbarSize3 = "O3Edit_Toolbar_3";
inline constexpr const char* kToolbarSize5 = "O3Edit_Toolbar_5";
inline constexpr const char* kToolbarSize7 = "O3Edit_Toolbar_7";
inline constexpr const char* kToolbarMap = "O3Edit_Toolbar_Map";
inline constexpr const char* kToolbarScenarioProperties = "O3Edit_Toolbar_ScenarioProperties";
inline constexpr const char* kToolbarPlayerProperties = "O3Edit_Toolbar_PlayerProperties";
inline constexpr const char* kToolbarRuleEdit = "O3Edit_Toolbar_RuleEdit";
