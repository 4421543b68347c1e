/*
 * Builds the editor's main menu from constant tables, turns menu choices into commands on the
 * current scenario, and takes the program from launch to its end. An item carries an action name
 * and a tag: performSelector picks the menu's method by the name, and CommandForTag turns the pair
 * into the command id that the document runs. validateMenuItem uses the same mapping to ask the
 * document whether an item is enabled. The application and File menus have no command ids and act
 * by tag. No document is kept here; the current one is looked up when needed and may be null.
 */
#include "editor/app/app_controller.h"

#include <iterator>
#include <vector>

#include "editor/app/command_ids.h"
#include "editor/app/document_window.h"
#include "editor/app/orv3edit_app.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"
#include "framework/core/string_table.h"
#include "framework/ui/cmd_ui.h"
#include "framework/ui/document_controller_single.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsdocumentcontroller.h"

namespace
{
// The command id in a row serves only to fetch its texts. The built item keeps just the tag, which
// CommandForTag resolves through tables of its own, so a new command row needs an entry in both
// places.
struct MenuRow
{
    NSInteger tag;    // 0: a separator
    UINT command;     // the string-table entry of its tip and text (0: title and tip below)
    const char* title;
    const char* tip;
    const char* key;  // Ctrl plus the key; a capital letter adds Shift
};

// All rows of one definition share its action, so a tag must be unique within an action rather
// than within a menu: About and Quit sit in different menus but share menu_App:, with tags 1 and
// 2.
struct MenuDef
{
    const char* title;
    const char* action;
    const MenuRow* rows;
    size_t count;
};

// These tags are the case numbers in menu_File's switch and must change together with it.
constexpr MenuRow kFileRows[] = {
    {1, 0, "New", "Make a new scenario", "n"},
    {2, 0, "Open...", "Open a scenario file", "o"},
    {0, 0, "", "", ""},
    {3, 0, "Save", "Save the scenario", "s"},
    {4, 0, "Save As...", "Save the scenario under another name", "S"},
    {0, 0, "", "", ""},
    {5, 0, "Close", "Close the scenario and start a new one", "w"},
};
// The application menu's Quit ends the File menu.
constexpr MenuRow kQuitRows[] = {
    {0, 0, "", "", ""},
    {2, 0, "Quit", "Quit the editor", "q"},
};
// The 0 only makes a row use its own texts; the ids of Undo and Redo stand in kEditCommands.
constexpr MenuRow kEditRows[] = {
    {1, 0, "Undo", "Undo the last change", "z"},
    {2, 0, "Redo", "Redo the last change undone", "Z"},
};
// Tag 2 has no command: menu_View and validateMenuItem handle the status bar themselves.
constexpr MenuRow kViewRows[] = {
    {2, 0, "Status Bar", "Show or hide the status bar", ""},
    {0, 0, "", "", ""},
    {3, ID_VIEW_GRID, "", "", "g"},
    {4, ID_VIEW_GRID_COORDINATES, "", "", ""},
    {5, ID_VIEW_FOOD_SHIELD_ICONS, "", "", ""},
    {6, ID_VIEW_CLEAN_MAP, "", "", ""},
    {0, 0, "", "", ""},
    {7, ID_VIEW_OPTIONS, "", "", ""},
};
constexpr MenuRow kMapRows[] = {
    {1, ID_MAP_SELECT_BRUSH_TERRAIN, "", "", ""},
    {2, ID_MAP_SELECT_BRUSH_GOOD, "", "", ""},
    {3, ID_MAP_SELECT_BRUSH_OVERLAY, "", "", ""},
    {0, 0, "", "", ""},
    {4, ID_MAP_BRUSH_SIZE_RADIUS0, "", "", "1"},
    {5, ID_MAP_BRUSH_SIZE_RADIUS1, "", "", "2"},
    {6, ID_MAP_BRUSH_SIZE_RADIUS2, "", "", "3"},
    {7, ID_MAP_BRUSH_SIZE_RADIUS3, "", "", "4"},
    {0, 0, "", "", ""},
    {8, ID_MAP_POLAR_ICE_CAPS, "", "", ""},
    {9, ID_MAP_GENERATE_MAP, "", "", ""},
    {10, ID_MAP_CLEAR_MAP, "", "", ""},
};
// Tags 2 to 17 reach kRulesPageCommands at tag - 2, so these rows must keep that table's order, or
// an item would show one page's text and open another.
constexpr MenuRow kRulesRows[] = {
    {2, ID_RULES_EDIT_CITIZEN_TYPES, "", "", ""},
    {3, ID_RULES_EDIT_RACES, "", "", ""},
    {4, ID_RULES_EDIT_TECHNOLOGIES, "", "", ""},
    {5, ID_RULES_EDIT_EXPERIENCE_LEVELS, "", "", ""},
    {6, ID_RULES_EDIT_CULTURE, "", "", ""},
    {7, ID_RULES_EDIT_DIFFICULTY_LEVELS, "", "", ""},
    {8, ID_RULES_EDIT_ESPIONAGE_MISSIONS, "", "", ""},
    {9, ID_RULES_EDIT_ERAS, "", "", ""},
    {10, ID_RULES_EDIT_BASIC_RULES, "", "", ""},
    {11, ID_RULES_EDIT_GOVERNMENT_TYPES, "", "", ""},
    {12, ID_RULES_EDIT_BUILDING_TYPES, "", "", ""},
    {13, ID_RULES_EDIT_GOODS, "", "", ""},
    {14, ID_RULES_EDIT_TERRAIN_TYPES, "", "", ""},
    {15, ID_RULES_EDIT_UNIT_TYPES, "", "", ""},
    {16, ID_RULES_EDIT_TERRAFORMING, "", "", ""},
    {17, ID_RULES_EDIT_WORLD_SIZE, "", "", ""},
    {0, 0, "", "", ""},
    {18, ID_RULES_CLEAR, "", "", ""},
    {19, ID_RULES_RESTORE_DEFAULTS, "", "", ""},
};
constexpr MenuRow kScenarioRows[] = {
    {1, ID_SCENARIO_PROPERTIES, "", "", ""},
    {2, ID_SCENARIO_PLAYER_PROPERTIES, "", "", ""},
    {3, ID_SCENARIO_RESET_PLAYER_DATA, "", "", ""},
    {0, 0, "", "", ""},
    {4, ID_SCENARIO_CUSTOM_PLAYER_DATA, "", "", ""},
    {5, ID_SCENARIO_CUSTOM_MAP, "", "", ""},
    {6, ID_SCENARIO_CUSTOM_RULES, "", "", ""},
};
constexpr MenuRow kHelpRows[] = {
    {1, 0, "About Orv3 Editor", "Show the program's version", ""},
};

// Taking the array by reference lets N be deduced, so the row count follows the table when rows
// are added or removed.
template <size_t N>
constexpr MenuDef Def(const char* title, const char* action, const MenuRow (&rows)[N])
{
    return MenuDef{title, action, rows, N};
}

// The command ids of each menu's tags (index = tag; 0 = none).
constexpr UINT kEditCommands[] = {0, ID_EDIT_UNDO, ID_EDIT_REDO};
// Entries 1 and 2 are 0 because no row has tag 1 and the status bar's tag 2 runs no command.
constexpr UINT kViewCommands[] = {0, 0, 0, ID_VIEW_GRID, ID_VIEW_GRID_COORDINATES, ID_VIEW_FOOD_SHIELD_ICONS,
                                  ID_VIEW_CLEAN_MAP, ID_VIEW_OPTIONS};
// The position is the tag: tag 4 gives ID_MAP_BRUSH_SIZE_RADIUS0. A row put into the middle of
// kMapRows needs the same place here.
constexpr UINT kMapCommands[] = {0,
                                 ID_MAP_SELECT_BRUSH_TERRAIN,
                                 ID_MAP_SELECT_BRUSH_GOOD,
                                 ID_MAP_SELECT_BRUSH_OVERLAY,
                                 ID_MAP_BRUSH_SIZE_RADIUS0,
                                 ID_MAP_BRUSH_SIZE_RADIUS1,
                                 ID_MAP_BRUSH_SIZE_RADIUS2,
                                 ID_MAP_BRUSH_SIZE_RADIUS3,
                                 ID_MAP_POLAR_ICE_CAPS,
                                 ID_MAP_GENERATE_MAP,
                                 ID_MAP_CLEAR_MAP};
constexpr UINT kScenarioCommands[] = {0,
                                      ID_SCENARIO_PROPERTIES,
                                      ID_SCENARIO_PLAYER_PROPERTIES,
                                      ID_SCENARIO_RESET_PLAYER_DATA,
                                      ID_SCENARIO_CUSTOM_PLAYER_DATA,
                                      ID_SCENARIO_CUSTOM_MAP,
                                      ID_SCENARIO_CUSTOM_RULES};

// A tag outside the table gives 0, which the menu methods take as no command; kEditCommands has
// three entries, so tag 3 gives 0.
template <size_t N>
UINT Lookup(const UINT (&table)[N], NSInteger tag)
{
    return tag >= 0 && size_t(tag) < N ? table[tag] : 0;
}

// A command's entry: its tip, a newline, its menu text.
void SplitCommandString(UINT nID, std::string& text, std::string& tip)
{
    const std::string entry = MFC_GetString(int(nID));
    const size_t nl = entry.find('\n');
    // Without a newline the whole entry becomes the menu text and the tip is emptied. For "Show
    // the grid\nGrid" the newline is at 13, so the tip is the first 13 characters and the text
    // starts at 14.
    if (nl == std::string::npos)
    {
        text = entry;
        tip.clear();
        return;
    }
    tip = entry.substr(0, nl);
    text = entry.substr(nl + 1);
}

// Rows are appended to what the menu already holds, which lets buildMainMenu call this twice for
// the File menu with two different actions.
void AddRows(NSMenu* menu, const char* action, const MenuRow* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const MenuRow& row = rows[i];
        // Tag 0 is taken by separators, so a row meant to be chosen must have another tag.
        if (row.tag == 0)
        {
            menu->addItem(NSMenuItem::separatorItem());
            continue;
        }
        std::string text = row.title;
        std::string tip = row.tip;
        if (row.command != 0)
            SplitCommandString(row.command, text, tip);
        NSMenuItem* item = menu->addItemWithTitle(text, SEL(action), row.key);
        item->setTag(row.tag);
        item->setToolTip(tip);
    }
}
}  // namespace

