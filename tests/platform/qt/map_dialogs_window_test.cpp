// The map commands' dialogs laid out by the Qt front on the smallest screen: each opens whole on
// the screen, its content needs no scrolling and every label is shown whole. With
// ORV3_QT_SCREENSHOTS=<folder> each is written as map-<window>.png.
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>

#include "editor/dialogs/map_dialogs.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nstextfield.h"
#include "tests/platform/qt/qt_test_support.h"

namespace
{
// Each window is opened by its registered name, its pop-ups are filled, and only then is it shown
// and measured, so the sizes checked are those with titles in place.
class QtMapDialogsTest : public QtFrontTest
{
protected:
    void SetUp() override
    {
        QtFrontTest::SetUp();
        // The test creates its window controllers by name alone, so the descriptions have to be
        // registered before its body runs.
        RegisterMapDialogWindows();
    }
};

TEST_F(QtMapDialogsTest, EveryMapDialogFitsTheSmallestScreenWithNothingCut)
{
    // Each entry is a window's name with its pop-ups, each an outlet and the titles to put in it.
    // An empty list means that the window is opened as described, with nothing filled in.
    const std::pair<const char*, std::vector<std::pair<const char*, std::vector<std::string>>>> windows[] = {
        {"WorldSetup",
         {{"worldSetup_worldSize", {"Tiny", "Small", "Standard", "Large", "Huge"}},
          {"worldSetup_landForm", {"Archipelago", "Continents", "Pangaea", "Random"}},
          {"worldSetup_oceanCoverage", {"80% Ocean", "70% Ocean", "60% Ocean", "Random"}},
          {"worldSetup_climate", {"Arid", "Normal", "Wet", "Random"}},
          {"worldSetup_temperature", {"Cool", "Temperate", "Warm", "Random"}},
          {"worldSetup_age", {"3 Billion Years", "4 Billion Years", "5 Billion Years", "Random"}},
          {"worldSetup_barbarianActivity", {"No Barbarians", "Sedentary", "Roaming", "Restless", "Raging", "Random"}}}},
        {"ClearMap",
         {{"clearMap_worldSize", {"Tiny", "Small", "Standard", "Large", "Huge"}},
          {"clearMap_terrain", {"Desert", "Plains", "Grassland", "Snow-Capped Mountains"}}}},
        {"SelectItem", {{"item_select", {"River", "Goody Hut", "Player Starting Location"}}}},
        {"Progress", {}},
        {"AdvancedOptions", {}},
    };
    for (const auto& [name, lists] : windows)
    {
        SCOPED_TRACE(name);
        auto* owner = new NSWindowController(name);
        NSWindow* window = owner->window();
        ASSERT_NE(window, nullptr);
        for (const auto& [outlet, titles] : lists)
        {
            auto* popUp = dynamic_cast<NSPopUpButton*>(window->viewWithIdentifier(outlet));
            ASSERT_NE(popUp, nullptr) << outlet;
            popUp->addItemsWithTitles(titles);
            // Index 1 is the second title, such as "Small" for a world size. Each list above has
            // at least three titles, so the index is in range.
            popUp->selectItemAtIndex(1);
        }
        // The name is a plain C string, so it is wrapped in a std::string to compare the
        // characters and not the pointers.
        if (std::string(name) == "SelectItem")
            dynamic_cast<NSTextField*>(window->viewWithIdentifier("item_label"))->setStringValue("Select an overlay:");
        owner->showWindow(nullptr);
        QtWindow* qt = QtFront::existingWindow(window);
        ASSERT_NE(qt, nullptr);
        // Pending layout and show events have to run first, or the geometry read below could be
        // out of date.
        QCoreApplication::processEvents();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(qt->frameGeometry()));
        // A maximum of 0 means the bar has no range: the content is no taller than the area that
        // shows it.
        EXPECT_EQ(qt->findChild<QScrollArea*>("contentArea")->verticalScrollBar()->maximum(), 0);
        EXPECT_FALSE(qt->findChild<QScrollArea*>("contentArea")->verticalScrollBar()->isVisible());
        for (QLabel* label : qt->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
            {
                // A label narrower than its minimum hint would have its text cut off. Hidden and
                // empty labels have nothing to cut and are passed over.
                EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
            }
        if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
            qt->grab().save(QDir(dir).filePath(QString("map-%1.png").arg(name)));
        owner->close();
        NSRelease(owner);
    }
}
}  // namespace
