#pragma once
// The sheets' test fixture: a document with the fake rules part and a map, the sheets' windows
// and controllers registered, and helpers to reach a sheet window's controls by outlet while a
// scripted modal run shows it.
#include <gtest/gtest.h>

#include <cstdlib>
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
#include "tests/editor/document/scenario_bytes.h"
#include "tests/editor/mapview/sample_terrain_art.h"
#include "tests/editor/world/world_test_support.h"
#include "tests/support/alert_script.h"
#include "tests/support/pcx_writer.h"

class SheetTest : public WorldTest
{
protected:
    SheetTest()
    {
        // A private working folder with the team palettes, so that the document sets itself up
        // (with its undo folder) without an alert.
        m_oldCwd = std::filesystem::current_path();
        std::string templ = (std::filesystem::temp_directory_path() / "orv3sheet-test-XXXXXX").string();
        if (mkdtemp(templ.data()) != nullptr)
        {
            m_dir = templ;
            std::filesystem::current_path(m_dir);
            writeTeamPalettes();
            LinkSampleTerrainArt();
            // A default rules file of a version section only: an undo that reloads the default
            // rules reads it, and the fake rules stay as they are.
            ScenarioBytes bytes;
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
        std::filesystem::current_path(m_oldCwd);
        std::error_code ec;
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir, ec);
    }

    static void writeTeamPalettes()
    {
        std::filesystem::create_directories("Art/Units/Palettes");
        PcxImage image;
        image.width = 2;
        image.height = 2;
        image.pixels.assign(4, 6);
        image.palette = rampPalette();
        const std::vector<uint8_t> bytes = encodePcx(image);
        for (int i = 0; i < 32; ++i)
        {
            char name[64];
            std::snprintf(name, sizeof name, "Art/Units/Palettes/ntp%02d.pcx", i);
            std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        }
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

    std::filesystem::path m_dir;
    std::filesystem::path m_oldCwd;
};