AppController::AppController() = default;

AppController::~AppController()
{
    // Gives up the reference that the controller has held since buildMainMenu made the menu.
    if (m_pMainMenu)
        m_pMainMenu->release();
}

// Made on the first call and not deleted, so the pointer stays valid while other static objects
// are destroyed at exit.
AppController* AppController::shared()
{
    static AppController* s = new AppController;
    return s;
}

// The menu is built on the first request and the same one is handed out afterwards; it stays the
// controller's own, so a caller must not release it.
NSMenu* AppController::mainMenu()
{
    if (!m_pMainMenu)
        buildMainMenu();
    return m_pMainMenu;
}

void AppController::buildMainMenu()
{
    m_pMainMenu = new NSMenu("Main Menu");
    const MenuDef menus[] = {
        Def("File", "menu_File:", kFileRows),       Def("Edit", "menu_Edit:", kEditRows),
        Def("View", "menu_View:", kViewRows),       Def("Map", "menu_Map:", kMapRows),
        Def("Rules", "menu_Rules:", kRulesRows),    Def("Scenario", "menu_Scenario:", kScenarioRows),
        Def("Help", "menu_App:", kHelpRows),
    };
    for (const MenuDef& def : menus)
    {
        auto* menu = new NSMenu(def.title);
        AddRows(menu, def.action, def.rows, def.count);
        // The Quit rows need their own action: under menu_File: their tag 2 would mean Open.
        if (std::string(def.title) == "File")
            AddRows(menu, "menu_App:", kQuitRows, std::size(kQuitRows));
        NSMenuItem* holder = m_pMainMenu->addItemWithTitle(def.title);
        holder->setSubmenu(menu);
        // Drops the reference that came from new; from here on the submenu lives by the one its
        // holder item keeps.
        menu->release();
    }
}

