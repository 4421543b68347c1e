// The "World Sizes" pane: the map's size, the players on it and the research rate.
#include <vector>

#include "ruleseditor/panes/world_sizes/world_sizes_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace WorldSizesPane;

// The fixed top of the pane; wsiz_GroupBox comes last because the section boxes that follow name
// it as their parent.
constexpr NSControlDescription kHead[] = {
    {.kind = K::Label, .name = "wsiz_SelectLabel", .title = "World size:", .parent = "wsiz_Pane"},
    {.kind = K::PopUpButton, .name = "wsiz_Select", .parent = "wsiz_Pane", .action = "OnSelchangeRulesWorldsizeNameCombo:"},
    {.kind = K::PushButton, .name = "wsiz_Rename", .title = "Rename...", .parent = "wsiz_Pane",
     .action = "OnRulesWorldsizeRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "wsiz_GroupBox", .parent = "wsiz_Pane", .layout = NSLayout::Columns},
};

// One box per section name used in kFields. A field whose section is missing here would belong to
// no box in this list.
constexpr NSControlDescription kSections[] = {
    {.kind = K::Box, .name = kMapBox, .title = "Map (tiles, even numbers)", .parent = "wsiz_GroupBox"},
    {.kind = K::Box, .name = kPlayersBox, .title = "Players and cities", .parent = "wsiz_GroupBox"},
    {.kind = K::Box, .name = kResearchBox, .title = "Research", .parent = "wsiz_GroupBox"},
};
}  // namespace

std::span<const NSControlDescription> RulesPaneWorldSizes()
{
    // Built once, at the first call, because the returned span needs storage that outlives it. The
    // head goes in first, then each section box directly followed by its own fields: the map box
    // with width and height, the players box with players, distance and cities, the research box
    // with the tech rate. The order within a box is that of kFields.
    static const std::vector<NSControlDescription> controls = [] {
        std::vector<NSControlDescription> all(std::begin(kHead), std::end(kHead));
        for (const NSControlDescription& section : kSections)
        {
            all.push_back(section);
            RulesAppendNumberFieldControls<P>(all, kFields, section.name);
        }
        return all;
    }();
    return controls;
}
