#pragma once
// Small filled lists for the rules window's panes, put straight into the pages' records (no
// change report, no sibling message): eras, goods, advances, unit types of every class, governments
// with a default and a transition one, races with the barbarian race first, improvements of the
// three categories, and the general settings that refer to them.
#include "ruleseditor/sheet/prop_sheet_rules.h"

// The lists' sizes and a few indexes the tests name.
namespace Sample
{
// Eras: 0 Ancient Times, 1 Middle Ages, 2 Industrial Age, 3 Modern Era.
constexpr int ANCIENT = 0, MIDDLE_AGES = 1, INDUSTRIAL = 2;
// Goods: 0 Wheat (bonus), 1 Wine (luxury), 2 Iron (strategic), 3 Horses (strategic).
constexpr int WINE = 1, IRON = 2, HORSES = 3;
// Advances, all of the first era: 0 Bronze Working, 1 Alphabet, 2 Writing (needs 1), 3 Iron Working
// (needs 0), 4 Monarchy (needs 2).
constexpr int BRONZE = 0, ALPHABET = 1, WRITING = 2, IRON_WORKING = 3, MONARCHY = 4;
// Unit types: 0 Warrior (land), 1 Settler (land), 2 Swordsman (land, upgrades from Warrior),
// 3 Galley (sea), 4 Bomber (air).
constexpr int WARRIOR = 0, SETTLER = 1, SWORDSMAN = 2, GALLEY = 3, BOMBER = 4;
// Governments: 0 Anarchy (transition), 1 Despotism (default), 2 Monarchy, 3 Republic.
constexpr int ANARCHY = 0, DESPOTISM = 1, MONARCHY_GOVT = 2, REPUBLIC = 3;
// Races: 0 Barbarians (ID 0), 1 Romans, 2 Greeks.
constexpr int BARBARIANS = 0, ROMANS = 1, GREEKS = 2;
// Improvements: 0 Barracks, 1 Granary, 2 Pyramids (wonder), 3 Palace (small wonder), 4 Thruster (spaceship part type 1).
constexpr int BARRACKS = 0, GRANARY = 1, PYRAMIDS = 2, PALACE = 3, THRUSTER = 4;
}  // namespace Sample

void FillSampleLists(CPropSheetRules& sheet);