DocumentWindow* AppController::currentDocument()
{
    return DocumentWindow::Current();
}

// Null both when there is no document window and when the window has no scenario, so callers need
// just one test.
COrv3EditDoc* AppController::currentScenario()
{
    DocumentWindow* pDoc = currentDocument();
    return pDoc ? pDoc->ScenarioDocument() : nullptr;
}

void AppController::applicationWillFinishLaunching()
{
    Orv3Edit_InitInstance();
}

void AppController::applicationDidFinishLaunching() {}

// An empty path, or one that leaves no document open, falls through to a new untitled document,
// which is made only if the list is still empty.
void AppController::openInitialDocument(const std::string& path)
{
    if (!path.empty() && openFile(path))
        return;
    NSDocumentController* pController = NSDocumentController::sharedDocumentController();
    if (pController->documents().empty())
        pController->newDocument(nullptr);
}

bool AppController::openFile(const std::string& path)
{
    auto* pController = NSDocumentController_Single::sharedSingleController();
    if (!pController)
        return false;
    // The answer is read from the document list after the attempt: true means that a document is
    // open, which is what openInitialDocument has to know.
    pController->openSingleFile(path);
    return !pController->documents().empty();
}

// Answers 0 for an unknown pair and for menu_File: and menu_App:, whose methods work from the tag
// directly.
UINT AppController::CommandForTag(const SEL& action, NSInteger tag)
{
    if (action == "menu_Edit:")
        return Lookup(kEditCommands, tag);
    if (action == "menu_View:")
        return Lookup(kViewCommands, tag);
    if (action == "menu_Map:")
        return Lookup(kMapCommands, tag);
    if (action == "menu_Rules:")
    {
        // The range test guards the index: tag 2 reads entry 0 and tag 17 reads entry 15.
        if (tag >= 2 && tag <= 17)
            return kRulesPageCommands[tag - 2];
        if (tag == 18)
            return ID_RULES_CLEAR;
        return tag == 19 ? UINT(ID_RULES_RESTORE_DEFAULTS) : 0u;
    }
    if (action == "menu_Scenario:")
        return Lookup(kScenarioCommands, tag);
    return 0;
}

