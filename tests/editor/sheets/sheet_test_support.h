#pragma once
// The sheets' test fixture: a document with the fake rules part and a map, the sheets' windows
// and controllers registered, and helpers to reach a sheet window's controls by outlet while a
// scripted modal run shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "editor/sheets/sheet_windows.h"
#include "framework/bridge/resource.h"
#include "framework/core/diagnostics.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsobject.h"
#include "platform/cocoa/nswindow.h"
#include "tests/support/byte_builder.h"
#include "tests/editor/mapview/sample_terrain_art.h"
#include "tests/editor/world/world_test_support.h"
#include "tests/support/alert_script.h"
#include "tests/support/team_palettes.h"
#include "tests/support/working_folder.h"

class SheetTest : public WorldTest
{
protected:
    SheetTest()
    {
        // A private working folder with the team palettes, so that the document sets itself up
        // (with its undo folder) without an alert.
        if (m_folder.ok())
        {
            WriteTeamPalettes();
            LinkSampleTerrainArt();
            // A default rules file of a version section only: an undo that reloads the default
            // rules reads it, and the fake rules stay as they are.
            ByteBuilder bytes;
            bytes.magic().vers(3, 8, "defaults", 1);
            EXPECT_TRUE(bytes.write("orv3mod.qsx"));
        }
        EXPECT_TRUE(doc().InitDocument());
        RegisterSheetWindows();
        MFC_ResetControllers();
        driver()->clear();
        driver()->clearRecords();
        AfxResetCheckAlerts();
    }
    ~SheetTest() override
    {
        MFC_ResetControllers();
        driver()->clear();
        NSAutoreleasePool::drainCurrent();
    }

    static NSScriptedModalDriver* driver() { return NSApp()->scriptedModalDriver(); }

    // The next modal run of the window: the script acts on the shown window.
    void whenShown(const std::string& window, std::function<void(NSWindow*)> script)
    {
        driver()->push(window, std::move(script));
    }

    template <class T>
    static T* control(NSWindow* pWindow, const char* pszName)
    {
        T* p = dynamic_cast<T*>(pWindow->viewWithIdentifier(pszName));
        EXPECT_NE(p, nullptr) << pszName;
        return p;
    }

    // Made before the constructor's body and left after the destructor's.
    WorkingFolder m_folder{"orv3sheet-test"};
};
