#pragma once
// AppController: the application's delegate and the target of the menu bar. It builds the menu
// bar (File, Edit, View, Map, Rules, Scenario, Help), turns each item's tag into its command id
// for the current document, validates the items through the document's update rules, and runs
// the program's launch, the file opened from the desktop and the quit.
//
// On Linux there is no application menu: its About is in Help and its Quit in File, with the
// same actions (menu_App: tags 1 and 2).
#include <string>

#include "framework/core/win_types.h"
#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nsobject.h"

class COrv3EditDoc;
class DocumentWindow;

class AppController : public NSObject, public NSMenuValidation
{
public:
    // The one controller (made on first use; the application's delegate).
    static AppController* shared();
    const char* className() const override { return "AppController"; }

    // The menu bar, made once (its items' actions have no target: they reach this controller).
    NSMenu* mainMenu();

    // Launching: the application object's start (working folder, document template).
    void applicationWillFinishLaunching();
    void applicationDidFinishLaunching();
    // Opens the untitled document, or the file handed over by the desktop (the program's one
    // command-line argument) when there is one.
    void openInitialDocument(const std::string& path);
    // A file opened from the desktop: replaces the open document.
    bool openFile(const std::string& path);

    // The menus' actions, by the item's tag.
    void menu_App(NSMenuItem* item);
    void menu_File(NSMenuItem* item);
    void menu_Edit(NSMenuItem* item);
    void menu_View(NSMenuItem* item);
    void menu_Map(NSMenuItem* item);
    void menu_Rules(NSMenuItem* item);
    void menu_Scenario(NSMenuItem* item);
    bool validateMenuItem(NSMenuItem* item) override;

    // Quit: asks about unsaved changes, then ends the program; nothing while a modal window is up.
    void quit();
    // The end when nobody is there to answer (the session has gone): unsaved changes are
    // dropped unasked and nothing is written; then the program ends as a quit ends it.
    void endWithoutQuestion();
    // The end of the run, once the event loop has ended and before anything static goes: closes
    // every document (their undo folders go with them; the question was asked by quit), then the
    // application object's ExitInstance deletes the frames.
    void applicationWillTerminate();
    // The command id of a menu's tag, or 0 when the tag has none.
    static UINT CommandForTag(const SEL& action, NSInteger tag);

    bool respondsToSelector(const SEL& selector) const override;
    bool performSelector(const SEL& selector, NSObject* sender) override;

protected:
    ~AppController() override;

private:
    AppController();
    void buildMainMenu();
    static DocumentWindow* currentDocument();
    static COrv3EditDoc* currentScenario();

    NSMenu* m_pMainMenu = nullptr;
};