void AppController::quit()
{
    // While a modal window is up the request is ignored, not put off; the user has to choose Quit
    // again afterwards.
    if (NSApp()->modalWindow() != nullptr)
        return;
    if (COrv3EditDoc* pDoc = currentScenario())
    {
        // A false answer from SaveModified calls off the quit, and the scenario keeps its modified
        // flag.
        if (!pDoc->SaveModified())
            return;
        // Asked once: the document's close must not ask again.
        pDoc->SetModifiedFlag(FALSE);
    }
    NSApp()->terminate(this);
}

// Clearing the modified flag first leaves the closing document nothing to ask about, so unsaved
// changes are dropped.
void AppController::endWithoutQuestion()
{
    if (COrv3EditDoc* pDoc = currentScenario())
        pDoc->SetModifiedFlag(FALSE);
    NSApp()->terminate(this);
}

// The order matters: documents are closed first, then the event is ended, and the application's
// ExitInstance comes last, once no document should need it.
void AppController::applicationWillTerminate()
{
    if (NSDocumentController* pController = NSDocumentController::existingSharedDocumentController())
    {
        // Closing takes each document out of the list: work on a copy.
        const std::vector<NSDocument*> documents = pController->documents();
        for (NSDocument* pDocument : documents)
        {
            if (auto* pShell = nsCast<DocumentWindow>(pDocument))
            {
                // The flag is cleared here as well, since a termination need not have come through
                // quit, and a save question must not appear while the program is ending.
                if (COrv3EditDoc* pDoc = pShell->ScenarioDocument())
                    pDoc->SetModifiedFlag(FALSE);
            }
            pDocument->close();
        }
    }
    NSApp()->endOfEvent();
    if (COrv3EditApp* pApp = Orv3Edit_App())
        pApp->ExitInstance();
}

// Serves two menus: About in the Help menu (tag 1) and Quit at the end of the File menu (tag 2).
void AppController::menu_App(NSMenuItem* item)
{
    if (!item)
        return;
    if (item->tag() == 1)
    {
        if (COrv3EditApp* pApp = Orv3Edit_App())
            pApp->OnAppAbout();
    }
    else if (item->tag() == 2)
        quit();
}

void AppController::menu_File(NSMenuItem* item)
{
    COrv3EditApp* pApp = Orv3Edit_App();
    if (!item || !pApp)
        return;
    // This pointer is good only for the switch: New, Open and Close can put another scenario in
    // its place, so the code after the switch looks the current one up again.
    COrv3EditDoc* pDoc = currentScenario();
    switch (item->tag())
    {
    case 1: pApp->OnFileNew(); break;
    case 2: pApp->OnFileOpen(); break;
    case 3:
        if (pDoc)
            pDoc->OnFileSave();
        break;
    case 4:
        if (pDoc)
            pDoc->OnFileSaveAs();
        break;
    case 5:
        // The document window is the program's one window: closing the scenario leaves a new,
        // untitled one in it (the save question comes first).
        if (pDoc)
            pApp->OnFileNew();
        break;
    default: break;
    }
    // The view is synchronised only after New, Open and Close (tags 1, 2 and 5), which can change
    // the scenario shown; the saves need just the status bar and title refreshed.
    if (DocumentWindow* pShell = currentDocument())
    {
        if (COrv3EditDoc* pNow = pShell->ScenarioDocument())
        {
            if (COrv3EditView* pView = pNow->GetView(); pView && (item->tag() == 1 || item->tag() == 2 || item->tag() == 5))
                pView->SyncWithDocument();
        }
        pShell->updateStatusBar();
        pShell->updateTitle();
    }
}

void AppController::menu_Edit(NSMenuItem* item)
{
    COrv3EditDoc* pDoc = currentScenario();
    if (!pDoc || !item)
        return;
    if (const UINT nID = CommandForTag(SEL("menu_Edit:"), item->tag()))
        pDoc->Mac_DoMenuCmd(int(nID));
    // The refresh follows the command so that it shows the state the command left; it also runs
    // when the tag had no command.
    if (DocumentWindow* pShell = currentDocument())
    {
        pShell->updateStatusBar();
        pShell->updateTitle();
    }
}

void AppController::menu_View(NSMenuItem* item)
{
    DocumentWindow* pShell = currentDocument();
    COrv3EditDoc* pDoc = currentScenario();
    if (!pDoc || !item)
        return;
    // pShell needs no test of its own: currentScenario finds the document through the same window,
    // so a document that is not null means the window is there too.
    if (item->tag() == 2)
        pShell->toggleStatusBar();
    else if (const UINT nID = CommandForTag(SEL("menu_View:"), item->tag()))
        pDoc->Mac_DoMenuCmd(int(nID));
}

void AppController::menu_Map(NSMenuItem* item)
{
    COrv3EditDoc* pDoc = currentScenario();
    if (!pDoc || !item)
        return;
    if (const UINT nID = CommandForTag(SEL("menu_Map:"), item->tag()))
        pDoc->Mac_DoMenuCmd(int(nID));
    if (DocumentWindow* pShell = currentDocument())
    {
        pShell->updateStatusBar();
        pShell->updateTitle();
    }
}

// Refreshes only the title, as menu_Scenario does, whereas the Edit and Map menus refresh the
// status bar too.
void AppController::menu_Rules(NSMenuItem* item)
{
    COrv3EditDoc* pDoc = currentScenario();
    if (!pDoc || !item)
        return;
    if (const UINT nID = CommandForTag(SEL("menu_Rules:"), item->tag()))
        pDoc->Mac_DoMenuCmd(int(nID));
    if (DocumentWindow* pShell = currentDocument())
        pShell->updateTitle();
}

void AppController::menu_Scenario(NSMenuItem* item)
{
    COrv3EditDoc* pDoc = currentScenario();
    if (!pDoc || !item)
        return;
    if (const UINT nID = CommandForTag(SEL("menu_Scenario:"), item->tag()))
        pDoc->Mac_DoMenuCmd(int(nID));
    if (DocumentWindow* pShell = currentDocument())
        pShell->updateTitle();
}

// Answers whether the item is enabled and may also set its check mark. Commands that depend on the
// document's state are put to the document; the rest are settled here.
bool AppController::validateMenuItem(NSMenuItem* item)
{
    if (!item)
        return false;
    CCmdUI ui;
    ui.m_pMenuItem = item;
    const SEL& action = item->action();
    // Tested before the scenario is looked up, so New, Open and Quit stay available when there is
    // none; menu_File itself ignores a save without a document.
    if (action == "menu_File:" || action == "menu_App:")
        return true;
    COrv3EditDoc* pDoc = currentScenario();
    if (!pDoc)
        return false;
    const NSInteger tag = item->tag();
    // Points ui at the command and lets the document's update handler work on it, then reads the
    // enabled state back. The handler can reach the menu item itself through m_pMenuItem.
    auto update = [&](UINT nID) {
        ui.m_nID = nID;
        pDoc->Mac_DoUpdateCmd(int(nID), &ui);
        return ui.m_bEnabled != FALSE;
    };
    if (action == "menu_View:")
    {
        // The check mark is set here from the window, because no command stands behind this item
        // for the document to update.
        if (tag == 2)
        {
            DocumentWindow* pShell = currentDocument();
            item->setState(pShell && pShell->isStatusBarShown() ? 1 : 0);
            return true;
        }
        // Tags 3 to 6 are put to the document; the options item, tag 7, is enabled whenever there
        // is a scenario.
        return tag >= 3 && tag <= 6 ? update(CommandForTag(action, tag)) : true;
    }
    if (action == "menu_Edit:" || action == "undo:" || action == "redo:")
    {
        // Items with the actions undo: and redo: do not carry this menu's tags, so the action
        // decides: redo: becomes 2 whatever its tag, and is then checked as ID_EDIT_REDO.
        const NSInteger t = action == "undo:" ? 1 : action == "redo:" ? 2 : tag;
        return t == 1 || t == 2 ? update(CommandForTag(SEL("menu_Edit:"), t)) : true;
    }
    if (action == "menu_Map:")
        return tag >= 1 && tag <= 10 ? update(CommandForTag(action, tag)) : true;
    // A tag outside 2 to 19 is disabled here, while the other menus enable a tag they do not put
    // to the document.
    if (action == "menu_Rules:")
        return tag >= 2 && tag <= 19 ? update(CommandForTag(action, tag)) : false;
    if (action == "menu_Scenario:")
    {
        // The scenario's properties can be opened whenever a scenario exists, so the document is
        // not asked.
        if (tag == 1)
            return true;
        return tag >= 2 && tag <= 6 ? update(CommandForTag(action, tag)) : true;
    }
    return true;
}

// The seven names must match the branches of performSelector: one missing here would make its menu
// look unsupported, and one missing there would go to the base class.
bool AppController::respondsToSelector(const SEL& selector) const
{
    return selector == "menu_App:" || selector == "menu_File:" || selector == "menu_Edit:" ||
           selector == "menu_View:" || selector == "menu_Map:" || selector == "menu_Rules:" ||
           selector == "menu_Scenario:" || NSObject::respondsToSelector(selector);
}

// A sender that is not a menu item leaves item null, which every menu method accepts by doing
// nothing. True therefore means that the selector is one of the seven, not that a command ran.
bool AppController::performSelector(const SEL& selector, NSObject* sender)
{
    auto* item = nsCast<NSMenuItem>(sender);
    if (selector == "menu_App:")
        menu_App(item);
    else if (selector == "menu_File:")
        menu_File(item);
    else if (selector == "menu_Edit:")
        menu_Edit(item);
    else if (selector == "menu_View:")
        menu_View(item);
    else if (selector == "menu_Map:")
        menu_Map(item);
    else if (selector == "menu_Rules:")
        menu_Rules(item);
    else if (selector == "menu_Scenario:")
        menu_Scenario(item);
    else
        return NSObject::performSelector(selector, sender);
    return true;
}
